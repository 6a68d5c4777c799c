#pragma once

// What the tests of the shell's screens share: a test program whose screen
// switcher opens stand-ins for the screens other parts of the program build,
// and small helpers for the working folder's files.
#include "gui/frame/screen_switcher.h"
#include "gui/shell/goodbye_screen.h"
#include "gui/shell/sign_in_screen.h"
#include "support/fakes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// Writes a file of the working folder byte for byte.
inline void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray record(const char* name, int level, int subject, int score = 50)
{
    return QByteArray("\"") + name + "\",\"05-04-2026\"," + QByteArray::number(level) + ','
           + QByteArray::number(subject) + ',' + QByteArray::number(score) + "\r\n";
}

inline void PrintTo(ScreenId target, std::ostream* out)
{
    if (target == ScreenId::scores())
        *out << "the scores screen";
    else if (target == ScreenId::welcome())
        *out << "the welcome screen";
    else
        *out << "level " << target.level() << "'s screen";
}

// Clicks the name in `row` of the sign-in screen's roster, as a player does.
inline void click_name(SignInScreen* form, int row)
{
    QListWidget* list = form->player_name_list();
    ASSERT_NE(list->item(row), nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

template <typename Screen>
QList<Screen*> open_screens()
{
    QList<Screen*> found;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (auto* screen = qobject_cast<Screen*>(window); screen && screen->isVisible())
            found << screen;
    return found;
}

// A stand-in for the screens other parts of the program build: records which
// target was opened and whether its closing handler ran.
class StandInScreen : public QWidget {
public:
    explicit StandInScreen(ScreenId target, int* closings) : target(target), closings_(closings)
    {
        setObjectName(QStringLiteral("stand_in_%1").arg(target.level()));
    }
    ScreenId target;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++*closings_;
        event->accept();
    }

private:
    int* closings_;
};

class ShellScreens : public ::testing::Test {
protected:
    ShellScreens()
    {
        t.program.screens = &screens;
        screens.set_quit([this](int code) { exit_code = code; });
        for (int level : {0, 1, 2, 3, 5})  // Level Four left out on purpose
            register_stand_in(ScreenId(level));
        register_stand_in(ScreenId::welcome());
        screens.set_goodbye_screen([](Program& program) -> QWidget* { return new GoodbyeScreen(program); });
    }
    ~ShellScreens() override
    {
        const auto windows = QApplication::topLevelWidgets();
        QList<QPointer<QWidget>> left(windows.begin(), windows.end());
        for (const auto& window : left)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void register_stand_in(ScreenId target)
    {
        auto make = [this, target](Program&) -> QWidget* { return new StandInScreen(target, &stand_in_closings); };
        if (target == ScreenId::welcome())
            screens.set_welcome_screen(make);
        else
            screens.set_level_screen(target.level(), make);
    }

    // The stand-in that is showing, or nothing_shown.
    ScreenId shown_target() const
    {
        const auto shown = open_screens<QWidget>();
        for (QWidget* w : shown)
            if (auto* s = dynamic_cast<StandInScreen*>(w))
                return s->target;
        return nothing_shown;
    }
    static constexpr ScreenId nothing_shown = ScreenId(-1);

    void set_roster(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            t.program.state.player_names[i] = names[i];
        t.program.state.player_count = static_cast<int16_t>(names.size());
    }

    SignInScreen* open_sign_in()
    {
        auto* form = new SignInScreen(t.program);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    }

    TestProgram t;
    ScreenSwitcher screens{t.program};
    std::optional<int> exit_code;
    int stand_in_closings = 0;
};
