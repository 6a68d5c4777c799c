/*
 * Runs the start of the program behind a title card. The constructor builds the card and a
 * one-second timer but starts nothing. load asks the injected measure function about the display,
 * and may end the program there. Otherwise it switches sound on, prepares the score log and
 * roster, shows the window, tells any notes and starts the timer. Each tick is counted, and the
 * third hands over. The window may close itself only then, because handing_over_ makes closeEvent
 * accept. A SignInScreen that deletes itself on close is then opened.
 */
#include "gui/shell/splash_screen.h"

#include "gui/shell/sign_in_screen.h"
#include "core/players/player_files.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/frame/screen_switcher.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace screen_look;

namespace {
const QString score_log_title = QStringLiteral("Score Log");
}

QString large_fonts_question()
{
    const QChar cr(13);
    const QStringList lines = {
        QStringLiteral("Quizzora requires small fonts (the default windows setting) to display properly."),
        QString(),
        QStringLiteral("To change your fonts:"),
        QStringLiteral("1.  Right click anywhere on your Desktop"),
        QStringLiteral("2.  Select Properties"),
        QStringLiteral("3.  Click on Settings"),
        QStringLiteral("4.  click on the advanced button"),
        QStringLiteral("5. Select small fonts"),
        QString(),
        QStringLiteral("Click on yes if you'd like to continue the game anyway"),
        QStringLiteral("Click on no if you'd like to exit the game and adjust your screen settings"),
    };
    return lines.join(cr);
}

SplashScreen::SplashScreen(Program& program, MeasureDisplay measure_display, QWidget* parent)
    : QWidget(parent), program_(program), measure_display_(std::move(measure_display))
{
    setObjectName(QStringLiteral("splash_screen"));
    // A splash window has no title bar and no taskbar entry.
    const TitleCard card = make_title_card(this, Qt::SplashScreen, QStringLiteral("Quizzora"),
                                           twips_rect(360, 975, 7335, 975), twips_rect(1080, 2280, 3375, 255));
    title_label_ = card.title;
    version_label_ = card.version;

    hand_over_timer_ = new QTimer(this);
    hand_over_timer_->setObjectName(QStringLiteral("hand_over_timer"));
    // At 1000 ms per tick, the hand-over comes about three seconds after load starts the timer:
    // the ticks come at 1 s, 2 s and 3 s, and the third one hands over.
    hand_over_timer_->setInterval(1000);
    connect(hand_over_timer_, &QTimer::timeout, this, &SplashScreen::hand_over_timer_ticked);
}

DisplayMeasure SplashScreen::measure_primary_display()
{
    DisplayMeasure measure;
    // With no primary screen, the measure keeps its default values.
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        measure.logical_dpi = display->logicalDotsPerInch();
        measure.device_pixel_ratio = display->devicePixelRatio();
    }
    return measure;
}

bool SplashScreen::load()
{
    centre_on_screen(this);
    // Declining ends the program with code 0, and the false result tells the caller that nothing
    // else was set up.
    if (!player_goes_on_with_large_fonts()) {
        if (program_.screens)
            program_.screens->end_program(0);
        return false;
    }
    // Sound is switched on at every load, whatever it was before.
    program_.state.sound_on = true;
    const QStringList notes = prepare_score_log_and_roster();

    show_background(this, splash_picture);
    show();
    // Told over the splash, not over an empty desktop; the ticks count from here.
    for (const QString& note : notes)
        program_.prompt->tell(this, QMessageBox::Warning, score_log_title, note);
    // The count is reset so that a repeated load counts its ticks from zero again.
    tick_count_ = 0;
    hand_over_timer_->start();
    return true;
}

bool SplashScreen::player_goes_on_with_large_fonts()
{
    if (!asks_about_large_fonts(measure_display_()))
        return true;
    const auto answer = program_.prompt->ask(this, QMessageBox::Warning, QStringLiteral("Please Change Screen Resolution"),
                                             large_fonts_question(), QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::Yes);
    // Any answer other than No goes on with the game.
    return answer != QMessageBox::No;
}

// A score log that cannot be made or read is told to the player; the program
// goes on with an empty roster, and new players can still sign in.
QStringList SplashScreen::prepare_score_log_and_roster()
{
    QStringList notes;
    PlayerFiles files(program_.state, program_.working_dir);
    const FileResult made = files.ensure_score_log();
    if (!made.ok)
        notes << made.message;

    const ScoreLogReadResult roster = files.build_roster();
    // When neither making nor reading worked, the first message has said it.
    if (!roster.message.isEmpty() && (made.ok || roster.ok))
        notes << roster.message;
    return notes;
}

void SplashScreen::hand_over_timer_ticked()
{
    // The count is read before the increment, so the match on 2 comes on the third tick. The
    // hand-over stops the timer, so no later tick arrives.
    const int16_t ticks_before = tick_count_;
    ++tick_count_;
    if (ticks_before == 2)
        hand_over_to_sign_in();
}

void SplashScreen::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the splash open until the hand-over.
    if (handing_over_)
        event->accept();
    else
        event->ignore();
}

void SplashScreen::hand_over_to_sign_in()
{
    // The timer is stopped first, so that no further tick can start a second hand-over.
    hand_over_timer_->stop();
    // This is set before close() so that closeEvent accepts this close.
    handing_over_ = true;
    close();
    // The sign-in screen has no parent, and its delete-on-close attribute frees it when it closes.
    auto* sign_in = new SignInScreen(program_);
    sign_in->setAttribute(Qt::WA_DeleteOnClose);
    sign_in->show();
}
