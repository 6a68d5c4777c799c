#pragma once

#include "core/support/printed_text.h"

#include <QString>

#include <functional>

class PlayerPrompt;
class PrintQueue;
class QWidget;

// Prints a screen's text on the default printer, in the printer's own default
// font, bold where a line asks for it. The pages go to the printer's queue as
// one PDF job, and the queue's answer is heard: with no printer set up, or a
// queue that refuses the job, it says so in plain words and offers to save the
// same text as a PDF file instead. The help screen and the Study Words screen
// print through it.
class TextPrinter {
public:
    // What is printed, in the player's words: `what` fills the messages ("The
    // help topic was saved as ..."); `document_name` names the print job and
    // the PDF file offered.
    struct Job {
        QString what;
        QString document_name;
    };

    // Where the PDF goes instead: asks the player for a file name (empty: he
    // cancelled). Tests give a path without a dialog.
    using AskPdfPath = std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>;

    // `printers` null: no printer is set up.
    TextPrinter(PlayerPrompt* prompt, PrintQueue* printers, QString working_dir);

    void set_ask_pdf_path(AskPdfPath ask) { ask_pdf_path_ = std::move(ask); }

    // Prints `text` for the screen `parent`, telling the player what became of it.
    void print(QWidget* parent, const Job& job, const PrintedText& text);

    // Puts `text` into a PDF file; false when it cannot be written.
    static bool print_to_pdf(const PrintedText& text, const QString& pdf_path);

    // The PDF offer's own file dialog. Every name it gives ends in ".pdf", and
    // the dialog adds that ending before it asks whether to replace a file, so
    // that its question names the file that will be written.
    static QString ask_pdf_path_in_dialog(QWidget* parent, const QString& title, const QString& suggested);

private:
    void offer_pdf(QWidget* parent, const Job& job, const PrintedText& text, bool trouble, const QString& why);
    void tell(QWidget* parent, bool trouble, const QString& text);

    PlayerPrompt* prompt_;
    PrintQueue* printers_;
    QString working_dir_;
    AskPdfPath ask_pdf_path_;
};
