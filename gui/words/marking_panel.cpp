#include "gui/words/marking_panel.h"

#include "gui/common/screen_look.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QWidget>

using namespace screen_look;

namespace {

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
    const int left = i < 10 ? 240 : 2880;
    const int row = i < 10 ? i : i - 10;
    return twips_rect(left, 120 + 360 * row, 2055, 270);
}

}  // namespace

QString MarkingPanel::instructions_text(Instructions kind)
{
    if (kind == Instructions::study)
        return QStringLiteral("Now mark any words that you don't know well enough.  The marked words will be "
                              "available in a special study list.  After marking the words click Continue.");
    return QStringLiteral("Now mark any words that you don't know well enough.  The words you missed are in red.  "
                          "The marked words will be available in a special study list.  After marking the words "
                          "click Continue.");
}

MarkingPanel::MarkingPanel(QWidget* screen_area, Instructions kind) : QObject(screen_area)
{
    instructions_marking_label = make_label(screen_area, QStringLiteral("instructions_marking_label"),
                                            instructions_text(kind), comic_sans(9.75, true), yellow);
    instructions_marking_label->setWordWrap(true);
    instructions_marking_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_marking_label->resize(px(2175), px(2775));
    instructions_marking_label->hide();

    word_list_picture_container = new QWidget(screen_area);
    word_list_picture_container->setObjectName(QStringLiteral("word_list_picture_container"));
    word_list_picture_container->resize(px(5055), px(3735));
    QPalette ground = word_list_picture_container->palette();
    ground.setColor(QPalette::Window, teal);
    word_list_picture_container->setPalette(ground);
    word_list_picture_container->setAutoFillBackground(true);
    word_list_picture_container->hide();

    for (int i = 0; i < box_count; ++i) {
        auto* box = new QCheckBox(QStringLiteral("vocabularyword"), word_list_picture_container);
        box->setObjectName(QStringLiteral("vocab_checkbox_%1").arg(i));
        box->setFont(comic_sans(9.75));
        box->setGeometry(box_place(i));
        set_text_colour(box, white);
        show_keyboard_focus(box);
        connect(box, &QCheckBox::clicked, this, [this, i] { emit box_clicked(i); });
        vocab_checkbox[static_cast<size_t>(i)] = box;
    }
}

void MarkingPanel::place()
{
    instructions_marking_label->move(56, 40);
    word_list_picture_container->move(232, 32);
}

void MarkingPanel::fill_box(int i, int word, const QString& caption, bool ticked)
{
    if (i < 0 || i >= box_count)
        return;
    words_[static_cast<size_t>(i)] = word;
    vocab_checkbox[static_cast<size_t>(i)]->setText(caption);
    set_box_value(i, ticked);
}

void MarkingPanel::set_box_value(int i, bool ticked)
{
    if (i >= 0 && i < box_count)
        vocab_checkbox[static_cast<size_t>(i)]->setChecked(ticked);
}

void MarkingPanel::paint_missed(int i)
{
    if (i < 0 || i >= box_count)
        return;
    QCheckBox* box = vocab_checkbox[static_cast<size_t>(i)];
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
    return i >= 0 && i < box_count
           && vocab_checkbox[static_cast<size_t>(i)]->palette().color(QPalette::WindowText) == red;
}

void MarkingPanel::show()
{
    instructions_marking_label->show();
    word_list_picture_container->show();
    word_list_picture_container->raise();
    instructions_marking_label->raise();
}

bool MarkingPanel::is_showing() const { return word_list_picture_container->isVisible(); }

MarkingBoxes MarkingPanel::boxes() const
{
    MarkingBoxes boxes{};
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {words_[i], vocab_checkbox[i]->isChecked()};
    return boxes;
}
