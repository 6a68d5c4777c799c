#pragma once

#include "core/words/marking.h"

#include <QObject>
#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QWidget;

// The marking panel of a level screen: the instructions and the 20 check boxes
// of the game's words, shown at the end of a game on a word list so that the
// player can mark the words he does not know well enough. Box i belongs to item
// i + 1 of the game. The two controls are children of the screen's area and
// stay hidden until show() at the game end.
//
// Keyboard: Tab visits every box; the arrow keys move the focus as the boxes
// stand, Up and Down within a column of ten, Left and Right to the box beside
// it in the other column, ticking nothing; Space ticks or clears the focused
// box (a click anywhere in its box does the same).
class MarkingPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int box_count = 20;
    // The left edge of a Continue button clear of the panel, under its instructions.
    static constexpr int continue_left = 64;

    // Study Words has no missed words to speak of; the quiz levels do.
    enum class Instructions { study, quiz };
    static QString instructions_text(Instructions kind);

    MarkingPanel(QWidget* screen_area, Instructions kind);

    QLabel* instructions_marking_label() const { return instructions_label_; }
    QWidget* word_list_picture_container() const { return box_container_; }
    // Box i, 0 to 19.
    QCheckBox* vocab_checkbox(int i) const { return check_boxes_.at(static_cast<size_t>(i)); }

    // Moves the label to (56, 40) and the container to (232, 32) pixels; both stay hidden.
    void place();
    // Box i stands for `word`: its caption and its value (the word's mark).
    void fill_box(int i, int word, const QString& caption, bool ticked);
    // Sets the value of box i again (the word's mark at this moment).
    void set_box_value(int i, bool ticked);
    // Paints the caption of box i red: a missed word.
    void paint_missed(int i);
    bool is_missed(int i) const;

    void show();
    bool is_showing() const;

    // The boxes as save_marking_panel takes them.
    MarkingBoxes boxes() const;

signals:
    // A box was clicked (it has toggled already).
    void box_clicked(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box an arrow key leads to from box i, or -1 where there is none.
    static int box_beside(int i, int key);

    QLabel* instructions_label_ = nullptr;
    QWidget* box_container_ = nullptr;
    std::array<QCheckBox*, box_count> check_boxes_{};
    std::array<int, box_count> words_{};
};
