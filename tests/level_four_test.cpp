#include "gui/levels/level_four_screen.h"

#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/qt_printing.h"
#include "support/top_level_windows.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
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

void write_marks(const QString& path, const std::set<int>& marked)
{
    QByteArray text;
    for (int w = 1; w <= 840; ++w)
        text += (marked.count(w) ? "1" : "0") + QByteArray("\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QStringList log_records(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList records;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            records << QString::fromUtf8(line.trimmed());
    return records;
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

class LevelFourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")));
        t.program.screens = &screens;
        t.program.state.player_name = QStringLiteral("Tess Tester");
        t.program.state.current_level = 4;
        t.random = ScriptedRandom({0.35, 0.75, 0.15, 0.95, 0.55, 0.05, 0.65, 0.25, 0.85, 0.45, 0.5});
        screens.set_level_screen(4, [](Program& p) -> QWidget* { return new LevelFourScreen(p); });
        screens.set_scores_screen([this](Program&) -> QWidget* {
            ++scores_opened;
            return new QWidget;
        });
        screens.set_goodbye_screen([this](Program&) -> QWidget* {
            ++goodbyes;
            return new QWidget;
        });
        screens.set_quit([](int) {});
    }
    void TearDown() override { delete_top_level_windows(); }

    LevelFourScreen* open(int subject, const std::set<int>& marked = {})
    {
        write_marks(t.path(QStringLiteral("Tess Tester.txt")), marked);
        t.program.state.current_subject = static_cast<int16_t>(subject);
        auto* screen = qobject_cast<LevelFourScreen*>(screens.open(4));
        // The tests drive the clock themselves.
        if (screen)
            screen->clock_timer->stop();
        return screen;
    }
    QString log_path() const { return t.path(QStringLiteral("lexidrome.txt")); }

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
    static void drag_over_background(LevelFourScreen* screen, Column source, int i)
    {
        const std::unique_ptr<QMimeData> data(screen->drag_data(source, i));
        // Between the first two rows, between the columns' labels.
        QDragMoveEvent move(QPoint(300, 59), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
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

    TestProgram t;
    ScreenSwitcher screens{t.program};
    int scores_opened = 0;
    int goodbyes = 0;
};

TEST_F(LevelFourTest, WholeWordListGameWithTheMouse)
{
    LevelFourScreen* screen = open(7);
    ASSERT_TRUE(screen && screen->game_started());
    EXPECT_FALSE(t.program.state.switching_screens);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Four - Matching - Word List #7 Round Number 1 of 2"));
    EXPECT_EQ(screen->time_label->text(), QStringLiteral("Time Bonus 20"));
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
        EXPECT_EQ(screen->word_labels[static_cast<size_t>(k)]->text(), QStringLiteral("word%1 ").arg(w));
        EXPECT_EQ(screen->meaning_labels[static_cast<size_t>(meaning_label_of(screen, k))]->text(),
                  QStringLiteral("meaning of %1 ").arg(w));
    }
    EXPECT_EQ(shown, range(121, 130));

    // A hit before the first tick: 4 points and no bonus yet.
    drag_with_mouse(screen, W, 0, M, meaning_label_of(screen, 0));
    EXPECT_FALSE(screen->word_labels[0]->isVisible());
    EXPECT_FALSE(screen->meaning_labels[static_cast<size_t>(meaning_label_of(screen, 0))]->isVisible());
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 4"));
    tick(screen, 1);
    EXPECT_EQ(screen->time_label->text(), QStringLiteral("Time Bonus 40"));
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 44"));

    // A word dropped on another word: a miss, one step off, the target red.
    drag_with_mouse(screen, W, 1, W, 2);
    EXPECT_EQ(colour_of(screen->word_labels[2]), red);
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
    for (QLabel* label : screen->word_labels) {
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(colour_of(label), teal);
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

}  // namespace
