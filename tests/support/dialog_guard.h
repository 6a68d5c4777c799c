#pragma once

#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

// A real modal dialog (a file dialog, a message box) waits for a player who
// is not there, until the test's time runs out. Every test program watches for
// one (test_main): a test that meets one it did not expect fails at once, and
// the dialog is closed as if cancelled. A test that means to drive a real
// dialog says so for as long as it does.
class ExpectedDialogs {
public:
    ExpectedDialogs() { ++count(); }
    ~ExpectedDialogs() { --count(); }
    ExpectedDialogs(const ExpectedDialogs&) = delete;
    ExpectedDialogs& operator=(const ExpectedDialogs&) = delete;

    static bool any() { return count() > 0; }

private:
    static int& count()
    {
        static int expected = 0;
        return expected;
    }
};

class UnexpectedDialogGuard : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog && dialog->isModal() && !ExpectedDialogs::any()) {
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            ADD_FAILURE() << "A dialog the test did not expect opened: \"" << dialog->windowTitle().toStdString()
                          << "\" " << (box ? box->text().toStdString() : dialog->metaObject()->className());
            // Once its own event loop runs, so that exec() returns.
            QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
        }
        return QObject::eventFilter(watched, event);
    }
};
