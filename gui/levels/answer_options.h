#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

// The marks of an answer, at `place`, hidden: the green check mark
// ("correct_image") and the red X ("incorrect_label"). Level Five shows them
// beside its typed answer; AnswerOptions beside its options.
QLabel* make_check_mark(QWidget* parent, const QRect& place);
QLabel* make_cross(QWidget* parent, const QRect& place);

// The five answer options of a multiple-choice question (one exclusive group of
// option buttons) with the marks of the answer: the green check mark beside
// the right option and the red X beside a wrong pick. The controls are
// children of the screen's area; each screen gives their places and where the
// marks stand beside an option.
//
// After an answer the options are cleared and disabled, so one pick per
// question counts; set_choices() enables and clears them for the next one.
// Keyboard: Tab reaches the options, the arrow keys move the focus among them
// without picking, and Space or Enter picks the focused one; a click anywhere
// in an option's box picks it.
class AnswerOptions : public QObject {
    Q_OBJECT
public:
    static constexpr int count = 5;

    struct Layout {
        QFont font;
        std::array<QRect, count> option_places;
        QRect check_mark_place;  // where the marks stand until an answer moves them
        QRect cross_place;
        // Top-left corner of a mark relative to the top-left corner of its option.
        QPoint check_mark_on_right_pick;
        QPoint check_mark_beside_right_option;  // after a wrong pick
        QPoint cross_on_wrong_pick;
    };

    AnswerOptions(QWidget* screen_area, const Layout& layout);

    QRadioButton* button(int i) const { return buttons_[static_cast<size_t>(i)]; }
    QLabel* check_mark() const { return check_mark_; }
    QLabel* cross() const { return cross_; }

    // Captions of options 0..4; an empty caption (a word the bank lacks) leaves
    // its option disabled, the others enabled; none is selected.
    void set_choices(const std::array<QString, count>& captions);
    // The marks of an answer: the check mark beside `right` (-1 when the word
    // has no right option) and, when `picked` differs, the X beside `picked`.
    // Then every option is cleared and disabled.
    void show_answer(int picked, int right);
    void hide_marks();
    void set_visible(bool visible);

signals:
    // The player picked option i (0..4).
    void picked(int i);

private:
    void place_mark(QLabel* mark, int option, QPoint offset);

    Layout layout_;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, count> buttons_{};
    QLabel* check_mark_ = nullptr;
    QLabel* cross_ = nullptr;
};
