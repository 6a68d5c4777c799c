#include "gui/levels/level_four_screen.h"

#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "core/support/random_source.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace screen_look;

namespace {

// Tops of the ten rows, in twips, 375 apart. Labels 0 to 7 stand in rows 1 to 8,
// label 9 in row 9 and label 8 in the bottom row.
constexpr int first_row_top = 540;
constexpr int row_step = 375;
constexpr int row_of_label(int i) { return i < 8 ? i : 17 - i; }

constexpr int word_left = 2640;
constexpr int word_width = 1560;
constexpr int meaning_left = 5220;
constexpr int meaning_width = 3750;
constexpr int label_height = 330;
constexpr int text_indent = 2;  // pixels between a label's border and its text
constexpr int pointer_clearance = 4;  // pixels between the drag's picture and the pointer's label

// Seconds are counted up to the largest a score record's numbers allow; the
// bonus is 0 hours before.
constexpr int most_elapsed_seconds = 32767;

const QString drag_format = QStringLiteral("application/x-quizzora-matching-label");

QColor colour_of(MatchingBoard::Colour colour)
{
    switch (colour) {
    case MatchingBoard::Colour::green: return green;
    case MatchingBoard::Colour::red: return red;
    case MatchingBoard::Colour::teal: break;
    }
    return teal;
}

QLabel* make_board_label(QWidget* parent, const QString& name, const QColor& text, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(comic_sans(9.75));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setIndent(text_indent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(place);
    label->setAutoFillBackground(true);
    label->setAcceptDrops(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, teal);
    label->setPalette(palette);
    label->hide();
    return label;
}

// Shows a caption whole when it fits and cut short with an ellipsis when it
// does not, so that no text runs past the border; the whole caption stays in
// the label's accessible name, and in its tooltip when cut.
void show_caption(QLabel* label, const QString& caption)
{
    const int room = label->contentsRect().width() - label->indent() - 1;
    const QString shown = label->fontMetrics().elidedText(caption, Qt::ElideRight, room);
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(shown == caption ? QString() : caption.trimmed());
    label->setAccessibleName(caption.trimmed());
}

}  // namespace

LevelFourScreen::LevelFourScreen(Program& program)
    : LevelScreen(program, levels::level_four, QStringLiteral("  Level Four - Matching")),
      run_drag([](QDrag& drag) { drag.exec(Qt::MoveAction); })
{
    setObjectName(QStringLiteral("level_four_screen"));
    QWidget* screen = area();
    screen->setAcceptDrops(true);
    screen->installEventFilter(this);

    instructions_label_ = make_label(screen, QStringLiteral("instructions_label"),
                                    QStringLiteral("Match a word from one column to its meaning in the other by "
                                                   "dragging and dropping."),
                                    comic_sans(12), yellow);
    instructions_label_->setGeometry(twips_rect(600, 525, 1815, 2175));
    instructions_label_->setWordWrap(true);
    instructions_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < MatchingBoard::size; ++i) {
        const int top = first_row_top + row_step * row_of_label(i);
        const size_t at = static_cast<size_t>(i);
        word_labels_[at] = make_board_label(screen, QStringLiteral("word_label_%1").arg(i), white,
                                           twips_rect(word_left, top, word_width, label_height));
        meaning_labels_[at] = make_board_label(screen, QStringLiteral("meaning_label_%1").arg(i), yellow,
                                              twips_rect(meaning_left, top, meaning_width, label_height));
        word_labels_[at]->installEventFilter(this);
        meaning_labels_[at]->installEventFilter(this);
    }

    time_label_ = make_label(screen, QStringLiteral("time_label"), QStringLiteral("Time Bonus 20"), comic_sans(12));
    time_label_->setGeometry(twips_rect(600, 3000, 1695, 375));

    continue_button()->setFont(arial(9.75));
    continue_button()->setGeometry(twips_rect(600, 3480, 975, 375));

    // Until the first tick the score label reads as it was designed, with two blanks.
    score_label()->setText(QStringLiteral("Score  0"));
    score_label()->setGeometry(twips_rect(600, 3915, 1455, 375));
    score_label()->show();
    game_over_label()->setGeometry(twips_rect(480, 1800, 8655, 1095));

    clock_timer_ = new QTimer(this);
    clock_timer_->setObjectName(QStringLiteral("clock_timer"));
    clock_timer_->setInterval(clock_interval_ms);
    connect(clock_timer_, &QTimer::timeout, this, &LevelFourScreen::clock_ticked);

