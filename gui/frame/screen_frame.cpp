/*
 * Builds the menu bar that the framed screens share (Level, Subject and Options menus, then Help
 * and Exit) and keeps its check marks and greyed items in line with the shared state.
 * set_menu_state first resets every item through set_menu_state_initial and then applies what
 * menu_rules::menu_state decides for this kind of screen. Choosing a level or subject first checks
 * the marked words on record; only if those are enough does it ask the screen switcher to start
 * the game. Work that belongs to the owning screen, such as unmarking words or resetting the
 * running score, goes through its hooks, and a hook left unset makes its item do nothing. The
 * help, about and quit handlers are free functions, so screens without this frame can reuse them.
 */
#include "gui/frame/screen_frame.h"

#include "gui/help/about_box.h"
#include "gui/help/help_screen.h"
#include "core/help/help_topics.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "gui/frame/screen_switcher.h"
#include "core/game/level_rules.h"
#include "core/words/subjects.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace menu_rules;

namespace {

QMenu* add_menu(QMenuBar* bar, const QString& name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

QMenu* add_submenu(QMenu* parent, const QString& name, const QString& title)
{
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

QAction* add_item(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QString indexed(const QString& name, int index) { return name + QLatin1Char('_') + QString::number(index); }

// Puts the check mark on an item or takes it off. Only a marked item is
// checkable, so unmarked items show no empty box beside their caption.
void set_mark(QAction* action, bool marked)
{
    // Checkable is set before checked because Qt ignores setChecked(true) on an action that is not
    // checkable.
    action->setCheckable(marked);
    action->setChecked(marked);
}

// Items that can carry a check mark. Qt flips a mark on a click; the frame
// decides the marks itself, so the flip is undone before the item's work runs.
QAction* add_markable_item(QMenu* menu, const QString& name, const QString& caption, std::function<void()> work)
{
    QAction* action = add_item(menu, name, caption);
    QObject::connect(action, &QAction::triggered, action, [action, work = std::move(work)] {
        // Only a marked item is checkable, so Qt's flip on a click has just unchecked it; checking
        // it again restores the mark before work decides the marks itself.
        if (action->isCheckable())
            action->setChecked(true);
        work();
    });
    return action;
}

// Counts the words whose mark is exactly 1, over indices 1 to word_count; index 0 and any other
// mark value are not counted.
int marks_on_record(const SharedState& state)
{
    int count = 0;
    for (int word = 1; word <= SharedState::word_count; ++word)
        count += state.word_marks[word] == 1 ? 1 : 0;
    return count;
}

}  // namespace

ScreenFrame::ScreenFrame(QMainWindow* screen, FramedScreen kind, Program& program)
    : QObject(screen), screen_(screen), kind_(kind), program_(program)
{
    setObjectName(QStringLiteral("screen_frame"));
    QMenuBar* bar = screen->menuBar();
    build_level_menu(bar);
    build_subject_menu(bar);
    build_options_menu(bar);
    add_help_and_exit_menus(bar, screen, program, QStringLiteral("help_m"));
    set_menu_state_initial();
}

void ScreenFrame::build_level_menu(QMenuBar* bar)
{
    QMenu* menu = add_menu(bar, QStringLiteral("level_m"), level_title);
    // One item per level index from 0 to level_item_count - 1. select_level still checks
    // levels::exists before acting on the index.
    for (int level = 0; level < level_item_count; ++level)
        level_items_[level] = add_markable_item(menu, indexed(QStringLiteral("level_menu"), level),
                                                 level_caption(kind_, level), [this, level] { select_level(level); });
}

void ScreenFrame::build_subject_menu(QMenuBar* bar)
{
    QMenu* menu = add_menu(bar, QStringLiteral("subject_m"), subject_title);
    auto add_subject = [this](QMenu* into, int subject, const QString& caption) {
        // subject_items_ is indexed by subject + 1, the same offset that subject_item reads with.
        subject_items_[subject + 1] = add_markable_item(into, subject_item_name(subject), caption,
                                                         [this, subject] { select_subject(subject); });
    };
    // Marked Words comes first, then subject 0 under the all caption, then one submenu per group.
    add_subject(menu, subjects::marked_words, marked_caption);
    add_subject(menu, 0, all_caption);
    for (int group = 0; group < subject_group_count; ++group) {
        QMenu* lists = add_submenu(menu, indexed(QStringLiteral("grand_subject_menu"), group),
                                   group_caption(kind_, group));
        // Both group bounds are inclusive.
        for (int list = group_first_list(group); list <= group_last_list(group); ++list)
            add_subject(lists, list, word_list_caption(kind_, list));
    }
}

void ScreenFrame::build_options_menu(QMenuBar* bar)
{
    QMenu* menu = add_menu(bar, QStringLiteral("settings_m"), options_title);
    // Only some kinds of screen get Unmark This; elsewhere the pointer is checked before every
    // use.
    if (has_unmark_this_item(kind_)) {
        unmark_this_ = add_item(menu, QStringLiteral("unmark_this_menu"), unmark_this_caption);
        connect(unmark_this_, &QAction::triggered, this, [this] {
            // An unset hook leaves the item in place but makes it do nothing.
            if (hooks.unmark_this_word)
                hooks.unmark_this_word();
        });
    }
    QAction* unmark_all = add_item(menu, QStringLiteral("unmark_menu"), unmark_all_caption);
    connect(unmark_all, &QAction::triggered, this, [this] {
        if (hooks.unmark_all_words)
            hooks.unmark_all_words();
    });
    QMenu* sound = add_submenu(menu, QStringLiteral("sound_m"), sound_caption);
    const QStringList captions = sound_captions();
    // Exactly two sound items; select_sound treats index 1 as off and any other index as on.
    for (int index = 0; index < 2; ++index)
        sound_items_[index] = add_markable_item(sound, indexed(QStringLiteral("sound_menu"), index), captions[index],
                                                 [this, index] { select_sound(index); });
}

void ScreenFrame::set_menu_state_initial()
{
    // findChildren searches recursively, so this reaches every action under the bar, including the
    // Help items and Exit. Actions that stand for a submenu keep their mark state, and all other
    // items lose their mark.
    for (QAction* action : screen_->menuBar()->findChildren<QAction*>()) {
        action->setEnabled(true);
        if (!action->menu())
            set_mark(action, false);
    }
    if (unmark_this_)
        unmark_this_->setEnabled(false);
}

void ScreenFrame::set_menu_state()
{
    const SharedState& state = program_.state;
    // The reset below re-enables everything, so it must run before the rules are applied, or it
    // would undo them.
    const MenuState rules = menu_state(kind_, state.current_level, state.current_subject, state.marked_count);
    set_menu_state_initial();
    subject_item(subjects::marked_words)->setEnabled(rules.marked_enabled);
    for (int level = 0; level < level_item_count; ++level)
        level_items_[static_cast<size_t>(level)]->setEnabled(rules.level_enabled[static_cast<size_t>(level)]);
    if (unmark_this_)
        unmark_this_->setEnabled(rules.unmark_this_enabled);
    // level_item and subject_item return null for out-of-range values, so a rule naming no valid
    // level or subject leaves none marked.
    if (QAction* level = level_item(rules.checked_level))
        set_mark(level, true);
    if (QAction* subject = subject_item(rules.checked_subject))
        set_mark(subject, true);
}

// Only greys the item; marks and the other items stay as they are.
void ScreenFrame::disable_marked_words() { subject_item(subjects::marked_words)->setEnabled(false); }

QAction* ScreenFrame::item(const QString& name) const
{
    // Looks the action up by object name among all of the bar's descendants; the result is null
    // when no action has that name.
    return screen_->menuBar()->findChild<QAction*>(name);
}

QAction* ScreenFrame::level_item(int level) const
{
    return level >= 0 && level < level_item_count ? level_items_[level] : nullptr;
}

QAction* ScreenFrame::subject_item(int subject) const
{
    // A subject for which kind_of gives none has no item, so callers can use the null result to
    // test whether a subject exists.
    return subjects::kind_of(subject) != subjects::Kind::none ? subject_items_[subject + 1] : nullptr;
}

// Returns true when the game is refused and the player has been told, false when it may start.
// With minimum_marked of 3 and 1 word on record, the text reads "... needs at least 3 marked
// words, and you have 1 ...". A minimum of 1 or less gives the plain no-marked-words text. Without
// a prompt the game is still refused, but silently.
bool ScreenFrame::refuse_marked_game(int level, int subject)
{
    const int on_record = marks_on_record(program_.state);
    if (levels::marked_game_possible(level, subject, on_record))
        return false;
    const LevelRules& rules = levels::rules(level);
    const QString text =
        rules.minimum_marked() > 1
            ? QStringLiteral("%1 needs at least %2 marked words, and you have %3 marked right now. "
                             "Please pick another level or subject.")
                  .arg(rules.name)
                  .arg(rules.minimum_marked())
                  .arg(on_record)
            : QStringLiteral("You have no marked words right now. Please pick another subject.");
    if (program_.prompt)
        program_.prompt->tell(screen_, QMessageBox::Information, QStringLiteral("Not Enough Marked Words"), text);
    return true;
}

void ScreenFrame::select_level(int level)
{
    // A level choice keeps the current subject.
    if (!levels::exists(level) || refuse_marked_game(level, program_.state.current_subject))
        return;
    start_new_game(level, program_.state.current_subject);
}

void ScreenFrame::select_subject(int subject)
{
    if (!subject_item(subject))
        return;
    // A level screen starts again on the new subject; the scores screen opens
    // the screen of the level just played.
    const int level = kind_ == FramedScreen::scores ? program_.state.current_level : static_cast<int>(kind_);
    if (!levels::exists(level) || refuse_marked_game(level, subject))
        return;
    start_new_game(level, subject);
}

// The game on this screen is abandoned: its running score goes to 0 and the
// level's screen opens on the subject (this one again when it is the same
// level). Level and subject change only once the new screen is open: when it
// cannot open, the game on screen goes on exactly as it was. No file is ever
// held open between events, so there is none to close first.
void ScreenFrame::start_new_game(int level, int subject)
{
    // Without a screen switcher nothing happens; the score is reset only if start_game reports
    // success.
    if (program_.screens && program_.screens->start_game(screen_, level, subject) && hooks.reset_running_score)
        hooks.reset_running_score();
}

void ScreenFrame::select_sound(int index)
{
    // Sound is set on first and switched off only for index 1, so exactly one of the two items
    // ends up marked.
    program_.state.sound_on = true;
    set_mark(sound_items_[0], true);
    set_mark(sound_items_[1], false);
    if (index == 1) {
        program_.state.sound_on = false;
        set_mark(sound_items_[0], false);
        set_mark(sound_items_[1], true);
    }
}

void add_help_and_exit_menus(QMenuBar* bar, QWidget* screen, Program& program, const QString& help_menu_name)
{
    QMenu* help = add_menu(bar, help_menu_name, help_title);
    // Help actions use the screen as their connection context, so they stop firing once it is
    // destroyed. program is captured by reference and must outlive the screen.
    for (int topic = 0; topic < help_topics::topic_count; ++topic) {
        QAction* action = add_item(help, indexed(QStringLiteral("help_menu"), topic), help_topics::caption(topic));
        QObject::connect(action, &QAction::triggered, screen,
                         [&program, topic] { HelpScreen::show_topic(program, topic); });
    }
    QAction* about = add_item(help, QStringLiteral("about_menu"), about_caption);
    QObject::connect(about, &QAction::triggered, screen, [&program] { AboutBox::show_about(program); });

    // Exit is an action placed straight on the bar rather than a menu, so a single click runs it.
    QAction* exit = bar->addAction(exit_title);
    exit->setObjectName(QStringLiteral("exit_menu"));
    QObject::connect(exit, &QAction::triggered, screen, [&program, screen] { confirm_quit(program, screen); });
}

bool confirm_quit(Program& program, QWidget* parent)
{
    // With no prompt the program never quits from here.
    if (!program.prompt)
        return false;
    // No is the default button, so Enter alone does not quit; only a Yes answer returns true.
    const auto answer = program.prompt->ask(parent, QMessageBox::Question, QStringLiteral("Quit?"),
                                            QStringLiteral("Are You Sure You Want To Quit?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    if (program.screens)
        program.screens->show_goodbye();
    return true;
}

void apply_closing_rule(Program& program)
{
    // A close that comes while switching_screens is set is one screen giving way to another, so no
    // goodbye is shown; the scores screen clears the flag in its load().
    if (!program.state.switching_screens && program.screens)
        program.screens->show_goodbye();
}
