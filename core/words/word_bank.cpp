/*
 * Turns the word bank's bytes into numbered entries. for_each_line splits the bytes into non-empty
 * lines. read_word_bank_bytes gathers those lines into a record up to the first line ending in
 * "$". format_fault checks each record, and cut_entry keeps only what the variant asks for. A
 * malformed record goes into problems and leaves its entry empty, so the words after it keep their
 * numbers.
 */
#include "core/words/word_bank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char end_mark = '$';
constexpr int blank_out_passes = 10;
const QString blank = QStringLiteral("_____");

// Calls on_line(begin, length, line_number) for every non-empty line of
// `bytes`, lines numbered from 1 counting the empty ones. CR LF, a lone CR and
// a lone LF each end a line; the last line needs no ending. Stops early when
// on_line returns false.
template <typename OnLine>
void for_each_line(const QByteArray& bytes, OnLine on_line)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    int line_number = 0;
    // The loop runs one step past the end so that a last line with no ending is handed on too.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && data[i] != '\r' && data[i] != '\n')
            continue;
        ++line_number;
        if (i > start && !on_line(data + start, i - start, line_number))
            return;
        // A CR followed by LF is one ending; without this skip the LF would close a second, empty
        // line and add one to line_number.
        if (i + 1 < size && data[i] == '\r' && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

struct RawLine {
    const char* begin;
    qsizetype length;
    QString text() const { return QString::fromLatin1(begin, length); }
    QString text_from(qsizetype skip) const
    {
        return skip >= length ? QString() : QString::fromLatin1(begin + skip, length - skip);
    }
};

// Why a record of `lines` breaks the format, or an empty text when it does not.
// `too_long` is set when the record ran past the line limit.
QString format_fault(const std::vector<RawLine>& lines, bool too_long)
{
    const int count = static_cast<int>(lines.size());
    if (too_long)
        return QStringLiteral("it has more than %1 lines").arg(WordBank::max_record_lines);
    if (count < 8)
        return QStringLiteral("it has only %1 lines, fewer than 8").arg(count);
    // Minimum lengths of lines 2..8 (index 1..7).
    const int minimum[8] = {1, 1, 3, 3, 3, 3, 4, count == 8 ? 7 : 6};
    for (int i = 1; i < 8; ++i)
        if (lines[i].length < minimum[i])
            return QStringLiteral("its line %1 is too short").arg(i + 1);
    const char letter = lines[7].begin[0];
    if (!((letter >= 'A' && letter <= 'E') || (letter >= 'a' && letter <= 'e')))
        return QStringLiteral("its answer letter is not A to E");
    return QString();
}

// Lower case letter by letter, so that positions in the result are positions
// in the text (a one-byte-per-character file holds no letter that grows).
QString lower_case(QString text)
{
    for (QChar& c : text)
        c = c.toLower();
    return text;
}

QString without_end_mark(QString text)
{
    if (text.endsWith(QLatin1Char(end_mark)))
        text.chop(1);
    return text;
}

// Fills `entry` from a well-formed record in the form of `variant`.
void cut_entry(const std::vector<RawLine>& lines, const WordBankVariant& variant, WordEntry& entry)
{
    using Form = WordBankVariant::WordForm;
    using Definition = WordBankVariant::DefinitionForm;
    const QString word_line = lines[0].text();
    switch (variant.word_form) {
    case Form::WordLine: entry.word_line = word_line; break;
    case Form::BareWord: entry.word_line = bare_word(word_line); break;
    case Form::QuizWord: entry.word_line = quiz_word(word_line); break;
    }
    if (variant.keep_prompts)
        entry.prompt = QString::fromLatin1(lines[1].begin, lines[1].length - 1);
    if (variant.keep_choices) {
        for (int c = 1; c <= 5; ++c)
            entry.choices[c] = lines[c + 1].text_from(3);
        entry.choices[5].chop(1);
        const char letter = lines[7].begin[0];
        // Maps the letter to 1..5: 'C' is 67, and 67 less 64 gives 3; 'c' is 99, less 32 is 67, so
        // it also gives 3.
        entry.right_choice = (letter >= 'a' ? letter - 32 : letter) - 64;
    }
    switch (variant.definition_form) {
    case Definition::None: break;
    case Definition::Joined: {
        QString definition = lines[7].text_from(6);
        for (size_t i = 8; i < lines.size(); ++i) {
            definition += variant.separator;
            definition += lines[i].text();
        }
        entry.definition = without_end_mark(std::move(definition));
        break;
    }
    case Definition::BlankedFirstLine:
        entry.definition = blank_out_word(lines[7].text_from(6), quiz_word(word_line));
        break;
    }
}

} // namespace

WordBankVariant WordBankVariant::study()
{
    WordBankVariant variant;
    variant.separator = QStringLiteral("  ");
    return variant;
}

WordBankVariant WordBankVariant::multiple_choice() { return everything(QStringLiteral("  ")); }

WordBankVariant WordBankVariant::definition_first()
{
    WordBankVariant variant;
    variant.word_form = WordForm::QuizWord;
    variant.definition_form = DefinitionForm::BlankedFirstLine;
    return variant;
}

// The separator stays empty, so the definition lines run together with nothing between them.
WordBankVariant WordBankVariant::flip_cards()
{
    WordBankVariant variant;
    variant.definition_form = DefinitionForm::Joined;
    return variant;
}

WordBankVariant WordBankVariant::matching()
{
    WordBankVariant variant;
    variant.word_form = WordForm::BareWord;
    variant.definition_form = DefinitionForm::None;
    variant.keep_choices = true;
    return variant;
}

