/*
 * Checks PlayerFiles, which keeps each player's marks file of 840 numbered lines and a shared
 * score log, and builds the roster, the resume point and name lookups from that log. The fixture
 * gives every test a fresh TestProgram folder and shared state, makes Ann the player and builds
 * PlayerFiles with a clock that returns one fixed day, so the date field of written records is
 * known in advance. Tests set up files as raw bytes with the helpers below, call one PlayerFiles
 * method, then compare the bytes on disk and the fields of SharedState. Failures are forced by
 * putting a folder where a file belongs.
 */
#include "core/players/player_files.h"

#include "support/fakes.h"
#include "support/ordinary_user.h"
#include "support/qt_printing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look the
// same to the assertions.
QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper ends only this helper on failure, not the test that called it.
void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds whole files from one line, as repeated("0\r\n", 840) for a player with no marks.
QByteArray repeated(const QByteArray& line, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

class PlayerFilesTest : public ::testing::Test {
protected:
    // Every test starts as Ann, so marks_path() is Ann.txt in the working folder.
    PlayerFilesTest() { state().player_name = QStringLiteral("Ann"); }

    SharedState& state() { return test.program.state; }
    QString marks_path() { return test.path(state().player_name + ".txt"); }
    QString log_path() { return test.path("lexidrome.txt"); }

    // Gathers the records read_score_log hands to its callback, in file order; pass result to see
    // the skip count, ok flag and message as well.
    std::vector<ScoreRecord> records(ScoreLogReadResult* result = nullptr)
    {
        std::vector<ScoreRecord> found;
        auto outcome = files.read_score_log([&](const ScoreRecord& r) { found.push_back(r); });
        if (result)
            *result = outcome;
        return found;
    }

    // The roster is the first player_count entries of player_names.
    QStringList roster()
    {
        QStringList names;
        for (int i = 0; i < state().player_count; ++i)
            names << state().player_names[i];
        return names;
    }

    // Declared before files so it is built first: the initializer of files reads test.program.
    TestProgram test;
    PlayerFiles files{test.program.state, test.program.working_dir, [] { return QDate(2026, 3, 7); }};
};

// ---- marks file -------------------------------------------------------------------

TEST_F(PlayerFilesTest, NewPlayerGetsEightHundredFortyZeroLines)
{
    // A mark set beforehand shows that creating the file also clears the marks in memory.
    state().word_marks[9] = 1;
    EXPECT_TRUE(files.create_marks_file().ok);
    EXPECT_EQ(read_bytes(marks_path()), repeated("0\r\n", 840));
    EXPECT_EQ(state().word_marks[9], 0);
}

TEST_F(PlayerFilesTest, MarksRoundTripAndOddValuesStayAsRead)
{
    state().word_marks[5] = 1;
    state().word_marks[12] = 1;
    state().word_marks[30] = 7;  // not a mark, but kept as it was read
    // marked counts only values equal to 1: words 5 and 12 give 2, and the 7 at word 30 is not
    // counted.
    MarksWriteResult written = files.write_marks_file();
    ASSERT_TRUE(written.ok);
    EXPECT_EQ(written.marked, 2);
    EXPECT_EQ(state().marked_count, 0) << "the caller decides what the count becomes";

    // Splitting on LF leaves each CR on its line and an empty part after the last line end. Word k
    // sits at index k - 1, since word_marks counts from 1.
    QList<QByteArray> lines = read_bytes(marks_path()).split('\n');
    ASSERT_EQ(lines.size(), 841);  // 840 lines, each ending in CR LF
    EXPECT_EQ(lines[4], "1\r");
    EXPECT_EQ(lines[11], "1\r");
    EXPECT_EQ(lines[29], "7\r");
    EXPECT_EQ(lines[0], "0\r");

    state().word_marks.fill(0);
    // read_marks rebuilds marked_words from slot 1 upward and clears slots past the count, so this
    // 99 becomes 0.
    state().marked_words[3] = 99;  // stale entry from an earlier read
    MarksReadResult read = files.read_marks();
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(read.message.isEmpty());
    EXPECT_EQ(state().marked_count, 2);
    EXPECT_EQ(state().marked_words[1], 5);
    EXPECT_EQ(state().marked_words[2], 12);
    EXPECT_EQ(state().marked_words[3], 0);
    EXPECT_EQ(state().word_marks[30], 7);

    // Writing again gives the same file back, byte for byte.
    QByteArray before = read_bytes(marks_path());
    files.write_marks_file();
    EXPECT_EQ(read_bytes(marks_path()), before);
}

TEST_F(PlayerFilesTest, RereadLeavesMarkedWordsToTheCaller)
{
    // One mark on word 1 followed by 839 unmarked lines.
    write_bytes(marks_path(), "1\r\n" + repeated("0\r\n", 839));
    state().marked_count = 4;
    state().marked_words[1] = 33;
    EXPECT_TRUE(files.reread_word_marks().ok);
    EXPECT_EQ(state().word_marks[1], 1);
    EXPECT_EQ(state().marked_count, 4);
    EXPECT_EQ(state().marked_words[1], 33);
}

TEST_F(PlayerFilesTest, MissingShortOrGarbledMarksFileReadsAsUnmarkedAndSays)
{
    struct Case {
        const char* what;
        QByteArray content;  // empty: no file at all
        bool missing;
        int missing_values;
        int unreadable_values;
        int first_value;  // word_marks[1] as read
    };
    // The 839 lines that follow a changed first line to make 840.
    const QByteArray rest = repeated("0\r\n", 839);
    const Case cases[] = {
        {"missing file", {}, true, 840, 0, 0},
        {"three lines", "1\r\n0\r\n1\r\n", false, 837, 0, 1},
        {"no final line end", "1\r\n" + repeated("0\r\n", 838) + "1", false, 0, 0, 1},
        {"text among numbers", "1\r\nyes\r\n" + repeated("0\r\n", 838), false, 0, 1, 1},
        {"plain LF line ends", "1\n" + repeated("0\n", 839), false, 0, 0, 1},
        {"byte order mark of an editor", "\xEF\xBB\xBF" "1\r\n" + rest, false, 0, 0, 1},
        {"largest 16-bit value, kept as read", "32767\r\n" + rest, false, 0, 0, 32767},
        {"smallest 16-bit value, kept as read", "-32768\r\n" + rest, false, 0, 0, -32768},
        {"a value past 16 bits", "40000\r\n" + rest, false, 0, 1, 0},
        {"just past 16 bits", "32768\r\n" + rest, false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(marks_path());
        // Empty content stands for no file: the one removed above is not written again.
        if (!c.content.isEmpty())
            write_bytes(marks_path(), c.content);
        // Filling with 1 makes any value the read did not set show up as a leftover rather than
        // pass as 0.
        state().word_marks.fill(1);

        MarksReadResult read = files.read_marks();
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.file_missing, c.missing);
        EXPECT_EQ(read.missing_values, c.missing_values);
        EXPECT_EQ(read.unreadable_values, c.unreadable_values);
        // A message is given exactly when some value was missing or unreadable.
        EXPECT_EQ(read.message.isEmpty(), c.missing_values == 0 && c.unreadable_values == 0);
        // Word 840 reads 1 only where the file's last line is a "1" without a line end.
        EXPECT_EQ(state().word_marks[840], c.content.endsWith("1") ? 1 : 0);
        // Values outside the 16-bit range count as unreadable and read as 0; the range ends
        // themselves are kept.
        EXPECT_EQ(state().word_marks[1], c.first_value);
        EXPECT_EQ(state().word_marks[2], 0);

        // The next save writes the file whole again.
        ASSERT_TRUE(files.write_marks_file().ok);
        // Whatever was read, the next write gives 840 CR LF lines.
        EXPECT_EQ(read_bytes(marks_path()).count("\r\n"), 840);
    }
}

TEST_F(PlayerFilesTest, ADamagedMarksFileIsToldOnceUntilItIsWrittenWholeAgain)
{
    write_bytes(marks_path(), "1\r\n0\r\n1\r\n");
    EXPECT_FALSE(files.read_marks().message.isEmpty());
    // Still damaged (the folder could not be written, say): read as before, told no more.
    const MarksReadResult again = files.read_marks();
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.missing_values, 837);
    EXPECT_TRUE(again.message.isEmpty());
    EXPECT_EQ(state().marked_count, 2);

    // Once written whole, a new damage is news again.
    ASSERT_TRUE(files.write_marks_file().ok);
    // Removing the whole file after a good write makes a missing file news again.
    QFile::remove(marks_path());
    EXPECT_FALSE(files.read_marks().message.isEmpty());
}

