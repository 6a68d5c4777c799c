// The shipped word bank data/all_vocabulary_a.txt: it must follow every rule
// the screens rely on, and tools/make_word_bank.py must write it byte for byte.
#include "support/english_lexicon.h"
#include "support/qt_printing.h"
#include "support/word_roots.h"
#include "core/words/word_bank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

namespace {

const QString source_root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));
const QString shipped_bank = QDir(source_root).filePath(QStringLiteral("data/all_vocabulary_a.txt"));
const QString wordnet_folder = QStringLiteral("/usr/share/wordnet");
const QString american_word_list = QStringLiteral("/usr/share/dict/american-english");
const QString british_word_list = QStringLiteral("/usr/share/dict/british-english");
const char* const lexicon_missing = "WordNet (Debian package wordnet-base, in /usr/share/wordnet) or the word lists of "
                                    "wamerican and wbritish (in /usr/share/dict) are missing: run tools/install-deps.sh test";

const WordNet& word_net()
{
    static const WordNet wordnet(wordnet_folder);
    return wordnet;
}

const SpellingLists& spelling_lists()
{
    static const SpellingLists lists(american_word_list, british_word_list);
    return lists;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One run of tools/make_word_bank.py for the whole suite: the file it writes,
// and its review, which names the WordNet sense it teaches for each word.
struct GeneratorRun {
    std::string failure;  // why it did not run to its end; empty when it did
    QByteArray output;
    QByteArray review;
};

const GeneratorRun& generator_run()
{
    static const GeneratorRun run = [] {
        GeneratorRun result;
        if (!QFileInfo::exists(QDir(wordnet_folder).filePath(QStringLiteral("index.noun")))) {
            result.failure = "WordNet is not installed in " + wordnet_folder.toStdString() +
                             "; install the Debian package wordnet-base (tools/install-deps.sh test)";
            return result;
        }
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("all_vocabulary_a.txt"));
        QProcess generator;
        generator.start(QStringLiteral("python3"),
                        {QDir(source_root).filePath(QStringLiteral("tools/make_word_bank.py")), QStringLiteral("--wordnet"),
                         wordnet_folder, QStringLiteral("--output"), output, QStringLiteral("--review")});
        if (!generator.waitForStarted()) {
            result.failure = "python3 is not available; install it (tools/install-deps.sh test)";
            return result;
        }
        if (!generator.waitForFinished(120000)) {
            generator.kill();
            generator.waitForFinished();
            result.failure = "tools/make_word_bank.py did not finish within two minutes";
            return result;
        }
        if (generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0) {
            result.failure = "tools/make_word_bank.py failed: " + generator.readAllStandardError().toStdString();
            return result;
        }
        result.output = read_all(output);
        result.review = generator.readAllStandardOutput();
        return result;
    }();
    return run;
}

// The WordNet sense that the bank teaches for a word, as the generator's review names it.
struct TaughtSense {
    QString word;
    QString part;  // "n", "v" or "adj"
    int number = 0;
};

// The review's lines read "abate (v) [2/2] lessen in force or amount || ...".
std::map<QString, TaughtSense> taught_senses(const QByteArray& review)
{
    static const QRegularExpression line(QStringLiteral("^([a-z]+) \\((n|v|adj)\\) \\[(\\d+)/\\d+\\] "));
    std::map<QString, TaughtSense> senses;
    for (const QByteArray& text : review.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
        if (match.hasMatch())
            senses[match.captured(1)] = {match.captured(1), match.captured(2), match.captured(3).toInt()};
    }
    return senses;
}

// Whether a bank word taught in sense `taught` may stand as a synonym of a word
// taught in sense `own`: the two are one sense of one part of speech, or senses
// WordNet joins closely.
bool synonym_holds(const TaughtSense& own, const TaughtSense& taught)
{
    const qint64 a = word_net().sense(own.part, own.word, own.number);
    const qint64 b = word_net().sense(taught.part, taught.word, taught.number);
    return own.part == taught.part && a >= 0 && b >= 0 && word_net().senses_are_close(own.part, a, b);
}

// Where `word` occurs in `text`, ignoring case: whether it does, and whether
// every occurrence begins a word (so that blanking it leaves no stray letters before).
std::pair<bool, bool> occurrences(const QString& text, const QString& word)
{
    const QString lower = text.toLower();
    bool found = false;
    bool at_starts = true;
    for (qsizetype at = lower.indexOf(word); at >= 0; at = lower.indexOf(word, at + 1)) {
        found = true;
        if (at > 0 && lower.at(at - 1).isLetter())
            at_starts = false;
    }
    return {found, at_starts};
}

// The word and, where it begins with a negative prefix, the word without it
// when at least `least_left` letters are left ("perturbable" of imperturbable).
QStringList word_and_stems(const QString& word, int least_left)
{
    QStringList stems{word};
    for (const char* prefix : {"un", "in", "im", "il", "ir", "dis", "non"}) {
        const QString p = QString::fromLatin1(prefix);
        if (word.startsWith(p) && word.size() - p.size() >= least_left)
            stems << word.mid(p.size());
    }
    return stems;
}

