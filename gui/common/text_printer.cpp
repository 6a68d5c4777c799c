#include "gui/common/text_printer.h"

#include "core/support/save_file.h"
#include "gui/common/player_prompt.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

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

// Runs `work` on a thread of its own, so that the screens keep working while
// the print system takes its time, then calls `then` on the screens' thread:
// with true once the work is done, with false when `patience` ran out first.
// Nothing is called once `context` is gone. The work must own all it touches:
// it may run on after the screen that started it, and the wait, are over.
void run_off_screens(QObject* context, std::chrono::milliseconds patience, std::function<void()> work,
                     std::function<void(bool done)> then)
{
    auto* waiting = new QObject(context);
    auto settled = std::make_shared<bool>(false);
    auto settle = [waiting, settled, then = std::move(then)](bool done) {
        if (std::exchange(*settled, true))
            return;
        const auto call = then;  // it outlives `waiting`, which is deleted once back in the event loop
        waiting->deleteLater();
        call(done);
    };
    QThread* worker = QThread::create(std::move(work));
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &QThread::finished, waiting, [settle] { settle(true); });
    QTimer::singleShot(patience, waiting, [settle] { settle(false); });
    worker->start();
}

// The same for a question: `answered` gets the answer, or nothing in time.
template <typename Answer>
void ask_off_screens(QObject* context, std::chrono::milliseconds patience, std::function<Answer()> ask,
                     std::function<void(std::optional<Answer>)> answered)
{
    auto answer = std::make_shared<Answer>();
    run_off_screens(
        context, patience, [answer, ask = std::move(ask)] { *answer = ask(); },
        [answer, answered = std::move(answered)](bool done) {
            answered(done ? std::optional<Answer>(*answer) : std::nullopt);
        });
}

// The least room between the text and the paper's edges: comfortable to read,
// and inside what ordinary printers print on. A printer that cannot print as
// near the edges gets its own margins.
constexpr qreal least_margin_points = 36;

QPageLayout with_least_margins(QPageLayout page)
{
    page.setUnits(QPageLayout::Point);
    const QMarginsF own = page.margins();
    const QMarginsF margins(std::max(own.left(), least_margin_points), std::max(own.top(), least_margin_points),
                            std::max(own.right(), least_margin_points),
                            std::max(own.bottom(), least_margin_points));
    return page.setMargins(margins) ? page : QPageLayout();
}

// `text` in lines that fit `width`: as it is when it fits, else broken at
// blanks, or anywhere in a run of characters that is wider than the line.
QStringList fitted_to_width(const QString& text, const QFont& font, QPaintDevice* device, qreal width)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList parts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        parts << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return parts.isEmpty() ? QStringList{QString()} : parts;
}

// Puts the lines on the pages, inside the printable area (the painter's
// device), starting a new page whenever one is full. False when the area
// cannot hold a line, or a page could not be started.
bool draw_lines(QPainter& painter, QPdfWriter& pages, const PrintedText& text)
{
    const QRectF area(0, 0, pages.width(), pages.height());
    QFont plain = painter.font();
    plain.setBold(false);
    QFont bold = plain;
    bold.setBold(true);
    // Bold lines get room of their own only where the text has any.
    const bool any_bold = std::any_of(text.begin(), text.end(), [](const PrintedLine& line) { return line.bold; });
    const QFontMetricsF plain_metrics(plain, &pages);
    const QFontMetricsF bold_metrics(bold, &pages);
    const qreal line_height =
        std::max(plain_metrics.lineSpacing(), any_bold ? bold_metrics.lineSpacing() : 0.0);
    const qreal widest_letter = std::max(plain_metrics.maxWidth(), any_bold ? bold_metrics.maxWidth() : 0.0);
    if (line_height > area.height() || widest_letter > area.width())
        return false;
    qreal top = 0;
    for (const PrintedLine& line : text) {
        const QFont& font = line.bold ? bold : plain;
        painter.setFont(font);
        for (const QString& part : fitted_to_width(line.text, font, &pages, area.width())) {
            if (top + line_height > area.height()) {
                if (!pages.newPage())
                    return false;
                top = 0;
            }
            painter.drawText(QRectF(0, top, area.width(), line_height), Qt::AlignLeft | Qt::AlignTop, part);
            top += line_height;
        }
    }
    return true;
}

}  // namespace

TextPrinter::TextPrinter(PlayerPrompt* prompt, std::shared_ptr<PrintQueue> printers, QString working_dir)
    : prompt_(prompt), printers_(std::move(printers)), working_dir_(std::move(working_dir)),
      ask_pdf_path_(ask_pdf_path_in_dialog)
{
}

void TextPrinter::print(QWidget* parent, const Job& job, const PrintedText& text)
{
    if (printing_)
        return;
    printing_ = true;
    parent_ = parent;
    job_ = job;
    text_ = text;
    page_ = default_page();
    using Destination = PrintQueue::Destination;
    ask_off_screens<Destination>(
        this, patience_,
        [printers = printers_] { return printers ? printers->default_printer() : Destination(); },
        [this](std::optional<Destination> printer) {
            printer_found(printer ? *printer : Destination{Destination::Found::not_answering, {}, {}});
        });
}