TEST_F(PlayerFilesTest, MarksFileThatCannotBeReadOrWrittenSaysSoAndKeepsMarks)
{
    // A folder named Ann.txt makes both reading and writing the marks file fail, while the marks
    // held in memory stay as they were.
    QDir(test.program.working_dir).mkdir("Ann.txt");  // a folder where the file belongs
    state().word_marks[7] = 1;
    state().marked_count = 1;
    state().marked_words[1] = 7;

    MarksReadResult read = files.read_marks();
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.message.isEmpty());
    EXPECT_EQ(state().word_marks[7], 1);
    EXPECT_EQ(state().marked_count, 1);

    MarksWriteResult written = files.write_marks_file();
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.message.isEmpty());
    EXPECT_FALSE(files.create_marks_file().ok);
}

// A folder whose owner lets the player write his file but not make new ones
// beside it still keeps his marks.
TEST_F(PlayerFilesTest, MarksAreSavedInAFolderThatTakesNoNewFile)
{
    ClosedFolder folder;
    // Built without the fixed clock of the fixture, since this test writes no score record.
    PlayerFiles closed_files(state(), folder.path());
    ASSERT_TRUE(closed_files.create_marks_file().ok);
    ASSERT_TRUE(folder.close(ClosedFolder::read_write));
    state().word_marks[5] = 1;

    const auto outcome = as_ordinary_user(closed_files.marks_file_path(), [&] {
        const MarksWriteResult written = closed_files.write_marks_file();
        return written.ok && written.marked == 1;
    });
    // When as_ordinary_user reports unavailable the test is skipped rather than failed.
    if (outcome == AsOrdinaryUser::unavailable)
        GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(outcome, AsOrdinaryUser::succeeded);
    // Word 5 marked: four unmarked lines, its 1, then 835 more for 840 in all.
    EXPECT_EQ(read_bytes(closed_files.marks_file_path()),
              repeated("0\r\n", 4) + "1\r\n" + repeated("0\r\n", 835));
}

