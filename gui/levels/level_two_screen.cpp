#include "gui/levels/level_two_screen.h"

#include "gui/common/focus_box.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/levels/answer_options.h"
#include "gui/words/marking_panel.h"

#include <QLabel>
#include <QPushButton>

using namespace screen_look;

namespace {

// Two columns of choices: three on the left, two on the right. The left ones
// reach up to the right column, so that the longest word of the bank with its
// capital first letter has room to spare in any of them.
AnswerOptions::Layout option_layout()
{
    constexpr int left_width = 160;
    AnswerOptions::Layout layout;
    layout.font = comic_sans(12);
    layout.option_places = {QRect(152, 168, left_width, 23), QRect(152, 192, left_width, 23),
                            QRect(152, 216, left_width, 23), QRect(320, 168, 170, 23), QRect(320, 192, 170, 23)};
    layout.check_mark_place = QRect(112, 168, 32, 32);
    layout.cross_place = QRect(120, 216, 25, 30);
    layout.check_mark_on_right_pick = {-34, -8};
    layout.check_mark_beside_right_option = {-34, -8};
    layout.cross_on_wrong_pick = {-26, -4};
    return layout;
}

}  // namespace

LevelTwoScreen::LevelTwoScreen(Program& program)
    : LevelScreen(program, levels::level_two,
                  QStringLiteral("  Vocabulary Multiple Choice Quizzes - Definitions First"))
{
    setObjectName(QStringLiteral("level_two_screen"));
    QWidget* screen = area();

    question_label_ = make_label(screen, QStringLiteral("question_label"), QStringLiteral("Question"),
                                comic_sans(12), white);
    question_label_->setGeometry(48, 32, 553, 121);
    question_label_->setWordWrap(true);
    question_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    options_ = new AnswerOptions(screen, option_layout());
    connect(options_, &AnswerOptions::picked, this, &LevelTwoScreen::option_clicked);

    continue_button()->setFont(ms_sans_serif(9.75));
    continue_button()->setGeometry(323, 222, 65, 25);
    score_label()->setGeometry(395, 222, 97, 25);
    game_over_label()->setGeometry(32, 125, 577, 73);

    focus_box_ = new FocusBox(screen, QRect(37, 272, 6, 25));

    // The question shows once the load has a game to show.
    hide_item();
    load();
}

void LevelTwoScreen::show_item()
{
    const std::vector<int>& arrangement =
        game_words().choice_order_for(cycle()->question_number(), *program().random);
    question_ = definition_choices::make_question(bank(), current_word(), arrangement);
    question_label_->setText(question_.text);
    options_->set_choices(question_.choices);
    question_label_->show();
    options_->set_visible(true);
    // No choice is selected until the player picks one: the focus waits in focus_box.
    focus_box_->setFocus();
}

void LevelTwoScreen::option_clicked(int j)
{
    if (!cycle() || !cycle()->waits_for_answer() || j < 0 || j >= AnswerOptions::count)
        return;
    take_answer(j == question_.right_option);
    options_->show_answer(j, question_.right_option);
}

void LevelTwoScreen::hide_feedback() { options_->hide_marks(); }

void LevelTwoScreen::hide_item()
{
    question_label_->hide();
    options_->set_visible(false);
}

void LevelTwoScreen::on_marking_panel_shown()
{
    continue_button()->move(MarkingPanel::continue_left, continue_button()->y());
}
