#pragma once

#include <QString>

#include <array>
#include <vector>

// Level Four's matching game without any window: the board of ten word labels
// and ten meaning labels with their colours, what a press, a drag passing over
// a label and a drop do to it, and the points and time bonus of a game.
//
// The screen (gui/levels/level_four_screen.h) turns its mouse and drag events
// into these calls ("label i of the word column dropped on label j of the
// meaning column") and paints the labels from the board after each one.
class MatchingBoard {
public:
    static constexpr int size = 10;  // pairs in a round

    enum class Column { words, meanings };
    // The resting colour, the label under a drag from the other column, a label
    // on which a wrong drop landed.
    enum class Colour { teal, green, red };
    enum class Drop {
        nothing,  // a label dropped on itself, or on a label that is gone
        miss,     // the label dropped on turns red
        hit,      // both labels go and every label turns teal
    };

    // A new round: words[k] is the bare word of the round's (k+1)-th word,
    // meanings[k] its meaning, which stands in meaning label meaning_slots[k+1] - 1
    // (meaning_slots[1..10], a permutation of 1..10; element 0 unused). Every label
    // shows, with one blank after its text; colours stay as they are.
    void fill(const std::array<QString, size>& words, const std::array<QString, size>& meanings,
              const std::vector<int>& meaning_slots);

    const QString& caption(Column column, int i) const { return label(column, i).caption; }
    bool visible(Column column, int i) const { return label(column, i).visible; }
    Colour colour(Column column, int i) const { return label(column, i).colour; }
    int last_pressed(Column column) const { return last_pressed_[index(column)]; }
    // Every pair of the round is matched: no label shows any longer.
    bool round_over() const;

    // The mouse goes down on label i: unless it is the label pressed last in
    // its column, every label turns teal (red ones included).
    void press(Column column, int i);
    // A drag from a label of `source` is over label j of `target`: a red label
    // keeps its colour and changes nothing; otherwise the column's labels that
    // are not red turn teal and, when the drag comes from the other column,
    // label j turns green.
    void drag_over(Column target, int j, Column source);
    // A drag over no label (the screen's background), or a drag that ended
    // without a drop on a label: green labels turn teal, red ones stay.
    void drag_over_background();
    // Label i of `source` dropped on label j of `target`. A label dropped on a
    // label with its own caption changes nothing. On a word, a drop is a hit
    // when its caption is that of the word's meaning (so either of two equal
    // meanings will do); on a meaning, when it is the caption of a word whose
    // meaning stands there (the later word of two with equal captions).
    Drop drop(Column target, int j, Column source, int i);

private:
    struct Label {
        QString caption;
        bool visible = false;
        Colour colour = Colour::teal;
    };
    static int index(Column column) { return column == Column::words ? 0 : 1; }
    static bool on_board(int i) { return i >= 0 && i < size; }
    const Label& label(Column column, int i) const;
    Label& label(Column column, int i);
    void paint_all(Colour colour);

    std::array<std::array<Label, size>, 2> labels_{};
    std::array<int, size> meaning_of_word_{};  // word k's meaning stands in meaning label meaning_of_word_[k]
    std::array<int, 2> last_pressed_{};
};

// The numbers and captions of a game of matching.
namespace matching {

// Points of a hit, and taken off for a miss: 4 on a word list or the random
// set, 80 / (10 R) on the marked words (R rounds), so the hits of a game add
// up to 80 on every subject.
double match_step(int subject, int round_count);

// What a drop does to the points: a hit earns the step, a miss costs as much
// (there is no floor), a drop that changes nothing costs nothing.
double drop_points(MatchingBoard::Drop drop, int subject, int round_count);

// The time bonus after `elapsed_seconds` of play in a game of `round_count`
// rounds: 40 for the first 20 seconds of every round, then falling to 0 over
// another 20 seconds a round (to the nearest whole point, ties to even).
int time_bonus(int elapsed_seconds, int round_count);

// The score label: "Score " and the points with the bonus, rounded down.
QString score_text(float match_points, int time_bonus);

// The caption while round r of R is played, e.g. "  Level Four - Matching - "
// "Word List #7 Round Number 1 of 2", or on the marked words "... Marked Words"
// "    Round Number 2 of 3".
QString round_caption(int subject, int round, int round_count);

}  // namespace matching
