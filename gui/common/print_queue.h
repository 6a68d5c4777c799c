#pragma once

#include <QString>

// The printers of this computer, as far as printing a screen's text needs
// them: which one is the default, and whether it takes a job. The program
// asks the print system (CupsPrintQueue); tests give one of their own.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    // What became of a job: taken by the printer's queue, or refused with the
    // print system's words (which may be empty).
    struct Outcome {
        bool taken = false;
        QString reason;
    };

    // The printer a job goes to; empty when no printer is set up.
    virtual QString default_printer() = 0;
    // Sends the PDF file to `printer` as one job called `job_name`.
    virtual Outcome send_pdf(const QString& printer, const QString& pdf_path, const QString& job_name) = 0;
};

// The print system of a Linux desktop, CUPS, through its own library: the
// same scheduler that Qt's printing talks to, but with its answer to every job.
class CupsPrintQueue : public PrintQueue {
public:
    CupsPrintQueue();

    QString default_printer() override;
    Outcome send_pdf(const QString& printer, const QString& pdf_path, const QString& job_name) override;
};
