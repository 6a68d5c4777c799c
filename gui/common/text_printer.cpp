#include "gui/common/text_printer.h"

#include "gui/common/player_prompt.h"
#include "gui/common/print_queue.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QString print_title = QStringLiteral("Print");

// "help topic" -> "Help Topic", for the file dialog's title.
QString title_case(const QString& words)
{
    QStringList parts = words.split(QLatin1Char(' '));
    for (QString& part : parts)
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    return parts.join(QLatin1Char(' '));
}

const QString pdf_ending = QStringLiteral(".pdf");

// A PDF file's name ends in ".pdf": a name typed without it gets it, so that a
// PDF never replaces another kind of file, such as the score log.
QString with_pdf_ending(const QString& path)
{
    return path.endsWith(pdf_ending, Qt::CaseInsensitive) ? path : path + pdf_ending;
}

// The save dialog of the PDF offer. It asks about replacing a file only once
// the name has its PDF ending, so that the question names the file written:
// "notes" asks about "notes.pdf", "lexidrome.txt" about "lexidrome.txt.pdf".
class PdfFileDialog : public QFileDialog {
public:
    PdfFileDialog(QWidget* parent, const QString& title, const QString& suggested)
        : QFileDialog(parent, title, QFileInfo(suggested).absolutePath(), QStringLiteral("PDF files (*.pdf)"))
    {
        setOption(QFileDialog::DontUseNativeDialog);  // a native dialog would ask before accept() below
        setOption(QFileDialog::DontConfirmOverwrite);  // accept() below asks instead
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix(pdf_ending.mid(1));
        selectFile(QFileInfo(suggested).fileName());
    }

    // The file to write, once the dialog was accepted.
    QString chosen_file() const
    {
        const QStringList chosen = selectedFiles();
        return chosen.isEmpty() ? QString() : with_pdf_ending(chosen.constFirst());
    }

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const QFileInfo file(chosen_file());
        if (chosen.size() == 1 && !QFileInfo(chosen.constFirst()).isDir() && file.exists()
            && QMessageBox::warning(this, windowTitle(),
                                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                        .arg(file.fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes)
            return;
        QFileDialog::accept();
    }
};

// Puts the lines on the printer's pages, starting a new page whenever one is
// full. False when nothing could be drawn or the printer reported trouble.
bool render_lines(QPrinter& printer, const PrintedText& text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    QFont plain = painter.font();
    plain.setBold(false);
    QFont bold = plain;
    bold.setBold(true);
    // Bold lines get room of their own only where the text has any.
    const bool any_bold = std::any_of(text.begin(), text.end(), [](const PrintedLine& line) { return line.bold; });
    const int line_height = std::max(QFontMetrics(plain, &printer).lineSpacing(),
                                     any_bold ? QFontMetrics(bold, &printer).lineSpacing() : 0);
    int top = 0;
    for (const PrintedLine& line : text) {
        if (top + line_height > page.height() && top > 0) {
            if (!printer.newPage())
                return false;
            top = 0;
        }
        painter.setFont(line.bold ? bold : plain);
        painter.drawText(QRect(0, top, page.width(), line_height), Qt::AlignLeft | Qt::TextDontClip, line.text);
        top += line_height;
    }
    // A file that could not be written leaves the printer in its error state.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

// Puts the lines into a PDF file, on pages of `page_size` when it is valid.
bool render_pdf(const PrintedText& text, const QString& pdf_path, const QPageSize& page_size = QPageSize())
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_path);
    if (page_size.isValid())
        printer.setPageSize(page_size);
    return render_lines(printer, text);
}

}  // namespace

TextPrinter::TextPrinter(PlayerPrompt* prompt, PrintQueue* printers, QString working_dir)
    : prompt_(prompt), printers_(printers), working_dir_(std::move(working_dir)),
      ask_pdf_path_(ask_pdf_path_in_dialog)
{
}

void TextPrinter::print(QWidget* parent, const Job& job, const PrintedText& text)
{
    const QString printer = printers_ ? printers_->default_printer() : QString();
    if (printer.isEmpty()) {
        offer_pdf(parent, job, text, false,
                  QStringLiteral("There is no printer set up on this computer, so the %1 cannot be printed.")
                      .arg(job.what));
        return;
    }
    // The pages go to the printer's queue as one PDF file on the printer's own
    // paper, so that the queue's answer to the job can be heard.
    const QTemporaryDir folder;
    const QString pages = folder.filePath(QStringLiteral("pages.pdf"));
    if (!folder.isValid() || !render_pdf(text, pages, QPrinterInfo::printerInfo(printer).defaultPageSize())) {
        tell(parent, true,
             QStringLiteral("The %1 could not be printed. Please check the printer and try again.").arg(job.what));
        return;
    }
    const PrintQueue::Outcome outcome = printers_->send_pdf(printer, pages, job.document_name);
    if (outcome.taken)
        return;
    QString why = QStringLiteral("The printer \"%1\" did not accept the %2, so it will not be printed.")
                      .arg(printer, job.what);
    if (!outcome.reason.isEmpty())
        why += QStringLiteral("\n\nThe printer's answer: %1").arg(outcome.reason);
    offer_pdf(parent, job, text, true, why);
}

void TextPrinter::offer_pdf(QWidget* parent, const Job& job, const PrintedText& text, bool trouble,
                            const QString& why)
{
    if (!prompt_)
        return;
    const auto answer = prompt_->ask(parent, trouble ? QMessageBox::Warning : QMessageBox::Question, print_title,
                                     why + QStringLiteral("\n\nWould you like to save it as a PDF file instead?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    const QString suggested = QDir(working_dir_).filePath(job.document_name + pdf_ending);
    const QString answered = ask_pdf_path_
                                 ? ask_pdf_path_(parent, QStringLiteral("Save %1 As PDF").arg(title_case(job.what)),
                                                 suggested)
                                 : QString();
    if (answered.isEmpty())
        return;
    const QString path = with_pdf_ending(answered);
    if (print_to_pdf(text, path))
        tell(parent, false, QStringLiteral("The %1 was saved as %2.").arg(job.what, QDir::toNativeSeparators(path)));
    else
        tell(parent, true, QStringLiteral("The PDF file %1 could not be written, so nothing was saved.")
                               .arg(QDir::toNativeSeparators(path)));
}

bool TextPrinter::print_to_pdf(const PrintedText& text, const QString& pdf_path)
{
    return render_pdf(text, pdf_path);
}

QString TextPrinter::ask_pdf_path_in_dialog(QWidget* parent, const QString& title, const QString& suggested)
{
    PdfFileDialog dialog(parent, title, suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen_file() : QString();
}

void TextPrinter::tell(QWidget* parent, bool trouble, const QString& text)
{
    if (prompt_)
        prompt_->tell(parent, trouble ? QMessageBox::Warning : QMessageBox::Information, print_title, text);
}