// Whether `text` shows a stem of `word` that blanking leaves behind: a word of
// the text that begins with the same five letters as the quiz word, or as the
// quiz word without a negative prefix ("perturbed" in a line on imperturbable).
bool shows_stem(const QString& text, const QString& word)
{
    const QStringList stems = word_and_stems(word, 6);
    static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
    for (auto it = words.globalMatch(text); it.hasNext();) {
        const QString seen = it.next().captured().toLower();
        for (const QString& stem : stems)
            if (stem.size() >= 6 && seen.left(5) == stem.left(5))
                return true;
    }
    return false;
}

// Short words that begin many others and stand in every gloss ("with" is no form of wither).
const QSet<QString> function_words{
    QStringLiteral("with"), QStringLiteral("that"),  QStringLiteral("this"),  QStringLiteral("what"),
    QStringLiteral("from"), QStringLiteral("there"), QStringLiteral("their"), QStringLiteral("they"),
    QStringLiteral("them"), QStringLiteral("then"),  QStringLiteral("than"),  QStringLiteral("these"),
    QStringLiteral("those"), QStringLiteral("which"), QStringLiteral("while"), QStringLiteral("where"),
    QStringLiteral("when"), QStringLiteral("were"),  QStringLiteral("will"),  QStringLiteral("would"),
    QStringLiteral("have"), QStringLiteral("into"),  QStringLiteral("about"), QStringLiteral("over"),
    QStringLiteral("under"), QStringLiteral("some"),
};

// How the word `seen` of a text shows `word` in another form, said for an
// editor; empty when it does not. A form is the word with an ending, an
// inflection of it, a form WordNet derives from it or it from, or a short
// stem: the word's first four letters or more with at most two letters after
// them, which WordNet uses to explain the word ("error" for erroneous, "whim"
// for whimsical, "party" for partisan). Words that merely share letters are
// not forms: "call" is no part of what callous means, nor "father" of fathom.
QString form_shown(const QString& seen, const QString& word)
{
    if (function_words.contains(seen))
        return {};
    if (word.size() >= 4 && seen.startsWith(word))
        return QStringLiteral("it begins with \"%1\"").arg(word);
    const WordNet& wordnet = word_net();
    const QSet<QString> bases = wordnet.base_forms(seen);
    if (bases.contains(word))
        return QStringLiteral("it is a form of \"%1\"").arg(word);
    for (const QString& base : bases)
        if (common_start(base, word) >= 3 && wordnet.derived_from_one_another(base, word))
            return QStringLiteral("WordNet derives \"%1\" and \"%2\" from one another").arg(base, word);
    const QSet<QString> explaining = wordnet.explaining_words(word);
    const auto explains = [&](const QString& base) {
        if (explaining.contains(base))
            return true;
        const QSet<QString> derived = wordnet.derived_forms(base);
        return std::any_of(derived.begin(), derived.end(), [&](const QString& d) {
            return explaining.contains(d) && !function_words.contains(d);
        });
    };
    for (const QString& stem : word_and_stems(word, 4))
        for (const QString& base : bases) {
            const int shared = common_start(base, stem);
            if (shared >= 4 && base.size() <= shared + 2 && explains(base))
                return QStringLiteral("\"%1\" begins like \"%2\", and WordNet explains \"%2\" with it")
                    .arg(base, word);
        }
    return {};
}

// The synonyms of a record's " Synonyms: " lines.
QStringList synonyms_of(const WordEntry& entry)
{
    const QString lead = QStringLiteral(" Synonyms: ");
    QStringList synonyms;
    for (const QString& line : entry.definition.split(QLatin1Char('\n'))) {
        if (!line.startsWith(lead))
            continue;
        QString list = line.mid(lead.size());
        list.chop(1);  // the final "."
        synonyms << list.split(QStringLiteral(", "));
    }
    return synonyms;
}

// The words a screen puts beside word w: its Level Two choices (the next four
// entries), the entries whose choices it is, and its block of ten (a Level Four
// or Level Five round).
bool within_reach(int w, int other)
{
    return other != w && (std::abs(other - w) <= 4 || (other - 1) / 10 == (w - 1) / 10);
}

// Line 8 split into the definition and its example sentence in quotes.
std::pair<QString, QString> definition_and_example(const WordEntry& entry)
{
    const QString first_line = entry.definition.section(QLatin1Char('\n'), 0, 0);
    const qsizetype quote = first_line.indexOf(QLatin1Char('"'));
    return {first_line.left(quote).trimmed().toLower(), first_line.mid(quote).toLower()};
}

// A word of our reviewed choices (tools/word_bank_choices.txt), in its source order.
struct SourceWord {
    QString word;
    QStringList groups;  // near-synonym tags
};

