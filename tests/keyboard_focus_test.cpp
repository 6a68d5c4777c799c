// The keyboard on every screen: where the focus is can be seen, the arrow keys
// move it without choosing, Space or Enter chooses, and a click anywhere in an
// option's box chooses it.
#include "app/screen_registry.h"
#include "gui/common/focus_box.h"
#include "gui/common/focus_mark.h"
#include "gui/frame/screen_switcher.h"
#include "gui/help/about_box.h"
#include "gui/help/help_screen.h"
#include "gui/levels/answer_options.h"
#include "gui/levels/level_five_screen.h"
#include "gui/levels/level_one_screen.h"
#include "gui/levels/level_screen.h"
#include "gui/levels/level_three_screen.h"
#include "gui/levels/level_two_screen.h"
#include "gui/shell/goodbye_screen.h"
#include "gui/shell/sign_in_screen.h"
#include "gui/shell/welcome_screen.h"
#include "gui/words/marking_panel.h"
#include "support/dialog_guard.h"
#include "support/level_screen_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using level_files::click;

// Real screens on the test bank for Tess Tester, with word list 1 current.
class KeyboardUse : public ::testing::Test {
public:
    KeyboardUse() : screens(t.program)
    {
        t.random = ScriptedRandom(level_files::varied_draws());
        level_files::write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")));
        write_marks(t.path(QStringLiteral("Tess Tester.txt")), {});
        t.program.screens = &screens;
        t.program.state.player_name = QStringLiteral("Tess Tester");
        t.program.state.player_first_name = QStringLiteral("Tess");
        t.program.state.current_subject = 1;
        register_screens(screens);
        screens.set_quit([](int) {});
    }
    ~KeyboardUse() override { delete_top_level_windows(); }

    template <typename Screen>
    Screen* open_level(int level)
    {
        t.program.state.current_level = static_cast<int16_t>(level);
        return qobject_cast<Screen*>(screens.open(ScreenId(level)));
    }

    // Focus moves only inside the active window.
    static void make_active(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    TestProgram t;
    ScreenSwitcher screens;
};

// ---- The focus ring ----------------------------------------------------------

QColor pixel(const QImage& image, QPoint at) { return QColor(image.pixel(at)); }

// The ring around `control` as its window shows it: the yellow line on the
// two pixels just outside the control's box, the black edge on the third,
// wherever the window has room for it.
void expect_ring_around(QWidget* control)
{
    QWidget* window = control->window();
    const QImage look = window->grab().toImage();
    const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
    const QPoint middle = box.center();
    struct Side {
        QPoint inside_edge;
        QPoint outward;
    };
    const Side sides[] = {{{box.right(), middle.y()}, {1, 0}},
                          {{box.left(), middle.y()}, {-1, 0}},
                          {{middle.x(), box.top()}, {0, -1}},
                          {{middle.x(), box.bottom()}, {0, 1}}};
    int seen = 0;
    for (const Side& side : sides) {
        const QPoint edge = side.inside_edge + side.outward * focus_mark::mark_width;
        if (!look.rect().contains(edge) || !control->parentWidget()->rect().contains(
                                               control->parentWidget()->mapFrom(window, edge)))
            continue;
        ++seen;
        EXPECT_EQ(pixel(look, side.inside_edge + side.outward), focus_mark::ring_colour);
        EXPECT_EQ(pixel(look, side.inside_edge + side.outward * focus_mark::ring_width), focus_mark::ring_colour);
        EXPECT_EQ(pixel(look, edge), focus_mark::edge_colour);
    }
    EXPECT_GT(seen, 0) << "no room for the ring";
}

// Each case opens a real screen in a state in which its controls show and
// names controls that Tab must reach.
struct ScreenCase {
    const char* name;
    std::function<QWidget*(KeyboardUse&)> open;
    std::set<QString> reached;
};
void PrintTo(const ScreenCase& screen_case, std::ostream* out) { *out << screen_case.name; }

class EveryScreen : public KeyboardUse, public ::testing::WithParamInterface<ScreenCase> {};

// Tab goes round every control that takes the focus, and each shows the ring
// while it holds the focus: no Tab lands on something the player cannot see.
// Once the focus rests where nothing is chosen, the screen looks as before.
TEST_P(EveryScreen, EveryTabStopIsRingedAndTheScreenLooksAsBeforeOnceTheFocusRests)
{
    const ExpectedDialogs the_quit_question_is_one;
    QWidget* window = GetParam().open(*this);
    ASSERT_NE(window, nullptr);
    make_active(window);
    // Where the screen rests the focus while nothing is chosen, no ring shows.
    QWidget* resting = QApplication::focusWidget();
    if (qobject_cast<FocusBox*>(resting)) {
        EXPECT_EQ(focus_mark::ringed_control(), nullptr);
    }
    if (resting)
        resting->clearFocus();
    const QImage before = window->grab().toImage();

    std::set<QString> reached;
    for (int tab = 0; tab < 40; ++tab) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        SCOPED_TRACE(focused->objectName().toStdString());
        ASSERT_TRUE(focused->isVisible());
        EXPECT_EQ(focus_mark::ringed_control(), focused);
        expect_ring_around(focused);
        if (!reached.insert(focused->objectName()).second)
            break;
    }
    for (const QString& name : GetParam().reached)
        EXPECT_EQ(reached.count(name), 1u) << name.toStdString();

    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(focus_mark::ringed_control(), nullptr);
    EXPECT_EQ(window->grab().toImage(), before);
}