TEST_F(PlayerFilesTest, NamesWithBlanksCommasAndAccentsNameTheirFiles)
{
    // A trailing blank, a comma and non-ASCII letters; each name must give a file named name +
    // ".txt" that reads back.
    for (QString name : {QStringLiteral("Mary Ann Lee "), QStringLiteral("Lee, Ann"),
                         QStringLiteral("Zoë Łukasz 明")}) {
        SCOPED_TRACE(name.toStdString());
        state().player_name = name;
        state().word_marks.fill(0);
        state().word_marks[3] = 1;
        ASSERT_TRUE(files.write_marks_file().ok);
        EXPECT_TRUE(QFile::exists(test.path(name + ".txt")));
        state().word_marks.fill(0);
        files.read_marks();
        EXPECT_EQ(state().word_marks[3], 1);
    }
}

// ---- score log: writing --------------------------------------------------------------

TEST_F(PlayerFilesTest, ScoreRecordsAreWrittenExactly)
{
    // The name is quoted in the record, so its comma stays inside the name field.
    state().player_name = QStringLiteral("Mary Ann, Lee");
    state().current_subject = 3;
    ASSERT_TRUE(files.append_score_record(85.0, 1).ok);
    state().current_subject = 0;
    files.append_score_record(40, 2);
    state().current_subject = -1;
    files.append_score_record(-12.5, 4);
    state().player_name = QStringLiteral("Zoë");
    state().current_subject = 42;
    files.append_score_record(120, 4);

    // Fields are quoted name, quoted date, level, subject and the rounded score, ending in CR LF;
    // -12.5 rounds to -12 and the name is written as UTF-8.
    EXPECT_EQ(read_bytes(log_path()),
              "\"Mary Ann, Lee\",\"03-07-2026\",1,3,85\r\n"
              "\"Mary Ann, Lee\",\"03-07-2026\",2,0,40\r\n"
              "\"Mary Ann, Lee\",\"03-07-2026\",4,-1,-12\r\n"
              "\"Zo\xC3\xAB\",\"03-07-2026\",4,42,120\r\n");
    // Appending also sets the current level and the last score, rounded, from the last record.
    EXPECT_EQ(state().current_level, 4);
    EXPECT_EQ(state().last_score, 120);

    auto read = records();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].name, "Mary Ann, Lee");
    EXPECT_EQ(read[0].date, "03-07-2026");
    EXPECT_EQ(read[2].subject, -1);
    EXPECT_EQ(read[2].score, -12);
    EXPECT_EQ(read[3].name, QStringLiteral("Zoë"));
}