std::vector<SourceWord> source_words()
{
    std::vector<SourceWord> words;
    const QString choices = QDir(source_root).filePath(QStringLiteral("tools/word_bank_choices.txt"));
    const QString text = QString::fromLatin1(read_all(choices));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        words.push_back({fields.value(0).trimmed(), fields.value(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return words;
}

// Runs tools/word_bank_order.py with `arguments`, feeding it `input`; its
// standard output, or the reason it failed in `failure`.
QString run_order_tool(const QStringList& arguments, const QByteArray& input, std::string& failure)
{
    QProcess tool;
    tool.start(QStringLiteral("python3"),
               QStringList{QDir(source_root).filePath(QStringLiteral("tools/word_bank_order.py")),
                           QStringLiteral("--wordnet"), wordnet_folder, QStringLiteral("--word-list"),
                           american_word_list} + arguments);
    if (!tool.waitForStarted()) {
        failure = "python3 is not available; install it (tools/install-deps.sh test)";
        return {};
    }
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
        failure = "tools/word_bank_order.py failed: " + tool.readAllStandardError().toStdString();
    return QString::fromLatin1(tool.readAllStandardOutput());
}

class ShippedWordBank : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bytes = new QByteArray(read_all(shipped_bank));
        bank = new WordBank(read_word_bank_bytes(*bytes, WordBankVariant::everything(QStringLiteral("\n"))));
    }
    static void TearDownTestSuite()
    {
        delete bank;
        delete bytes;
    }
    // "word 307 erroneous": how a failure names a record for the editor.
    static std::string record(int w)
    {
        return "word " + std::to_string(w) + " " + quiz_word(bank->entry(w).word_line).toStdString();
    }
    // Levels Two and Five show the blanked first definition line, Levels One
    // and Four the right meaning: `shown` tells how a word of either shows the
    // quiz word ("it is a form of ...") and is empty when it does not.
    static void expect_nothing_beside_the_blank_shows_the_word(
        const std::function<QString(const QString& seen, const QString& word)>& shown)
    {
        const WordBank blanked = read_word_bank_bytes(*bytes, WordBankVariant::definition_first());
        for (int w = 1; w <= WordBank::taught_words; ++w) {
            const QString word = quiz_word(bank->entry(w).word_line);
            const std::pair<const char*, QString> texts[] = {{"blanked line", blanked.entry(w).definition},
                                                             {"meaning", bank->entry(w).right_meaning()}};
            for (const auto& [where, text] : texts)
                for (const QString& seen : words_of(text)) {
                    const QString how = shown(seen, word);
                    EXPECT_TRUE(how.isEmpty()) << record(w) << ": its " << where << " shows \"" << seen.toStdString()
                                               << "\" (" << how.toStdString() << "): " << text.toStdString();
                }
        }
    }
    static QByteArray* bytes;
    static WordBank* bank;
};
QByteArray* ShippedWordBank::bytes = nullptr;
WordBank* ShippedWordBank::bank = nullptr;

TEST_F(ShippedWordBank, IsPrintableAsciiWithCrLfLineEnds)
{
    ASSERT_FALSE(bytes->isEmpty()) << "cannot read " << shipped_bank.toStdString();
    for (qsizetype i = 0; i < bytes->size(); ++i) {
        const char c = bytes->at(i);
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes->size() && bytes->at(i + 1) == '\n') << "lone CR at byte " << i;
            ++i;
            continue;
        }
        ASSERT_TRUE(c >= 32 && c < 127) << "byte " << int(c) << " at " << i;
    }
    EXPECT_TRUE(bytes->endsWith("$\r\n"));
    EXPECT_FALSE(bytes->contains("\r\n\r\n"));
    EXPECT_FALSE(bytes->contains(" \r\n"));  // editors strip trailing blanks
}

TEST_F(ShippedWordBank, Holds844WellFormedRecords)
{
    EXPECT_TRUE(bank->complete()) << bank->report().toStdString();
    EXPECT_EQ(bank->record_count, WordBank::max_bank_records);
}

TEST_F(ShippedWordBank, WordsAreDistinctAndTheExtraEntriesCloseTheBank)
{
    const QRegularExpression word_line(QStringLiteral("^[a-z]+ \\((n|v|adj)\\.\\)$"));
    std::set<QString> words;
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const WordEntry& entry = bank->entry(w);
        ASSERT_TRUE(word_line.match(entry.word_line).hasMatch()) << w << ": " << entry.word_line.toStdString();
        const QString word = bare_word(entry.word_line);
        EXPECT_TRUE(words.insert(word).second) << record(w) << " stands twice";
        QString prompt = word;
        prompt[0] = prompt[0].toUpper();
        EXPECT_EQ(entry.prompt, prompt + QStringLiteral(" most nearly means:")) << w;
    }
    // The last four words of our choices only serve as Level Two choices of words 837 to 840.
    const std::vector<SourceWord> source = source_words();
    ASSERT_EQ(source.size(), size_t(WordBank::max_bank_records));
    for (int w = WordBank::taught_words + 1; w <= WordBank::max_bank_records; ++w) {
        const QString word = quiz_word(bank->entry(w).word_line);
        EXPECT_TRUE(std::any_of(source.end() - 4, source.end(), [&](const SourceWord& s) { return s.word == word; }))
            << record(w) << " is not one of the four extra entries";
    }
}

