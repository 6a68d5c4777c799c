/*
 * Works out, without any window, the Level and Subject menu captions of each framed screen, the
 * object names of the Subject items, how the 42 word lists fall into four groups, and which items
 * are enabled and checked. The per-screen tables are indexed by the FramedScreen value, so their
 * seven rows must follow the enum's order, study through scores. menu_state holds the enabling
 * rules, and welcome_levels_enabled reuses them for the welcome screen.
 */
#include "core/frame/menu_rules.h"

#include "core/game/level_rules.h"
#include "core/words/subjects.h"

#include <algorithm>
#include <array>
#include <vector>

namespace menu_rules {

namespace {

// The enum value is the row of each per-screen table.
int screen_index(FramedScreen screen) { return static_cast<int>(screen); }

// Lists whose caption starts "Word List" with one blank, per screen (study
// first, scores last); every other list on those screens has two blanks.
const std::array<std::vector<int>, 7> one_blank_lists = {{
    {},                                       // study screen: "Vocabulary List"
    {3, 4, 16, 24, 25, 27, 36, 42},           // Level One
    {9, 20},                                  // Level Two
    {4, 8, 11, 19, 25, 41},                   // Level Three
    {2, 8, 11, 12, 20, 24, 29, 33, 37, 38},   // Level Four
    {2, 3, 7, 39},                            // Level Five
    {6, 34, 39},                              // scores screen
}};

// The rows and entries differ in blanks and in wording, and each caption is returned exactly as
// written.
const std::array<std::array<const char*, 4>, 7> group_captions = {{
    {"Vocabulary Lists One To Ten", "Vocabulary Lists 11 To 20", "Vocabulary Lists 21 To 30",
     "Vocabulary Lists 31 To 42"},
    {"Word  Lists One To Ten", "Word Lists 11 To 20", "Word  Lists 21 To 30", "Word  Lists 31 To 42"},
    {"Word  Lists One To Ten", "Word  Lists 11 To 20", "Word  Lists 21 To 30", "Word  Lists 31 To 42"},
    {"Word  Lists One To Ten", "Word  Lists 11 To 20", "Word  Lists 21 To 30", "Word  Lists 31 To 42"},
    {"Word  Lists One To Ten", "Word  Lists 11 To 20", "Word  Lists 21 To 30", "Word  Lists 31 To 42"},
    {"Word Lists 1 To 10", "Word  Lists 11 To 20", "Word  Lists 21 To 30", "Word  Lists 31 To 42"},
    {"Word  Lists One To Ten", "Word  Lists 11 To 20", "Word Lists 21 To 30", "Word Lists 31 To 42"},
}};

const std::array<const char*, 10> spelled_numbers = {"One", "Two", "Three", "Four", "Five",
                                                     "Six", "Seven", "Eight", "Nine", "Ten"};

const std::array<const char*, 4> group_item_names = {"subject_menu", "subject_menu_two", "subject_menu_three",
                                                     "subject_menu_four"};

}  // namespace

// The cast depends on level numbers 0..5 matching the enum values study..level_five.
std::optional<FramedScreen> level_screen(int level)
{
    if (!levels::exists(level))
        return std::nullopt;
    return static_cast<FramedScreen>(level);
}

QStringList sound_captions() { return {QStringLiteral("On"), QStringLiteral("Off")}; }

QString level_caption(FramedScreen screen, int level)
{
    if (!levels::exists(level))
        return {};
    const LevelRules& rules = levels::rules(level);
    // Scores has value 6, but it is never treated as a level's own screen.
    const bool own_screen = screen != FramedScreen::scores && static_cast<int>(screen) == level;
    return own_screen && !rules.menu_caption_on_own_screen.isEmpty() ? rules.menu_caption_on_own_screen
                                                                     : rules.menu_caption;
}

// For example, list 5 on Level One is not in that screen's one-blank row and gives "Word  List
// Five- Words 81 - 100". List 12 on the study screen gives "Vocabulary List 12 - Words 221 - 240".
QString word_list_caption(FramedScreen screen, int list)
{
    if (!subjects::is_word_list(list))
        return {};
    const auto& one_blank = one_blank_lists[screen_index(screen)];
    QString prefix;
    if (screen == FramedScreen::study)
        prefix = QStringLiteral("Vocabulary List");
    else if (std::find(one_blank.begin(), one_blank.end(), list) != one_blank.end())
        prefix = QStringLiteral("Word List");
    else
        prefix = QStringLiteral("Word  List");
    // Lists up to 10 are spelled out, and indexing with list - 1 stays inside the ten names
    // because the list was checked above.
    const QString name = list <= 10 ? QString::fromLatin1(spelled_numbers[list - 1]) : QString::number(list);
    const QString separator = list == 5 ? QStringLiteral("- ") : QStringLiteral(" - ");
    return prefix + QLatin1Char(' ') + name + separator + QStringLiteral("Words ")
           + QString::number(20 * list - 19) + QStringLiteral(" - ") + QString::number(20 * list);
}

QString group_caption(FramedScreen screen, int group)
{
    if (group < 0 || group >= subject_group_count)
        return {};
    return QString::fromLatin1(group_captions[screen_index(screen)][group]);
}

int group_first_list(int group) { return 10 * group + 1; }
// The last group takes lists 31..42, twelve of them, while the others take ten. group_of_list
// clamps to match: list 41 gives (40) / 10 = 4, which becomes 3.
int group_last_list(int group) { return group == subject_group_count - 1 ? word_list_count : 10 * group + 10; }
int group_of_list(int list) { return std::min((list - 1) / 10, subject_group_count - 1); }
// The group must be 0..3, because it indexes a four-entry array directly.
QString group_item_name(int group) { return QString::fromLatin1(group_item_names[group]); }

QString subject_item_name(int subject)
{
    if (subjects::is_marked_words(subject))
        return QStringLiteral("marked_menu");
    if (subjects::is_random_set(subject))
        return QStringLiteral("all_menu");
    if (!subjects::is_word_list(subject))
        return {};
    const int group = group_of_list(subject);
    // The suffix counts from 0 within the group. List 15 is in group 1 and becomes
    // "subject_menu_two_4", and list 42 becomes "subject_menu_four_11".
    return group_item_name(group) + QLatin1Char('_') + QString::number(subject - group_first_list(group));
}

bool has_unmark_this_item(FramedScreen screen)
{
    // The scores screen never has the item, and each level screen takes it from its level's rules.
    return screen != FramedScreen::scores && levels::rules(static_cast<int>(screen)).has_unmark_this_word;
}

MenuState menu_state(FramedScreen screen, int current_level, int current_subject, int marked_count)
{
    MenuState state;
    // The scores screen judges the marked words by the level just played; a
    // level screen by its own level.
    const bool scores = screen == FramedScreen::scores;
    const int level = scores ? current_level : static_cast<int>(screen);
    // The scores screen counts as needing no marked words, so any level that needs more than
    // marked_count is withheld there.
    const int screen_minimum = scores ? 0 : levels::rules(level).minimum_marked();
    state.marked_enabled = marked_count >= levels::rules(level).minimum_marked();
    // A level that needs more marked words than this screen's own is withheld
    // while the marked words are the subject and too few are marked.
    for (int other = 0; other < level_item_count; ++other) {
        const int needed = levels::rules(other).minimum_marked();
        // A level is withheld only when all three hold: the marked words are the subject, too few
        // are marked for that level, and it needs more than this screen's own level. Levels
        // needing no more than the screen's own minimum stay enabled.
        state.level_enabled[static_cast<size_t>(other)] =
            !(subjects::is_marked_words(current_subject) && marked_count < needed && screen_minimum < needed);
    }
    state.unmark_this_enabled = has_unmark_this_item(screen) && subjects::is_marked_words(current_subject);
    state.checked_level = levels::exists(current_level) ? current_level : -1;
    // -2 marks "none" because -1 and 0 are themselves subject values.
    state.checked_subject = subjects::kind_of(current_subject) != subjects::Kind::none ? current_subject : -2;
    return state;
}

std::array<bool, level_item_count> welcome_levels_enabled(int current_subject, int marked_count)
{
    // The study screen with the study level as current gives the welcome screen the same
    // withholding rules.
    return menu_state(FramedScreen::study, levels::study_words, current_subject, marked_count).level_enabled;
}

bool welcome_shows_orientation_note(int current_level) { return current_level != levels::study_words; }

}  // namespace menu_rules
