/*
 * Level Three's flip-card screen. It builds a word label, Show Answer, a group of self-grade
 * options, a definition box, and an instructions box with its own Continue over the first card.
 * load() shows card 1 under the instructions, and close_instructions reveals Show Answer.
 * show_answer shows the definition and the grades, and a grade click adds that grade's score step,
 * may paint the box red, and then calls finish_answer. Each shared Continue starts with
 * hide_feedback, which hides the definition and the grades. Every click checks waits_for_answer
 * and what is visible, so clicks that come out of order do nothing.
 */
#include "gui/levels/level_three_screen.h"

#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/common/whole_box_buttons.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace screen_look;

namespace {


// Indexed by grade number, as grade_caption reads it.
const std::array<const char*, flip_card_grades::count> grade_captions = {
    "0 - Not even close",          "1 - Not totally wrong", "2 - You're in the ballpark",
    "3 - Correct, but missing detail", "4 - Almost perfect",    "5 - You nailed it",
};
// Each grade's option is as wide as its caption needs.
constexpr std::array<int, flip_card_grades::count> grade_widths = {150, 177, 200, 225, 150, 150};

// A locked box of several lines without a frame, on teal.
QTextEdit* make_text_box(QWidget* parent, const QString& object_name, const QFont& font, const QColor& text,
                         const QRect& place)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(object_name);
    box->setReadOnly(true);
    box->setFrameStyle(QFrame::NoFrame);
    box->setFont(font);
    box->setGeometry(place);
    colour_text_box(box, text);
    return box;
}

}  // namespace

QString LevelThreeScreen::instructions()
{
    return QStringLiteral(
        "Welcome to \"Level Three,\" the level on which you must mentally define words.\n"
        "\n"
        "On this level you'll be given a word.  When you think you know the definition, click on the \"Show "
        "Answer\" button.  After you click, you will be given the definition of the word.  You must then score "
        "your mental definition on a scale from zero to five, with five being the highest score.  This level "
        "works best when you play with another person, tell that person your definition, and have him/her "
        "score you on  a scale from zero to five.\n");
}

// Returns the caption for a value is_grade accepts and an empty string otherwise; for example, 3
// gives "3 - Correct, but missing detail".
QString LevelThreeScreen::grade_caption(int grade)
{
    return flip_card_grades::is_grade(grade) ? QString::fromUtf8(grade_captions[static_cast<size_t>(grade)])
                                             : QString();
}

// The controls are built first, then the shared ones are placed, then the instructions. Everything
// else is hidden before load(), so that only the instructions and the card's word show.
LevelThreeScreen::LevelThreeScreen(Program& program)
    : LevelScreen(program, levels::level_three, QStringLiteral("  Vocabulary Flip Cards"))
{
    setObjectName(QStringLiteral("level_three_screen"));
    QWidget* screen = area();

    word_label_ = make_label(screen, QStringLiteral("word_label"), QString(), comic_sans(12), yellow);
    word_label_->setGeometry(40, 32, 569, 25);
    show_answer_button_ = make_button(screen, QStringLiteral("show_answer_button"), QStringLiteral("Show Answer"),
                                     arial(9.75));
    show_answer_button_->setGeometry(40, 64, 100, 25);
    connect(show_answer_button_, &QPushButton::clicked, this, &LevelThreeScreen::show_answer);

    score_yourself_label_ = make_label(screen, QStringLiteral("score_yourself_label"),
                                      QStringLiteral("Score Your Answer On A Scale From 0 to 5"),
                                      comic_sans(9.75, true), white);
    score_yourself_label_->setGeometry(40, 96, 297, 25);

    grades_ = new QButtonGroup(this);
    for (int g = flip_card_grades::lowest; g <= flip_card_grades::highest; ++g) {
        // Each option's group id is its grade, and its top is 120 + 24 * g, so grade 2 sits at y =
        // 168.
        auto* option = new WholeBoxOption(grade_caption(g), screen);
        option->setObjectName(QStringLiteral("grade_option_%1").arg(g));
        option->setFont(comic_sans(9.75, true));
        option->setGeometry(48, 120 + 24 * g, grade_widths[static_cast<size_t>(g)], 23);
        colour_option_button(option);
        grades_->addButton(option, g);
        grade_options_[static_cast<size_t>(g)] = option;
    }
    // idClicked passes the button id, which is the grade, straight to grade_clicked.
    connect(grades_, &QButtonGroup::idClicked, this, &LevelThreeScreen::grade_clicked);

    definition_box_ = make_text_box(screen, QStringLiteral("definition_box"), comic_sans(9.75), white,
                                   QRect(352, 32, 249, 241));

    continue_button()->setFont(arial(9.75));
    continue_button()->setGeometry(50, 264, 65, 25);
    score_label()->setGeometry(122, 264, 97, 25);
    game_over_label()->setGeometry(32, 128, 577, 73);

    // The instructions open every game, over the first card.
    instructions_box_ = make_text_box(screen, QStringLiteral("instructions_box"), comic_sans(12), yellow,
                                     QRect(40, 32, 561, 209));
    instructions_box_->setPlainText(instructions());
    close_instructions_button_ = make_button(screen, QStringLiteral("close_instructions_button"),
                                            QStringLiteral("Continue"), arial(9.75));
    close_instructions_button_->setGeometry(288, 256, 65, 25);
    connect(close_instructions_button_, &QPushButton::clicked, this, &LevelThreeScreen::close_instructions);

    // load() runs show_item, which shows the word label but leaves Show Answer hidden while the
    // instructions are visible.
    hide_feedback();
    hide_item();
    load();
    // With a game, the instructions' Continue takes the focus.
    if (game_started()) {
        close_instructions_button_->setFocus();
    } else {
        // Nothing to play: the note of the load stands alone.
        instructions_box_->hide();
        close_instructions_button_->hide();
    }
}