INSTANTIATE_TEST_SUITE_P(
    SignInToGoodbye, EveryScreen,
    ::testing::Values(
        ScreenCase{"SignIn",
                   [](KeyboardUse& use) -> QWidget* {
                       use.t.program.state.player_names[0] = QStringLiteral("Ann");
                       use.t.program.state.player_count = 1;
                       auto* sign_in = new SignInScreen(use.t.program);
                       sign_in->player_name_textbox()->setText(QStringLiteral("N"));  // OK takes the focus now
                       return sign_in;
                   },
                   {"player_name_textbox", "ok_button", "player_name_list"}},
        ScreenCase{"Welcome",
                   [](KeyboardUse& use) -> QWidget* { return new WelcomeScreen(use.t.program); },
                   {"level_option_0"}},
        ScreenCase{"StudyWords", [](KeyboardUse& use) { return use.open_level<LevelScreen>(0); },
                   {"continue_button", "print_button"}},
        ScreenCase{"LevelOneQuestion", [](KeyboardUse& use) { return use.open_level<LevelScreen>(1); },
                   {"option_button_0"}},
        ScreenCase{"LevelOneMarkingPanel",
                   [](KeyboardUse& use) -> QWidget* {
                       auto* screen = use.open_level<LevelOneScreen>(1);
                       while (!screen->marking_panel()->is_showing()) {
                           if (screen->cycle()->waits_for_answer())
                               screen->option_clicked(0);
                           screen->continue_clicked();
                       }
                       return screen;
                   },
                   {"continue_button", "vocab_checkbox_0", "vocab_checkbox_19"}},
        ScreenCase{"LevelTwoQuestion", [](KeyboardUse& use) { return use.open_level<LevelScreen>(2); },
                   {"option_button_0"}},
        ScreenCase{"LevelThreeGrades",
                   [](KeyboardUse& use) -> QWidget* {
                       auto* screen = use.open_level<LevelThreeScreen>(3);
                       screen->close_instructions_button()->click();
                       screen->show_answer_button()->click();
                       return screen;
                   },
                   {"grade_option_0", "definition_box"}},
        ScreenCase{"LevelFiveQuestion",
                   [](KeyboardUse& use) -> QWidget* {
                       auto* screen = use.open_level<LevelFiveScreen>(5);
                       screen->start_round_button()->click();
                       screen->answer_box()->setText(QStringLiteral("word"));
                       return screen;
                   },
                   {"answer_box", "submit_button"}},
        ScreenCase{"Scores",
                   [](KeyboardUse& use) -> QWidget* {
                       use.t.program.state.current_level = 2;
                       return use.screens.open(ScreenId::scores());
                   },
                   {"same_level_command", "advance_next_level_command", "advance_next_list_command"}},
        ScreenCase{"Help", [](KeyboardUse& use) -> QWidget* { return new HelpScreen(use.t.program); },
                   {"print_button", "ok_button"}},
        ScreenCase{"Goodbye", [](KeyboardUse& use) -> QWidget* { return new GoodbyeScreen(use.t.program); },
                   {"exit_button"}},
        ScreenCase{"QuitQuestion",
                   [](KeyboardUse& use) -> QWidget* {
                       auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Quit?"),
                                                   QStringLiteral("Are You Sure You Want To Quit?"),
                                                   QMessageBox::Yes | QMessageBox::No,
                                                   new WelcomeScreen(use.t.program));
                       box->button(QMessageBox::Yes)->setObjectName(QStringLiteral("yes"));
                       box->button(QMessageBox::No)->setObjectName(QStringLiteral("no"));
                       return box;
                   },
                   {"yes", "no"}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// ---- Which window has the keyboard -------------------------------------------

// A window that opens takes the keyboard, and one closed from the keyboard
// gives it back to the screen the player was on, where the ring shows again.
TEST_F(KeyboardUse, AClosedWindowGivesTheKeyboardBackToTheScreenBehindIt)
{
    const ExpectedDialogs a_message_box_is_among_them;
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget* screen)> open;
        Qt::Key close_key;
    };
    const Case cases[] = {
        {"about box, Escape", [this](QWidget*) -> QWidget* { return AboutBox::show_about(t.program); }, Qt::Key_Escape},
        {"about box, Space", [this](QWidget*) -> QWidget* { return AboutBox::show_about(t.program); }, Qt::Key_Space},
        {"help screen, Enter on OK",
         [this](QWidget*) -> QWidget* {
             auto* help = new HelpScreen(t.program);
             help->setAttribute(Qt::WA_DeleteOnClose);
             help->findChild<QPushButton*>(QStringLiteral("ok_button"))->setFocus();
             return help;
         },
         Qt::Key_Return},
        {"message box, Enter on OK",
         [](QWidget* screen) -> QWidget* {
             auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Word Bank"), QStringLiteral("A note."),
                                         QMessageBox::Ok, screen);
             box->setAttribute(Qt::WA_DeleteOnClose);
             box->setWindowModality(Qt::WindowModal);
             box->setDefaultButton(QMessageBox::Ok);
             return box;
         },
         Qt::Key_Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = open_level<LevelOneScreen>(1);
        make_active(screen);
        QTest::keyClick(screen->focus_box(), Qt::Key_Tab);
        ASSERT_EQ(focus_mark::ringed_control(), screen->options()->button(0));

        QWidget* opened = c.open(screen);
        opened->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(opened));
        QTest::keyClick(opened->focusWidget() ? opened->focusWidget() : opened, c.close_key);
        EXPECT_FALSE(opened->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
        EXPECT_EQ(QApplication::focusWidget(), screen->options()->button(0));
        EXPECT_EQ(focus_mark::ringed_control(), screen->options()->button(0));
        delete_top_level_windows();
    }
}

