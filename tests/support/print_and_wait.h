#pragma once

#include "gui/common/text_printer.h"

#include <QPushButton>
#include <QTest>

// Print asks the print system on a thread of its own and tells the player
// later: a test clicks a Print button, then waits until that job is done.
inline bool printed(const TextPrinter& printer)
{
    return QTest::qWaitFor([&] { return !printer.printing(); }, 30000);
}

inline bool print_and_wait(QPushButton* print_button, const TextPrinter& printer)
{
    QTest::mouseClick(print_button, Qt::LeftButton);
    return printed(printer);
}
