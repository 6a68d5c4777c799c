#include "support/dialog_guard.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test program gets one QApplication. Screens are drawn offscreen unless
// the caller chose a platform (xvfb-run sets one for looking at real windows).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UnexpectedDialogGuard dialog_guard;
    app.installEventFilter(&dialog_guard);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
