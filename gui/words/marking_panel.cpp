/*
 * Builds the marking panel's instructions label and its twenty check boxes on the screen area, all
 * hidden, and lets the level screen place, fill, recolour and reveal them. Each box remembers the
 * word number it was filled with in words_, which runs parallel to check_boxes_, so boxes() can
 * pair every word with its tick. The panel filters key presses on each box itself, turning arrow
 * keys into focus moves across the two columns of ten, and relays each click as box_clicked with
 * that box's index. A missed word is recorded only in the caption's colour, which is_missed reads
 * back.
 */
#include "gui/words/marking_panel.h"

#include "gui/common/screen_look.h"
#include "gui/common/whole_box_buttons.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

using namespace screen_look;

namespace {

// Sets the caption colour under both the WindowText and ButtonText roles; is_missed later compares
// WindowText with red, so that role must carry the colour.
void set_text_colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, Qt::black);  // the tick inside the white box
    widget->setPalette(palette);
}

// Box i: two columns of ten, 24 pixels apart.
QRect box_place(int i)
{
    // Example: box 13 is in the right column (left edge 2880) on row 3, so its top is 120 + 360 *
    // 3 = 1200; boxes 0 and 10 share the top row at 120.
    const int left = i < 10 ? 240 : 2880;
    const int row = i < 10 ? i : i - 10;
    return twips_rect(left, 120 + 360 * row, 2055, 270);
}

}  // namespace

QString MarkingPanel::instructions_text(Instructions kind)
{
    // Only the quiz text has the sentence about missed words in red, which paint_missed provides;
    // Study Words has no missed words.
    if (kind == Instructions::study)
        return QStringLiteral("Now mark any words that you don't know well enough.  The marked words will be "
                              "available in a special study list.  After marking the words click Continue.");
    return QStringLiteral("Now mark any words that you don't know well enough.  The words you missed are in red.  "
                          "The marked words will be available in a special study list.  After marking the words "
                          "click Continue.");
}

// Both controls start hidden and unplaced, so the caller must call place() and later show(). Each
// box gets the panel as its event filter so eventFilter sees its key presses, and its click is
// relayed with the box's own index, captured by value.
MarkingPanel::MarkingPanel(QWidget* screen_area, Instructions kind) : QObject(screen_area)
{
    instructions_label_ = make_label(screen_area, QStringLiteral("instructions_marking_label"),
                                            instructions_text(kind), comic_sans(9.75, true), yellow);
    instructions_label_->setWordWrap(true);
    instructions_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_label_->resize(px(2175), px(2775));
    instructions_label_->hide();

    box_container_ = new QWidget(screen_area);
    box_container_->setObjectName(QStringLiteral("word_list_picture_container"));
    box_container_->resize(px(5055), px(3735));
    QPalette ground = box_container_->palette();
    ground.setColor(QPalette::Window, teal);
    box_container_->setPalette(ground);
    box_container_->setAutoFillBackground(true);
    box_container_->hide();

    for (int i = 0; i < box_count; ++i) {
        auto* box = new WholeBoxCheckBox(QStringLiteral("vocabularyword"), box_container_);
        box->setObjectName(QStringLiteral("vocab_checkbox_%1").arg(i));
        box->setFont(comic_sans(9.75));
        box->setGeometry(box_place(i));
        set_text_colour(box, white);
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this, [this, i] { emit box_clicked(i); });
        check_boxes_[static_cast<size_t>(i)] = box;
    }
}

void MarkingPanel::place()
{
    instructions_label_->move(56, 40);
    box_container_->move(232, 32);
}

void MarkingPanel::fill_box(int i, int word, const QString& caption, bool ticked)
{
    // An out-of-range i is ignored without notice. The word number is stored beside the box so
    // boxes() can return it with the tick.
    if (i < 0 || i >= box_count)
        return;
    words_[static_cast<size_t>(i)] = word;
    check_boxes_[static_cast<size_t>(i)]->setText(caption);
    set_box_value(i, ticked);
}

void MarkingPanel::set_box_value(int i, bool ticked)
{
    if (i >= 0 && i < box_count)
        check_boxes_[static_cast<size_t>(i)]->setChecked(ticked);
}

void MarkingPanel::paint_missed(int i)
{
    if (i < 0 || i >= box_count)
        return;
    QCheckBox* box = check_boxes_[static_cast<size_t>(i)];
    // The missed state lives only in this colour; is_missed finds it afterwards by reading the
    // palette back.
    set_text_colour(box, red);
    // Pure red on teal is hard to read; a thin dark edge keeps the word legible.
    auto* edge = new QGraphicsDropShadowEffect(box);
    edge->setColor(Qt::black);
    edge->setOffset(1, 1);
    edge->setBlurRadius(2);
    box->setGraphicsEffect(edge);
}

bool MarkingPanel::is_missed(int i) const
{
    // True only after paint_missed has run on box i; an out-of-range i gives false.
    return i >= 0 && i < box_count
           && check_boxes_[static_cast<size_t>(i)]->palette().color(QPalette::WindowText) == red;
}

void MarkingPanel::show()
{
    instructions_label_->show();
    box_container_->show();
    // Raising the container first and the label last leaves the label above every other child of
    // the screen area.
    box_container_->raise();
    instructions_label_->raise();
}

int MarkingPanel::box_beside(int i, int key)
{
    // Example: box 12 is row 2 of the right column, so Up gives 11, Down 13, Left 2 and Right -1.
    // Box 9 is the bottom of the left column, so Down gives -1 rather than wrapping to box 10.
    constexpr int column = box_count / 2;
    const int row = i % column;
    switch (key) {
    case Qt::Key_Up:
        return row > 0 ? i - 1 : -1;
    case Qt::Key_Down:
        return row < column - 1 ? i + 1 : -1;
    case Qt::Key_Left:
        return i >= column ? i - column : -1;
    case Qt::Key_Right:
        return i < column ? i + column : -1;
    default:
        return -1;
    }
}

bool MarkingPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only arrow keys on one of this panel's own boxes are taken; every other event passes on
    // untouched.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto from = std::find(check_boxes_.begin(), check_boxes_.end(), watched);
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (from == check_boxes_.end() || !arrow)
        return QObject::eventFilter(watched, event);
    // At the edge of the panel an arrow key goes nowhere.
    const int to = box_beside(static_cast<int>(from - check_boxes_.begin()), key);
    if (to >= 0) {
        // Up and Left count as moving backwards, Down and Right as moving forwards, for the focus
        // reason given to the target box.
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        check_boxes_[static_cast<size_t>(to)]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    // The arrow key is consumed even when box_beside gives -1, so the box never receives it and
    // the focus stays where it was.
    return true;
}

bool MarkingPanel::is_showing() const { return box_container_->isVisible(); }

MarkingBoxes MarkingPanel::boxes() const
{
    // Pairs each box's word number, as last given to fill_box, with its tick; a box never filled
    // keeps word 0.
    MarkingBoxes boxes{};
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {words_[i], check_boxes_[i]->isChecked()};
    return boxes;
}
