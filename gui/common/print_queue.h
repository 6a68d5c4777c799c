#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

// The printers of this computer, as far as printing a screen's text needs
// them: which one is the default, on what paper, and whether it takes a job.
// The program asks the print system (CupsPrintQueue); tests give one of their
// own. Each call may wait on the print system, so the screens make their calls
// on a thread of their own (TextPrinter), and an implementation must allow
// that: calls from several threads at once, and calls that outlive a screen.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    // The printer a job goes to, as far as the print system tells it.
    struct Destination {
        enum class Found {
            printer,        // `name` is the default printer
            no_printer,     // no printer is set up (or there is no print system at all)
            no_default,     // printers, but none chosen as the default, or a default that does not exist
            not_answering,  // the print system took no answer in time
        };
        Found found = Found::no_printer;
        QString name;
        // The paper of its default media and the area the printer can print on;
        // invalid when the printer does not tell.
        QPageLayout page;
    };

    // What became of a job: taken by the printer's queue, refused with the
    // print system's words (which may be empty), or never answered.
    struct Outcome {
        enum class Answer { taken, refused, not_answering };
        Answer answer = Answer::taken;
        QString reason;
    };

    virtual Destination default_printer() = 0;
    // Sends the PDF document to `printer` as one job called `job_name`.
    virtual Outcome send_pdf(const QString& printer, const QByteArray& pdf, const QString& job_name) = 0;
};

// The print system of a Linux desktop, CUPS, through its own library: the
// scheduler of this computer (or the one CUPS_SERVER names), with its answer
// to every job. Every wait for the scheduler's answer is bounded, and no call
// asks for a password: a printer that wants one refuses the job.
class CupsPrintQueue : public PrintQueue {
public:
    Destination default_printer() override;
    Outcome send_pdf(const QString& printer, const QByteArray& pdf, const QString& job_name) override;
};
