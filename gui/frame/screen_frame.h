#pragma once

#include "core/frame/menu_rules.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
struct Program;

// The menu bar of the seven framed screens (the study screen, Levels One to
// Five and the scores screen): Level, Subject, Options, Help and Exit.
//
// Every screen with a menu bar (these seven and the welcome screen) is a
// QMainWindow: the bar lives in its menuBar(), the controls in its
// centralWidget(). The window is 640 x 339 pixels in all
// (screen_look::make_main_screen), so the central widget is that size less
// the bar's height; control places in twips count from the central
// widget's top left corner, below the bar.
//
// The level screens get theirs from their shared base (LevelScreen), which
// makes it in its constructor, sets its hooks, runs set_menu_state() in the
// load and apply_closing_rule() in its closeEvent; the scores screen does the same.
//
// The frame is a child of the screen and dies with it. Its items do their own
// work (Level, Subject, Sound, Help, About, Exit); the unmark items only call
// the screen's hooks, and an unset hook does nothing.
class ScreenFrame : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Sets the screen's running score to 0; called by the Level and
        // Subject items just before they switch.
        // Screens without a running score (study, scores) leave it unset.
        std::function<void()> reset_running_score;
        // "Unmark This Word" and "Unmark All Words" were picked.
        std::function<void()> unmark_this_word;
        std::function<void()> unmark_all_words;
    };

    ScreenFrame(QMainWindow* screen, FramedScreen kind, Program& program);

    FramedScreen kind() const { return kind_; }
    Hooks hooks;

    // set_menu_state: builds the bar's state afresh from current_level,
    // current_subject and marked_count of the shared state (enabled items, the
    // Level and Subject check marks, Unmark This Word, no Sound check mark).
    // Call it once in the load, before the load reads the marks file: the
    // marked-words rules judge the count the previous screen left.
    void set_menu_state();

    // Unmark All Words on the scores screen greys Marked Words and nothing else.
    void disable_marked_words();

    // The items' work, public so that tests and screens can run them directly.
    // select_level(i): level item i (0..5). select_subject(v): subject value v
    // (-1 marked, 0 random set, 1..42 word list). Both refuse, with a notice, a
    // move to a marked-words game that the marks on record can no longer fill.
    void select_level(int level);
    void select_subject(int subject);
    void select_sound(int index);  // 0 On, 1 Off

    // Items, found by the names of the menu tree ("level_menu_4",
    // "subject_menu_two_3", "marked_menu", "sound_menu_1", "exit_menu", ...).
    QAction* item(const QString& name) const;
    QAction* level_item(int level) const;
    // The item of a subject value (-1, 0, 1..42), or nullptr.
    QAction* subject_item(int subject) const;

private:
    void build_level_menu(QMenuBar* bar);
    void build_subject_menu(QMenuBar* bar);
    void build_options_menu(QMenuBar* bar);
    void set_menu_state_initial();
    bool refuse_marked_game(int level, int subject);
    void start_new_game(int level, int subject);

    QMainWindow* screen_;
    FramedScreen kind_;
    Program& program_;
    std::array<QAction*, menu_rules::level_item_count> level_items_{};
    std::array<QAction*, 44> subject_items_{};  // index subject + 1
    QAction* unmark_this_ = nullptr;
    std::array<QAction*, 2> sound_items_{};
};

// Help (six topics, then About) and Exit: the end of every bar, and the whole
// bar of the welcome screen. help_menu_name is the Help menu's objectName
// ("help_m" on the framed screens, "help_grand_menu" on the welcome screen).
// Help item i sets help_topic, closes the help screen if open and opens it on
// topic i; About shows the about box; Exit runs confirm_quit.
void add_help_and_exit_menus(QMenuBar* bar, QWidget* screen, Program& program, const QString& help_menu_name);

// confirm_quit: "Are You Sure You Want To Quit?"; Yes opens the goodbye screen
// (everything else stays open), No changes nothing. Gives true on Yes.
bool confirm_quit(Program& program, QWidget* parent);

// The closing rule of a framed screen, from its closeEvent: unless
// switching_screens is set, the goodbye screen opens. Never refuses the close.
void apply_closing_rule(Program& program);
