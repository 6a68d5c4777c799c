// Feeds arbitrary bytes to the word bank reader in every screen's form: it must
// never crash, never number more than 844 records, and every entry it fills
// must hold a right choice of 1 to 5 where choices are kept.
#include "core/game/level_rules.h"
#include "core/words/word_bank.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int level = 0; level <= 5; ++level) {
        const WordBankVariant variant = levels::rules(level).word_bank;
        const WordBank bank = read_word_bank_bytes(bytes, variant);
        if (!bank.opened || bank.record_count < 0 || bank.record_count > WordBank::max_bank_records)
            std::abort();
        if (bank.problems.size() > size_t(bank.record_count))
            std::abort();
        int previous = 0;
        for (const WordBank::Problem& problem : bank.problems) {
            if (problem.word_number <= previous || problem.word_number > bank.record_count
                || problem.reason.isEmpty() || !bank.entry(problem.word_number).empty())
                std::abort();
            previous = problem.word_number;
        }
        for (int w = 1; w <= WordBank::max_bank_records; ++w) {
            const WordEntry& entry = bank.entry(w);
            if (w > bank.record_count && !entry.empty())
                std::abort();
            if (variant.keep_choices && !entry.empty() && (entry.right_choice < 1 || entry.right_choice > 5))
                std::abort();
        }
        if (bank.report().isEmpty() != bank.complete())
            std::abort();
    }
    // The word forms on the whole input as one line.
    const QString text = QString::fromLatin1(bytes);
    const QString word = quiz_word(text.left(40));
    const QString blanked = blank_out_word(text, word);
    if (word.isEmpty() && blanked != text)
        std::abort();
    return 0;
}
