// The word bank reader: records, fields, the six screen variants, the word
// forms, and what it does with damaged records and a missing file.
#include "support/fakes.h"
#include "support/qt_printing.h"
#include "core/game/level_rules.h"
#include "core/words/word_bank.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// One record as lines; the reader joins nothing itself, so tests state every line.
QByteArray record(const QString& word_line, const QString& letter = QStringLiteral("B"),
                  const QStringList& definition = {QStringLiteral("a first line$")})
{
    QStringList lines{word_line,
                      QStringLiteral("Abate most nearly means:|"),
                      QStringLiteral("A) one"),
                      QStringLiteral("B) two"),
                      QStringLiteral("C) three"),
                      QStringLiteral("D) four"),
                      QStringLiteral("E) five|")};
    lines << letter + QStringLiteral(" --> ") + definition.value(0);
    lines << definition.mid(1);
    // Every line, the last included, ends in CRLF, and the reader is given Latin-1 bytes.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Each word line carries its number, so a test can tell from entry(k) which record landed in slot
// k. Every record answers B and has the one-line definition "a first line$".
QByteArray numbered_records(int count)
{
    QByteArray bytes;
    for (int k = 1; k <= count; ++k)
        bytes += record(QStringLiteral("word%1 (n.)").arg(k));
    return bytes;
}

// This variant keeps every field, and the two-space argument goes between definition lines.
const WordBankVariant everything = WordBankVariant::everything(QStringLiteral("  "));

TEST(WordBankReader, CutsEveryFieldOfARecord)
{
    // Answer C and a two-line definition check both the letter-to-index mapping and the joining of
    // lines.
    const WordBank bank = read_word_bank_bytes(
        record(QStringLiteral("abate (v.)"), QStringLiteral("C"),
               {QStringLiteral("Lessen. \"The storm abated.\""), QStringLiteral(" Synonyms: let up.$")}),
        everything);
    ASSERT_EQ(bank.record_count, 1);
    EXPECT_TRUE(bank.problems.empty());
    const WordEntry& entry = bank.entry(1);
    EXPECT_EQ(entry.word_line, QStringLiteral("abate (v.)"));
    // The trailing '|' of the prompt line is gone.
    EXPECT_EQ(entry.prompt, QStringLiteral("Abate most nearly means:"));
    // Choices are indexed 1 to 5 by letter, with the "A) " head and the final '|' removed.
    EXPECT_EQ(entry.choices[1], QStringLiteral("one"));
    EXPECT_EQ(entry.choices[4], QStringLiteral("four"));
    EXPECT_EQ(entry.choices[5], QStringLiteral("five"));
    EXPECT_EQ(entry.right_choice, 3);
    EXPECT_EQ(entry.right_meaning(), QStringLiteral("three"));
    // Three spaces appear here: the two-space separator plus the leading space of " Synonyms". The
    // closing '$' is dropped.
    EXPECT_EQ(entry.definition, QStringLiteral("Lessen. \"The storm abated.\"   Synonyms: let up."));
    // Slots past the last record read come back empty, as do slot 0 and slot 845, one past the 844
    // the bank holds.
    EXPECT_TRUE(bank.entry(2).empty());
    EXPECT_TRUE(bank.entry(0).empty());
    EXPECT_TRUE(bank.entry(845).empty());
}

TEST(WordBankReader, EachScreenKeepsItsOwnForm)
{
    // A lowercase answer letter and two spaces before "(v.)" make the level forms differ in their
    // word line and right choice.
    const QByteArray bytes = record(QStringLiteral("Abate  (v.)"), QStringLiteral("b"),
                                    {QStringLiteral("Abate the noise"), QStringLiteral("line 9"),
                                     QStringLiteral("line 10$")});
    struct Case {
        int level;
        QString word_line;
        QString definition;
        bool has_prompt;
        bool has_choices;
    };
    const Case cases[] = {
        {0, QStringLiteral("Abate  (v.)"), QStringLiteral("Abate the noise  line 9  line 10"), false, false},
        {1, QStringLiteral("Abate  (v.)"), QStringLiteral("Abate the noise  line 9  line 10"), true, true},
        {2, QStringLiteral("abate"), QStringLiteral("_____ the noise"), false, false},
        {3, QStringLiteral("Abate  (v.)"), QStringLiteral("Abate the noiseline 9line 10"), false, false},
        {4, QStringLiteral("Abate "), QString(), false, true},
        {5, QStringLiteral("abate"), QStringLiteral("_____ the noise"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const WordEntry entry = read_word_bank_bytes(bytes, levels::rules(c.level).word_bank).entry(1);
        EXPECT_EQ(entry.word_line, c.word_line);
        EXPECT_EQ(entry.definition, c.definition);
        EXPECT_EQ(!entry.prompt.isEmpty(), c.has_prompt);
        // The letter "b" becomes 2 only where the variant keeps choices; elsewhere right_choice
        // stays 0 and the choice text stays empty.
        EXPECT_EQ(entry.right_choice, c.has_choices ? 2 : 0);
        EXPECT_EQ(entry.choices[2], c.has_choices ? QStringLiteral("two") : QString());
    }
}

TEST(WordBankReader, LineEightAsLastLineKeepsItsMarkOnlyInTheBlankedForm)
{
    const QByteArray bytes = record(QStringLiteral("abate (v.)"), QStringLiteral("A"),
                                    {QStringLiteral("It abated.$")});
    EXPECT_EQ(read_word_bank_bytes(bytes, levels::rules(1).word_bank).entry(1).definition,
              QStringLiteral("It abated."));
    EXPECT_EQ(read_word_bank_bytes(bytes, levels::rules(2).word_bank).entry(1).definition,
              QStringLiteral("It _____d.$"));
}

TEST(WordBankReader, AnswerLetterIgnoresCase)
{
    // Each pair is a letter and the choice index it must give, so upper and lower case must map
    // alike.
    const std::pair<const char*, int> cases[] = {{"a", 1}, {"A", 1}, {"c", 3}, {"C", 3}, {"e", 5}, {"E", 5}};
    for (const auto& [letter, right] : cases) {
        SCOPED_TRACE(letter);
        const WordBank bank =
            read_word_bank_bytes(record(QStringLiteral("w (n.)"), QString::fromLatin1(letter)), everything);
        EXPECT_EQ(bank.entry(1).right_choice, right);
    }
}

TEST(WordBankReader, EmptyLinesBelongToNoRecordButBlankLinesDo)
{
    // The leading empty lines and the empty line after the record are skipped, while "   " counts
    // as the prompt line.
    QByteArray bytes = "\r\n\r\nfirst (n.)\r\n\r\n   \r\n\r\nA) one\r\nB) two\r\nC) three\r\nD) four\r\n"
                       "E) five|\r\nA --> def$\r\n\r\n";
    bytes += record(QStringLiteral("second (n.)"));
    const WordBank bank = read_word_bank_bytes(bytes, everything);
    EXPECT_TRUE(bank.problems.empty());
    EXPECT_EQ(bank.record_count, 2);
    // Three spaces go in and two come out: the last character of the prompt line is cut whatever
    // it is.
    EXPECT_EQ(bank.entry(1).prompt, QStringLiteral("  "));
    EXPECT_EQ(bank.entry(1).choices[1], QStringLiteral("one"));
    EXPECT_EQ(bank.entry(2).word_line, QStringLiteral("second (n.)"));
}

TEST(WordBankReader, LoneCarriageReturnsAndLineFeedsEndLinesToo)
{
    QByteArray bytes = numbered_records(3);
    // All line ends become lone CR, then from the second record on they become lone LF. The first
    // record therefore ends its lines with CR and the others with LF.
    bytes.replace("\r\n", "\r");
    const qsizetype second = bytes.indexOf("word2");
    bytes.replace(second, bytes.size() - second, QByteArray(bytes.mid(second)).replace('\r', '\n'));
    const WordBank bank = read_word_bank_bytes(bytes, everything);
    EXPECT_EQ(bank.record_count, 3);
    EXPECT_EQ(bank.entry(3).word_line, QStringLiteral("word3 (n.)"));
    // The '$' is still stripped from a definition whose lines end in LF alone.
    EXPECT_EQ(bank.entry(2).definition, QStringLiteral("a first line"));
}

TEST(WordBankReader, ReadsAtMost844RecordsAndIgnoresTextAfterTheLast)
{
    // Trailing text too short to be a record is neither counted nor reported as a problem.
    const WordBank short_bank =
        read_word_bank_bytes(numbered_records(840) + "text after\r\nthe last record\r\n", everything);
    EXPECT_EQ(short_bank.record_count, 840);
    EXPECT_TRUE(short_bank.problems.empty());
    EXPECT_FALSE(short_bank.entry(840).empty());
    for (int k = 841; k <= 844; ++k)
        EXPECT_TRUE(short_bank.entry(k).empty()) << k;
    // A bank short of 844 records is not complete, and its report gives the count read against
    // 844.
    EXPECT_FALSE(short_bank.complete());
    EXPECT_TRUE(short_bank.report().contains(QStringLiteral("840 of its 844")));

    // Two records beyond 844 are dropped without a problem, so the bank is complete and its report
    // is empty.
    const WordBank long_bank = read_word_bank_bytes(numbered_records(846), everything);
    EXPECT_EQ(long_bank.record_count, 844);
    EXPECT_EQ(long_bank.entry(844).word_line, QStringLiteral("word844 (n.)"));
    EXPECT_TRUE(long_bank.complete());
    EXPECT_TRUE(long_bank.report().isEmpty());
}

// A damaged record is left empty and reported; the words after it keep their numbers.
TEST(WordBankReader, DamagedRecordIsSkippedAndReportedWithoutShiftingTheRest)
{
    // Builds a record of count lines in which only the last ends in '$'. The counts 7 and 51 lie
    // just outside the 8 to 50 lines that the reasons name.
    auto lines_of = [](int count) {
        QStringList lines;
        for (int i = 1; i < count; ++i)
            lines << QStringLiteral("line %1").arg(i);
        lines << QStringLiteral("last line$");
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    };
    // Splitting the record's CRLF text leaves an empty last element, so joining again restores the
    // closing CRLF after the one replaced line.
    auto with_line = [](int number, const QString& text) {
        QStringList lines = QString::fromLatin1(record(QStringLiteral("bad (n.)"))).split(QStringLiteral("\r\n"));
        lines[number - 1] = text;
        return lines.join(QStringLiteral("\r\n"));
    };
    struct Case {
        const char* name;
        QString damaged;
        QString reason;
    };
    const Case cases[] = {
        {"seven lines", lines_of(7), QStringLiteral("fewer than 8")},
        {"fifty-one lines", lines_of(51), QStringLiteral("more than 50")},
        {"short choice line", with_line(4, QStringLiteral("B)")), QStringLiteral("line 4 is too short")},
        {"short last choice", with_line(7, QStringLiteral("E) ")), QStringLiteral("line 7 is too short")},
        {"short line 8 as last", with_line(8, QStringLiteral("A --$")), QStringLiteral("line 8 is too short")},
        {"letter F", with_line(8, QStringLiteral("F --> def$")), QStringLiteral("not A to E")},
        {"digit for a letter", with_line(8, QStringLiteral("1 --> def$")), QStringLiteral("not A to E")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes =
            record(QStringLiteral("one (n.)")) + c.damaged.toLatin1() + record(QStringLiteral("three (n.)"));
        const WordBank bank = read_word_bank_bytes(bytes, everything);
        EXPECT_TRUE(bank.opened);
        // The damaged record still takes number 2, so the record after it keeps number 3.
        EXPECT_EQ(bank.record_count, 3);
        EXPECT_EQ(bank.entry(1).word_line, QStringLiteral("one (n.)"));
        EXPECT_TRUE(bank.entry(2).empty());
        EXPECT_EQ(bank.entry(3).word_line, QStringLiteral("three (n.)"));
        ASSERT_EQ(bank.problems.size(), 1u);
        EXPECT_EQ(bank.problems[0].word_number, 2);
        EXPECT_EQ(bank.problems[0].file_line, 9);
        EXPECT_TRUE(bank.problems[0].reason.contains(c.reason)) << bank.problems[0].reason.toStdString();
        EXPECT_TRUE(bank.report().contains(QStringLiteral("word 2 (from line 9)")));
        EXPECT_FALSE(bank.complete());
    }
}

TEST(WordBankReader, MissingFileIsReportedInPlainWords)
{
    // The test expects no bank file in this working folder, so opened stays false and nothing is
    // read.
    TestProgram t;
    const WordBank bank = read_word_bank(t.program.working_dir, levels::rules(1).word_bank);
    EXPECT_FALSE(bank.opened);
    EXPECT_EQ(bank.record_count, 0);
    EXPECT_TRUE(bank.entry(1).empty());
    EXPECT_TRUE(bank.report().contains(QStringLiteral("\"all_vocabulary_a.txt\" is missing")));
}

TEST(WordBankReader, ReadsTheFileFromTheWorkingFolder)
{
    TestProgram t;
    // The file is written under the name the reader looks for, in the same folder that is passed
    // to read_word_bank.
    QFile file(t.path(QString::fromLatin1(word_bank_file_name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(numbered_records(2));
    file.close();
    const WordBank bank = read_word_bank(t.program.working_dir, levels::rules(4).word_bank);
    EXPECT_TRUE(bank.opened);
    // Level 4 keeps the bare word, so "word2 (n.)" comes back as "word2", and right_meaning gives
    // the text of choice B.
    EXPECT_EQ(bank.entry(2).word_line, QStringLiteral("word2"));
    EXPECT_EQ(bank.entry(2).right_meaning(), QStringLiteral("two"));
}

TEST(WordForms, BareAndQuizWords)
{
    struct Case {
        QString line, bare, quiz;
    };
    // The bare word drops everything from the first " (" on, one space included, and a '(' at the
    // very start cuts nothing. The quiz word is then lowercased and loses up to two more trailing
    // spaces, so four spaces before "(v.)" leave one.
    const Case cases[] = {
        {QStringLiteral("abate (v.)"), QStringLiteral("abate"), QStringLiteral("abate")},
        {QStringLiteral("Abate  (v.)"), QStringLiteral("Abate "), QStringLiteral("abate")},
        {QStringLiteral("Abate   (v.)"), QStringLiteral("Abate  "), QStringLiteral("abate")},
        {QStringLiteral("Abate    (v.)"), QStringLiteral("Abate   "), QStringLiteral("abate ")},
        {QStringLiteral("no parenthesis"), QStringLiteral("no parenthesis"), QStringLiteral("no parenthesis")},
        {QStringLiteral("two (a) (b)"), QStringLiteral("two"), QStringLiteral("two")},
        {QStringLiteral("(v.) first"), QStringLiteral("(v.) first"), QStringLiteral("(v.) first")},
        {QStringLiteral(" (v.)"), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(bare_word(c.line), c.bare);
        EXPECT_EQ(quiz_word(c.line), c.quiz);
    }
}

TEST(WordForms, BlankOutWord)
{
    struct Case {
        QString text, word, blanked;
    };
    // Eleven copies of "ab " check the limit: only the first ten are blanked and the eleventh
    // stays.
    const QString eleven = QStringLiteral("ab ").repeated(11);
    // Matches ignore case, fall inside longer words such as "grate" and "abated", and always
    // become five underscores whatever the word's length. An empty word or no match leaves the
    // text unchanged.
    const Case cases[] = {
        {QStringLiteral("Abate the noise; it abated."), QStringLiteral("abate"),
         QStringLiteral("_____ the noise; it _____d.")},
        {QStringLiteral("A RATE, a rate, grate"), QStringLiteral("rate"), QStringLiteral("A _____, a _____, g_____")},
        {eleven, QStringLiteral("ab"), QStringLiteral("_____ ").repeated(10) + QStringLiteral("ab ")},
        {QStringLiteral("nothing here"), QStringLiteral("word"), QStringLiteral("nothing here")},
        {QStringLiteral("an empty word changes nothing"), QString(), QStringLiteral("an empty word changes nothing")},
        {QStringLiteral("Mixed Case stays Mixed"), QStringLiteral("case"), QStringLiteral("Mixed _____ stays Mixed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(blank_out_word(c.text, c.word), c.blanked);
    }
}

} // namespace