// A message box hands the keyboard back to the screen it belongs to, even
// when another window had it last (a note that a screen shows while it opens,
// before it ever had the keyboard).
TEST_F(KeyboardUse, AMessageBoxGivesTheKeyboardBackToItsOwnScreen)
{
    const ExpectedDialogs a_note_shows;
    auto* note_owner = open_level<LevelOneScreen>(1);
    note_owner->show();
    auto* used_last = new HelpScreen(t.program);
    used_last->setAttribute(Qt::WA_DeleteOnClose);
    make_active(used_last);

    auto* note = new QMessageBox(QMessageBox::Information, QStringLiteral("Word Bank"), QStringLiteral("A note."),
                                 QMessageBox::Ok, note_owner);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowModality(Qt::WindowModal);
    note->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(note));
    QTest::keyClick(note->focusWidget() ? note->focusWidget() : note, Qt::Key_Return);

    EXPECT_TRUE(QTest::qWaitForWindowActive(note_owner));
    delete_top_level_windows();
}

// ---- Arrow keys, Space and Enter ----------------------------------------------

// On an answer the arrow keys move the focus among the options as they stand
// (Level Two has two columns) and answer nothing; Space, Return or Enter
// answers with the option the ring shows.
TEST_F(KeyboardUse, ArrowKeysMoveAmongTheAnswersWithoutAnsweringAndSpaceOrEnterAnswers)
{
    struct Case {
        int level;
        std::vector<Qt::Key> moves;
        int focused;
        Qt::Key answer;
    };
    const Case cases[] = {
        {1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}, 2, Qt::Key_Space},
        {1, {Qt::Key_Up, Qt::Key_Down}, 1, Qt::Key_Return},
        {2, {Qt::Key_Right, Qt::Key_Down}, 4, Qt::Key_Enter},
        {2, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}, 4, Qt::Key_Space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " answer key " << c.answer);
        auto* screen = open_level<LevelScreen>(c.level);
        make_active(screen);
        AnswerOptions* options = screen->findChild<AnswerOptions*>();
        ASSERT_NE(options, nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), options->button(0));
        int picked = -1;
        QObject::connect(options, &AnswerOptions::picked, [&picked](int i) { picked = i; });
        for (const Qt::Key key : c.moves)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), options->button(c.focused));
        EXPECT_EQ(focus_mark::ringed_control(), options->button(c.focused));
        EXPECT_TRUE(screen->cycle()->waits_for_answer());
        EXPECT_FALSE(screen->continue_button()->isVisible());

        QTest::keyClick(QApplication::focusWidget(), c.answer);
        EXPECT_EQ(picked, c.focused);
        EXPECT_FALSE(screen->cycle()->waits_for_answer());
        EXPECT_EQ(QApplication::focusWidget(), screen->continue_button());
        delete_top_level_windows();
    }
}

