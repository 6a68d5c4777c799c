/*
 * Shows one help topic in its own window, with Print and OK. show_topic records the topic in the
 * shared state, closes any visible help screen and builds a new one. The constructor builds one
 * hidden read-only text box per topic, and load() shows only the box whose name matches the stored
 * topic. Print wraps that topic's text and gives it to the TextPrinter with a job label and the
 * topic's caption; when no printer is installed, the printer asks for a PDF path through the hook
 * that set_ask_pdf_path sets.
 */
#include "gui/help/help_screen.h"

#include "core/help/help_topics.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace screen_look;

namespace {

// open_screen tells help screens apart from other top-level widgets by this object name.
const QString screen_name = QStringLiteral("help_screen");

}  // namespace

HelpScreen* HelpScreen::open_screen()
{
    // Only a visible window counts, so a hidden help screen is not returned.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == screen_name && window->isVisible())
            return qobject_cast<HelpScreen*>(window);
    }
    return nullptr;
}

HelpScreen* HelpScreen::show_topic(Program& program, int topic)
{
    // Stored before the new screen is built, because its load reads help_topic to choose the box
    // it shows.
    program.state.help_topic = static_cast<int16_t>(topic);
    // The old screen deletes itself on close, so there is at most one visible help screen.
    if (HelpScreen* open = open_screen())
        open->close();
    auto* screen = new HelpScreen(program);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

HelpScreen::HelpScreen(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), printer_(program.prompt, program.printers, program.working_dir)
{
    setObjectName(screen_name);
    // show_topic keeps no pointer to the screen; the screen frees itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    make_main_screen(this, QStringLiteral(" Quizzora Help"), 8445, 4215);

    // A box is built for every topic up front, and load() only picks which one is visible.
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
        // The learning tips box is 3255 twips tall and the others 3135; all are 7575 twips wide.
        const bool tall = box->objectName() == QLatin1String("learning_tips_text");
        box->resize(px(7575), px(tall ? 3255 : 3135));
        box->hide();
    }

    auto* print = make_button(this, QStringLiteral("print_button"), QStringLiteral("Print"));
    print->setGeometry(twips_rect(2520, 3720, 675, 375));
    connect(print, &QPushButton::clicked, this, &HelpScreen::print_topic);

    auto* ok = make_button(this, QStringLiteral("ok_button"), QStringLiteral("OK"));
    ok->setGeometry(twips_rect(4800, 3720, 675, 375));
    // OK only closes the screen, and closing it deletes it.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    load();
}

void HelpScreen::load()
{
    centre_on_screen(this);
    const QString shown = help_topics::box_name(program_.state.help_topic);
    for (auto* box : findChildren<QPlainTextEdit*>()) {
        // Every box sits at the same spot, so whichever box is visible takes the same place.
        box->move(24, 16);
        // A help_topic that matches no box's name leaves every box hidden.
        box->setVisible(box->objectName() == shown);
        // isVisibleTo is used because load runs from the constructor before show(), when
        // isVisible() would be false for every box.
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
    PrintedText printed;
    // Wrapped for the printed page, with a final CR LF ending the last line.
    append_printed_lines(printed, help_topics::wrap_for_printing(help_topics::text(program_.state.help_topic))
                                      + QStringLiteral("\r\n"));
    // The job is described by the label "help topic" and the topic's caption.
    printer_.print(this, {QStringLiteral("help topic"), help_topics::caption(program_.state.help_topic)}, printed);
}

void HelpScreen::set_ask_pdf_path(AskPdfPath ask)
{
    // The printer's asker takes three arguments and the middle one is dropped; with no hook set it
    // gives an empty path, which counts as cancelled.
    printer_.set_ask_pdf_path(
        [ask = std::move(ask)](QWidget* parent, const QString&, const QString& suggested) {
            return ask ? ask(parent, suggested) : QString();
        });
}

bool HelpScreen::print_text_to_pdf(const QString& text, const QString& pdf_path)
{
    // Static and tied to no screen: the text is printed exactly as given.
    PrintedText printed;
    append_printed_lines(printed, text);
    return TextPrinter::print_to_pdf(printed, pdf_path);
}
