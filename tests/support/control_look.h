/*
 * Test helper that checks each named child of a screen against an expected look, using gtest
 * expectations: its geometry always, and its font, text colour and caption only where they are
 * given. ControlLook holds the expected values, and expect_controls_look walks a list of them in
 * order.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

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
        // Tags every failure below with the control's name, so a long list shows which entry
        // failed.
        SCOPED_TRACE(c.name.toStdString());
        auto* control = screen->findChild<QWidget*>(c.name);
        // A missing control ends the whole function here, so later entries in the list go
        // unchecked.
        ASSERT_TRUE(control);
        EXPECT_EQ(control->geometry(), c.place);
        if (!c.family.isEmpty()) {
            EXPECT_EQ(control->font().family(), c.family);
            // Point size and boldness are checked only together with a non-empty family.
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.points);
            EXPECT_EQ(control->font().bold(), c.bold);
        }
        // Editors and item views draw their text in QPalette::Text, while other widgets draw
        // theirs in WindowText.
        const bool text_box = qobject_cast<QTextEdit*>(control) || qobject_cast<QLineEdit*>(control)
                              || qobject_cast<QAbstractItemView*>(control);
        if (c.text.isValid()) {
            EXPECT_EQ(control->palette().color(text_box ? QPalette::Text : QPalette::WindowText), c.text);
        }
        // An empty but non-null caption is still compared. Controls that are not labels, buttons
        // or QTextEdits have their caption ignored.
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