// Level Two offers the asked word and the next four entries. Whatever a
// student can see of the five words without knowing them (which comes first
// in alphabetical order, which is shortest or longest) must tell him no more
// than chance does.
TEST_F(ShippedWordBank, LevelTwoAnswersTakeEveryAlphabeticalRankAlike)
{
    std::array<int, 5> ranks{};
    for (int w = 1; w <= WordBank::taught_words; ++w) {
        const QString asked = quiz_word(bank->entry(w).word_line);
        int rank = 0;
        for (int c = w + 1; c <= w + 4; ++c)
            rank += quiz_word(bank->entry(c).word_line) < asked;
        ++ranks[size_t(rank)];
    }
    for (size_t rank = 0; rank < ranks.size(); ++rank) {
        // Between 12 % and 28 % of the questions each.
        EXPECT_GE(ranks[rank] * 100, WordBank::taught_words * 12) << "rank " << rank + 1 << ": " << ranks[rank];
        EXPECT_LE(ranks[rank] * 100, WordBank::taught_words * 28) << "rank " << rank + 1 << ": " << ranks[rank];
    }
}

TEST_F(ShippedWordBank, NeitherTheShortestNorTheLongestChoiceGivesTheAnswerAway)
{
    int shortest = 0;
    int longest = 0;
    for (int w = 1; w <= WordBank::taught_words; ++w) {
        const qsizetype asked = quiz_word(bank->entry(w).word_line).size();
        bool none_shorter = true;
        bool none_longer = true;
        for (int c = w + 1; c <= w + 4; ++c) {
            const qsizetype choice = quiz_word(bank->entry(c).word_line).size();
            none_shorter = none_shorter && choice >= asked;  // a tie counts against us
            none_longer = none_longer && choice <= asked;
        }
        shortest += none_shorter;
        longest += none_longer;
    }
    // At most 28 % of the questions each.
    EXPECT_LE(shortest * 100, WordBank::taught_words * 28) << shortest;
    EXPECT_LE(longest * 100, WordBank::taught_words * 28) << longest;
}

// No list, no Level Two window and no pair of neighbours runs in
// alphabetical order: once it did, the answer always led its five choices.
TEST_F(ShippedWordBank, NoWordListIsAnAlphabeticalRun)
{
    std::vector<QString> words(1);  // words[w] for w = 1..844
    for (int w = 1; w <= WordBank::max_bank_records; ++w)
        words.push_back(quiz_word(bank->entry(w).word_line));
    std::vector<QString> alphabetical(words.begin() + 1, words.end());
    std::sort(alphabetical.begin(), alphabetical.end());
    const auto place = [&](int w) {
        return std::lower_bound(alphabetical.begin(), alphabetical.end(), words[size_t(w)]) - alphabetical.begin();
    };
    for (int list = 1; list <= WordBank::taught_words / 20; ++list)
        EXPECT_FALSE(std::is_sorted(words.begin() + 20 * list - 19, words.begin() + 20 * list + 1))
            << "word list " << list;
    for (int w = 1; w + 4 <= WordBank::max_bank_records; ++w)
        EXPECT_FALSE(std::is_sorted(words.begin() + w, words.begin() + w + 5))
            << "words " << w << " to " << w + 4 << " stand in alphabetical order";
    for (int w = 1; w <= WordBank::taught_words; ++w)
        EXPECT_NE(std::abs(place(w) - place(w + 1)), 1) << record(w) << " and " << record(w + 1)
                                                          << " are neighbours in alphabetical order";
}

// Item writers keep every choice grammatically consistent with the stem: a
// question that grammar alone decides (only the answer is of the blank's
// part of speech, agrees with "a" or "an", or makes a word with the letters
// after the blank) is answered without knowing any word. One in twenty at most.
TEST_F(ShippedWordBank, GrammarAloneDecidesAtMostOneQuestionInTwenty)
{
    std::string failure;
    const QString decided =
        run_order_tool({QStringLiteral("grammar-only"), QStringLiteral("--bank"), shipped_bank}, {}, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    const QStringList questions = decided.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_FALSE(decided.contains(QStringLiteral("does not fit"))) << decided.toStdString();
    EXPECT_LE(questions.size(), WordBank::taught_words / 20) << decided.toStdString();
}

// Near-synonyms (words sharing a group tag) would both fill a blank, or both
// fit a meaning on the board: they never share a Level Two window or a block
// of ten (a Level Four board, a Level Five round).
TEST_F(ShippedWordBank, NearSynonymsNeverStandOnOneScreen)
{
    std::map<QString, QStringList> groups;
    for (const SourceWord& source : source_words())
        groups[source.word] = source.groups;
    for (int w = 1; w <= WordBank::max_bank_records; ++w)
        for (int other = w + 1; other <= WordBank::max_bank_records; ++other) {
            if (!within_reach(w, other))
                continue;
            for (const QString& tag : groups[quiz_word(bank->entry(w).word_line)])
                EXPECT_FALSE(groups[quiz_word(bank->entry(other).word_line)].contains(tag))
                    << record(w) << " and " << record(other) << " share the group " << tag.toStdString();
        }
}

TEST_F(ShippedWordBank, PromptsAndLastChoicesEndInAMarkThatIsNotABlank)
{
    const QList<QByteArray> lines = bytes->split('\n');
    for (qsizetype i = 0; i + 7 < lines.size(); ++i) {
        if (!lines[i].endsWith(".)\r"))
            continue;
        ASSERT_FALSE(lines[i + 1].endsWith(" \r")) << lines[i + 1].toStdString();
        ASSERT_FALSE(lines[i + 6].endsWith(" \r")) << lines[i + 6].toStdString();
    }
}

TEST_F(ShippedWordBank, ChoicesAreShortPlainlyWrongMeaningsOfTheSamePartOfSpeech)
{
    std::map<QString, QString> part_of_meaning;  // right meaning -> part of speech
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const WordEntry& entry = bank->entry(w);
        const QString part = entry.word_line.section(QLatin1Char('('), 1);
        const bool unique = part_of_meaning.emplace(entry.right_meaning(), part).second;
        EXPECT_TRUE(unique) << "meaning shared: " << entry.right_meaning().toStdString();
        EXPECT_LE(entry.right_meaning().size(), 40) << entry.right_meaning().toStdString();
    }
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const WordEntry& entry = bank->entry(w);
        const QString word = quiz_word(entry.word_line);
        const QString part = entry.word_line.section(QLatin1Char('('), 1);
        std::set<QString> choices;
        for (int c = 1; c <= 5; ++c) {
            const QString& choice = entry.choices[static_cast<size_t>(c)];
            choices.insert(choice);
            EXPECT_FALSE(occurrences(choice, word).first) << word.toStdString() << ": " << choice.toStdString();
            const auto meaning = part_of_meaning.find(choice);
            ASSERT_NE(meaning, part_of_meaning.end()) << "not a bank meaning: " << choice.toStdString();
            EXPECT_EQ(meaning->second, part) << word.toStdString() << ": " << choice.toStdString();
        }
        EXPECT_EQ(choices.size(), 5u) << word.toStdString();
    }
}

