#include "gui/common/text_printer.h"

#include "gui/common/player_prompt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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

QString ask_pdf_path_with_dialog(QWidget* parent, const QString& title, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, QStringLiteral("PDF files (*.pdf)"));
}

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
    // A printer that took the pages but then reported trouble has not printed.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace

TextPrinter::TextPrinter(PlayerPrompt* prompt, QString working_dir)
    : prompt_(prompt), working_dir_(std::move(working_dir)), ask_pdf_path_(ask_pdf_path_with_dialog)
{
}

void TextPrinter::print(QWidget* parent, const Job& job, const PrintedText& text)
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        offer_pdf(parent, job, text);
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(job.document_name);
    if (!render_lines(printer, text))
        tell(parent, true,
             QStringLiteral("The %1 could not be printed. Please check the printer and try again.").arg(job.what));
}

void TextPrinter::offer_pdf(QWidget* parent, const Job& job, const PrintedText& text)
{
    if (!prompt_)
        return;
    const auto answer = prompt_->ask(
        parent, QMessageBox::Question, print_title,
        QStringLiteral("There is no printer set up on this computer, so the %1 cannot be printed.\n\n"
                       "Would you like to save it as a PDF file instead?")
            .arg(job.what),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    const QString suggested = QDir(working_dir_).filePath(job.document_name + QStringLiteral(".pdf"));
    QString path = ask_pdf_path_
                       ? ask_pdf_path_(parent, QStringLiteral("Save %1 As PDF").arg(title_case(job.what)), suggested)
                       : QString();
    if (path.isEmpty())
        return;
    // A name typed without the PDF ending still makes a file that opens as a
    // PDF, and a PDF never replaces another kind of file, such as the score log.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    if (print_to_pdf(text, path))
        tell(parent, false, QStringLiteral("The %1 was saved as %2.").arg(job.what, QDir::toNativeSeparators(path)));
    else
        tell(parent, true, QStringLiteral("The PDF file %1 could not be written, so nothing was saved.")
                               .arg(QDir::toNativeSeparators(path)));
}

bool TextPrinter::print_to_pdf(const PrintedText& text, const QString& pdf_path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_path);
    return render_lines(printer, text);
}

void TextPrinter::tell(QWidget* parent, bool trouble, const QString& text)
{
    if (prompt_)
        prompt_->tell(parent, trouble ? QMessageBox::Warning : QMessageBox::Information, print_title, text);
}