// The marking panel's boxes stand in two columns of ten: Up and Down move
// within a column, Left and Right to the box beside in the other one, and
// nothing moves past an edge. No arrow key ticks a box; Space does.
TEST_F(KeyboardUse, ArrowKeysMoveAmongTheMarkingBoxesAsTheyStandWithoutTicking)
{
    auto* screen = new QWidget;
    screen->resize(640, 400);
    auto* panel = new MarkingPanel(screen, MarkingPanel::Instructions::quiz);
    panel->place();
    panel->show();
    make_active(screen);
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{0, Qt::Key_Down, 1},   {9, Qt::Key_Down, 9},   {10, Qt::Key_Up, 10}, {12, Qt::Key_Up, 11},
                 {3, Qt::Key_Right, 13}, {13, Qt::Key_Left, 3},  {4, Qt::Key_Left, 4}, {19, Qt::Key_Right, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " key " << c.key);
        panel->vocab_checkbox(c.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(panel->vocab_checkbox(c.from), c.key);
        EXPECT_EQ(QApplication::focusWidget(), panel->vocab_checkbox(c.to));
        for (int i = 0; i < MarkingPanel::box_count; ++i)
            ASSERT_FALSE(panel->vocab_checkbox(i)->isChecked());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(panel->vocab_checkbox(19)->isChecked());
}

// ---- A click anywhere in the box ----------------------------------------------

// Each case opens a screen and gives the option or box to click and whether
// the click has been taken.
struct BoxCase {
    const char* name;
    std::function<std::pair<QAbstractButton*, std::function<bool()>>(KeyboardUse&)> open;
};
void PrintTo(const BoxCase& box_case, std::ostream* out) { *out << box_case.name; }

class WholeBox : public KeyboardUse, public ::testing::WithParamInterface<BoxCase> {};

// Whether Qt's own option button or check box would take a click at `at`:
// only on its dot or box and its caption.
bool on_dot_or_caption(const QAbstractButton* button, QPoint at)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxClickRect
                                                                : QStyle::SE_RadioButtonClickRect;
    return button->style()->subElementRect(element, &option, button).contains(at);
}

// These answer a click at the far right of their box too, clear of the caption.
TEST_P(WholeBox, AClickAtTheFarRightOfTheBoxChooses)
{
    const auto [button, taken] = GetParam().open(*this);
    ASSERT_NE(button, nullptr);
    const QPoint far_right(button->width() - 2, button->height() / 2);
    ASSERT_FALSE(on_dot_or_caption(button, far_right)) << button->text().toStdString();
    ASSERT_FALSE(taken());
    QTest::mouseClick(button, Qt::LeftButton, {}, far_right);
    EXPECT_TRUE(taken());
}