TEST(ScoreRounding, NearestWithTiesToEven)
{
    // Halves go to the even neighbour (92.5 to 92, 93.5 to 94, -2.5 to -2) and values past 16 bits
    // are clamped to 32767 and -32768.
    const std::pair<double, int> cases[] = {
        {92.5, 92}, {93.5, 94}, {99.99, 100}, {85.0, 85}, {0.5, 0}, {1.5, 2},
        {84.49, 84}, {-2.5, -2}, {-3.5, -4}, {-0.4, 0}, {1e9, 32767}, {-1e9, -32768},
    };
    for (auto [score, expected] : cases)
        EXPECT_EQ(round_score(score), expected) << score;
}

TEST_F(PlayerFilesTest, AppendAfterALastLineWithoutLineEndKeepsEveryRecord)
{
    // The last record has no line end; the appended record must start on a new line so the score 6
    // stays apart from it.
    write_bytes(log_path(), "\"Bob\",\"01-02-2026\",1,1,50\r\n\"Bob\",\"01-02-2026\",2,1,6");
    state().current_subject = 5;
    ASSERT_TRUE(files.append_score_record(70, 3).ok);

    ScoreLogReadResult result;
    auto read = records(&result);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1].score, 6);
    EXPECT_EQ(read[2].name, "Ann");
    EXPECT_EQ(read[2].level, 3);
    EXPECT_EQ(result.skipped_records, 0);
}

TEST_F(PlayerFilesTest, AppendAfterHalfARecordLosesOnlyThatHalf)
{
    // The cut record becomes one skipped record and the appended record is still read whole.
    write_bytes(log_path(), "\"Bob\",\"01-02-2026\",1,1,50\r\n\"Bob\",\"01-0");
    ASSERT_TRUE(files.append_score_record(70, 3).ok);
    ScoreLogReadResult result;
    auto read = records(&result);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].name, "Ann");
    EXPECT_EQ(result.skipped_records, 1);
}

TEST_F(PlayerFilesTest, ScoreLogThatCannotBeWrittenSaysSoButKeepsTheScore)
{
    // A folder named lexidrome.txt blocks the log; the append fails, yet 93.5 is still rounded to
    // 94 and kept with level 2.
    QDir(test.program.working_dir).mkdir("lexidrome.txt");
    FileResult result = files.append_score_record(93.5, 2);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(state().last_score, 94);
    EXPECT_EQ(state().current_level, 2);

    EXPECT_FALSE(files.ensure_score_log().ok);
    ScoreLogReadResult read;
    EXPECT_TRUE(records(&read).empty());
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(files.build_roster().ok);
}

TEST_F(PlayerFilesTest, EnsureScoreLogCreatesItEmptyAndLeavesAnExistingOneAlone)
{
    // A missing log is created empty and reads as no records, with no message.
    ASSERT_TRUE(files.ensure_score_log().ok);
    EXPECT_TRUE(QFile::exists(log_path()));
    EXPECT_EQ(read_bytes(log_path()), "");
    ScoreLogReadResult result;
    EXPECT_TRUE(records(&result).empty());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.message.isEmpty());

    write_bytes(log_path(), "\"Bob\",\"01-02-2026\",1,1,50\r\n");
    ASSERT_TRUE(files.ensure_score_log().ok);
    EXPECT_EQ(read_bytes(log_path()), "\"Bob\",\"01-02-2026\",1,1,50\r\n");
}

