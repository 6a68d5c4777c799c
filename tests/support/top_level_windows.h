#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// Screen tests open real top-level windows; these find them and clean up.

// The visible top-level window with this objectName, or nullptr.
inline QWidget* shown_window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// Deletes every window left by a test (closed ones waiting for deletion
// first). Menus are top-level too but die with their window, hence the guards.
inline void delete_top_level_windows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows)
        if (window && !window->parentWidget())
            delete window;
}
