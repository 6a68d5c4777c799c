#pragma once

#include "core/frame/score_recap.h"
#include "core/game/level_rules.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QPushButton;
class ScreenFrame;
struct Program;

// The recap screen after every scored game: the score just got, the player's
// newest scores on each level for the current subject, and three buttons into
// the next game (the same level, the next level, Level One of the next word
// list). It carries the menu bar of the framed screens.
//
// Each opening is a new load: the screen reads the whole score log and shows
// itself from its constructor.
class ScoresScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit ScoresScreen(Program& program, QWidget* parent = nullptr);

    ScreenFrame* frame() const { return frame_; }

    // One row of scores for each level that records them, Level One first.
    static constexpr int row_count = levels::last_level - levels::first_level + 1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls(QWidget* client);
    void load();
    void collect_scores();
    void show_buttons();

    // A button's click: its game opens in place of this screen.
    void open_game_of(ScoresButton button);

    Program& program_;
    ScreenFrame* frame_ = nullptr;
    QLabel* your_score_label_ = nullptr;
    std::array<QLabel*, row_count> scores_label_{};
    std::array<QLabel*, row_count> scores_label_number_{};
    QPushButton* same_level_command_ = nullptr;
    QPushButton* advance_next_level_command_ = nullptr;
    QPushButton* advance_next_list_command_ = nullptr;
};
