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

}  // namespace
