#pragma once

#include "core/game/matching_board.h"
#include "gui/levels/level_screen.h"

#include <array>
#include <functional>

class QDrag;
class QDropEvent;
class QLabel;
class QMimeData;
class QTimer;

// Level Four: the timed matching game. Each round puts ten words in a left
// column and their meanings, in a drawn order, in a right column; the player
// drags a word onto its meaning or a meaning onto its word. A hit removes the
// pair and earns points, a miss costs as many and paints the label dropped on
// red. A clock pays a time bonus while a round is played; after the last round
// "Game Over" shows and the next Continue records the game.
//
// The rules of the board live in MatchingBoard; this screen only turns the
// mouse and drag events of its labels into the board's calls and paints the
// labels from it.
class LevelFourScreen : public LevelScreen {
    Q_OBJECT
public:
    using Column = MatchingBoard::Column;

    explicit LevelFourScreen(Program& program);
    ~LevelFourScreen() override;

    static constexpr int clock_interval_ms = 1000;

    // The controls, for tests (each also has its object name).
    QLabel* instructions_label() const { return instructions_label_; }
    QLabel* word_label(int i) const { return word_labels_.at(static_cast<size_t>(i)); }
    QLabel* meaning_label(int i) const { return meaning_labels_.at(static_cast<size_t>(i)); }
    QLabel* time_label() const { return time_label_; }
    QTimer* clock_timer() const { return clock_timer_; }

    const MatchingBoard& board() const { return board_; }
    QLabel* board_label(Column column, int i) const;
    int elapsed_seconds() const { return elapsed_seconds_; }
    int time_bonus() const { return time_bonus_; }

    // What a drag carries: which label of this screen is dragged. A drag that
    // does not carry one of these (from another program or another window)
    // changes nothing here.
    QMimeData* drag_data(Column column, int i) const;

    // Runs a drag that the press on a label has set up, until the mouse button
    // is released. In play it is QDrag::exec, which delivers the drag's events
    // to the labels while it runs; tests replace it, since a real drag waits
    // for a real mouse.
    std::function<void(QDrag&)> run_drag;

    // The handlers of the screen's events, as the labels and the clock run them.
    // A press on label i; the drag starts at once.
    void label_pressed(Column column, int i);
    void label_dragged_over(Column target, int j, Column source);
    void background_dragged_over();
    void label_dropped(Column target, int j, Column source, int i);
    void clock_ticked();

protected:
    QString item_caption(int round) const override;
    void show_item() override;
    void hide_item() override;
    void on_next_round() override;
    double score_to_record() const override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool is_board_label(QObject* object, Column* column, int* i) const;
    // The dragged label a drag's data names, when it is one of this screen's.
    bool dragged_label(const QMimeData* data, Column* column, int* i) const;
    bool handle_drag_event(QObject* watched, QDropEvent* event);
    void paint_board();
    void show_match_score();
    void start_drag(QLabel* label, Column column, int i);

    QLabel* instructions_label_ = nullptr;
    std::array<QLabel*, MatchingBoard::size> word_labels_{};
    std::array<QLabel*, MatchingBoard::size> meaning_labels_{};
    QLabel* time_label_ = nullptr;
    // One tick a second from the load until the screen closes; each runs clock_ticked().
    QTimer* clock_timer_ = nullptr;
    MatchingBoard board_;
    int elapsed_seconds_ = 0;
    int time_bonus_ = 0;
    bool dragging_ = false;
    bool delete_after_drag_ = false;
};