WordBankVariant WordBankVariant::everything(const QString& separator)
{
    WordBankVariant variant;
    variant.separator = separator;
    variant.keep_prompts = true;
    variant.keep_choices = true;
    return variant;
}

const WordEntry& WordBank::entry(int word_number) const
{
    // Entry 0 is never filled, because record numbers start at 1, so it serves as the empty entry
    // for any number out of range.
    if (word_number < 1 || word_number > max_bank_records)
        return entries[0];
    return entries[static_cast<size_t>(word_number)];
}

QString WordBank::report() const
{
    const QString file = QStringLiteral("\"%1\"").arg(QLatin1String(word_bank_file_name));
    // A file that was not read reports only its error; the record count and problems are not
    // looked at.
    if (!opened)
        return error;
    QStringList parts;
    if (!problems.empty()) {
        // Only the first three faults are spelled out; with 5 problems the list ends with "and 2
        // more".
        constexpr size_t listed = 3;
        QStringList faults;
        for (size_t i = 0; i < problems.size() && i < listed; ++i)
            faults << QStringLiteral("word %1 (from line %2): %3")
                          .arg(problems[i].word_number)
                          .arg(problems[i].file_line)
                          .arg(problems[i].reason);
        if (problems.size() > listed)
            faults << QStringLiteral("and %1 more").arg(problems.size() - listed);
        parts << QStringLiteral("The word bank %1 has %2 damaged word%3, which will show empty: %4.")
                     .arg(file)
                     .arg(problems.size())
                     .arg(problems.size() == 1 ? "" : "s")
                     .arg(faults.join(QStringLiteral("; ")));
    }
    // A short bank adds a second sentence, joined to the first by a blank. A complete bank gives
    // an empty text.
    if (record_count < max_bank_records)
        parts << QStringLiteral("The word bank %1 holds only %2 of its %3 words.")
                     .arg(file)
                     .arg(record_count)
                     .arg(max_bank_records);
    return parts.join(QLatin1Char(' '));
}

WordBank read_word_bank_bytes(const QByteArray& bytes, const WordBankVariant& variant)
{
    WordBank bank;
    bank.opened = true;

    std::vector<RawLine> lines;
    lines.reserve(WordBank::max_record_lines);
    bool too_long = false;
    int record_start = 0;    // file line of the record's first line, for the report
    for_each_line(bytes, [&](const char* begin, qsizetype length, int file_line) {
        if (lines.empty())
            record_start = file_line;
        if (static_cast<int>(lines.size()) < WordBank::max_record_lines)
            lines.push_back({begin, length});
        else
            too_long = true;  // read on to its "$" so the next record keeps its number
        // for_each_line never hands on an empty line, so length is at least 1 and the last
        // character exists.
        if (begin[length - 1] != end_mark)
            return true;

        // The number is taken before the check, so a malformed record still uses up its number.
        const int word_number = ++bank.record_count;
        const QString fault = format_fault(lines, too_long);
        if (fault.isEmpty())
            cut_entry(lines, variant, bank.entries[static_cast<size_t>(word_number)]);
        else
            bank.problems.push_back({word_number, record_start, fault});
        lines.clear();
        too_long = false;
        // Returning false stops the scan after 844 records, and any later bytes are not read.
        // Lines of a last record with no "$" are dropped.
        return bank.record_count < WordBank::max_bank_records;
    });
    return bank;
}

WordBank read_word_bank(const QString& working_dir, const WordBankVariant& variant)
{
    const QString path = QDir(working_dir).filePath(QLatin1String(word_bank_file_name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        WordBank bank;
        const QString name = QLatin1String(word_bank_file_name);
        // An existing file that fails to open gets Qt's reason; an absent one is reported with the
        // folder it was looked for in.
        bank.error = QFileInfo::exists(path)
            ? QStringLiteral("The word bank \"%1\" could not be read: %2.").arg(name, file.errorString())
            : QStringLiteral("The word bank \"%1\" is missing. It must stand in the folder %2.")
                  .arg(name, QDir::toNativeSeparators(working_dir));
        return bank;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return read_word_bank_bytes(bytes, variant);
}

QString bare_word(const QString& word_line)
{
    // For "abate (v.)" the cut is at 5, giving "abate".
    const qsizetype cut = word_line.indexOf(QLatin1String(" ("));
    return cut < 0 ? word_line : word_line.left(cut);
}

QString quiz_word(const QString& word_line)
{
    QString word = bare_word(word_line);
    // At most two trailing blanks are chopped, so "abate   " keeps one.
    for (int i = 0; i < 2 && word.endsWith(QLatin1Char(' ')); ++i)
        word.chop(1);
    return lower_case(word);
}

QString blank_out_word(const QString& text, const QString& word)
{
    if (word.isEmpty())
        return text;
    // Each pass searches the lower-case form of the text as it now stands; the
    // blank is the same in both forms, so one lower-casing serves every pass.
    QString result = text;
    QString lower = lower_case(text);
    // Both strings get the same blank at the same place, so a position found in lower stays valid
    // in result. With the word "abate", "Abate, abated" becomes "_____, _____d".
    for (int pass = 0; pass < blank_out_passes; ++pass) {
        const qsizetype at = lower.indexOf(word);
        if (at < 0)
            break;
        result.replace(at, word.size(), blank);
        lower.replace(at, word.size(), blank);
    }
    return result;
}

QString question_from_blanked_line(const QString& blanked_line)
{
    return blanked_line.endsWith(QLatin1Char('$')) ? blanked_line.chopped(1) : blanked_line;
}