void TextPrinter::printer_found(const PrintQueue::Destination& printer)
{
    using Found = PrintQueue::Destination::Found;
    if (!screen_still_open())
        return finish();
    switch (printer.found) {
    case Found::no_printer:
        offer_pdf(false, QStringLiteral("There is no printer set up on this computer, so the %1 cannot be printed.")
                             .arg(job_.what));
        return finish();
    case Found::no_default:
        offer_pdf(true, QStringLiteral("None of the printers of this computer is chosen as the default printer, so "
                                       "the %1 cannot be printed. Choose a default printer in the printer settings "
                                       "and try again.")
                            .arg(job_.what));
        return finish();
    case Found::not_answering:
        offer_pdf(true, QStringLiteral("The print system of this computer does not answer, so the %1 cannot be "
                                       "printed now.")
                            .arg(job_.what));
        return finish();
    case Found::printer:
        break;
    }
    if (printer.page.isValid())
        page_ = with_least_margins(printer.page);
    // Only a whole document goes to the printer.
    const QByteArray pages = pdf_pages(text_, page_);
    if (pages.isEmpty()) {
        tell(true, QStringLiteral("The %1 could not be printed: it does not fit on the paper of the printer \"%2\".")
                       .arg(job_.what, printer.name));
        return finish();
    }
    using Outcome = PrintQueue::Outcome;
    ask_off_screens<Outcome>(
        this, patience_,
        [printers = printers_, name = printer.name, pages, job_name = job_.document_name] {
            return printers->send_pdf(name, pages, job_name);
        },
        [this, name = printer.name](std::optional<Outcome> outcome) {
            job_answered(name, outcome ? *outcome : Outcome{Outcome::Answer::not_answering, {}});
        });
}

void TextPrinter::job_answered(const QString& printer, const PrintQueue::Outcome& outcome)
{
    using Answer = PrintQueue::Outcome::Answer;
    if (outcome.answer == Answer::taken || !screen_still_open())
        return finish();
    if (outcome.answer == Answer::not_answering) {
        offer_pdf(true, QStringLiteral("The print system of this computer did not answer, so it is not known "
                                       "whether the %1 will be printed.")
                            .arg(job_.what));
        return finish();
    }
    QString why = QStringLiteral("The printer \"%1\" did not accept the %2, so it will not be printed.")
                      .arg(printer, job_.what);
    if (!outcome.reason.isEmpty())
        why += QStringLiteral("\n\nThe printer's answer: %1").arg(outcome.reason);
    offer_pdf(true, why);
    finish();
}

void TextPrinter::offer_pdf(bool trouble, const QString& why)
{
    if (!prompt_)
        return;
    const auto answer = prompt_->ask(parent_, trouble ? QMessageBox::Warning : QMessageBox::Question, print_title,
                                     why + QStringLiteral("\n\nWould you like to save it as a PDF file instead?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes || !screen_still_open())
        return;
    const QString suggested = QDir(working_dir_).filePath(job_.document_name + pdf_ending);
    const QString answered =
        ask_pdf_path_ ? ask_pdf_path_(parent_, QStringLiteral("Save %1 As PDF").arg(title_case(job_.what)), suggested)
                      : QString();
    if (answered.isEmpty() || !screen_still_open())
        return;
    const QString path = with_pdf_ending(answered);
    const QByteArray pages = pdf_pages(text_, page_);
    if (!pages.isEmpty() && save_whole_file(path, pages))
        tell(false, QStringLiteral("The %1 was saved as %2.").arg(job_.what, QDir::toNativeSeparators(path)));
    else
        tell(true, QStringLiteral("The PDF file %1 could not be written, so nothing was saved.")
                       .arg(QDir::toNativeSeparators(path)));
}

void TextPrinter::tell(bool trouble, const QString& text)
{
    if (prompt_)
        prompt_->tell(parent_, trouble ? QMessageBox::Warning : QMessageBox::Information, print_title, text);
}

// A screen closed while its job was on its way hears no more of it.
bool TextPrinter::screen_still_open() const { return parent_ && parent_->isVisible(); }

void TextPrinter::finish()
{
    printing_ = false;
    text_.clear();
}

QByteArray TextPrinter::pdf_pages(const PrintedText& text, const QPageLayout& page)
{
    QBuffer document;
    if (!document.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter pages(&document);
    pages.setCreator(QStringLiteral("Quizzora"));
    if (!page.isValid() || !pages.setPageLayout(page))
        return {};
    QPainter painter;
    if (!painter.begin(&pages))
        return {};
    const bool drawn = draw_lines(painter, pages, text);
    return painter.end() && drawn ? document.data() : QByteArray();
}

QPageLayout TextPrinter::default_page()
{
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                            : QPageSize::A4);
    const qreal margin = least_margin_points;
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

bool TextPrinter::print_to_pdf(const PrintedText& text, const QString& pdf_path)
{
    const QByteArray pages = pdf_pages(text, default_page());
    return !pages.isEmpty() && save_whole_file(pdf_path, pages);
}

QString TextPrinter::ask_pdf_path_in_dialog(QWidget* parent, const QString& title, const QString& suggested)
{
    PdfFileDialog dialog(parent, title, suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen_file() : QString();
}
