#include "gui/help/help_screen.h"

#include "core/help/help_topics.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>

using namespace screen_look;

namespace {

const QString screen_name = QStringLiteral("help_screen");
const QString print_title = QStringLiteral("Print");

QString ask_pdf_path_with_dialog(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Help Topic As PDF"), suggested,
                                        QStringLiteral("PDF files (*.pdf)"));
}

// Puts the lines on the printer's pages in the printer's own default font,
// starting a new page whenever one is full. False when nothing could be drawn.
bool render_lines(QPrinter& printer, const QString& text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const int line_height = painter.fontMetrics().lineSpacing();
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    int top = 0;
    for (const QString& line : lines) {
        if (top + line_height > page.height() && top > 0) {
            if (!printer.newPage())
                return false;
            top = 0;
        }
        painter.drawText(QRect(0, top, page.width(), line_height), Qt::AlignLeft | Qt::TextDontClip, line);
        top += line_height;
    }
    // A printer that took the pages but then reported trouble has not printed.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace

HelpScreen* HelpScreen::open_screen()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == screen_name && window->isVisible())
            return qobject_cast<HelpScreen*>(window);
    }
    return nullptr;
}

HelpScreen* HelpScreen::show_topic(Program& program, int topic)
{
    program.state.help_topic = static_cast<int16_t>(topic);
    if (HelpScreen* open = open_screen())
        open->close();
    auto* screen = new HelpScreen(program);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

HelpScreen::HelpScreen(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), ask_pdf_path_(ask_pdf_path_with_dialog)
{
    setObjectName(screen_name);
    setAttribute(Qt::WA_DeleteOnClose);
    make_main_screen(this, QStringLiteral(" Quizzora Help"), 8445, 4215);

    for (int topic = 0; topic < help_topics::topic_count; ++topic) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(help_topics::box_name(topic));
        box->setPlainText(help_topics::text(topic));
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setFont(arial(12));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
        const bool tall = box->objectName() == QLatin1String("learning_tips_text");
        box->resize(px(7575), px(tall ? 3255 : 3135));
        box->hide();
    }

    auto* print = make_button(this, QStringLiteral("Command2"), QStringLiteral("Print"));
    print->setGeometry(twips_rect(2520, 3720, 675, 375));
    connect(print, &QPushButton::clicked, this, &HelpScreen::print_topic);

    auto* ok = make_button(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    ok->setGeometry(twips_rect(4800, 3720, 675, 375));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    load();
}

void HelpScreen::load()
{
    centre_on_screen(this);
    const QString shown = help_topics::box_name(program_.state.help_topic);
    for (auto* box : findChildren<QPlainTextEdit*>()) {
        box->move(24, 16);
        box->setVisible(box->objectName() == shown);
        if (box->isVisibleTo(this))
            box->setFocus();
    }
}

void HelpScreen::print_topic()
{
    // A topic outside the six shows no text, so there is nothing to print.
    const QString shown = help_topics::box_name(program_.state.help_topic);
    const auto* box = shown.isEmpty() ? nullptr : findChild<QPlainTextEdit*>(shown);
    if (!box)
        return;
    // The box is read-only, so its text is the topic's text; take that, CR LF
    // line ends and all (the box itself hands back bare line feeds).
    const QString printed = help_topics::wrap_for_printing(help_topics::text(program_.state.help_topic))
                            + QStringLiteral("\r\n");

    if (!QPrinterInfo::defaultPrinter().isNull()) {
        if (!print_text_to_default_printer(printed))
            program_.prompt->tell(this, QMessageBox::Warning, print_title,
                                  QStringLiteral("The help topic could not be printed. "
                                                 "Please check the printer and try again."));
        return;
    }

    const auto answer = program_.prompt->ask(
        this, QMessageBox::Question, print_title,
        QStringLiteral("There is no printer set up on this computer, so the help topic cannot be printed.\n\n"
                       "Would you like to save it as a PDF file instead?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    const QString suggested =
        QDir(program_.working_dir).filePath(help_topics::caption(program_.state.help_topic) + QStringLiteral(".pdf"));
    QString path = ask_pdf_path_ ? ask_pdf_path_(this, suggested) : QString();
    if (path.isEmpty())
        return;
    // A name typed without the PDF ending still makes a file that opens as a
    // PDF, and a PDF never replaces another kind of file, such as the score log.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    if (print_text_to_pdf(printed, path))
        program_.prompt->tell(this, QMessageBox::Information, print_title,
                              QStringLiteral("The help topic was saved as %1.").arg(QDir::toNativeSeparators(path)));
    else
        program_.prompt->tell(this, QMessageBox::Warning, print_title,
                              QStringLiteral("The PDF file %1 could not be written, so nothing was saved.")
                                  .arg(QDir::toNativeSeparators(path)));
}

bool HelpScreen::print_text_to_default_printer(const QString& text)
{
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(help_topics::caption(program_.state.help_topic));
    return render_lines(printer, text);
}

bool HelpScreen::print_text_to_pdf(const QString& text, const QString& pdf_path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_path);
    return render_lines(printer, text);
}