void LevelThreeScreen::close_instructions()
{
    instructions_box_->hide();
    close_instructions_button_->hide();
    // With no game, closing the instructions only hides them.
    if (!cycle())
        return;
    show_answer_button_->show();
    show_answer_button_->setFocus();
}

// The card: its word line and Show Answer (which waits under the instructions
// while they show, so that no key can reach it there).
void LevelThreeScreen::show_item()
{
    word_label_->setText(entry(current_word()).word_line);
    word_label_->show();
    if (instructions_box_->isVisible())
        return;
    show_answer_button_->show();
    show_answer_button_->setFocus();
}

void LevelThreeScreen::show_answer()
{
    // Show Answer is ignored unless an answer is awaited and the instructions are gone.
    if (!cycle() || !cycle()->waits_for_answer() || instructions_box_->isVisible())
        return;
    show_answer_button_->hide();
    definition_box_->setPlainText(entry(current_word()).definition);
    definition_box_->show();
    score_yourself_label_->show();
    show_grades(true);
    // The focus rests, ringed, on the lowest grade without choosing it: the
    // arrow keys move among the grades and Space or Enter takes one.
    grade_options_[0]->setFocus();
}

void LevelThreeScreen::grade_clicked(int grade)
{
    // The score label is visible only between Show Answer and a grade, so a grade clicked at any
    // other time is ignored.
    if (!cycle() || !cycle()->waits_for_answer() || !score_yourself_label_->isVisible()
        || !flip_card_grades::is_grade(grade))
        return;
    // The step depends on the grade, the subject and the game's question count.
    add_to_score(flip_card_grades::score_step(grade, cycle()->subject(), cycle()->question_count()));
    // Grades that count as missed paint the item's box red on a word list.
    if (flip_card_grades::counts_as_missed(grade))
        mark_missed();
    show_score();
    score_yourself_label_->hide();
    show_grades(false);
    // The definition stays in view until Continue.
    finish_answer();
}

void LevelThreeScreen::hide_feedback()
{
    // This runs first on every Continue, so the next card opens with no definition and no grades
    // showing.
    definition_box_->hide();
    score_yourself_label_->hide();
    show_grades(false);
}

void LevelThreeScreen::hide_item()
{
    word_label_->hide();
    show_answer_button_->hide();
}

void LevelThreeScreen::show_grades(bool visible)
{
    // Every show or hide of the grades first runs clear_option_group on the group.
    clear_option_group(grades_);
    for (QRadioButton* option : grade_options_)
        option->setVisible(visible);
}
