#include "gui/levels/level_four_screen.h"

#include "gui/frame/screen_frame.h"
#include "gui/frame/scores_screen.h"
#include "gui/frame/screen_switcher.h"
#include "gui/shell/welcome_screen.h"
#include "support/fakes.h"
#include "support/level_screen_fixture.h"
#include "support/qt_printing.h"
#include "support/top_level_windows.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Column = LevelFourScreen::Column;
constexpr Column W = Column::words;
constexpr Column M = Column::meanings;

// A word bank of 844 records in the file's format: word w is "word<w>", its
// right choice ((w - 1) % 5) + 1 reads "meaning of <w>", the others "other <c> of <w>".
void write_word_bank(const QString& path, const QString& long_meaning = QString())
{
    QByteArray bank;
    for (int w = 1; w <= 844; ++w) {
        const QByteArray n = QByteArray::number(w);
        const int right = (w - 1) % 5 + 1;
        bank += "word" + n + " (n.)\r\nWord" + n + " most nearly means:#\r\n";
        for (int c = 1; c <= 5; ++c) {
            QByteArray choice = "other " + QByteArray::number(c) + " of " + n;
            if (c == right)
                choice = w == 1 && !long_meaning.isEmpty() ? long_meaning.toLatin1() : "meaning of " + n;
            bank += "(" + QByteArray(1, char('A' + c - 1)) + ")" + choice + (c == 5 ? "#" : "") + "\r\n";
        }
        bank += QByteArray(1, char('A' + right - 1)) + "     definition of " + n + "$\r\n\r\n";
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bank);
}

std::set<int> range(int first, int last)
{
    std::set<int> words;
    for (int w = first; w <= last; ++w)
        words.insert(w);
    return words;
}

QColor colour_of(const QLabel* label) { return label->palette().color(QPalette::Window); }

const QColor teal(0, 128, 128), green(0, 255, 0), red(255, 0, 0);

class LevelFourTest : public LevelScreenFixture<LevelFourScreen, 4> {
protected:
    LevelFourTest() { t.random = ScriptedRandom({0.35, 0.75, 0.15, 0.95, 0.55, 0.05, 0.65, 0.25, 0.85, 0.45, 0.5}); }

