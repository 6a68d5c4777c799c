// The rules of Levels Two and Three without a window: which bank entry stands
// in which option, the capitals of the choices, and the grade arithmetic.
#include "core/game/definition_choices.h"
#include "core/game/flip_card_grades.h"
#include "core/game/game_cycle.h"
#include "core/words/word_bank.h"
#include "support/qt_printing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace definition_choices;

TEST(DefinitionChoices, OptionsHoldTheQuizzedWordAndTheNextFourEntriesByTheArrangement)
{
    struct Case {
        int word;
        std::vector<int> order;  // places 1..5; place 0 unused
        std::array<int, choice_count> entries;
        int right;
    };
    const Case cases[] = {
        {5, {0, 3, 1, 5, 2, 4}, {7, 5, 9, 6, 8}, 1},
        {5, {0, 1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, 0},
        {1, {0, 5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}, 4},
        {840, {0, 2, 5, 1, 4, 3}, {841, 844, 840, 843, 842}, 2},  // the last word reaches the extra entries
        {837, {0, 4, 3, 2, 5, 1}, {840, 839, 838, 841, 837}, 4},
        // A broken arrangement names no entry rather than a wrong one, and has no right option.
        {10, {0, 2, 9, 3}, {11, 0, 12, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.word);
        EXPECT_EQ(entries_in_options(c.word, c.order), c.entries);
        EXPECT_EQ(right_option(c.order), c.right);
    }
}

TEST(DefinitionChoices, ChoicesTakeACapitalOnlyWhenTheQuestionBeginsWithTheBlank)
{
    struct Case {
        QString word, question, caption;
    };
    const Case cases[] = {
        {"abate", "_____ the noise; it _____d.", "Abate"},
        {"abate", "To lessen: _____ the noise.", "abate"},
        {"abate", " _____ begins after a blank", "abate"},
        {"déjà vu", "_____ again", "Déjà vu"},  // only the first letter changes
        {"eMail", "_____ it", "EMail"},
        {"", "_____", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choice_caption(c.word, c.question), c.caption) << c.question.toStdString();

    EXPECT_EQ(question_from_blanked_line("_____ the noise.$"), "_____ the noise.");
    EXPECT_EQ(question_from_blanked_line("costs $5"), "costs $5");
    EXPECT_EQ(question_from_blanked_line("a $ sign$"), "a $ sign");
}

WordBank bank_of(const QByteArray& records)
{
    return read_word_bank_bytes(records, WordBankVariant::definition_first());
}

// A record whose definition is `definition` (its lines, the last ending in "$").
QByteArray record(const QByteArray& word_line, const QByteArray& definition = "Fits.\r\nmore$")
{
    return word_line + "\r\nprompt#\r\n(A)a\r\n(B)b\r\n(C)c\r\n(D)d\r\n(E)e#\r\nA     " + definition + "\r\n";
}

TEST(DefinitionChoices, QuestionFromTheBank)
{
    const WordBank bank = bank_of(record("Abate (v.)", "Abate the noise; it abated.\r\nmore$") + record("abet (v.)")
                                  + record("abhor  (v.)") + record("abide (v.)", "Bear.$") + record("able (adj.)")
                                  + record("absurd (adj.)"));
    const Question first = make_question(bank, 1, {0, 2, 1, 4, 3, 5});
    EXPECT_EQ(first.text, "_____ the noise; it _____d.");
    EXPECT_EQ(first.choices, (std::array<QString, choice_count>{"Abet", "Abate", "Abide", "Abhor", "Able"}));
    EXPECT_EQ(first.right_option, 1);

    const Question fourth = make_question(bank, 4, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(fourth.text, "Bear.");  // a one-line definition keeps its "$" in the bank, not on screen
    // Entries 7 and 8 are not in this short bank: their options stay empty.
    EXPECT_EQ(fourth.choices, (std::array<QString, choice_count>{"abide", "able", "absurd", "", ""}));
    EXPECT_EQ(fourth.right_option, 0);
}

TEST(FlipCardGrades, EachGradeAddsItselfOrItsShareOfTheMarkedWords)
{
    struct Case {
        int subject, cards;
        std::vector<int> grades;
        int shown, recorded;
    };
    const Case cases[] = {
        {3, 20, std::vector<int>(20, 5), 100, 100},
        {0, 20, {0, 1, 2, 3, 4, 5}, 15, 15},
        {-1, 6, std::vector<int>(6, 5), 99, 100},  // 100/6 six times falls just short in single precision
        {-1, 7, std::vector<int>(7, 5), 100, 100},
        {-1, 3, {5, 5, 4}, 93, 93},
        {-1, 8, {3}, 7, 8},                         // 7.5: rounded down on the label, to even in the record
        {-1, 8, {1}, 2, 2},                         // 2.5
        {-1, 1, {4}, 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "subject " << c.subject << " cards " << c.cards);
        RunningScore score;
        for (const int grade : c.grades)
            score.add(flip_card_grades::score_step(grade, c.subject, c.cards));
        EXPECT_EQ(score.shown(), c.shown);
        EXPECT_EQ(score.recorded(), c.recorded);
    }
    // What is not a grade adds nothing; neither does a game of no cards divide by zero.
    EXPECT_EQ(flip_card_grades::score_step(6, 3, 20), 0.0);
    EXPECT_EQ(flip_card_grades::score_step(-1, -1, 5), 0.0);
    EXPECT_EQ(flip_card_grades::score_step(5, -1, 0), 5.0);
}

TEST(FlipCardGrades, GradesBelowFourCountAsMissed)
{
    for (int grade = flip_card_grades::lowest; grade <= flip_card_grades::highest; ++grade)
        EXPECT_EQ(flip_card_grades::counts_as_missed(grade), grade < 4) << grade;
}

}  // namespace
