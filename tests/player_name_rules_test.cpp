/*
 * Tests check_new_player_name, file_stem_problem and first_name_of against a SharedState roster.
 * An empty name gets its own "Name" message with an exclamation icon. A name matching a roster
 * entry in use, in any case, is refused with "Name Error". Names that cannot serve as a plain file
 * stem are refused with exactly the text file_stem_problem returns, and every other name is
 * accepted.
 */
#include "core/players/player_name_rules.h"

#include "core/players/shared_state.h"
#include "support/qt_printing.h"

#include <gtest/gtest.h>

namespace {

// Fills player_names in order and raises player_count once per name, so exactly the given names
// count as in use.
SharedState state_with_roster(std::initializer_list<const char*> names)
{
    SharedState state;
    for (const char* name : names)
        state.player_names[state.player_count++] = QString::fromUtf8(name);
    return state;
}

TEST(NewPlayerName, EmptyAndRosterNamesGetTheirOwnMessages)
{
    SharedState state = state_with_roster({"Bob", "Ann"});

    NameCheck empty = check_new_player_name("", state);
    EXPECT_FALSE(empty.accepted);
    EXPECT_EQ(empty.title, "Name");
    EXPECT_EQ(empty.text, "You must enter your name to play!");
    EXPECT_EQ(empty.icon, NameCheck::Icon::exclamation);

    // Matching ignores case: "bOB" still hits "Bob" and "ANN" hits "Ann".
    for (const char* taken : {"Ann", "ann", "ANN", "bOB"}) {
        NameCheck check = check_new_player_name(taken, state);
        EXPECT_FALSE(check.accepted) << taken;
        EXPECT_EQ(check.title, "Name Error");
        EXPECT_EQ(check.text,
                  "Sorry, your first name is already being used by another player.  "
                  "Please enter your first and last name.");
    }
    // Only names in use count; a blank more makes another name.
    EXPECT_TRUE(check_new_player_name("Ann ", state).accepted);
    // With the count at 1 only "Bob" is in use, so "Ann", though still stored in the second slot,
    // no longer blocks the name.
    state.player_count = 1;
    EXPECT_TRUE(check_new_player_name("Ann", state).accepted);
}

TEST(NewPlayerName, NamesThatMakePlainFileNamesAreAccepted)
{
    const SharedState state;
    for (const char* name : {"Ann", "Mary Ann Lee", " Ann", "Ann ", "Lee, Ann", "O'Hara",
                             "Zoë", "Łukasz 明", "Ann.Lee", "...Ann", "Connie", "COM10", "LPT",
                             "lexidrome2", "$ann", "#1 & co!"}) {
        NameCheck check = check_new_player_name(QString::fromUtf8(name), state);
        EXPECT_TRUE(check.accepted) << name << ": " << check.text.toStdString();
    }
    // The longest name whose marks file fits: 251 bytes plus ".txt".
    EXPECT_TRUE(check_new_player_name(QString(251, 'a'), state).accepted);
    // The limit is in UTF-8 bytes, not characters: 125 "é" take 250 bytes, plus "a" makes 251 and
    // fits, while 126 "é" (252 bytes) is refused below.
    EXPECT_TRUE(check_new_player_name(QString(125, QChar(0x00E9)) + 'a', state).accepted);
}

TEST(NewPlayerName, NamesThatMakeNoPlainFileNameAreRefusedKindly)
{
    const SharedState state;
    const QString refused[] = {
        "Ann/Lee", "Ann\\Lee", "C:Ann", "C:\\Ann", "Ann:Lee", "Ann*", "Ann?", "<Ann>", "Ann|Lee",
        "Ann \"Lee\"", "Ann\tLee", "Ann\nLee", QString("Ann") + QChar(0) + "x", "Ann" + QString(QChar(0x7F)),
        QString("Ann") + QChar(0x2028), QString("Ann") + QChar(0xD800),
        ".", "..", "...", " ", " . ",
        "CON", "con", "Nul", "aux", "PRN", "COM1", "com9", "LPT1", "lpt¹", "nul.ann", "CON ", "conin$",
        "lexidrome", "LEXIDROME", "all_vocabulary_a", "All_Vocabulary_A",
        QString(252, 'a'), QString(126, QChar(0x00E9)),
    };
    for (const QString& name : refused) {
        NameCheck check = check_new_player_name(name, state);
        EXPECT_FALSE(check.accepted) << name.toStdString();
        EXPECT_EQ(check.title, "Name Error");
        EXPECT_TRUE(check.text.startsWith("Sorry, ")) << check.text.toStdString();
        // For each refused name the check's message is the one file_stem_problem gives, so wording
        // changes there must match.
        EXPECT_EQ(file_stem_problem(name), check.text);
    }
}

TEST(NewPlayerName, FirstNameRunsToTheFirstBlank)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Mary Ann Lee", "Mary"}, {"Ann", "Ann"}, {" Ann", ""}, {"Ann ", "Ann"}, {"", ""},
    };
    // A leading blank gives an empty first name, and a trailing one is dropped with the rest.
    for (auto [name, first] : cases)
        EXPECT_EQ(first_name_of(name), first) << name;
}

}  // namespace
