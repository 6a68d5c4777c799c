#pragma once

#include "core/support/working_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The word bank "all_vocabulary_a.txt": one read-only text file in the working
// folder holding every word the program teaches, with its prompt, its five
// answer choices, the letter of the right one and its definition.
//
// A record is a run of 8 to 50 non-empty lines ending with the first line whose
// last character is "$":
//   1      the word line, e.g. "abate (v.)"
//   2      the prompt plus one extra character (dropped)
//   3..7   choices 1..5, each after a lead of three characters; line 7 also
//          ends with one extra character (dropped)
//   8      the answer letter A..E (either case), five skipped characters, then
//          the first definition line
//   9..N   further definition lines; line N ends with "$"
// Empty lines belong to no record. CR LF, a lone CR or a lone LF ends a line.
// Bytes are read one per character (Latin-1), so no byte can make the reader fail.

// What each screen keeps of a record: the word form, which definition text and
// how its lines are joined, and whether prompts and choices are kept.
struct WordBankVariant {
    enum class WordForm { WordLine, BareWord, QuizWord };
    enum class DefinitionForm {
        None,              // nothing kept
        Joined,            // line 8 from its 7th character, then each further line
                           // after `separator`, without the final "$"
        BlankedFirstLine,  // line 8 from its 7th character only (a final "$" stays),
                           // with the quiz word blanked out by blank_out_word
    };

    WordForm word_form = WordForm::WordLine;
    DefinitionForm definition_form = DefinitionForm::Joined;
    QString separator;            // used by DefinitionForm::Joined
    bool keep_prompts = false;
    bool keep_choices = false;    // choices and right_choice

    // The forms the screens read (each level's is named in its level rules).
    // Study Words: word line and definition, lines joined by two blanks.
    static WordBankVariant study();
    // The multiple-choice quiz: everything, definition lines joined by two blanks.
    static WordBankVariant multiple_choice();
    // The quizzes that start from the definition: the quiz word and the first
    // definition line with that word blanked out.
    static WordBankVariant definition_first();
    // Flip cards: word line and definition, lines run together.
    static WordBankVariant flip_cards();
    // Matching: the bare word and its choices (the meaning is the right choice).
    static WordBankVariant matching();
    // Everything: word line, prompt, choices, right choice, definition joined by `separator`.
    static WordBankVariant everything(const QString& separator);
};

// One record as a screen keeps it. Fields the variant does not keep stay empty / 0.
struct WordEntry {
    QString word_line;                 // the word line, bare word or quiz word (variant)
    QString prompt;                    // e.g. "Abate most nearly means:"
    std::array<QString, 6> choices{};  // choices[1..5]; choices[0] stays empty
    int right_choice = 0;              // 1..5; 0 when the entry is empty
    QString definition;                // joined definition or blanked first line (variant)

    bool empty() const { return word_line.isEmpty() && right_choice == 0; }
    // The text of the right choice (the word's meaning); empty for an empty entry.
    const QString& right_meaning() const { return choices[right_choice >= 1 && right_choice <= 5 ? right_choice : 0]; }
};

// The whole bank as read for one screen.
struct WordBank {
    static constexpr int max_bank_records = 844;  // records read, no more
    static constexpr int max_record_lines = 50;   // non-empty lines in one record
    static constexpr int taught_words = 840;      // words 841..844 are only Level Two choices

    // A record that breaks the format. Its entry is left empty but keeps its word
    // number, so the words after it are not shifted; reading goes on.
    struct Problem {
        int word_number = 0;   // the record's number in file order
        int file_line = 0;     // the file line (from 1) where the record begins
        QString reason;        // in plain words, e.g. "its answer letter is not A to E"
    };

    // Index 0 holds nothing; kept on the heap, as the bank is too big for a stack.
    std::vector<WordEntry> entries = std::vector<WordEntry>(max_bank_records + 1);
    int record_count = 0;       // records found (well-formed or not), at most 844
    bool opened = false;        // false: the file could not be opened or read
    QString error;              // why it could not be read; empty when opened
    std::vector<Problem> problems;  // malformed records, in file order

    // The entry of word number 1..844; an empty entry for any other number.
    const WordEntry& entry(int word_number) const;
    // True when the file was read and every one of the 844 records was well formed.
    bool complete() const { return opened && problems.empty() && record_count == max_bank_records; }
    // A short message for the player on what went wrong (empty when complete()):
    // the missing file, or the malformed records (the first few listed) and
    // missing records.
    QString report() const;
};

// Reads "all_vocabulary_a.txt" from `working_dir` whole in the form of `variant`.
// Never throws: a missing or unreadable file gives opened == false and `error`.
WordBank read_word_bank(const QString& working_dir, const WordBankVariant& variant);
// The same over the file's bytes (used by the file reader, tests and the fuzzer).
WordBank read_word_bank_bytes(const QByteArray& bytes, const WordBankVariant& variant);

// The text of a word line before its first " ("; the whole line when it holds none.
QString bare_word(const QString& word_line);
// The bare word without up to two final blanks, in lower case.
QString quiz_word(const QString& word_line);
// Replaces each of the first 10 occurrences of `word` in `text` (found without
// regard to case, also inside longer words) with "_____". An empty word leaves
// the text as it is.
QString blank_out_word(const QString& text, const QString& word);
// A blanked first definition line as the quizzes that start from the
// definition ask it: without the end mark "$" that a one-line definition keeps.
QString question_from_blanked_line(const QString& blanked_line);
