#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

// The seven screens that carry the full menu bar. The level screens are
// numbered as their level (study = 0 .. level_five = 5).
enum class FramedScreen { study = 0, level_one, level_two, level_three, level_four, level_five, scores };

// Captions and state rules of the full menu bar, without any window.
namespace menu_rules {

constexpr int level_item_count = 6;
constexpr int subject_group_count = 4;
constexpr int word_list_count = 42;

// The framed screen of a level number 0..5; none for any other number.
std::optional<FramedScreen> level_screen(int level);

// Menu titles, left to right.
inline const QString level_title = QStringLiteral("Level");
inline const QString subject_title = QStringLiteral("Subject");
inline const QString options_title = QStringLiteral("Options");
inline const QString help_title = QStringLiteral("Help");
inline const QString exit_title = QStringLiteral("Exit");

inline const QString marked_caption = QStringLiteral("Marked Words");
inline const QString all_caption = QStringLiteral("All Vocabulary Words - A random set of 20 words");
inline const QString unmark_this_caption = QStringLiteral("Unmark This Word");
inline const QString unmark_all_caption = QStringLiteral("Unmark All Words");
inline const QString sound_caption = QStringLiteral("Sound");
inline const QString about_caption = QStringLiteral("About");
QStringList sound_captions();  // "On", "Off"

QString level_caption(FramedScreen screen, int level);
// Word list n, 1..42, as the screen's Subject menu writes it.
QString word_list_caption(FramedScreen screen, int list);
QString group_caption(FramedScreen screen, int group);

// The word-list groups of the Subject menu: group g holds lists
// group_first_list(g)..group_last_list(g); their items are named group_item_name(g)_k.
int group_first_list(int group);
int group_last_list(int group);
int group_of_list(int list);
QString group_item_name(int group);  // "subject_menu", "subject_menu_two", ...

// The objectName of the Subject item of a subject value (-1, 0, 1..42), e.g.
// "marked_menu", "all_menu", "subject_menu_9", "subject_menu_four_11";
// empty for any other value.
QString subject_item_name(int subject);

bool has_unmark_this_item(FramedScreen screen);

// What set_menu_state gives a screen.
struct MenuState {
    bool marked_enabled = true;
    std::array<bool, level_item_count> level_enabled{true, true, true, true, true, true};
    bool unmark_this_enabled = false;  // only meaningful where the item exists
    int checked_level = -1;            // level item with the check mark, -1 none
    int checked_subject = -2;          // subject value whose item is checked, -2 none
};

MenuState menu_state(FramedScreen screen, int current_level, int current_subject, int marked_count);

// The welcome screen's six level options are offered as the study screen's
// Level items, since a study session ends there: a level that needs more
// marked words than are on record is withheld on the marked words.
std::array<bool, level_item_count> welcome_levels_enabled(int current_subject, int marked_count);

// The welcome screen's orientation note greets a player who has just signed
// in, not one back from Study Words (whose current level is Study Words).
bool welcome_shows_orientation_note(int current_level);

}  // namespace menu_rules