    load();
    if (game_started()) {
        clock_timer_->start();
    } else {
        // Without a game the note on why stands alone on the board.
        instructions_label_->hide();
        time_label_->hide();
        score_label()->hide();
    }
}

LevelFourScreen::~LevelFourScreen() = default;

QLabel* LevelFourScreen::board_label(Column column, int i) const
{
    if (i < 0 || i >= MatchingBoard::size)
        return nullptr;
    return (column == Column::words ? word_labels_ : meaning_labels_)[static_cast<size_t>(i)];
}

QString LevelFourScreen::item_caption(int round) const
{
    return matching::round_caption(words().subject(), round, game_rules::cycle_item_count(rules(), words()));
}

// Fills the board with the round on screen: the round's words in their drawn
// order, their meanings in the meaning labels that meaning_slots gives them.
void LevelFourScreen::show_item()
{
    const int round = cycle()->question_number();
    std::array<QString, MatchingBoard::size> round_words;
    std::array<QString, MatchingBoard::size> meanings;
    for (int k = 0; k < MatchingBoard::size; ++k) {
        const WordEntry& word = entry(game_words().item_word(levels::first_in_round(round) + k));
        round_words[static_cast<size_t>(k)] = word.word_line;
        meanings[static_cast<size_t>(k)] = word.right_meaning();
    }
    board_.fill(round_words, meanings, game_words().meaning_slots());
    paint_board();
}

void LevelFourScreen::hide_item()
{
    for (QLabel* label : word_labels_)
        label->hide();
    for (QLabel* label : meaning_labels_)
        label->hide();
}

// Each new round gets a new arrangement of meanings (and, on the marked words,
// its own ten words) before the board is filled.
void LevelFourScreen::on_next_round()
{
    game_words().start_round(cycle()->question_number(), *program().random);
    show_next_item();
}

double LevelFourScreen::score_to_record() const
{
    return static_cast<double>(score().value()) + time_bonus_;
}

void LevelFourScreen::label_pressed(Column column, int i)
{
    QLabel* label = board_label(column, i);
    if (!label || !game_started() || !board_.visible(column, i) || dragging_)
        return;
    board_.press(column, i);
    paint_board();
    start_drag(label, column, i);
}

// The drag starts at once, before the pointer moves; the label under the
// pointer when the button is released gets the drop, so a click without a
// move drops a label on itself.
void LevelFourScreen::start_drag(QLabel* label, Column column, int i)
{
    auto* drag = new QDrag(label);
    drag->setMimeData(drag_data(column, i));
    // The label's picture follows below and to the right of the pointer, a
    // label's height clear of it, so that the label under the pointer and its
    // green stay in sight whichever column the drag comes from. (A see-through
    // picture would show white where the desktop does not blend windows.)
    drag->setPixmap(label->grab());
    drag->setHotSpot(QPoint(-pointer_clearance, -(label->height() + pointer_clearance)));
    dragging_ = true;
    run_drag(*drag);
    dragging_ = false;
    // No label lies under a drag that is over: none stays green.
    board_.drag_over_background();
    paint_board();
    if (delete_after_drag_)
        deleteLater();
}

void LevelFourScreen::label_dragged_over(Column target, int j, Column source)
{
    if (!game_started())
        return;
    board_.drag_over(target, j, source);
    paint_board();
}

void LevelFourScreen::background_dragged_over()
{
    board_.drag_over_background();
    paint_board();
}

void LevelFourScreen::label_dropped(Column target, int j, Column source, int i)
{
    if (!cycle() || !cycle()->waits_for_answer())
        return;
    const MatchingBoard::Drop drop = board_.drop(target, j, source, i);
    if (drop == MatchingBoard::Drop::nothing)
        return;
    paint_board();
    play_answer_cue(drop == MatchingBoard::Drop::hit);
    add_to_score(matching::drop_points(drop, cycle()->subject(), cycle()->question_count()));
    show_match_score();
    if (!board_.round_over())
        return;
    // The round is over: Continue shows without taking the focus, and after
    // the last round "Game Over" with it. The clock waits meanwhile.
    finish_answer(false);
    if (cycle()->phase() == GameCycle::Phase::game_over)
        game_over_label()->show();
}

void LevelFourScreen::clock_ticked()
{
    if (!cycle() || !cycle()->waits_for_answer())
        return;
    if (elapsed_seconds_ < most_elapsed_seconds)
        ++elapsed_seconds_;
    time_bonus_ = matching::time_bonus(elapsed_seconds_, cycle()->question_count());
    time_label_->setText(QStringLiteral("Time Bonus ") + QString::number(time_bonus_));
    show_match_score();
}