std::pair<QAbstractButton*, std::function<bool()>> answer_option(KeyboardUse& use, int level, int option)
{
    auto* screen = use.open_level<LevelScreen>(level);
    auto* options = screen->findChild<AnswerOptions*>();
    return {options->button(option), [screen] { return !screen->cycle()->waits_for_answer(); }};
}

INSTANTIATE_TEST_SUITE_P(
    OptionsAndBoxes, WholeBox,
    ::testing::Values(
        BoxCase{"WelcomeLevel",
                [](KeyboardUse& use) -> std::pair<QAbstractButton*, std::function<bool()>> {
                    use.t.program.state.current_level = 0;
                    auto* welcome = new WelcomeScreen(use.t.program);
                    return {welcome->level_option(1), [&use] { return use.t.program.state.current_level == 1; }};
                }},
        BoxCase{"LevelOneAnswer", [](KeyboardUse& use) { return answer_option(use, 1, 4); }},
        BoxCase{"LevelTwoLeftColumn", [](KeyboardUse& use) { return answer_option(use, 2, 1); }},
        BoxCase{"LevelTwoRightColumn", [](KeyboardUse& use) { return answer_option(use, 2, 4); }},
        BoxCase{"MarkingBox",
                [](KeyboardUse&) -> std::pair<QAbstractButton*, std::function<bool()>> {
                    auto* screen = new QWidget;
                    screen->resize(640, 400);
                    auto* panel = new MarkingPanel(screen, MarkingPanel::Instructions::quiz);
                    panel->place();
                    panel->fill_box(0, 1, QStringLiteral("apt"), false);
                    panel->show();
                    screen->show();
                    QCheckBox* box = panel->vocab_checkbox(0);
                    return {box, [box] { return box->isChecked(); }};
                }}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// ---- Enter and Return on a focused button ------------------------------------

// Outside a dialog Qt's buttons answer Space only; on every screen Enter and
// Return click the focused button too, and choose the focused option.
class EnterOnAFocusedButton : public KeyboardUse, public ::testing::WithParamInterface<Qt::Key> {
protected:
    EnterOnAFocusedButton()
    {
        screens.set_quit([this](int code) { exit_code = code; });
    }

    // Tabs from `from` onto `button`, as a player does, and presses the key.
    void tab_and_press(QWidget* from, QPushButton* button)
    {
        QTest::keyClick(from, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(button, GetParam());
    }

    int exit_code = -1;
};

TEST_P(EnterOnAFocusedButton, SignsInANewPlayerOnOk)
{
    auto* sign_in = new SignInScreen(t.program);
    make_active(sign_in);
    QTest::keyClicks(sign_in->player_name_textbox(), QStringLiteral("Nora"));
    tab_and_press(sign_in->player_name_textbox(), sign_in->ok_button());
    EXPECT_TRUE(sign_in->signed_in());
    EXPECT_TRUE(QFileInfo::exists(t.path(QStringLiteral("Nora.txt"))));
}

TEST_P(EnterOnAFocusedButton, EndsTheProgramOnGoodbyeExit)
{
    auto* goodbye = new GoodbyeScreen(t.program);
    make_active(goodbye);
    QPushButton* exit_button = goodbye->exit_button();
    exit_button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(exit_button->hasFocus());
    QTest::keyClick(exit_button, GetParam());
    EXPECT_EQ(exit_code, 0);
}

TEST_P(EnterOnAFocusedButton, AnswersWithTheFocusedOptionAndContinuesALevelGame)
{
    auto* level = open_level<LevelOneScreen>(1);
    make_active(level);
    ASSERT_EQ(level->cycle()->question_number(), 1);

    QRadioButton* option = level->options()->button(1);
    option->setFocus(Qt::TabFocusReason);
    QTest::keyClick(option, GetParam());
    ASSERT_TRUE(level->continue_button()->isVisible());
    EXPECT_EQ(level->options()->cross()->y(), option->y() - 8);  // the X beside the picked option

    ASSERT_TRUE(level->continue_button()->hasFocus());
    QTest::keyClick(level->continue_button(), GetParam());
    EXPECT_EQ(level->cycle()->question_number(), 2);
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterOnAFocusedButton, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             return std::string(info.param == Qt::Key_Return ? "Return" : "Enter");
                         });

}  // namespace