    // The matching game's own bank: each word's meaning names it.
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")));
    }

    LevelFourScreen* open(int subject, const std::set<int>& marked = {})
    {
        LevelFourScreen* screen = LevelScreenFixture::open(subject, marked);
        // The tests drive the clock themselves.
        if (screen)
            screen->clock_timer()->stop();
        return screen;
    }

    // Word k (0..9) of the round on screen, and the meaning label of its meaning.
    static int word_of(const LevelFourScreen* screen, int k)
    {
        return screen->words().item_word(10 * (screen->cycle()->question_number() - 1) + k + 1);
    }
    static int meaning_label_of(const LevelFourScreen* screen, int k)
    {
        return screen->words().meaning_slots()[static_cast<size_t>(k) + 1] - 1;
    }

    // The events Qt delivers while a label is dragged, sent straight to their
    // targets (a real drag waits for a real mouse).
    static void drag_over(LevelFourScreen* screen, Column target, int j, Column source, int i)
    {
        const std::unique_ptr<QMimeData> data(screen->drag_data(source, i));
        QLabel* label = screen->board_label(target, j);
        const QPoint at(label->width() / 2, label->height() / 2);
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    static bool drop(LevelFourScreen* screen, Column target, int j, Column source, int i)
    {
        drag_over(screen, target, j, source, i);
        const std::unique_ptr<QMimeData> data(screen->drag_data(source, i));
        QLabel* label = screen->board_label(target, j);
        QDropEvent dropped(QPointF(label->width() / 2.0, label->height() / 2.0), Qt::MoveAction, data.get(),
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &dropped);
        return dropped.isAccepted();
    }
    // Qt hands a drag's moves and its drop to the widget that took its last
    // enter, so a drag onto the background enters it first.
    static void drag_over_background(LevelFourScreen* screen, Column source, int i,
                                     const QPoint& at = QPoint(300, 59))  // between rows and columns
    {
        const std::unique_ptr<QMimeData> data(screen->drag_data(source, i));
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(screen->centralWidget(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(screen->centralWidget(), &move);
    }
    // A drag with the mouse: the press on the source label starts it, and
    // during it the pointer passes over `target` label j and is released there.
    static void drag_with_mouse(LevelFourScreen* screen, Column source, int i, Column target, int j)
    {
        screen->run_drag = [=](QDrag&) { drop(screen, target, j, source, i); };
        QTest::mousePress(screen->board_label(source, i), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(screen->board_label(source, i), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Matches the round on screen, word k onto its meaning (even k with the
    // mouse from the word, odd k dragging the meaning onto the word).
    static void match_round(LevelFourScreen* screen)
    {
        for (int k = 0; k < 10; ++k) {
            if (k % 2)
                drag_with_mouse(screen, M, meaning_label_of(screen, k), W, k);
            else
                drag_with_mouse(screen, W, k, M, meaning_label_of(screen, k));
        }
    }
    static void tick(LevelFourScreen* screen, int seconds)
    {
        for (int s = 0; s < seconds; ++s)
            screen->clock_ticked();
    }
};

TEST_F(LevelFourTest, WholeWordListGameWithTheMouse)
{
    LevelFourScreen* screen = open(7);
    ASSERT_TRUE(screen && screen->game_started());
    EXPECT_FALSE(t.program.state.switching_screens);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Four - Matching - Word List #7 Round Number 1 of 2"));
    EXPECT_EQ(screen->time_label()->text(), QStringLiteral("Time Bonus 20"));
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score  0"));
    EXPECT_TRUE(screen->score_label()->isVisible());
    EXPECT_FALSE(screen->continue_button()->isVisible());
    EXPECT_FALSE(screen->game_over_label()->isVisible());
    EXPECT_EQ(screen->frame()->item(QStringLiteral("unmark_this_menu")), nullptr);

    // Round 1: the first half of list 7 in a drawn order, each meaning in its slot.
    std::set<int> shown;
    for (int k = 0; k < 10; ++k) {
        const int w = word_of(screen, k);
        shown.insert(w);
        EXPECT_EQ(screen->word_label(k)->text(), QStringLiteral("word%1 ").arg(w));
        EXPECT_EQ(screen->meaning_label(meaning_label_of(screen, k))->text(),
                  QStringLiteral("meaning of %1 ").arg(w));
    }
    EXPECT_EQ(shown, range(121, 130));

    // A hit before the first tick: 4 points and no bonus yet.
    drag_with_mouse(screen, W, 0, M, meaning_label_of(screen, 0));
    EXPECT_FALSE(screen->word_label(0)->isVisible());
    EXPECT_FALSE(screen->meaning_label(meaning_label_of(screen, 0))->isVisible());
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 4"));
    tick(screen, 1);
    EXPECT_EQ(screen->time_label()->text(), QStringLiteral("Time Bonus 40"));
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 44"));

    // A word dropped on another word: a miss, one step off, the target red.
    drag_with_mouse(screen, W, 1, W, 2);
    EXPECT_EQ(colour_of(screen->word_label(2)), red);
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 40"));
    ASSERT_EQ(t.cues.played.size(), 2u);
    EXPECT_NE(t.cues.played[0], Cue::error);
    EXPECT_EQ(t.cues.played[1], Cue::error);

    for (int k = 1; k < 10; ++k)
        drag_with_mouse(screen, W, k, M, meaning_label_of(screen, k));
    // Round over: Continue shows without the focus, the clock waits.
    EXPECT_TRUE(screen->continue_button()->isVisible());
    EXPECT_NE(screen->focusWidget(), screen->continue_button());
    EXPECT_FALSE(screen->game_over_label()->isVisible());
    tick(screen, 5);
    EXPECT_EQ(screen->elapsed_seconds(), 1);
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 76"));

    // Round 2: new meaning slots (a reseed first), the second half of the list.
    const int reseeds = t.random.reseeds;
    QTest::keyClick(screen, Qt::Key_Tab);  // the keyboard reaches Continue with Tab
    ASSERT_EQ(screen->focusWidget(), screen->continue_button());
    QTest::keyClick(screen->continue_button(), Qt::Key_Return);
    EXPECT_EQ(t.random.reseeds, reseeds + 1);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Four - Matching - Word List #7 Round Number 2 of 2"));
    EXPECT_FALSE(screen->continue_button()->isVisible());
    shown.clear();
    for (int k = 0; k < 10; ++k)
        shown.insert(word_of(screen, k));
    EXPECT_EQ(shown, range(131, 140));
    for (int i = 0; i < MatchingBoard::size; ++i) {
        EXPECT_TRUE(screen->word_label(i)->isVisible());
        EXPECT_EQ(colour_of(screen->word_label(i)), teal);
    }
    tick(screen, 1);
    EXPECT_EQ(screen->elapsed_seconds(), 2);

    match_round(screen);
    EXPECT_TRUE(screen->game_over_label()->isVisible());
    EXPECT_TRUE(screen->continue_button()->isVisible());
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 116"));
    EXPECT_TRUE(log_records(log_path()).isEmpty());

    // The record carries the bonus; then the scores screen, with no marking panel.
    QTest::mouseClick(screen->continue_button(), Qt::LeftButton);
    const QStringList records = log_records(log_path());
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].endsWith(QStringLiteral(",4,7,116"))) << records[0].toStdString();
    EXPECT_EQ(t.program.state.last_score, 116);
    EXPECT_EQ(t.program.state.current_level, 4);
    EXPECT_EQ(scores_opened, 1);
    EXPECT_EQ(goodbyes, 0);
    EXPECT_EQ(screen->marking_panel(), nullptr);
}

// A word list played without a miss: the bonus of the clock's seconds (paused
// between rounds) goes into the score and the record.
TEST_F(LevelFourTest, TimeBonusGoesIntoTheRecord)
{
    struct Case {
        int seconds_in_round_one, seconds_in_round_two;
        QString bonus;
        int score;
    };
    const Case cases[] = {{30, 10, "Time Bonus 40", 120}, {50, 10, "Time Bonus 20", 100}, {70, 15, "Time Bonus 0", 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        scores_opened = 0;
        QFile::remove(log_path());
        LevelFourScreen* screen = open(1);
        tick(screen, c.seconds_in_round_one);
        match_round(screen);
        tick(screen, 30);  // between rounds: not counted
        screen->continue_clicked();
        tick(screen, c.seconds_in_round_two);
        match_round(screen);
        EXPECT_EQ(screen->time_label()->text(), c.bonus);
        EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score %1").arg(c.score));
        screen->continue_clicked();
        const QStringList records = log_records(log_path());
        ASSERT_EQ(records.size(), 1);
        EXPECT_TRUE(records[0].endsWith(QStringLiteral(",4,1,%1").arg(c.score))) << records[0].toStdString();
        EXPECT_EQ(scores_opened, 1);
    }
}

// 20 hits and 30 misses after 80 s: 80 - 120 = -40, shown and recorded.
TEST_F(LevelFourTest, MissesHaveNoFloor)
{
    LevelFourScreen* screen = open(2);
    tick(screen, 80);
    for (int round = 1; round <= 2; ++round) {
        for (int miss = 0; miss < 15; ++miss)
            drop(screen, M, miss % 10, M, (miss + 1) % 10);
        match_round(screen);
        screen->continue_clicked();
    }
    const QStringList records = log_records(log_path());
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].endsWith(QStringLiteral(",4,2,-40"))) << records[0].toStdString();
    EXPECT_EQ(t.program.state.last_score, -40);
}

// The marked words play one round per full ten words (so a game of 20 or more
// marked words starts too), each round ten of them in a drawn order; the words
// after the last full ten take no part. The hits of a game add up to 80.
TEST_F(LevelFourTest, MarkedWordsPlayOneRoundPerFullTen)
{
    struct Case {
        int marked, rounds;
        const char* hit_score;  // the score label after the first hit, with the full bonus
    };
    const Case cases[] = {{10, 1, "Score 48"}, {19, 1, "Score 48"}, {20, 2, "Score 44"}, {25, 2, "Score 44"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        QFile::remove(log_path());
        std::set<int> marked;
        for (int i = 0; i < c.marked; ++i)
            marked.insert(30 + 7 * i);
        LevelFourScreen* screen = open(-1, marked);
        ASSERT_TRUE(screen->game_started());
        EXPECT_TRUE(t.prompt.asked.empty());
        EXPECT_EQ(screen->cycle()->question_count(), c.rounds);
        tick(screen, 1);
        std::set<int> played;
        for (int round = 1; round <= c.rounds; ++round) {
            EXPECT_EQ(screen->windowTitle(),
                      QStringLiteral("  Level Four - Matching - Marked Words    Round Number %1 of %2")
                          .arg(round)
                          .arg(c.rounds));
            std::set<int> words;
            for (int k = 0; k < 10; ++k)
                words.insert(word_of(screen, k));
            std::set<int> expected;
            for (int i = 10 * (round - 1); i < 10 * round; ++i)
                expected.insert(30 + 7 * i);
            EXPECT_EQ(words, expected);
            played.insert(words.begin(), words.end());
            if (round == 1) {
                drag_with_mouse(screen, W, 0, M, meaning_label_of(screen, 0));
                EXPECT_EQ(screen->score_label()->text(), QString::fromLatin1(c.hit_score));
            }
            match_round(screen);
            EXPECT_EQ(screen->game_over_label()->isVisible(), round == c.rounds);
            screen->continue_clicked();
        }
        EXPECT_EQ(played.size(), 10u * c.rounds);
        const QStringList records = log_records(log_path());
        ASSERT_EQ(records.size(), 1);
        EXPECT_TRUE(records[0].endsWith(QStringLiteral(",4,-1,120"))) << records[0].toStdString();
    }
}

// Thirty steps of 80/30 fall just short of 80: the label shows 119, the record holds 120.
TEST_F(LevelFourTest, ThreeRoundsOfMarkedWordsRecordWhatTheLabelRoundsDown)
{
    LevelFourScreen* screen = open(-1, range(401, 430));
    tick(screen, 60);
    for (int round = 1; round <= 3; ++round) {
        match_round(screen);
        if (round < 3)
            screen->continue_clicked();
    }
    EXPECT_EQ(screen->time_label()->text(), QStringLiteral("Time Bonus 40"));
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 119"));
    screen->continue_clicked();
    const QStringList records = log_records(log_path());
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].endsWith(QStringLiteral(",4,-1,120")));
}

TEST_F(LevelFourTest, RandomSetPlaysItsTwoBlocks)
{
    LevelFourScreen* screen = open(0);
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("  Level Four - Matching - Random Set Of 20 Words Round Number 1 of 2"));
    const int first = screen->words().random_set()[1];
    std::set<int> words;
    for (int k = 0; k < 10; ++k)
        words.insert(word_of(screen, k));
    EXPECT_EQ(words, range(first, first + 9));
    // A round's words stand in ascending order, their meanings where the slots say.
    EXPECT_EQ(word_of(screen, 0), first);
    match_round(screen);
    screen->continue_clicked();
    EXPECT_EQ(word_of(screen, 0), screen->words().random_set()[11]);
}

// Colours under a drag, through the screen's own drag events.
TEST_F(LevelFourTest, DragsColourTheLabelsUnderThem)
{
    LevelFourScreen* screen = open(3);
    drag_over(screen, M, 4, W, 2);
    EXPECT_EQ(colour_of(screen->meaning_label(4)), green);
    drag_over_background(screen, W, 2);
    EXPECT_EQ(colour_of(screen->meaning_label(4)), teal);
    drag_over(screen, W, 5, W, 2);  // over its own column: nothing turns green
    for (int i = 0; i < MatchingBoard::size; ++i)
        EXPECT_EQ(colour_of(screen->word_label(i)), teal);
    drag_over(screen, W, 5, M, 1);
    EXPECT_EQ(colour_of(screen->word_label(5)), green);

    // Over the screen's other controls nothing changes; a drop there does nothing.
    const QPoint on_time_label = screen->time_label()->geometry().center();
    drag_over_background(screen, M, 1, on_time_label);
    EXPECT_EQ(colour_of(screen->word_label(5)), green);
    const std::unique_ptr<QMimeData> data(screen->drag_data(M, 1));
    QDropEvent dropped(QPointF(on_time_label), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(screen->centralWidget(), &dropped);
    EXPECT_FALSE(dropped.isAccepted());

    // A drag that is not one of this screen's labels (another program's text)
    // is refused and changes nothing.
    QMimeData text;
    text.setText(QStringLiteral("word1 "));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(screen->meaning_label(7), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(colour_of(screen->meaning_label(7)), teal);
    EXPECT_EQ(colour_of(screen->word_label(5)), green);
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score  0"));
    EXPECT_TRUE(t.cues.played.empty());

    // Every mouse down on a label starts a drag, also the second of a double click.
    int drags = 0;
    screen->run_drag = [&](QDrag&) { ++drags; };
    QMouseEvent second_press(QEvent::MouseButtonDblClick, QPointF(5, 5),
                             screen->word_label(0)->mapToGlobal(QPointF(5, 5)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(screen->word_label(0), &second_press);
    EXPECT_EQ(drags, 1);
}

// Drops that change nothing: on the label itself (a click), outside every
// label, on or from a label already matched, twice, or after the round.
TEST_F(LevelFourTest, StrayDropsChangeNothing)
{
    LevelFourScreen* screen = open(4);
    const int home = meaning_label_of(screen, 3);

    // A miss, then a click on another word without moving: the click drops the
    // word on itself, and its press turned every label teal.
    drag_with_mouse(screen, W, 3, M, (home + 1) % 10);
    EXPECT_EQ(colour_of(screen->meaning_label((home + 1) % 10)), red);
    drag_with_mouse(screen, W, 6, W, 6);
    for (int i = 0; i < MatchingBoard::size; ++i)
        EXPECT_EQ(colour_of(screen->meaning_label(i)), teal);
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score -4"));

    // A drag that ends outside every label leaves no green behind; a tick
    // during a drag only counts the time.
    screen->run_drag = [&](QDrag&) {
        drag_over(screen, M, home, W, 3);
        EXPECT_EQ(colour_of(screen->meaning_label(home)), green);
        screen->clock_ticked();
    };
    QTest::mousePress(screen->word_label(3), Qt::LeftButton);
    EXPECT_EQ(colour_of(screen->meaning_label(home)), teal);
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 36"));
    EXPECT_TRUE(screen->word_label(3)->isVisible());

    // The hit, then the same drop again and drops on or from the matched labels.
    EXPECT_TRUE(drop(screen, M, home, W, 3));
    const size_t cues = t.cues.played.size();
    drop(screen, M, home, W, 3);
    drop(screen, M, (home + 1) % 10, W, 3);
    drop(screen, W, 3, M, meaning_label_of(screen, 4));
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 40"));
    EXPECT_EQ(t.cues.played.size(), cues);

    // After the round every drop is late.
    match_round(screen);
    const QString score = screen->score_label()->text();
    screen->label_dropped(M, 0, W, 0);
    screen->label_pressed(W, 0);
    EXPECT_EQ(screen->score_label()->text(), score);
    EXPECT_TRUE(screen->continue_button()->isVisible());
}

// The picture that follows the pointer never covers the label under it: the
// dragged label's own look, held below and to the right of the pointer, clear
// of the pointer's row, whichever column the drag comes from and wherever the
// label was grabbed.
TEST_F(LevelFourTest, TheDragPictureLeavesTheLabelUnderThePointerInSight)
{
    LevelFourScreen* screen = open(1);
    for (const Column column : {W, M}) {
        QLabel* label = screen->board_label(column, 2);
        for (const QPoint grabbed : {QPoint(2, 2), QPoint(label->width() - 3, label->height() - 3)}) {
            SCOPED_TRACE(label->objectName().toStdString());
            QDrag* started = nullptr;
            QRect picture;  // where the picture lies, with the pointer at (0, 0)
            screen->run_drag = [&](QDrag& drag) {
                started = &drag;
                picture = QRect(-drag.hotSpot(), drag.pixmap().deviceIndependentSize().toSize());
                EXPECT_EQ(drag.pixmap().toImage(), label->grab().toImage());
            };
            QTest::mousePress(label, Qt::LeftButton, {}, grabbed);
            ASSERT_NE(started, nullptr);
            EXPECT_EQ(picture.size(), label->size());
            // The label under the pointer reaches at most its height above and
            // below the pointer, and the pointer's own arrow goes down and right.
            EXPECT_GE(picture.top(), label->height());
            EXPECT_GT(picture.left(), 0);
        }
    }
}

// A close that comes while a drag runs ends the drag; the screen goes once the
// press has returned, and the game records nothing.
TEST_F(LevelFourTest, CloseDuringADragRecordsNothing)
{
    QPointer<LevelFourScreen> screen = open(5);
    bool alive_after_close = false;
    screen->run_drag = [&](QDrag&) {
        drag_over(screen, M, 2, W, 1);
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        alive_after_close = !screen.isNull();
    };
    QTest::mousePress(screen->word_label(1), Qt::LeftButton);
    EXPECT_TRUE(alive_after_close);
    EXPECT_EQ(goodbyes, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(log_records(log_path()).isEmpty());
}

TEST_F(LevelFourTest, ControlsStandInTheirPlacesWithTheirLook)
{
    // The longest meaning the word bank may hold in full: 40 characters.
    const QString forty = QStringLiteral("a violent or sudden change or disruption");
    ASSERT_EQ(forty.size(), 40);
    write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")), forty);
    LevelFourScreen* screen = open(1);
    struct Case {
        QString name;
        QRect place;
        double points;
        bool bold;
    };
    const std::vector<Case> cases = {
        {"instructions_label", {40, 35, 121, 145}, 12, false}, {"time_label", {40, 200, 113, 25}, 12, false},
        {"continue_button", {40, 232, 65, 25}, 9.75, false},   {"score_label", {40, 261, 97, 25}, 12, false},
        {"game_over_label", {32, 120, 577, 73}, 36, true},     {"word_label_0", {176, 36, 104, 22}, 9.75, false},
        {"word_label_7", {176, 211, 104, 22}, 9.75, false},    {"word_label_9", {176, 236, 104, 22}, 9.75, false},
        {"word_label_8", {176, 261, 104, 22}, 9.75, false},    {"meaning_label_0", {348, 36, 250, 22}, 9.75, false},
        {"meaning_label_9", {348, 236, 250, 22}, 9.75, false}, {"meaning_label_8", {348, 261, 250, 22}, 9.75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto* control = screen->findChild<QWidget*>(c.name);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->geometry(), c.place);
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.points);
        EXPECT_EQ(control->font().bold(), c.bold);
        EXPECT_EQ(control->font().family(),
                  c.name == "continue_button" ? QStringLiteral("Arial") : QStringLiteral("Comic Sans MS"));
    }
    EXPECT_EQ(screen->size(), QSize(640, 339));
    EXPECT_EQ(screen->instructions_label()->text(),
              QStringLiteral("Match a word from one column to its meaning in the other by dragging and dropping."));
    EXPECT_EQ(screen->word_label(0)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(screen->meaning_label(0)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(screen->continue_button()->palette().color(QPalette::Button), QColor(192, 192, 192));

    // Word 1's meaning of 40 characters shows whole; one too long for its
    // label is cut short, whole in its tooltip and accessible name.
    int k = 0;
    while (word_of(screen, k) != 1)
        ++k;
    QLabel* meaning = screen->meaning_label(meaning_label_of(screen, k));
    EXPECT_EQ(meaning->text(), forty + QLatin1Char(' '));
    EXPECT_TRUE(meaning->toolTip().isEmpty());
    EXPECT_LE(meaning->fontMetrics().horizontalAdvance(meaning->text()),
              meaning->contentsRect().width() - meaning->indent());

    const QString too_long = QStringLiteral("an exceedingly long meaning that no label of this width can show");
    write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")), too_long);
    screen = open(1);
    k = 0;
    while (word_of(screen, k) != 1)
        ++k;
    meaning = screen->meaning_label(meaning_label_of(screen, k));
    EXPECT_TRUE(meaning->text().endsWith(QChar(0x2026))) << meaning->text().toStdString();
    EXPECT_LE(meaning->fontMetrics().horizontalAdvance(meaning->text()),
              meaning->contentsRect().width() - meaning->indent());
    EXPECT_EQ(meaning->toolTip(), too_long);
    EXPECT_EQ(meaning->accessibleName(), too_long);
    // The game still judges by the whole meaning.
    drag_with_mouse(screen, M, meaning_label_of(screen, k), W, k);
    EXPECT_FALSE(meaning->isVisible());
}

// Without a word bank no game starts: the note stands alone on the board and
// nothing can be scored or timed.
TEST_F(LevelFourTest, MissingWordBankLeavesOnlyTheNote)
{
    QFile::remove(t.path(QStringLiteral("all_vocabulary_a.txt")));
    LevelFourScreen* screen = open(1);
    ASSERT_FALSE(screen->game_started());
    EXPECT_TRUE(screen->load_problem_label()->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{screen->instructions_label(), screen->time_label(),
                                                           screen->score_label(), screen->continue_button(),
                                                           screen->word_label(0), screen->meaning_label(0)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    screen->label_pressed(W, 0);
    screen->label_dropped(M, 0, W, 0);
    screen->clock_ticked();
    screen->continue_clicked();
    EXPECT_EQ(screen->elapsed_seconds(), 0);
    EXPECT_TRUE(log_records(log_path()).isEmpty());
}

TEST_F(LevelFourTest, MenusOfferTheMarkedWordsFromTenOn)
{
    t.program.state.marked_count = 9;
    LevelFourScreen* screen = open(6, range(1, 9));
    EXPECT_FALSE(screen->frame()->item(QStringLiteral("marked_menu"))->isEnabled());
    EXPECT_TRUE(screen->frame()->level_item(4)->isChecked());
    EXPECT_TRUE(screen->frame()->subject_item(6)->isChecked());
    t.program.state.marked_count = 10;
    screen = open(6, range(1, 10));
    EXPECT_TRUE(screen->frame()->item(QStringLiteral("marked_menu"))->isEnabled());

    // Nine marked words (all but one were unmarked since): the player is told,
    // and the game starts on word list 1.
    t.program.state.marked_count = 10;
    screen = open(-1, range(1, 9));
    ASSERT_TRUE(screen->game_started());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_TRUE(t.prompt.asked[0].text.contains(QStringLiteral("Level Four needs at least 10 marked words")));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Four - Matching - Word List #1 Round Number 1 of 2"));
}

// The welcome screen, the scores screen's buttons and the menus all open the level.
TEST_F(LevelFourTest, WelcomeScoresAndMenusOpenTheLevel)
{
    write_marks(t.path(QStringLiteral("Tess Tester.txt")), {});
    t.program.state.current_subject = 3;
    screens.set_welcome_screen([](Program& p) -> QWidget* { return new WelcomeScreen(p); });
    screens.set_scores_screen([](Program& p) -> QWidget* { return new ScoresScreen(p); });
    auto* welcome = qobject_cast<WelcomeScreen*>(screens.open(ScreenId::welcome()));
    ASSERT_TRUE(welcome);
    QRadioButton* option = welcome->level_option(4);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    auto* screen = qobject_cast<LevelFourScreen*>(screens.current_screen());
    ASSERT_TRUE(screen && screen->game_started());
    screen->clock_timer()->stop();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Four - Matching - Word List #3 Round Number 1 of 2"));

    match_round(screen);
    screen->continue_clicked();
    match_round(screen);
    screen->continue_clicked();
    QWidget* scores = screens.current_screen();
    ASSERT_TRUE(qobject_cast<ScoresScreen*>(scores));
    auto* again = scores->findChild<QPushButton*>(QStringLiteral("same_level_command"));
    ASSERT_TRUE(again);
    QTest::mouseClick(again, Qt::LeftButton);
    screen = qobject_cast<LevelFourScreen*>(screens.current_screen());
    ASSERT_TRUE(screen && screen->game_started());
    EXPECT_EQ(screen->cycle()->question_number(), 1);

    screen->frame()->select_subject(7);
    screen = qobject_cast<LevelFourScreen*>(screens.current_screen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Four - Matching - Word List #7 Round Number 1 of 2"));
}

}  // namespace