void LevelFourScreen::show_match_score()
{
    score_label()->setText(matching::score_text(score().value(), time_bonus_));
}

void LevelFourScreen::paint_board()
{
    for (const Column column : {Column::words, Column::meanings}) {
        for (int i = 0; i < MatchingBoard::size; ++i) {
            QLabel* label = board_label(column, i);
            show_caption(label, board_.caption(column, i));
            const QColor colour = colour_of(board_.colour(column, i));
            if (label->palette().color(QPalette::Window) != colour) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::Window, colour);
                label->setPalette(palette);
            }
            label->setVisible(board_.visible(column, i));
        }
    }
}

QMimeData* LevelFourScreen::drag_data(Column column, int i) const
{
    auto* data = new QMimeData;
    const QString text = QStringLiteral("%1 %2 %3 %4")
                             .arg(QCoreApplication::applicationPid())
                             .arg(reinterpret_cast<quintptr>(this))
                             .arg(column == Column::words ? 0 : 1)
                             .arg(i);
    data->setData(drag_format, text.toLatin1());
    return data;
}

bool LevelFourScreen::dragged_label(const QMimeData* data, Column* column, int* i) const
{
    if (!data || !data->hasFormat(drag_format))
        return false;
    const QList<QByteArray> fields = data->data(drag_format).split(' ');
    if (fields.size() != 4 || fields[0].toLongLong() != QCoreApplication::applicationPid()
        || fields[1].toULongLong() != reinterpret_cast<quintptr>(this))
        return false;
    bool column_ok = false;
    bool index_ok = false;
    const int column_number = fields[2].toInt(&column_ok);
    *i = fields[3].toInt(&index_ok);
    *column = column_number == 0 ? Column::words : Column::meanings;
    return column_ok && index_ok && (column_number == 0 || column_number == 1) && *i >= 0
           && *i < MatchingBoard::size;
}

bool LevelFourScreen::is_board_label(QObject* object, Column* column, int* i) const
{
    for (int k = 0; k < MatchingBoard::size; ++k) {
        for (const Column each : {Column::words, Column::meanings}) {
            if (object == board_label(each, k)) {
                *column = each;
                *i = k;
                return true;
            }
        }
    }
    return false;
}

bool LevelFourScreen::eventFilter(QObject* watched, QEvent* event)
{
    Column column = Column::words;
    int i = 0;
    const bool on_label = is_board_label(watched, &column, &i);
    if (!on_label && watched != area())
        return LevelScreen::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a quick second press on a label is a press too
        if (!on_label)
            return false;
        label_pressed(column, i);
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return handle_drag_event(watched, static_cast<QDropEvent*>(event));
    case QEvent::DragLeave:
        return true;  // the next label or the background says where the drag is
    default:
        return LevelScreen::eventFilter(watched, event);
    }
}

bool LevelFourScreen::handle_drag_event(QObject* watched, QDropEvent* event)
{
    Column source = Column::words;
    int i = 0;
    if (!dragged_label(event->mimeData(), &source, &i)) {
        event->ignore();
        return true;
    }
    Column target = Column::words;
    int j = 0;
    if (is_board_label(watched, &target, &j)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        if (event->type() == QEvent::Drop)
            label_dropped(target, j, source, i);
        else
            label_dragged_over(target, j, source);
        return true;
    }
    // The background takes the drag so that its moves keep coming, but nothing
    // can be dropped there; over the screen's other controls nothing changes.
    if (event->type() == QEvent::DragEnter)
        event->accept();
    else
        event->ignore();
    if (event->type() == QEvent::Drop)
        return true;
    const QWidget* under = area()->childAt(event->position().toPoint());
    if (!under || under->objectName() == QStringLiteral("background_picture"))
        background_dragged_over();
    return true;
}

// A close that comes while a drag runs (from the window system) ends the drag
// first; the screen goes once the press that started the drag has returned.
void LevelFourScreen::closeEvent(QCloseEvent* event)
{
    clock_timer_->stop();
    if (dragging_) {
        if (testAttribute(Qt::WA_DeleteOnClose)) {
            setAttribute(Qt::WA_DeleteOnClose, false);
            delete_after_drag_ = true;
        }
        QDrag::cancel();
    }
    LevelScreen::closeEvent(event);
}
