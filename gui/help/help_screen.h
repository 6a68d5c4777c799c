#pragma once

#include "gui/common/text_printer.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
struct Program;

// The help screen: one of the six help topics as read-only, scrollable text,
// with Print and OK. Modeless; closing it has no other effect.
class HelpScreen : public QWidget {
    Q_OBJECT
public:
    // Help item `topic`: help_topic := topic; the open help screen, if any,
    // closes; a new one opens on that topic, centred. Gives the new screen.
    static HelpScreen* show_topic(Program& program, int topic);
    // The help screen that is open now, or nullptr.
    static HelpScreen* open_screen();

    explicit HelpScreen(Program& program, QWidget* parent = nullptr);

    // Where Print goes when no printer is installed: asks the player for a PDF
    // file name (empty: he cancelled). Tests give a path without a dialog.
    using AskPdfPath = std::function<QString(QWidget* parent, const QString& suggested)>;
    void set_ask_pdf_path(AskPdfPath ask);
    // The printing piece, for tests to see when a job is done.
    TextPrinter& printer() { return printer_; }

    // Prints the shown topic (the Print button).
    void print_topic();

    // Prints `text` (already wrapped) to a PDF file; false when it cannot be written.
    static bool print_text_to_pdf(const QString& text, const QString& pdf_path);

private:
    void load();

    Program& program_;
    TextPrinter printer_;
};