TEST_F(ShippedWordBank, RightLettersAreSpreadEvenly)
{
    std::map<int, int> overall;
    for (int list = 0; list * 20 < WordBank::max_bank_records; ++list) {
        std::map<int, int> in_list;
        for (int w = 20 * list + 1; w <= std::min(20 * list + 20, WordBank::max_bank_records); ++w) {
            ++overall[bank->entry(w).right_choice];
            ++in_list[bank->entry(w).right_choice];
        }
        // Uneven within a list, so that counting the letters of a list never
        // tells its last answer, yet never leaning hard on one letter.
        const bool even = in_list.size() == 5u && std::all_of(in_list.begin(), in_list.end(),
                                                              [](const auto& c) { return c.second == 4; });
        EXPECT_FALSE(even) << "word list " << list + 1 << " has exactly four of each letter";
        for (const auto& [choice, count] : in_list)
            EXPECT_LE(count, 7) << "word list " << list + 1 << ", choice " << choice;
    }
    ASSERT_EQ(overall.size(), 5u);
    for (const auto& [choice, count] : overall) {
        EXPECT_GE(count, WordBank::max_bank_records / 5) << choice;
        EXPECT_LE(count, WordBank::max_bank_records / 5 + 1) << choice;
    }
}

// Levels Two and Five blank the word out of the first definition line and ask for it.
TEST_F(ShippedWordBank, FirstDefinitionLineHoldsTheWordToBlankOut)
{
    const WordBank blanked = read_word_bank_bytes(*bytes, WordBankVariant::definition_first());
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const QString word = quiz_word(bank->entry(w).word_line);
        const QString first_line = bank->entry(w).definition.section(QLatin1Char('\n'), 0, 0);
        const auto [found, at_starts] = occurrences(first_line, word);
        EXPECT_TRUE(found) << word.toStdString() << ": " << first_line.toStdString();
        // The definition is followed by an example sentence, in quotes, that uses the word.
        EXPECT_TRUE(occurrences(first_line.section(QLatin1Char('"'), 1), word).first)
            << word.toStdString() << ": " << first_line.toStdString();
        EXPECT_TRUE(at_starts) << word.toStdString() << ": " << first_line.toStdString();
        EXPECT_TRUE(blanked.entry(w).definition.contains(QStringLiteral("_____"))) << word.toStdString();
        EXPECT_FALSE(occurrences(blanked.entry(w).definition, word).first) << word.toStdString();
    }
}

// Each word teaches its own sense with its own sentence: no definition or
// example is shared, so a student can always tell two words apart.
TEST_F(ShippedWordBank, NoTwoWordsShareADefinitionOrAnExample)
{
    std::map<QString, QString> definitions;
    std::map<QString, QString> examples;
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const QString word = quiz_word(bank->entry(w).word_line);
        const auto [definition, example] = definition_and_example(bank->entry(w));
        const auto d = definitions.emplace(definition, word);
        EXPECT_TRUE(d.second) << word.toStdString() << " and " << d.first->second.toStdString()
                              << " share: " << definition.toStdString();
        const auto e = examples.emplace(example, word);
        EXPECT_TRUE(e.second) << word.toStdString() << " and " << e.first->second.toStdString()
                              << " share: " << example.toStdString();
    }
}

// Levels Two and Five blank the word out; what is left must not show it in
// another form ("comply" beside a blank for compliant), and neither may the
// right meaning on Levels One and Four.
TEST_F(ShippedWordBank, NothingButTheBlankShowsTheWord)
{
    const WordBank blanked = read_word_bank_bytes(*bytes, WordBankVariant::definition_first());
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const QString word = quiz_word(bank->entry(w).word_line);
        EXPECT_FALSE(shows_stem(blanked.entry(w).definition, word))
            << word.toStdString() << ": " << blanked.entry(w).definition.toStdString();
        EXPECT_FALSE(shows_stem(bank->entry(w).right_meaning(), word))
            << word.toStdString() << ": " << bank->entry(w).right_meaning().toStdString();
    }
}

