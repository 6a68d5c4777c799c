#include "core/words/marking.h"

#include "core/players/player_files.h"
#include "core/players/shared_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

QByteArray marks_text(const std::map<int, int>& values)
{
    QByteArray text;
    for (int w = 1; w <= 840; ++w) {
        const auto found = values.find(w);
        text += QByteArray::number(found == values.end() ? 0 : found->second) + "\r\n";
    }
    return text;
}

class MarkingSaveTest : public ::testing::Test {
protected:
    void SetUp() override { state.player_name = QStringLiteral("Marker"); }
    QString path() const { return dir.filePath(QStringLiteral("Marker.txt")); }
    void write(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    MarkingBoxes list_boxes(int list, const std::set<int>& ticked) const
    {
        MarkingBoxes boxes{};
        for (int i = 0; i < 20; ++i) {
            const int word = 20 * list - 19 + i;
            boxes[static_cast<size_t>(i)] = {word, ticked.count(word) > 0};
        }
        return boxes;
    }

    QTemporaryDir dir;
    SharedState state;
    PlayerFiles files{state, dir.path()};
};

// The boxes set the marks of their own words; the other 820 keep what the FILE
// holds (not what memory held), values other than 0 and 1 included.
TEST_F(MarkingSaveTest, WritesTheBoxesOverTheFileAsItStands)
{
    write(marks_text({{3, 1}, {50, 2}, {100, 1}, {25, 1}}));
    state.word_marks[300] = 1;  // stale memory: not on file
    state.marked_count = 7;
    state.marked_words[1] = 300;

    const FileResult saved = save_marking_panel(state, files, list_boxes(2, {21, 22}));  // word 25 cleared
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(read(), marks_text({{3, 1}, {50, 2}, {100, 1}, {21, 1}, {22, 1}}));
    EXPECT_EQ(state.marked_count, 4);
    EXPECT_EQ(state.marked_words[1], 300);  // rebuilt only by the next full read
}

TEST_F(MarkingSaveTest, NothingChangedRewritesTheSameFile)
{
    const QByteArray before = marks_text({{5, 1}, {12, 1}});
    write(before);
    ASSERT_TRUE(save_marking_panel(state, files, list_boxes(1, {5, 12})).ok);
    EXPECT_EQ(read(), before);
    EXPECT_EQ(state.marked_count, 2);
}

TEST_F(MarkingSaveTest, AFileThatCannotBeReadIsNotReplaced)
{
    write(marks_text({{7, 1}}));
    state.player_name = QStringLiteral("bad/name");
    state.marked_count = 1;
    const FileResult saved = save_marking_panel(state, files, list_boxes(1, {}));
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.message.isEmpty());
    EXPECT_EQ(read(), marks_text({{7, 1}}));
    EXPECT_EQ(state.marked_count, 1);
}

// Unmark This Word and Unmark All Words write the file at once. When it cannot
// be written nothing happens: memory keeps what the file still holds. The
// marked words sit at both ends of the bank (1 and 840) and between.
TEST_F(MarkingSaveTest, UnmarkCommandsWriteAtOnceOrChangeNothing)
{
    struct Case {
        const char* what;
        int word;        // Unmark This Word on this word; 0: Unmark All Words
        bool writable;
        std::map<int, int> file_after;
        std::set<int> marked_after;  // in memory
        int count_after;
    };
    const Case cases[] = {
        {"the first word", 1, true, {{8, 1}, {840, 1}}, {8, 840}, 3},
        {"the last word", 840, true, {{1, 1}, {8, 1}}, {1, 8}, 3},
        {"a word, unsaved", 8, false, {{1, 1}, {8, 1}, {840, 1}}, {1, 8, 840}, 3},
        {"all words", 0, true, {}, {}, 0},
        {"all words, unsaved", 0, false, {{1, 1}, {8, 1}, {840, 1}}, {1, 8, 840}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.player_name = QStringLiteral("Marker");
        write(marks_text({{1, 1}, {8, 1}, {840, 1}}));
        ASSERT_TRUE(files.read_marks().ok);
        if (!c.writable)
            state.player_name = QStringLiteral("bad/name");
        const FileResult done = c.word == 0 ? clear_marks(state, files) : unmark_word(state, files, c.word);
        EXPECT_EQ(done.ok, c.writable);
        EXPECT_EQ(done.message.isEmpty(), c.writable);
        EXPECT_EQ(read(), marks_text(c.file_after));
        std::set<int> marked;
        for (int w = 1; w <= 840; ++w)
            if (state.word_marks[static_cast<size_t>(w)] == 1)
                marked.insert(w);
        EXPECT_EQ(marked, c.marked_after);
        EXPECT_EQ(state.marked_count, c.count_after);
        EXPECT_EQ(state.marked_words[3], 840);  // rebuilt only by the next full read
    }
}

TEST_F(MarkingSaveTest, UnmarkingAWordTwiceWritesTheSameFileAndNoWordWritesNothing)
{
    write(marks_text({{8, 1}, {9, 1}}));
    ASSERT_TRUE(files.read_marks().ok);
    ASSERT_TRUE(unmark_word(state, files, 8).ok);
    ASSERT_TRUE(unmark_word(state, files, 8).ok);
    EXPECT_EQ(read(), marks_text({{9, 1}}));
    write(QByteArray("untouched"));
    for (const int no_word : {0, 841, -1})
        EXPECT_TRUE(unmark_word(state, files, no_word).ok) << no_word;
    EXPECT_EQ(read(), QByteArray("untouched"));
}

}  // namespace