// ---- score log: reading ----------------------------------------------------------------

TEST_F(PlayerFilesTest, DamagedRecordsAreSkippedAndEveryGoodOneKept)
{
    // Each damaged line is skipped as one record; the blank lines written between them count for
    // nothing.
    const QByteArray damaged[] = {
        "\"Bob\",\"01-02-2026\",1,1",            // too few fields
        "\"Bob\",\"01-02-2026\",1,1,50,7",       // too many
        "\"Bob\",\"01-02-2026\",one,1,50",       // text where a number belongs
        "\"Bob\",\"01-02-2026\",1,1,5x",
        "\"Bob\",\"01-02-2026\",0,1,50",         // level outside 1 to 5
        "\"Bob\",\"01-02-2026\",6,1,50",
        "\"Bob\",\"01-02-2026\",1,43,50",        // no such subject
        "\"Bob\",\"01-02-2026\",1,-2,50",
        "\"Bob\",\"01-02-2026\",1,1,99999999",   // beyond any score
        "\"Bob,\"01-02-2026\",1,1,50",           // quote left open
        "\"\",\"01-02-2026\",1,1,50",            // no name
        "\"B\xFF\",\"01-02-2026\",1,1,50",       // not UTF-8
        "\"" + QByteArray(2000, 'x') + "\",\"01-02-2026\",1,1,50",  // overlong line
    };
    QByteArray log = "\"Ann\",\"01-02-2026\",1,1,10\r\n";
    for (const QByteArray& line : damaged)
        log += line + "\r\n\r\n";  // empty lines are neither records nor damage
    // The last record ends with LF alone and is still read.
    log += "\"Cy\",\"01-02-2026\",5,-1,-20\n";
    write_bytes(log_path(), log);

    ScoreLogReadResult result;
    auto read = records(&result);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "Ann");
    EXPECT_EQ(read[1].name, "Cy");
    EXPECT_EQ(read[1].score, -20);
    EXPECT_TRUE(result.ok);
    // All 13 damaged lines are skipped and counted, and the skip is told in the message while the
    // read stays ok.
    EXPECT_EQ(result.skipped_records, int(std::size(damaged)));
    EXPECT_FALSE(result.message.isEmpty());
}

TEST(ScoreLogParsing, EmptyBytesHoldNoRecords)
{
    // parse_score_log takes bytes directly, with no file involved.
    int count = 0;
    for (QByteArray bytes : {QByteArray(), QByteArray("\r\n\r\n")}) {
        ScoreLogReadResult result = parse_score_log(bytes, [&](const ScoreRecord&) { ++count; });
        EXPECT_EQ(result.skipped_records, 0);
        EXPECT_TRUE(result.message.isEmpty());
    }
    EXPECT_EQ(count, 0);
}

// ---- roster and resume point --------------------------------------------------------------

TEST_F(PlayerFilesTest, RosterHoldsEachNameOnceInOrderOfFirstRecord)
{
    // Names are compared exactly: "ann" and "Ann " are new names, a repeat of Bob is not. "../Eve"
    // and "con" are the two records skipped.
    write_bytes(log_path(),
                "\"Ann\",\"01-02-2026\",1,1,10\r\n"
                "\"Bob\",\"01-02-2026\",1,1,10\r\n"
                "\"Bob\",\"01-02-2026\",2,1,10\r\n"   // the same name twice in a row
                "\"Ann\",\"01-02-2026\",2,1,10\r\n"
                "\"ann\",\"01-02-2026\",1,1,10\r\n"
                "\"Ann \",\"01-02-2026\",1,1,10\r\n"
                "\"../Eve\",\"01-02-2026\",1,1,10\r\n"   // names that make no file name
                "\"con\",\"01-02-2026\",1,1,10\r\n");
    // A count left from before must be replaced by the roster that is built.
    state().player_count = 9;
    ScoreLogReadResult result = files.build_roster();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(roster(), QStringList({"Ann", "Bob", "ann", "Ann "}));
    EXPECT_EQ(result.skipped_records, 2);
}

