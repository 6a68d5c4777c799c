/*
 * Lets the signed-in player choose a level. The window is deleted when closed. The constructor
 * adds the help and exit menus, creates a central body and builds one option per level in an
 * exclusive button group, then calls load. load enables each option by the rules for the current
 * subject and marked count, writes the greeting, shows the window and may tell the orientation
 * note. A click reaches choose_level through idClicked, which stores the level and asks the
 * ScreenSwitcher to switch. level_chosen_ blocks a second choice and lets closeEvent tell a
 * hand-over apart from the player quitting.
 */
#include "gui/shell/welcome_screen.h"

#include "core/frame/menu_rules.h"
#include "core/game/level_rules.h"

#include "gui/common/focus_box.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/common/whole_box_buttons.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

using namespace screen_look;

// Option i opens level i, and is offered as the Level menu's item i.
static_assert(WelcomeScreen::option_count == levels::count && levels::count == menu_rules::level_item_count);

QString WelcomeScreen::option_caption(int option)
{
    // A number that is not a level gets an empty caption.
    return levels::exists(option) ? levels::rules(option).welcome_caption : QString();
}

QString WelcomeScreen::orientation_note()
{
    return QStringLiteral(
        "Welcome to Quizzora.  Our Blitzcram program has two basic options, the Blitzcram option and the Deep "
        "Learning option.  If your time is limited or your exam is coming up soon, our Blitzcram option is your "
        "best bet.  To see the instructions for the Blitzcram click on the Blitzcram Instructions selection from "
        "the Help menu at the top of the form.  If you have enough time, we strongly recommend you use all five "
        "levels of our program.  This is covered in Deep Learning Instructions which you pick from the Help Menu "
        "at the top of the form.");
}

WelcomeScreen::WelcomeScreen(Program& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("welcome_screen"));
    setAttribute(Qt::WA_DeleteOnClose);
    make_main_screen(this, QStringLiteral(" Welcome to Quizzora !"), 9600, 5085);
    add_help_and_exit_menus(menuBar(), this, program, QStringLiteral("help_grand_menu"));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("welcome_body"));
    body->resize(width(), height());
    setCentralWidget(body);
    build_controls(body);
    load();
}

void WelcomeScreen::build_controls(QWidget* body)
{
    welcome_label_ = make_label(body, QStringLiteral("welcome_label"), QString(), comic_sans(14.25, true));
    welcome_label_->move(px(1650), px(480));

    pick_one_label_ = make_label(body, QStringLiteral("pick_one_label"), QStringLiteral("Pick One:"), comic_sans(12, true));
    pick_one_label_->setGeometry(twips_rect(1650, 885, 1215, 375));

    // The group is exclusive, so checking one option unchecks the others.
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    for (int option = 0; option < option_count; ++option) {
        auto* button = new WholeBoxOption(option_caption(option), body);
        button->setObjectName(QStringLiteral("level_option_%1").arg(option));
        // Each option sits 480 twips below the one before: option 0 at 1245, option 1 at 1725,
        // option 2 at 2205.
        button->setGeometry(twips_rect(1650, 1245 + 480 * option, 6015, 375));
        button->setFont(comic_sans(12));
        colour_option_button(button);
        // The button's id is its option index, and idClicked passes that id to choose_level as the
        // level number.
        options_->addButton(button, option);
        level_options_[option] = button;
    }
    connect(options_, &QButtonGroup::idClicked, this, &WelcomeScreen::choose_level);

    help_note_label_ = make_label(body, QStringLiteral("help_note_label"),
                        QStringLiteral("To learn more please access the \"Help\" menu at the top of the form."),
                        comic_sans(9.75), yellow);
    help_note_label_->setGeometry(twips_rect(1650, 4050, 6165, 375));

    // A tiny borderless box that takes the first focus, so that no option is
    // chosen before the player acts.
    focus_box_ = new FocusBox(body, twips_rect(570, 4080, 90, 375));
    setTabOrder(focus_box_, level_options_[0]);
}

void WelcomeScreen::load()
{
    const SharedState& state = program_.state;
    // With no marked word at all the levels that need one still open: their
    // screen tells the player and starts on word list 1.
    const auto enabled = menu_rules::welcome_levels_enabled(state.current_subject, state.marked_count);
    // The enabled flags are indexed by level, matching the options one for one.
    for (size_t level = 0; level < level_options_.size(); ++level)
        level_options_[level]->setEnabled(enabled[level]);

    centre_on_screen(this);
    // A name too long for the board is cut short where the board ends.
    show_name_in_label(welcome_label_, QStringLiteral("Welcome to Quizzora "), state.player_name, QString(),
                       centralWidget()->width() - sign_in_board_frame);

    show_background(centralWidget(), sign_in_background);
    // The window is shown before focus is set and before the orientation note is told.
    show();
    focus_box_->setFocus();

    // With no prompt, the orientation note is skipped.
    if (menu_rules::welcome_shows_orientation_note(state.current_level) && program_.prompt)
        program_.prompt->tell(this, QMessageBox::Information, QStringLiteral("Initial Orientation"),
                              orientation_note());
}

void WelcomeScreen::choose_level(int level)
{
    if (level_chosen_)
        return;
    // The level is stored before the switch is tried, and it stays stored even if the switch
    // fails.
    program_.state.current_level = static_cast<int16_t>(level);
    // This is set before switch_screen, so that if this window closes during the switch,
    // closeEvent does not open the goodbye screen.
    level_chosen_ = true;
    if (program_.screens && program_.screens->switch_screen(this, ScreenId(level)))
        return;
    // No screen for that level: stay here, with no option selected again.
    level_chosen_ = false;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the moment of unchecking.
    options_->setExclusive(false);
    level_options_[level]->setChecked(false);
    options_->setExclusive(true);
}

void WelcomeScreen::closeEvent(QCloseEvent* event)
{
    // The player closed the window: the program must not go on without one.
    if (!level_chosen_ && program_.screens)
        program_.screens->show_goodbye();
    // The base handler accepts the close, and the delete-on-close attribute then frees the window.
    QMainWindow::closeEvent(event);
}
