#pragma once

#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/level_test_files.h"
#include "support/top_level_windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <set>
#include <vector>

// The fixture of a level screen's tests: a working folder with a word bank of
// 844 records (level_test_files::write_word_bank), the signed-in player Tess
// Tester, and a switcher that builds the level's screen and counts the
// screens it would open next.
template <typename Screen>
class LevelScreenTest : public ::testing::Test {
protected:
    explicit LevelScreenTest(int level) : level_(level) {}

    void SetUp() override
    {
        ASSERT_TRUE(level_test_files::write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt"))));
        t.program.screens = &screens;
        t.program.state.player_name = QStringLiteral("Tess Tester");
        t.program.state.player_first_name = QStringLiteral("Tess");
        t.program.state.current_level = static_cast<int16_t>(level_);
        screens.set_level_screen(level_, [](Program& p) -> QWidget* { return new Screen(p); });
        const auto counting = [](int& count) {
            return [&count](Program&) -> QWidget* {
                ++count;
                return new QWidget;
            };
        };
        screens.set_scores_screen(counting(scores_opened));
        screens.set_welcome_screen(counting(welcomes));
        screens.set_goodbye_screen(counting(goodbyes));
        screens.set_quit([](int) {});
    }
    void TearDown() override { delete_top_level_windows(); }

    // Writes the player's marks file and opens the level's screen on `subject`.
    Screen* open(int subject, const std::set<int>& marked = {})
    {
        EXPECT_TRUE(level_test_files::write_marks(marks_path(), marked));
        t.program.state.current_subject = static_cast<int16_t>(subject);
        return qobject_cast<Screen*>(screens.open(level_));
    }
    QString marks_path() const { return t.path(QStringLiteral("Tess Tester.txt")); }
    QString log_path() const { return t.path(QStringLiteral("lexidrome.txt")); }

    TestProgram t;
    ScreenSwitcher screens{t.program};
    int scores_opened = 0;
    int welcomes = 0;
    int goodbyes = 0;

private:
    int level_;
};

// Where a control stands (pixels inside the area below the menu bar) and how
// it looks. An empty family, an invalid colour or a null caption is not checked.
struct ControlLook {
    ControlLook(QString name, QRect place, QString family = {}, double points = 0, bool bold = false,
                QColor text = {}, QString caption = {})
        : name(std::move(name)), place(place), family(std::move(family)), points(points), bold(bold),
          text(std::move(text)), caption(std::move(caption))
    {
    }
    QString name;
    QRect place;
    QString family;
    double points;
    bool bold;
    QColor text;
    QString caption;
};

inline void expect_controls_look(const QWidget* screen, const std::vector<ControlLook>& looks)
{
    for (const ControlLook& c : looks) {
        SCOPED_TRACE(c.name.toStdString());
        auto* control = screen->findChild<QWidget*>(c.name);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->geometry(), c.place);
        if (!c.family.isEmpty()) {
            EXPECT_EQ(control->font().family(), c.family);
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.points);
            EXPECT_EQ(control->font().bold(), c.bold);
        }
        const bool text_box = qobject_cast<QTextEdit*>(control) || qobject_cast<QLineEdit*>(control)
                              || qobject_cast<QAbstractItemView*>(control);
        if (c.text.isValid()) {
            EXPECT_EQ(control->palette().color(text_box ? QPalette::Text : QPalette::WindowText), c.text);
        }
        if (c.caption.isNull())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), c.caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), c.caption);
        } else if (auto* box = qobject_cast<QTextEdit*>(control)) {
            EXPECT_EQ(box->toPlainText(), c.caption);
        }
    }
}
