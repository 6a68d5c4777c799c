/*
 * Builds a question's five option buttons in one exclusive QButtonGroup with ids 0..4 and passes
 * each click on as picked(i). A hidden check mark and a hidden red X are made at their resting
 * places. show_answer moves them beside options by the layout's offsets and locks the options,
 * set_choices refills and unlocks them for the next question, and hide_marks hides both marks.
 */
#include "gui/levels/answer_options.h"

#include "gui/common/screen_look.h"
#include "gui/common/whole_box_buttons.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

using namespace screen_look;

QLabel* make_check_mark(QWidget* parent, const QRect& place)
{
    auto* check_mark = new QLabel(parent);
    check_mark->setObjectName(QStringLiteral("correct_image"));
    // The picture is scaled to fit 32 x 32 pixels, keeping its shape.
    check_mark->setPixmap(QPixmap(check_mark_picture).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    check_mark->setAttribute(Qt::WA_TranslucentBackground);
    check_mark->setGeometry(place);
    check_mark->setAccessibleName(QStringLiteral("Right answer"));
    check_mark->hide();
    return check_mark;
}

QLabel* make_cross(QWidget* parent, const QRect& place)
{
    QLabel* cross = make_label(parent, QStringLiteral("incorrect_label"), QStringLiteral("X"), arial(21.75), red);
    cross->setGeometry(place);
    cross->setAccessibleName(QStringLiteral("Wrong answer"));
    cross->hide();
    return cross;
}

// Parented to the screen area, so this object is deleted with the area that holds its buttons and
// marks.
AnswerOptions::AnswerOptions(QWidget* screen_area, const Layout& layout) : QObject(screen_area), layout_(layout)
{
    group_ = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        auto* option = new WholeBoxOption(screen_area);
        option->setObjectName(QStringLiteral("option_button_%1").arg(i));
        option->setFont(layout.font);
        option->setGeometry(layout.option_places[static_cast<size_t>(i)]);
        colour_option_button(option);
        // The id equals the index, so idClicked's id goes straight out as the option number in
        // picked.
        group_->addButton(option, i);
        buttons_[static_cast<size_t>(i)] = option;
    }
    connect(group_, &QButtonGroup::idClicked, this, &AnswerOptions::picked);

    check_mark_ = make_check_mark(screen_area, layout.check_mark_place);
    cross_ = make_cross(screen_area, layout.cross_place);
}

void AnswerOptions::set_choices(const std::array<QString, count>& captions)
{
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setText(captions[i]);
        // An option with an empty caption stays disabled and cannot be picked.
        buttons_[i]->setEnabled(!captions[i].isEmpty());
    }
    clear_option_group(group_);
}

void AnswerOptions::show_answer(int picked, int right)
{
    const bool has_right = right >= 0 && right < count;
    // For example, picked 1 and right 3 put the X at option 1 plus cross_on_wrong_pick and the
    // check mark at option 3 plus check_mark_beside_right_option.
    if (picked == right) {
        place_mark(check_mark_, right, layout_.check_mark_on_right_pick);
    } else {
        // A picked index outside 0..4 shows no X.
        if (picked >= 0 && picked < count)
            place_mark(cross_, picked, layout_.cross_on_wrong_pick);
        if (has_right)
            place_mark(check_mark_, right, layout_.check_mark_beside_right_option);
    }
    clear_option_group(group_);
    // Disabled, so later clicks emit no pick until set_choices enables the options again.
    for (QRadioButton* option : buttons_)
        option->setEnabled(false);
}

void AnswerOptions::hide_marks()
{
    check_mark_->hide();
    cross_->hide();
}

void AnswerOptions::set_visible(bool visible)
{
    // Only the options change; the marks keep their own visibility.
    for (QRadioButton* option : buttons_)
        option->setVisible(visible);
}

void AnswerOptions::place_mark(QLabel* mark, int option, QPoint offset)
{
    // The offset is added to the option's top-left corner: an option at (40, 100) with offset
    // (-36, 0) puts the mark at (4, 100).
    mark->move(buttons_[static_cast<size_t>(option)]->pos() + offset);
    mark->show();
    // Raised so the mark is drawn above any option it overlaps.
    mark->raise();
}

