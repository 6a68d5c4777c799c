/*
 * Checks the functions that build menu captions, menu enable states and level rules for each
 * framed screen. Each test feeds a screen, level, subject or count into one function of menu_rules
 * or levels and compares the result with fixed text or flags, mostly through case tables whose
 * inputs are printed on failure. Some tests check a few exact captions by example and then a
 * general rule over every screen and every list, so a change to one wording shows up in both. The
 * shared all_screens list drives the loops that must hold on each screen.
 */
#include "core/game/level_rules.h"
#include "core/frame/menu_rules.h"

#include "support/qt_printing.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace menu_rules;
using S = FramedScreen;

namespace {

// The seven framed screens; a screen left out of this list is not covered by the loops that check
// a rule on every screen.
const std::vector<S> all_screens = {S::study,      S::level_one,  S::level_two, S::level_three,
                                    S::level_four, S::level_five, S::scores};

TEST(MenuCaptions, LevelItemsAreTheSameEverywhereButStudyWordsOnTheStudyScreen)
{
    // Study Words (level 0) is the only item whose wording depends on the screen; the extra blank
    // after "Level Two" is part of the expected text.
    EXPECT_EQ(level_caption(S::study, 0), QStringLiteral("Study Vocabulary Words"));
    EXPECT_EQ(level_caption(S::level_one, 0), QStringLiteral("Study Words"));
    EXPECT_EQ(level_caption(S::scores, 2), QStringLiteral("Level Two  Quiz - Multiple-Choice With Definitions First"));
    EXPECT_EQ(level_caption(S::level_four, 4), QStringLiteral("Level Four  Matching"));
    for (S screen : all_screens) {
        for (int level = 0; level < 6; ++level) {
            // The study screen's level 0 is the one pair that differs; every other pair must read
            // the same as on the Level One screen.
            if (screen == S::study && level == 0)
                continue;
            EXPECT_EQ(level_caption(screen, level), level_caption(S::level_one, level))
                << static_cast<int>(screen) << " " << level;
        }
    }
    // Levels run 0 to 5, so level 6 has no caption and gives an empty string.
    EXPECT_EQ(level_caption(S::level_one, 6), QString());
}

TEST(MenuCaptions, WordListExamples)
{
    struct Case {
        S screen;
        int list;
        const char* caption;
    };
    // The examples mix one and two blanks in "Word List" and the "Five-" separator; the full rule
    // is checked list by list in the next test.
    const Case cases[] = {
        {S::study, 1, "Vocabulary List One - Words 1 - 20"},
        {S::study, 5, "Vocabulary List Five- Words 81 - 100"},
        {S::study, 11, "Vocabulary List 11 - Words 201 - 220"},
        {S::level_two, 42, "Word  List 42 - Words 821 - 840"},
        {S::level_one, 42, "Word List 42 - Words 821 - 840"},
        {S::scores, 6, "Word List Six - Words 101 - 120"},
        {S::scores, 7, "Word  List Seven - Words 121 - 140"},
        {S::level_one, 5, "Word  List Five- Words 81 - 100"},
        {S::level_four, 10, "Word  List Ten - Words 181 - 200"},
        {S::level_four, 2, "Word List Two - Words 21 - 40"},
        {S::level_five, 39, "Word List 39 - Words 761 - 780"},
        {S::level_three, 41, "Word List 41 - Words 801 - 820"},
        {S::level_two, 9, "Word List Nine - Words 161 - 180"},
        {S::level_three, 40, "Word  List 40 - Words 781 - 800"},
        {S::level_five, 40, "Word  List 40 - Words 781 - 800"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(word_list_caption(c.screen, c.list), QString::fromLatin1(c.caption));
    // Lists run 1 to 42, so 0 and 43 give an empty string.
    EXPECT_EQ(word_list_caption(S::level_one, 0), QString());
    EXPECT_EQ(word_list_caption(S::level_one, 43), QString());
}

// Every word list on every screen: the prefix, one blank, the list's name
// (spelled out up to ten), the separator ("- " after Five) and its twenty word
// numbers. The study screen writes "Vocabulary List"; the other screens write
// "Word List" with one blank for the lists below and "Word  List" with two for
// all others.
TEST(MenuCaptions, EveryWordListOnEveryScreen)
{
    struct Case {
        S screen;
        // Lists that take "Word List" with one blank on this screen; every other list takes two.
        // Empty for the study screen, whose prefix has no variant.
        std::set<int> one_blank_lists;
    };
    const Case cases[] = {
        {S::study, {}},
        {S::level_one, {3, 4, 16, 24, 25, 27, 36, 42}},
        {S::level_two, {9, 20}},
        {S::level_three, {4, 8, 11, 19, 25, 41}},
        {S::level_four, {2, 8, 11, 12, 20, 24, 29, 33, 37, 38}},
        {S::level_five, {2, 3, 7, 39}},
        {S::scores, {6, 34, 39}},
    };
    const QStringList spelled = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    for (const Case& c : cases) {
        for (int list = 1; list <= 42; ++list) {
            const QString prefix = c.screen == S::study          ? QStringLiteral("Vocabulary List")
                                   : c.one_blank_lists.count(list) ? QStringLiteral("Word List")
                                                                   : QStringLiteral("Word  List");
            // Lists up to ten are spelled out by index list - 1, so list 7 reads spelled[6],
            // "Seven"; from 11 on the number is written in digits.
            const QString name = list <= 10 ? spelled[list - 1] : QString::number(list);
            // Only list 5 loses the blank before the dash, giving "Five- Words".
            const QString separator = list == 5 ? QStringLiteral("- ") : QStringLiteral(" - ");
            // A list holds twenty words: list 42 runs from 20 * 42 - 19 = 821 to 840, list 1 from
            // 1 to 20.
            const QString expected =
                QStringLiteral("%1 %2%3Words %4 - %5").arg(prefix, name, separator).arg(20 * list - 19).arg(20 * list);
            EXPECT_EQ(word_list_caption(c.screen, list), expected)
                << "screen " << static_cast<int>(c.screen) << ", list " << list;
        }
    }
}

// The four groups of the Subject menu, each with its lists; the blanks and the
// spelling of "One To Ten" vary by screen as the examples show.
TEST(MenuCaptions, GroupCaptionsNameTheirLists)
{
    struct Case {
        S screen;
        int group;
        const char* caption;
    };
    const Case cases[] = {
        {S::study, 0, "Vocabulary Lists One To Ten"},
        {S::study, 3, "Vocabulary Lists 31 To 42"},
        {S::level_one, 0, "Word  Lists One To Ten"},
        {S::level_one, 1, "Word Lists 11 To 20"},
        {S::level_four, 2, "Word  Lists 21 To 30"},
        {S::level_five, 0, "Word Lists 1 To 10"},
        {S::scores, 3, "Word Lists 31 To 42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(group_caption(c.screen, c.group), QString::fromLatin1(c.caption));
    // Endings by group index; group 0 may end "To Ten" or, as on the Level Five screen, "1 To 10".
    const QStringList endings = {"To Ten", "11 To 20", "21 To 30", "31 To 42"};
    for (S screen : all_screens) {
        for (int group = 0; group < 4; ++group) {
            const QString caption = group_caption(screen, group);
            EXPECT_TRUE(caption.endsWith(endings[group]) || (group == 0 && caption.endsWith("1 To 10")))
                << caption.toStdString();
        }
        // Only groups 0 to 3 exist; group 4 gives an empty caption.
        EXPECT_EQ(group_caption(screen, 4), QString());
    }
}

TEST(MenuCaptions, SubjectItemNamesAtTheGroupBorders)
{
    // Subject -1 is Marked Words, 0 is the whole set and 1 to 42 fall into four groups of ten,
    // ten, ten and twelve; the suffix counts from the group's first list, so subject 42 is 42 - 31
    // = 11. Subjects -2 and 43 name no item.
    const std::vector<std::pair<int, const char*>> cases = {
        {-1, "marked_menu"},          {0, "all_menu"},
        {1, "subject_menu_0"},        {10, "subject_menu_9"},
        {11, "subject_menu_two_0"},   {20, "subject_menu_two_9"},
        {21, "subject_menu_three_0"}, {30, "subject_menu_three_9"},
        {31, "subject_menu_four_0"},  {42, "subject_menu_four_11"},
        {-2, ""},                     {43, ""},
    };
    for (const auto& [subject, name] : cases)
        EXPECT_EQ(subject_item_name(subject), QString::fromLatin1(name)) << subject;
}

TEST(MenuState, RulesByScreenLevelSubjectAndCount)
{
    struct Case {
        S screen;
        int level, subject, count;
        bool marked, four_five, unmark_this;
    };
    // Columns: marked is the Marked Words item, four_five is both Level Four and Level Five,
    // unmark_this is Unmark This Word. A count of 0 disables Marked Words everywhere; Levels Four
    // and Five need at least 10 marks for it.
    const Case cases[] = {
        // No marked words: Marked Words is disabled everywhere.
        {S::study, 0, 3, 0, false, true, false},
        {S::level_one, 1, 3, 0, false, true, false},
        {S::level_three, 3, 3, 0, false, true, false},
        {S::level_four, 4, 3, 0, false, true, false},
        {S::level_five, 5, 3, 0, false, true, false},
        {S::scores, 1, 3, 0, false, true, false},
        // Levels Four and Five need 10 for their own Marked Words item.
        {S::level_four, 4, 3, 9, false, true, false},
        {S::level_four, 4, 3, 10, true, true, false},
        {S::level_five, 5, 3, 1, false, true, false},
        {S::level_five, 5, 3, 10, true, true, false},
        {S::level_two, 2, 3, 1, true, true, false},
        // Marked words as subject, 5 marked: Levels Four and Five greyed.
        {S::level_one, 1, -1, 5, true, false, true},
        {S::study, 0, -1, 5, true, false, true},
        {S::scores, 2, -1, 5, true, false, false},
        {S::level_one, 1, -1, 10, true, true, true},
        // ... but not by the Level Four and Level Five screens themselves.
        {S::level_four, 4, -1, 12, true, true, false},
        {S::level_five, 5, -1, 10, true, true, true},
        // A word list as subject keeps Levels Four and Five.
        {S::level_one, 1, 3, 5, true, true, false},
        {S::level_one, 1, 0, 5, true, true, false},
        // Scores screen after Level Four or Five needs 10 for Marked Words.
        {S::scores, 4, 7, 25, true, true, false},
        {S::scores, 4, 7, 9, false, true, false},
        {S::scores, 5, 7, 9, false, true, false},
        {S::scores, 3, 7, 9, true, true, false},
    };
    for (const Case& c : cases) {
        const MenuState state = menu_state(c.screen, c.level, c.subject, c.count);
        const std::string where = "screen " + std::to_string(static_cast<int>(c.screen)) + " level "
                                  + std::to_string(c.level) + " subject " + std::to_string(c.subject) + " count "
                                  + std::to_string(c.count);
        EXPECT_EQ(state.marked_enabled, c.marked) << where;
        EXPECT_EQ(state.level_enabled[4], c.four_five) << where;
        EXPECT_EQ(state.level_enabled[5], c.four_five) << where;
        // Levels 0, 1 and 3 stay enabled in every case; level 2 is not asserted here.
        EXPECT_TRUE(state.level_enabled[0] && state.level_enabled[1] && state.level_enabled[3]) << where;
        EXPECT_EQ(state.unmark_this_enabled, c.unmark_this) << where;
        // The checked level and subject are the inputs passed back unchanged.
        EXPECT_EQ(state.checked_level, c.level) << where;
        EXPECT_EQ(state.checked_subject, c.subject) << where;
    }
}

TEST(MenuState, UnmarkThisWordExistsOnFiveScreens)
{
    // The Level Four and scores screens are the two without the item.
    const std::set<S> with_item = {S::study, S::level_one, S::level_two, S::level_three, S::level_five};
    for (S screen : all_screens)
        EXPECT_EQ(has_unmark_this_item(screen), with_item.count(screen) == 1) << static_cast<int>(screen);
}

// A new player comes to the welcome screen on Level One and sees the note; a
// player back from Study Words does not.
TEST(WelcomeScreenRules, OrientationNoteShowsUnlessBackFromStudyWords)
{
    // Level 0 is Study Words, the one level that hides the note.
    EXPECT_FALSE(welcome_shows_orientation_note(0));
    for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(welcome_shows_orientation_note(level)) << level;
}

// A number outside 0..5 names no level: it has no framed screen, no rules of
// its own and no game, and is never taken for Study Words or Level Five.
TEST(LevelNumbers, AnUnknownNumberNamesNoLevel)
{
    // Each known level maps to the framed screen whose enum value equals its number.
    for (int level = 0; level <= 5; ++level) {
        EXPECT_EQ(levels::rules(level).number, level);
        EXPECT_EQ(level_screen(level), std::optional<S>(static_cast<S>(level))) << level;
    }
    // Numbers just below, just above and far above the known range.
    for (const int unknown : {-1, 6, 100}) {
        const LevelRules& rules = levels::rules(unknown);
        EXPECT_EQ(rules.number, levels::no_level) << unknown;
        EXPECT_TRUE(rules.name.isEmpty() && rules.caption_title.isEmpty()) << unknown;
        EXPECT_FALSE(rules.answers || rules.records_score || rules.has_marking_panel || rules.has_unmark_this_word)
            << unknown;
        EXPECT_FALSE(level_screen(unknown).has_value()) << unknown;
        // Even with subject 3 and 840 marks on record, an unknown level allows no marked game.
        EXPECT_FALSE(levels::marked_game_possible(unknown, 3, 840)) << unknown;
    }
}

TEST(MenuState, MarkedGameNeedsEnoughMarksOnRecord)
{
    struct Case {
        int level, subject, on_record;
        bool possible;
    };
    // With subject -1, Levels One and Three need one mark on record and Levels Four and Five need
    // ten; Study Words allows none at 0. A word-list subject (3, or 0 for the whole set) is
    // possible with no marks at all.
    const Case cases[] = {
        {1, -1, 0, false}, {1, -1, 1, true}, {0, -1, 0, false}, {3, -1, 1, true},
        {4, -1, 9, false}, {4, -1, 10, true}, {5, -1, 9, false}, {5, 3, 0, true}, {4, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levels::marked_game_possible(c.level, c.subject, c.on_record), c.possible)
            << c.level << " " << c.subject << " " << c.on_record;
}

}  // namespace
