#include "gui/levels/level_one_screen.h"

#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/words/marking_panel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace screen_look;

namespace {

// Left edges of the check mark and the X, to the left of the options.
constexpr int check_mark_left = 34;
constexpr int x_left = 42;

}  // namespace

LevelOneScreen::LevelOneScreen(Program& program)
    : LevelScreen(program, 1, QStringLiteral("  Vocabulary Multiple Choice Quizzes"))
{
    setObjectName(QStringLiteral("level_one_screen"));
    QWidget* screen = area();

    word_label = make_label(screen, QStringLiteral("word_label"), QString(), comic_sans(12), yellow);
    word_label->setGeometry(twips_rect(600, 480, 4215, 375));
    question_label = make_label(screen, QStringLiteral("question_label"), QString(), comic_sans(12), white);
    question_label->setGeometry(twips_rect(600, 960, 8535, 375));

    options_ = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(screen);
        option->setObjectName(QStringLiteral("option_button_%1").arg(i));
        option->setFont(comic_sans(9.75, true));
        option->setGeometry(twips_rect(960, 1440 + 480 * i, 6000, 345));
        colour_option_button(option);
        options_->addButton(option, i);
        option_buttons[static_cast<size_t>(i)] = option;
    }
    connect(options_, &QButtonGroup::idClicked, this, &LevelOneScreen::option_clicked);

    definition_box = new QTextEdit(screen);
    definition_box->setObjectName(QStringLiteral("definition_box"));
    definition_box->setReadOnly(true);
    definition_box->setFrameStyle(QFrame::NoFrame);
    definition_box->setFont(comic_sans(9.75));
    definition_box->setGeometry(twips_rect(5280, 600, 3735, 3615));
    colour_text_box(definition_box, white);
    definition_box->hide();

    correct_image = new QLabel(screen);
    correct_image->setObjectName(QStringLiteral("correct_image"));
    correct_image->setPixmap(QPixmap(check_mark_picture).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    correct_image->setAttribute(Qt::WA_TranslucentBackground);
    correct_image->setGeometry(twips_rect(510, 3000, 480, 480));
    correct_image->setAccessibleName(QStringLiteral("Right answer"));
    correct_image->hide();

    incorrect_label = make_label(screen, QStringLiteral("incorrect_label"), QStringLiteral("X"), arial(21.75), red);
    incorrect_label->setGeometry(twips_rect(630, 3600, 375, 450));
    incorrect_label->hide();

    continue_button()->setFont(arial(9.75));
    continue_button()->setGeometry(twips_rect(960, 3900, 975, 375));
    QPalette face = continue_button()->palette();
    face.setColor(QPalette::Button, white);
    continue_button()->setPalette(face);

    score_label()->setGeometry(twips_rect(2040, 3900, 1455, 375));
    game_over_label()->setGeometry(twips_rect(480, 1560, 8655, 1095));

    focus_box = new QLineEdit(screen);
    focus_box->setObjectName(QStringLiteral("focus_box"));
    focus_box->setFrame(false);
    focus_box->setGeometry(twips_rect(555, 4080, 90, 375));
    // Nothing is typed here: it only keeps the focus off the choices, so it
    // shows neither a caret nor a ground of its own.
    focus_box->setReadOnly(true);
    focus_box->setAttribute(Qt::WA_TranslucentBackground);
    QPalette clear = focus_box->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    focus_box->setPalette(clear);

    // The question shows once the load has a game to show.
    hide_item();
    load();
}

void LevelOneScreen::show_item()
{
    const WordEntry& word = entry(current_word());
    word_label->setText(word.word_line);
    question_label->setText(word.prompt);
    for (int i = 0; i < 5; ++i) {
        QRadioButton* option = option_buttons[static_cast<size_t>(i)];
        option->setText(word.choices[static_cast<size_t>(i + 1)]);
        option->setEnabled(true);
    }
    clear_options();
    word_label->show();
    question_label->show();
    for (QRadioButton* option : option_buttons)
        option->show();
    // No choice is selected until the player picks one: the focus waits in focus_box.
    focus_box->setFocus();
}

void LevelOneScreen::option_clicked(int i)
{
    if (!cycle() || !cycle()->waits_for_answer() || i < 0 || i > 4)
        return;
    const int word = current_word();
    const WordEntry& answered = entry(word);
    const int right_choice = answered.right_choice;
    const bool right = right_choice == i + 1;

    definition_box->setPlainText(answered.definition);
    definition_box->show();
    definition_box->raise();
    if (marking_panel() && cycle()->on_word_list())
        marking_panel()->set_box_value(cycle()->question_number() - 1,
                                     program().state.word_marks[static_cast<size_t>(word)] == 1);

    const int picked_top = option_buttons[static_cast<size_t>(i)]->y();
    if (right) {
        correct_image->move(check_mark_left, picked_top - 9);
        correct_image->show();
    } else {
        incorrect_label->move(x_left, picked_top - 8);
        incorrect_label->show();
        // An entry without a right choice cannot show one.
        if (right_choice >= 1 && right_choice <= 5) {
            correct_image->move(check_mark_left, option_buttons[static_cast<size_t>(right_choice - 1)]->y() - 8);
            correct_image->show();
        }
    }
    take_answer(right);

    clear_options();
    for (QRadioButton* option : option_buttons)
        option->setEnabled(false);
}

void LevelOneScreen::hide_feedback()
{
    definition_box->hide();
    correct_image->hide();
    incorrect_label->hide();
}

void LevelOneScreen::hide_item()
{
    word_label->hide();
    question_label->hide();
    for (QRadioButton* option : option_buttons)
        option->hide();
}

void LevelOneScreen::clear_options()
{
    options_->setExclusive(false);
    for (QRadioButton* option : option_buttons)
        option->setChecked(false);
    options_->setExclusive(true);
}