// A synonym that names a word standing beside it on a screen would say that
// both fit the same blank.
TEST_F(ShippedWordBank, SynonymsNameNoWordOfTheSameScreen)
{
    std::map<QString, int> number_of;
    for (int w = 1; w <= WordBank::max_bank_records; ++w)
        number_of[quiz_word(bank->entry(w).word_line)] = w;
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const QString word = quiz_word(bank->entry(w).word_line);
        for (const QString& synonym : synonyms_of(bank->entry(w))) {
            const auto other = number_of.find(synonym.toLower());
            if (other != number_of.end()) {
                EXPECT_FALSE(within_reach(w, other->second)) << word.toStdString() << ": " << synonym.toStdString();
            }
        }
    }
}

// A student reads each definition as it stands: it opens with the definition
// itself (no usage note such as "(of persons)") and quotes no sentence cut short.
TEST_F(ShippedWordBank, DefinitionsReadAsWholeSentences)
{
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const WordEntry& entry = bank->entry(w);
        ASSERT_FALSE(entry.definition.isEmpty()) << w;
        EXPECT_TRUE(entry.definition.at(0).isUpper()) << entry.definition.toStdString();
        EXPECT_FALSE(entry.definition.contains(QStringLiteral("..."))) << entry.definition.toStdString();
        EXPECT_FALSE(entry.definition.contains(QStringLiteral(" :"))) << entry.definition.toStdString();
    }
}

// A short stem gives the word away as surely as the word itself: a student
// who sees "error" beside the blank picks erroneous without knowing it.
TEST_F(ShippedWordBank, NoShortFormOfTheWordIsLeftBesideTheBlank)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    expect_nothing_beside_the_blank_shows_the_word(form_shown);
}

// A root gives the word away as well: "functioning" in the meaning of
// defunct, "confidence" beside the blank of diffident. Neither the right
// meaning of Levels One and Four nor the blanked line of Levels Two and Five
// may hold a root of the word, however short.
TEST_F(ShippedWordBank, NoRootOfTheWordIsLeftBesideTheBlank)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    const WordRoots roots(word_net());
    expect_nothing_beside_the_blank_shows_the_word([&](const QString& seen, const QString& word) {
        const QString root = roots.root_shown(seen, word);
        return root.isEmpty() ? root : QStringLiteral("it holds \"%1\", a root of \"%2\"").arg(root, word);
    });
}

// A Level Four round puts the ten words of a block beside their ten meanings:
// a meaning that uses another word of the round points at that word, not its own.
TEST_F(ShippedWordBank, NoLevelFourMeaningUsesAnotherWordOfItsRound)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    for (int w = 1; w <= WordBank::taught_words; ++w) {
        const QString meaning = bank->entry(w).right_meaning();
        const int first = (w - 1) / 10 * 10 + 1;
        for (int other = first; other < first + 10; ++other) {
            if (other == w)
                continue;
            for (const QString& seen : words_of(meaning)) {
                const QString how = form_shown(seen, quiz_word(bank->entry(other).word_line));
                EXPECT_TRUE(how.isEmpty()) << record(w) << ": its meaning \"" << meaning.toStdString() << "\" uses \""
                                           << seen.toStdString() << "\", " << record(other) << " of the same round ("
                                           << how.toStdString() << ")";
            }
        }
    }
}

// A synonym that only spells the word, or another synonym, another way
// teaches nothing and reads as a misprint.
TEST_F(ShippedWordBank, SynonymsHoldNoSecondSpelling)
{
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const QStringList names = QStringList{quiz_word(bank->entry(w).word_line)} + synonyms_of(bank->entry(w));
        for (qsizetype a = 0; a < names.size(); ++a)
            for (qsizetype b = a + 1; b < names.size(); ++b)
                EXPECT_FALSE(spelled_alike(names[a], names[b]))
                    << record(w) << ": synonym \"" << names[b].toStdString() << "\" is a second spelling of \""
                    << names[a].toStdString() << "\"";
    }
}

// Level Three and Study Words show the synonyms beside the word. One that is
// itself a bank word tells the student that word's meaning: it must hold in
// the sense the bank teaches for it ("virulent", taught of a disease, is no
// synonym for a harsh tone).
TEST_F(ShippedWordBank, SynonymsThatAreBankWordsHoldInTheSenseTaught)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    const GeneratorRun& run = generator_run();
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    const std::map<QString, TaughtSense> taught = taught_senses(run.review);
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const auto own = taught.find(quiz_word(bank->entry(w).word_line));
        ASSERT_NE(own, taught.end()) << record(w) << ": the generator's review names no sense for it";
        for (const QString& synonym : synonyms_of(bank->entry(w))) {
            const auto other = taught.find(synonym.toLower());
            if (other != taught.end()) {
                EXPECT_TRUE(synonym_holds(own->second, other->second))
                    << record(w) << ": synonym \"" << synonym.toStdString() << "\" is a bank word taught as "
                    << other->second.part.toStdString() << " sense " << other->second.number << ", not in this sense";
            }
        }
    }
}