TEST_F(PlayerFilesTest, EmptyOrMissingLogGivesAnEmptyRoster)
{
    state().player_count = 3;
    EXPECT_TRUE(files.build_roster().ok);
    EXPECT_EQ(state().player_count, 0);
    write_bytes(log_path(), "");
    EXPECT_TRUE(files.build_roster().ok);
    EXPECT_EQ(state().player_count, 0);
}

TEST_F(PlayerFilesTest, RosterKeepsTheFirstThousandAndOneNamesAndSaysHowManyMore)
{
    QByteArray log;
    // 1003 names plus a repeat of Player 0: the first 1001 (indices 0 to 1000) are kept, Players
    // 1001 and 1002 are the 2 unlisted, and the repeat is not counted.
    for (int i = 0; i < 1003; ++i)
        log += "\"Player " + QByteArray::number(i) + "\",\"01-02-2026\",1,1,10\r\n";
    log += "\"Player 0\",\"01-02-2026\",1,1,10\r\n";
    write_bytes(log_path(), log);

    ScoreLogReadResult result = files.build_roster();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(state().player_count, 1001);
    EXPECT_EQ(state().player_names[1000], "Player 1000");
    EXPECT_EQ(result.unlisted_names, 2);
    EXPECT_FALSE(result.message.isEmpty());
}

TEST_F(PlayerFilesTest, LastGoodRecordOfTheExactNameIsTheResumePoint)
{
    // The resume point is the last good record with exactly this name, whatever its date says;
    // "ann" is passed over and the level 9 line is skipped and reported in the message. An unknown
    // name resumes at level 1, subject 1.
    write_bytes(log_path(),
                "\"Ann\",\"01-02-2026\",5,9,10\r\n"
                "\"Ann\",\"01-02-2027\",3,7,10\r\n"
                "\"ann\",\"01-02-2027\",1,1,10\r\n"
                "\"Ann\",\"01-02-2025\",2,0,10\r\n"
                "\"Ann\",\"01-02-2025\",9,4,10\r\n");  // damaged: no level 9
    ResumePoint point = files.resume_point("Ann");
    EXPECT_TRUE(point.found);
    EXPECT_EQ(point.level, 2);
    EXPECT_EQ(point.subject, 0);
    EXPECT_FALSE(point.read.message.isEmpty());

    ResumePoint unknown = files.resume_point("ANN");
    EXPECT_FALSE(unknown.found);
    EXPECT_EQ(unknown.level, 1);
    EXPECT_EQ(unknown.subject, 1);
}

TEST_F(PlayerFilesTest, LoggedNameIsFoundExactlyOrInAnotherCase)
{
    // An exact match anywhere in the log beats an other-case match found earlier, a name with only
    // damaged records is not found, and a trailing blank prevents a match. The other-case match
    // also holds for non-ASCII letters.
    write_bytes(log_path(),
                "\"Ann\",\"01-02-2026\",1,1,10\r\n"
                "\"Bob\",\"01-02-2026\",1,1,10\r\n"
                "\"bob\",\"01-02-2026\",1,1,10\r\n"
                "\"Zo\xc3\xab\",\"01-02-2026\",1,1,10\r\n"
                "\"Cy\",\"01-02-2026\",9,1,10\r\n");  // damaged: Cy has no good record
    struct Case {
        const char* typed;
        LoggedName::Match match;
    };
    const Case cases[] = {
        {"Ann", LoggedName::Match::exact},
        {"ANN", LoggedName::Match::other_case},
        {"bob", LoggedName::Match::exact},  // the exact name wins over an earlier other case
        {"ZO\xc3\x8b", LoggedName::Match::other_case},
        {"Cy", LoggedName::Match::none},
        {"Ann ", LoggedName::Match::none},
    };
    for (const Case& c : cases) {
        const LoggedName logged = files.find_logged_name(QString::fromUtf8(c.typed));
        EXPECT_EQ(logged.match, c.match) << c.typed;
        EXPECT_TRUE(logged.read.ok) << c.typed;
    }
}

}  // namespace
