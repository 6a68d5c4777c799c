#pragma once

#include "core/game/level_rules.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

struct Program;

// Names a main screen that the switcher opens: the screen of a level number,
// the scores screen or the welcome screen. Level numbers and the two other
// screens are kinds apart, so no number stands for the scores or welcome screen.
class ScreenId {
public:
    // The screen of a level number. Only 0..5 have one: any other number names
    // no screen, and the switcher opens nothing for it. Explicit, so that no
    // number (a subject, a count) is taken for a screen unasked.
    constexpr explicit ScreenId(int level)
        : kind_(levels::exists(level) ? Kind::level : Kind::none), level_(levels::exists(level) ? level : -1)
    {
    }
    static constexpr ScreenId scores() { return ScreenId(Kind::scores); }
    static constexpr ScreenId welcome() { return ScreenId(Kind::welcome); }

    constexpr bool is_level() const { return kind_ == Kind::level; }
    // The level number 0..5 of a level's screen; -1 for any other.
    constexpr int level() const { return level_; }
    // False for the screen of an unknown level number.
    constexpr bool names_a_screen() const { return kind_ != Kind::none; }

    friend constexpr bool operator==(ScreenId a, ScreenId b) { return a.kind_ == b.kind_ && a.level_ == b.level_; }
    friend constexpr bool operator!=(ScreenId a, ScreenId b) { return !(a == b); }

private:
    enum class Kind { level, scores, welcome, none };
    constexpr explicit ScreenId(Kind kind) : kind_(kind) {}

    Kind kind_;
    int level_ = -1;
};

// Moves from one main screen to the next (switch_screen), keeps the table of
// level screens and the one goodbye screen (show_goodbye).
// Screens are top-level widgets that delete themselves on close.
class ScreenSwitcher {
public:
    using Factory = std::function<QWidget*(Program&)>;
    using Quit = std::function<void(int exit_code)>;

    explicit ScreenSwitcher(Program& program);

    // The screen of level number 0..5. Registered by the program at start.
    void set_level_screen(int level, Factory make);
    void set_scores_screen(Factory make);
    void set_welcome_screen(Factory make);
    void set_goodbye_screen(Factory make);
    bool has_level_screen(int level) const;
    // True when open(target) would give a screen.
    bool has_screen(ScreenId target) const;

    // Opens a screen without closing another: the sign-in hand-over. The factory
    // builds the screen and runs its load (which may show it); open() shows it
    // when the load did not, and makes it delete itself on close.
    // Gives the new screen, or nullptr when there is no such screen.
    QWidget* open(ScreenId target);

    // switch_screen: sets switching_screens, closes `current`, opens `target`.
    // A target with no screen closes nothing and gives nullptr.
    QWidget* switch_screen(QWidget* current, ScreenId target);

    // Closes `current` and opens the screen of `level` for a game on `subject`.
    // current_level and current_subject change only when that screen opens (it
    // reads them as it loads); a move that opens nothing leaves both as they
    // were. Gives whether the screen opened.
    bool start_game(QWidget* current, int level, int subject);

    // Opens the one goodbye screen over whatever is open, or brings it to the front.
    // Nothing opens until the program has set the goodbye screen.
    void show_goodbye();

    // Ends the program at once with the exit code: every screen disappears (hidden,
    // not closed, so no closing handler runs), then the quit step leaves the event
    // loop with the code. Tests replace the quit step to observe it.
    void end_program(int exit_code = 0);
    void set_quit(Quit quit);

    // The main screen opened last (the one a player sees), for tests and menus.
    QWidget* current_screen() const { return current_; }

private:
    Program& program_;
    // The factory of a target, or nullptr.
    const Factory* factory_of(ScreenId target) const;

    std::map<int, Factory> level_factories_;
    Factory make_scores_;
    Factory make_welcome_;
    Factory make_goodbye_;
    QPointer<QWidget> current_;
    QPointer<QWidget> goodbye_;
    Quit quit_;
};