// The bank is written in American English, like the tests it prepares for.
TEST_F(ShippedWordBank, SpellingIsAmericanThroughout)
{
    ASSERT_TRUE(spelling_lists().loaded()) << lexicon_missing;
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const WordEntry& entry = bank->entry(w);
        QStringList texts{entry.word_line, entry.prompt, entry.definition};
        for (int c = 1; c <= 5; ++c)
            texts << entry.choices[static_cast<size_t>(c)];
        for (const QString& seen : words_of(texts.join(QLatin1Char('\n')))) {
            const QString american = spelling_lists().american_form_of(seen);
            EXPECT_TRUE(american.isEmpty()) << record(w) << ": British spelling \"" << seen.toStdString()
                                            << "\" (American: \"" << american.toStdString() << "\")";
        }
    }
}

// A word of a text, a quiz word, and whether the first shows the second.
struct SeenCase {
    const char* seen;
    const char* word;
    bool shown;
};

void expect_judged(std::initializer_list<SeenCase> cases,
                   const std::function<bool(const QString& seen, const QString& word)>& shows)
{
    for (const SeenCase& c : cases)
        EXPECT_EQ(shows(QString::fromLatin1(c.seen), QString::fromLatin1(c.word)), c.shown) << c.seen << " / " << c.word;
}

// The checks above tell real forms and spellings from words that merely look alike.
TEST(WordBankChecks, TellFormsOfAWordFromWordsThatShareLetters)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    expect_judged({
        {"error", "erroneous", true},   {"errors", "erroneous", true},   {"neglect", "negligent", true},
        {"whim", "whimsical", true},    {"party", "partisan", true},     {"revoked", "irrevocable", true},
        {"serve", "servile", true},     {"obscured", "obscure", true},   {"ostentatiously", "ostentatious", true},
        {"call", "callous", false},     {"father", "fathom", false},     {"paths", "pathos", false},
        {"fast", "fastidious", false},  {"tempt", "tempestuous", false}, {"concur", "concise", false},
        {"with", "wither", false},      {"child", "puerile", false},     {"rest", "respite", false},
    }, [](const QString& seen, const QString& word) { return !form_shown(seen, word).isEmpty(); });
}

TEST(WordBankChecks, TellRootsOfAWordFromLettersItShares)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    const WordRoots roots(word_net());
    expect_judged({
        // The root after a prefix, in its own spelling or another, with or without a prefix of the seen word's.
        {"functioning", "defunct", true},  {"aptitude", "inept", true},       {"sentiment", "dissent", true},
        {"consensus", "dissent", true},    {"current", "concur", true},       {"occurs", "concur", true},
        {"ornaments", "adorn", true},      {"punishment", "impunity", true},  {"ridicule", "deride", true},
        {"confidence", "diffident", true}, {"persuade", "dissuade", true},    {"satisfy", "insatiable", true},
        {"splendor", "resplendent", true}, {"correct", "rectify", true},      {"correction", "incorrigible", true},
        {"confusion", "confound", true},   {"selecting", "eclectic", true},   {"productivity", "conducive", true},
        {"sympathy", "apathy", true},      {"consoled", "solace", true},      {"appropriate", "propriety", true},
        {"judgment", "judicious", true},   {"number", "enumerate", true},     {"restrict", "constrain", true},
        {"benefit", "benevolent", true},   {"anthropology", "misanthrope", true},
        // Letters that are no root: another word's, an inflection of another word, a prefix and two letters.
        {"late", "dilatory", false},       {"often", "pretentious", false},   {"distinction", "pretentious", false},
        {"present", "dissent", false},     {"sent", "dissent", false},        {"known", "renown", false},
        {"right", "rectify", false},       {"recall", "callous", false},      {"father", "fathom", false},
        {"cure", "concur", false},         {"secure", "concur", false},       {"except", "inept", false},
        {"conditions", "conducive", false}, {"persistent", "persevere", false}, {"action", "sedition", false},
        {"explained", "inexplicable", false}, {"ride", "deride", false},      {"numb", "enumerate", false},
        {"fund", "confound", false},       {"fiddle", "diffident", false},    {"pun", "impunity", false},
        {"legal", "relegate", false},      {"concrete", "discreet", false},   {"paths", "apathy", false},
    }, [&](const QString& seen, const QString& word) { return !roots.root_shown(seen, word).isEmpty(); });
}

