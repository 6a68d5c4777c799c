/*
 * Builds main screens through factories that the program registers by ScreenId and moves the
 * player from one to the next. switch_screen raises switching_screens before closing the old
 * screen, so that screen's closing rule does not open the goodbye screen; open() then builds,
 * shows and tracks the new one. start_game writes the level and subject into the shared state
 * around a switch and rolls them back when nothing opens. The goodbye screen is built once and
 * reused while it lives, and end_program hides everything before running the quit step.
 */
#include "gui/frame/screen_switcher.h"

#include "core/game/level_rules.h"

#include "gui/common/program.h"

#include <QApplication>
#include <QThread>

namespace {

// Hides every window without closing it, so that no closing handler runs.
void hide_every_screen()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
}

// The real last step: leave every running event loop with the exit code; before
// the event loop has started there is none to leave, so end the process directly.
void end_process(int exit_code)
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(exit_code);
    else
        std::exit(exit_code);
}

}  // namespace

// The quit step starts as end_process, so end_program ends the process unless set_quit replaces
// it.
ScreenSwitcher::ScreenSwitcher(Program& program)
    : program_(program),
      quit_(end_process)
{
}

// Registering a level again replaces its factory; numbers outside 0..5 are stored but
// has_level_screen never finds them.
void ScreenSwitcher::set_level_screen(int level, Factory make) { level_factories_[level] = std::move(make); }
void ScreenSwitcher::set_scores_screen(Factory make) { make_scores_ = std::move(make); }
void ScreenSwitcher::set_welcome_screen(Factory make) { make_welcome_ = std::move(make); }
void ScreenSwitcher::set_goodbye_screen(Factory make) { make_goodbye_ = std::move(make); }
void ScreenSwitcher::set_quit(Quit quit) { quit_ = std::move(quit); }

bool ScreenSwitcher::has_level_screen(int level) const
{
    // Both checks are needed: a factory stored under 7 is never used, and an existing level
    // without a factory has no screen.
    return levels::exists(level) && level_factories_.count(level) > 0;
}

const ScreenSwitcher::Factory* ScreenSwitcher::factory_of(ScreenId target) const
{
    if (target == ScreenId::scores())
        return make_scores_ ? &make_scores_ : nullptr;
    if (target == ScreenId::welcome())
        return make_welcome_ ? &make_welcome_ : nullptr;
    // An unknown level reaches here carrying -1, which has_level_screen rejects; after that check,
    // at() cannot throw.
    return has_level_screen(target.level()) ? &level_factories_.at(target.level()) : nullptr;
}

bool ScreenSwitcher::has_screen(ScreenId target) const { return factory_of(target) != nullptr; }

QWidget* ScreenSwitcher::open(ScreenId target)
{
    const Factory* make = factory_of(target);
    if (!make)
        return nullptr;
    QWidget* screen = (*make)(program_);
    if (!screen)
        return nullptr;
    // Set here rather than in each factory, so every screen opened through the switcher deletes
    // itself on close.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer, so it reads nullptr once this screen has closed and been deleted.
    current_ = screen;
    if (!screen->isVisible())
        screen->show();
    return screen;
}

QWidget* ScreenSwitcher::switch_screen(QWidget* current, ScreenId target)
{
    // A target with no screen must not leave the player without a screen.
    if (!has_screen(target))
        return nullptr;
    // Raised before close() so the closing screen's closeEvent sees a switch, not a quit.
    program_.state.switching_screens = true;
    if (current)
        current->close();
    return open(target);
}

bool ScreenSwitcher::start_game(QWidget* current, int level, int subject)
{
    SharedState& state = program_.state;
    // For example, start_game(cur, 3, 7) with no level 3 factory puts 3 and 7 in place, the switch
    // gives nullptr without closing cur, and the old pair is written back.
    const int16_t old_level = state.current_level;
    const int16_t old_subject = state.current_subject;
    state.current_level = static_cast<int16_t>(level);
    state.current_subject = static_cast<int16_t>(subject);
    if (switch_screen(current, ScreenId(level)))
        return true;
    state.current_level = old_level;
    state.current_subject = old_subject;
    return false;
}

void ScreenSwitcher::show_goodbye()
{
    // goodbye_ is a QPointer, so after the goodbye screen closes and deletes itself a later call
    // builds a new one.
    if (!goodbye_) {
        if (!make_goodbye_)
            return;
        goodbye_ = make_goodbye_(program_);
        if (!goodbye_)
            return;
        goodbye_->setAttribute(Qt::WA_DeleteOnClose);
    }
    goodbye_->show();
    goodbye_->raise();
    goodbye_->activateWindow();
}

void ScreenSwitcher::end_program(int exit_code)
{
    hide_every_screen();
    // With the quit step set empty, the screens stay hidden and the program keeps running.
    if (quit_)
        quit_(exit_code);
}
