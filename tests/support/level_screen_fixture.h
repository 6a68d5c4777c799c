#pragma once

// What the tests of the level screens share: a word bank and a marks file
// written in their real formats, the score log read back, a click where a
// button reacts, and a fixture that opens a level screen through the switcher.

#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/player_files_on_disk.h"
#include "support/qt_printing.h"
#include "support/top_level_windows.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

namespace level_files {

// The test bank: word w is "word<w> (n.)", its prompt "Word<w> most nearly
// means:", its choices "meaning c of <w>", its right choice right_choice_of(w)
// and a definition of two lines, the first given by `first_line` ("first line
// of <w>" unless a test words it otherwise), the second "second line of <w>".
inline int right_choice_of(int word) { return (word - 1) % 5 + 1; }

using FirstLine = std::function<QByteArray(int word)>;

inline QByteArray first_line_of(int word) { return "first line of " + QByteArray::number(word); }

inline void write_word_bank(const QString& path, int records = 844, const FirstLine& first_line = first_line_of)
{
    QByteArray bank;
    for (int w = 1; w <= records; ++w) {
        const QByteArray n = QByteArray::number(w);
        bank += "word" + n + " (n.)\r\n";
        bank += "Word" + n + " most nearly means:#\r\n";
        for (int c = 1; c <= 5; ++c)
            bank += "(" + QByteArray(1, char('A' + c - 1)) + ")meaning " + QByteArray::number(c) + " of " + n
                    + (c == 5 ? "#" : "") + "\r\n";
        bank += QByteArray(1, char('A' + right_choice_of(w) - 1)) + "     " + first_line(w) + "\r\n";
        bank += "second line of " + n + "$\r\n\r\n";
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bank);
}

// The word bank that ships with the program.
inline QString shipped_word_bank()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../data/all_vocabulary_a.txt"));
}

// A click on a button, near its left edge: on the dot or box of an option
// button or check box.
inline void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// A long fixed run of numbers in [0, 1) that looks random, so that draws
// which redraw repeats (shuffles) come out as they would in play.
inline std::vector<double> varied_draws(unsigned seed = 7, int count = 4000)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(unit(engine));
    return values;
}

// A game on the marked words: the words marked, the questions answered wrong,
// the score label at "Game Over" and the end of the score record.
struct MarkedWordsCase {
    std::set<int> marked;
    std::set<int> missed;
    QString shown;
    QString recorded;
};

}  // namespace level_files

// Opens the level screen `Screen` of level `level` for the player "Tess
// Tester" in a fresh working folder holding the test bank; the scores and
// welcome and goodbye screens are counted stand-ins.
template <typename Screen, int level>
class LevelScreenFixture : public ::testing::Test {
protected:
    // A test's own constructor may script other draws.
    LevelScreenFixture() { t.random = ScriptedRandom({0.5, 0.1}); }

    void SetUp() override
    {
        level_files::write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")));
        t.program.screens = &screens;
        t.program.state.player_name = QStringLiteral("Tess Tester");
        t.program.state.player_first_name = QStringLiteral("Tess");
        t.program.state.current_level = level;
        screens.set_level_screen(level, [](Program& p) -> QWidget* { return new Screen(p); });
        screens.set_scores_screen([this](Program&) -> QWidget* {
            ++scores_opened;
            return new QWidget;
        });
        screens.set_welcome_screen([this](Program&) -> QWidget* {
            ++welcomes;
            return new QWidget;
        });
        screens.set_goodbye_screen([this](Program&) -> QWidget* {
            ++goodbyes;
            return new QWidget;
        });
        screens.set_quit([](int) {});
    }
    void TearDown() override { delete_top_level_windows(); }

    Screen* open(int subject, const std::set<int>& marked = {})
    {
        write_marks(marks_path(), marked);
        t.program.state.current_subject = static_cast<int16_t>(subject);
        return qobject_cast<Screen*>(screens.open(ScreenId(level)));
    }
    QString marks_path() const { return t.path(QStringLiteral("Tess Tester.txt")); }
    QString log_path() const { return t.path(QStringLiteral("lexidrome.txt")); }
    QStringList records() const { return log_records(log_path()); }

    TestProgram t;
    ScreenSwitcher screens{t.program};
    int scores_opened = 0;
    int welcomes = 0;
    int goodbyes = 0;
};