TEST(WordBankChecks, TellASynonymInTheSenseTaughtFromOneInAnother)
{
    ASSERT_TRUE(word_net().loaded()) << lexicon_missing;
    const struct {
        TaughtSense own;
        TaughtSense synonym;
        bool holds;
    } cases[] = {
        // One synset, or two that WordNet joins as hypernym or as similar adjectives.
        {{"acerbic", "adj", 2}, {"virulent", "adj", 3}, true},
        {{"stroll", "v", 1}, {"walk", "v", 1}, true},
        {{"damp", "adj", 1}, {"wet", "adj", 1}, true},
        // The same word in another sense, an antonym, or another part of speech.
        {{"acerbic", "adj", 2}, {"virulent", "adj", 1}, false},
        {{"acerbic", "adj", 2}, {"virulent", "adj", 2}, false},
        {{"wet", "adj", 1}, {"dry", "adj", 1}, false},
        {{"spurn", "v", 1}, {"disdain", "n", 1}, false},
        {{"spurn", "v", 1}, {"disdain", "v", 2}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(synonym_holds(c.own, c.synonym), c.holds)
            << c.own.word.toStdString() << " / " << c.synonym.word.toStdString() << " " << c.synonym.number;
}

TEST(WordBankChecks, TellSecondSpellingsFromOtherWords)
{
    const struct {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"antagonize", "antagonise", true}, {"dexterous", "dextrous", true},  {"forgo", "forego", true},
        {"reverie", "revery", true},        {"endorse", "indorse", true},    {"ironic", "ironical", true},
        {"wrongheaded", "wrong-headed", true}, {"honor", "honour", true},    {"judgment", "judgement", true},
        {"frenetic", "frantic", false},     {"affable", "amiable", false},   {"hang in", "hang on", false},
        {"abate", "abet", false},           {"exalt", "exult", false},       {"lush", "plush", false},
        {"stealth", "stealthy", false},     {"immutable", "mutable", false}, {"eminent", "imminent", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelled_alike(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.alike) << c.a << " / " << c.b;
}

TEST(WordBankChecks, TellBritishSpellingsFromAmericanOnes)
{
    ASSERT_TRUE(spelling_lists().loaded()) << lexicon_missing;
    const struct {
        const char* word;
        const char* american;  // empty: American as it stands
    } cases[] = {
        {"colour", "color"},       {"honour", "honor"},        {"antagonise", "antagonize"}, {"centre", "center"},
        {"travelled", "traveled"}, {"programme", "program"},   {"licence", "license"},       {"fulfil", "fulfill"},
        {"judgement", "judgment"}, {"saviour", "savior"},      {"skilful", "skillful"},      {"theatre", "theater"},
        {"color", ""},             {"traveled", ""},           {"filled", ""},               {"controlled", ""},
        {"grey", ""},              {"dreamt", ""},             {"merchandise", ""},          {"advertise", ""},
        {"dialogue", ""},          {"timbre", ""},             {"apprise", ""},              {"aesthetic", ""},
        {"towards", ""},           {"fence", ""},              {"skill", ""},                {"willful", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelling_lists().american_form_of(QString::fromLatin1(c.word)), QString::fromLatin1(c.american))
            << c.word;
}

// The grammar judge of tools/word_bank_order.py: a word fits a blank when it
// can be the blank's part of speech as a student knows the word (the part the
// bank teaches it in, or one that WordNet's tagged texts meet it in, never a
// rare one that WordNet only lists), agrees with "a" or "an" by its first
// sound, and makes a real word with the letters after the blank.
TEST(WordBankChecks, GrammarJudgeTellsWhichWordsFitABlank)
{
    ASSERT_TRUE(word_net().loaded() && spelling_lists().loaded()) << lexicon_missing;
    const struct {
        const char* part;
        const char* line;
        const char* words;
        const char* fitting;
    } cases[] = {
        {"adj", "It was an _____ day.", "honest|unique|euphoric|onerous|hopeful|obstinate|usual",
         "honest|onerous|obstinate"},
        {"adj", "She gave a _____ answer.", "honest|unique|euphoric|onerous|hopeful|obstinate|usual",
         "unique|euphoric|hopeful|usual"},
        // WordNet also lists the verb "obstinate" and the nouns "affluent",
        // "absurd" and "secular", which no text of its uses; the other part
        // of advocate, eccentric, exploit, dissent and parody is met there.
        {"n", "He was an _____ of the old ways.", "advocate|affluent|eccentric|obstinate|absurd|exploit",
         "advocate|eccentric|exploit"},
        {"v", "Nobody dared to _____.", "obstinate|dissent|affluent|parody|scoff|secular", "dissent|parody|scoff"},
        {"n", "They waited an _____.", "hour|house|error|union", "hour|error"},
        {"v", "We must _____ the rules.", "abate|advocate|ample|adage|exploit", "abate|advocate|exploit"},
        {"v", "The storm _____d overnight.", "abate|abet|deplete|abhor|wane", "abate|deplete|wane"},
        {"v", "She _____ed quietly.", "deplete|vilify|disavow|abet|wither", "disavow|wither"},
        {"v", "He _____ted the theft.", "abet|regret|abate|omit", "abet|regret|omit"},
        {"n", "Two _____s stood out.", "anomaly|paradox|qualm|abate", "qualm"},
        {"v", "He was _____ing the crowd.", "goad|incite|exhort", "goad|exhort"},
    };
    QByteArray input;
    for (const auto& c : cases)
        input += QByteArray(c.part) + '|' + c.line + '|' + c.words + '\n';
    std::string failure;
    const QStringList answers =
        run_order_tool({QStringLiteral("fits"), QStringLiteral("--bank"), shipped_bank}, input, failure)
            .split(QLatin1Char('\n'));
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_GE(answers.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(answers[qsizetype(i)].toStdString(), cases[i].fitting) << cases[i].line;
}

TEST_F(ShippedWordBank, GeneratorWritesItByteForByte)
{
    const GeneratorRun& run = generator_run();
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_TRUE(run.output == *bytes) << "data/all_vocabulary_a.txt differs from the generator's output; "
                                         "run tools/make_word_bank.py";
}

} // namespace
