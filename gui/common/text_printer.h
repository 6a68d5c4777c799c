#pragma once

#include "core/support/printed_text.h"
#include "gui/common/print_queue.h"

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class PlayerPrompt;
class QWidget;

// Prints a screen's text on the default printer, in the program's default
// font, bold where a line asks for it, on the printer's own paper and inside
// the area it can print on. The pages go to the printer's queue as one PDF
// job, and the queue's answer is heard. The print system is asked on a thread
// of its own, so the screens keep working while it takes its time; when it
// does not answer in time, when there is no printer or no default one, or when
// the queue refuses the job, the player is told so in plain words and offered
// the same text as a PDF file instead. The help screen and the Study Words
// screen print through it.
class TextPrinter : public QObject {
    Q_OBJECT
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
    TextPrinter(PlayerPrompt* prompt, std::shared_ptr<PrintQueue> printers, QString working_dir);

    void set_ask_pdf_path(AskPdfPath ask) { ask_pdf_path_ = std::move(ask); }
    // How long Print waits for each answer of the print system before it
    // tells the player that the print system does not answer.
    void set_patience(std::chrono::milliseconds patience) { patience_ = patience; }

    // Prints `text` for the screen `parent`, telling the player what became
    // of it once that is known. Print again while a job is on its way does
    // nothing; once `parent` is closed, nothing more is done or told.
    void print(QWidget* parent, const Job& job, const PrintedText& text);
    // Whether a job is on its way.
    bool printing() const { return printing_; }

    // The pages of `text` as a PDF document on `page`, drawn inside its
    // margins; empty when they cannot be made (an area that holds no line).
    static QByteArray pdf_pages(const PrintedText& text, const QPageLayout& page);
    // The page of a PDF file, and of a printer that names no paper: the paper
    // of this computer's locale, with comfortable margins.
    static QPageLayout default_page();
    // Puts `text` into a PDF file on the default page, saved whole or not at
    // all; false when it cannot be written.
    static bool print_to_pdf(const PrintedText& text, const QString& pdf_path);

    // The PDF offer's own file dialog. Every name it gives ends in ".pdf", and
    // the dialog adds that ending before it asks whether to replace a file, so
    // that its question names the file that will be written.
    static QString ask_pdf_path_in_dialog(QWidget* parent, const QString& title, const QString& suggested);

private:
    void printer_found(const PrintQueue::Destination& printer);
    void job_answered(const QString& printer, const PrintQueue::Outcome& outcome);
    void offer_pdf(bool trouble, const QString& why);
    void tell(bool trouble, const QString& text);
    bool screen_still_open() const;
    void finish();

    PlayerPrompt* prompt_;
    std::shared_ptr<PrintQueue> printers_;
    QString working_dir_;
    AskPdfPath ask_pdf_path_;
    std::chrono::milliseconds patience_{10000};

    // The job on its way.
    bool printing_ = false;
    QPointer<QWidget> parent_;
    Job job_;
    PrintedText text_;
    QPageLayout page_;
};
