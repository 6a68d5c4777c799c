#include "gui/frame/scores_screen.h"

#include "core/players/player_files.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "core/frame/score_recap.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "gui/words/unmark_commands.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

using namespace screen_look;

namespace {

// This screen's fill is a lighter teal than the other screens'.
const QColor scores_teal{0, 192, 192};

constexpr int screen_width = 9600;
constexpr int screen_height = 5055;
constexpr int row_top = 1080;
constexpr int row_step = 480;
constexpr int row_height = 375;
constexpr int button_top = 3720;
constexpr int row_left = 2880;
// The rows end where the recap line and the last button end, on the board.
constexpr int content_right = 8775;

// The row font and the smallest it may shrink to.
constexpr double row_point_size = 12;
constexpr double smallest_row_point_size = 7;
constexpr double point_size_step = 0.25;

const QString caption = QStringLiteral("  Scores Recap");
const QString unreadable_log_line = QStringLiteral("Your scores could not be read from the score log.");
const QString empty_log_line = QStringLiteral("No scores have been recorded yet.");

// The level of row i.
int level_of_row(int i) { return levels::first_level + i; }

QString indexed(const QString& name, int index) { return name + QLatin1Char('_') + QString::number(index); }

// Sizes a row to its text. Fourteen long scores (a Level Four row of -115s)
// would run past the board and out of the window at the row's own size, so
// such a row is set a little smaller, just enough to end on the board. Only a
// row of scores thousands of points below zero still runs on at the smallest size.
void fit_row(QLabel* row, int right_edge)
{
    const int room = right_edge - row->x();
    QFont font = row->font();
    for (double size = row_point_size;; size -= point_size_step) {
        font.setPointSizeF(size);
        if (size - point_size_step < smallest_row_point_size
            || QFontMetrics(font).horizontalAdvance(row->text()) <= room)
            break;
    }
    row->setFont(font);
    row->adjustSize();
}

}  // namespace

ScoresScreen::ScoresScreen(Program& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("scores_screen"));
    make_main_screen(this, caption, screen_width, screen_height);
    frame_ = new ScreenFrame(this, FramedScreen::scores, program_);
    // Unmark All Words keeps this screen as it is; only Marked Words greys.
    frame_->hooks.unmark_all_words = [this] {
        if (clear_marks_command(program_, this))
            frame_->disable_marked_words();
    };

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("scores_client"));
    setCentralWidget(client);
    build_controls(client);
    load();
}

void ScoresScreen::build_controls(QWidget* client)
{
    show_background(client, sign_in_background, scores_teal);

    your_score_label_ = make_label(client, QStringLiteral("your_score_label"), QString(), comic_sans(12), yellow);
    your_score_label_->setGeometry(twips_rect(600, 600, 8175, row_height));
    your_score_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < row_count; ++i) {
        const int top = row_top + row_step * i;
        scores_label_[i] = make_label(client, indexed(QStringLiteral("scores_label"), i),
                                      levels::rules(level_of_row(i)).name + QStringLiteral(" Scores"), comic_sans(12));
        scores_label_[i]->setGeometry(twips_rect(600, top, 2250, row_height));
        // Top-aligned like the row beside it, which is only as tall as its text.
        scores_label_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scores_label_number_[i] = make_label(client, indexed(QStringLiteral("scores_label_number"), i), QString(),
                                             comic_sans(row_point_size));
        scores_label_number_[i]->move(px(row_left), px(top));
    }

    same_level_command_ = make_button(client, QStringLiteral("same_level_command"),
                                      QStringLiteral("Play Same Level Again"), ms_sans_serif(9.75));
    same_level_command_->setGeometry(twips_rect(600, button_top, 2415, row_height));
    advance_next_level_command_ = make_button(client, QStringLiteral("advance_next_level_command"),
                                              QStringLiteral("Advance To Next Level"), ms_sans_serif(9.75));
    advance_next_level_command_->setGeometry(twips_rect(3360, button_top, 2415, row_height));
    advance_next_list_command_ = make_button(client, QStringLiteral("advance_next_list_command"),
                                             QStringLiteral("Advance To Next Word List"), ms_sans_serif(9.75));
    advance_next_list_command_->setGeometry(twips_rect(6000, button_top, 2775, row_height));

    connect(same_level_command_, &QPushButton::clicked, this, [this] { open_game_of(ScoresButton::same_level); });
    connect(advance_next_level_command_, &QPushButton::clicked, this,
            [this] { open_game_of(ScoresButton::next_level); });
    connect(advance_next_list_command_, &QPushButton::clicked, this,
            [this] { open_game_of(ScoresButton::next_list); });
}

void ScoresScreen::load()
{
    centre_on_screen(this);
    program_.state.switching_screens = false;
    frame_->set_menu_state();
    show_buttons();
    show();
    collect_scores();
}

void ScoresScreen::show_buttons()
{
    const SharedState& state = program_.state;
    const ScoresButtons shown = scores_buttons(state.current_level, state.current_subject, state.marked_count);
    same_level_command_->setVisible(shown.same_level);
    advance_next_level_command_->setVisible(shown.next_level);
    advance_next_list_command_->setVisible(shown.next_list);
}

void ScoresScreen::collect_scores()
{
    const SharedState& state = program_.state;
    ScoreRecap recap(state.player_name, state.current_subject);
    const ScoreLogReadResult read =
        PlayerFiles(program_.state, program_.working_dir).read_score_log([&recap](const ScoreRecord& record) {
            recap.add(record.name, record.level, record.subject, record.score);
        });

    // A game whose record could not be saved is still the game just played.
    const bool game_unlogged = state.last_score_not_logged;
    if (game_unlogged)
        recap.add_unlogged(state.current_level, state.last_score);

    if (!read.ok && !game_unlogged)
        your_score_label_->setText(unreadable_log_line);
    else if (!recap.has_last_record())
        your_score_label_->setText(empty_log_line);
    else
        your_score_label_->setText(recap.recap_line());

    for (int i = 0; i < row_count; ++i) {
        scores_label_number_[i]->setText(recap.row(level_of_row(i)));
        fit_row(scores_label_number_[i], px(content_right));
    }
}

// A level without a screen leaves the player here, as he was.
void ScoresScreen::open_game_of(ScoresButton button)
{
    const NextGame game = scores_button_game(button, program_.state.current_level, program_.state.current_subject);
    if (program_.screens)
        program_.screens->start_game(this, game.level, game.subject);
}

void ScoresScreen::closeEvent(QCloseEvent* event)
{
    apply_closing_rule(program_);
    QMainWindow::closeEvent(event);
}
