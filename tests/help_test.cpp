/*
 * Tests the six help topics and the help screen that shows them. The topic checks pin each topic's
 * caption, box name, CR LF line ends and rough length, plus the rule wrap_for_printing uses to
 * break lines for paper. The screen checks show one topic at a time and print it, either to the
 * default printer or, when there is none, to a PDF the player picks. printed_lines turns wrapped
 * text into the lines expected back from a PDF, so the topic text, the wrapping and the PDF writer
 * are checked against one another.
 */
#include "gui/help/help_screen.h"
#include "core/help/help_topics.h"

#include "support/fakes.h"
#include "support/file_size_limit.h"
#include "support/pdf_text.h"
#include "support/print_and_wait.h"
#include "support/qt_printing.h"
#include "support/top_level_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Topics separate their lines with CR LF, and the wrapping and print checks split on it.
const QString crlf = QStringLiteral("\r\n");

// The cases follow topic numbers 0 to 5 in order, because each is picked by the topic index.
// Length must lie within its tolerance, except Features, which must be exactly 329. Counting line
// feeds and carriage returns each against CR LF pairs catches a bare one of either kind. Topics 6
// and -1 lie outside the range and must give empty strings.
TEST(HelpTopics, CaptionsBoxesHeadingsLineEndsAndLengths)
{
    struct Case {
        const char* caption;
        const char* box;
        int length, tolerance;
    };
    const Case cases[] = {
        {"Description", "description_text", 2900, 300},
        {"Features", "features_text", 329, 0},
        {"Deep Learning Instructions", "instructions_text", 3800, 400},
        {"Blitzcram Instructions", "blitzcram_instructions", 2700, 300},
        {"Best Vocabulary Learning Tips", "learning_tips_text", 4800, 500},
        {"Best SAT GRE Test Taking Tips", "test_tips_text", 1300, 150},
    };
    for (int topic = 0; topic < help_topics::topic_count; ++topic) {
        const Case& c = cases[topic];
        const QString text = help_topics::text(topic);
        EXPECT_EQ(help_topics::caption(topic), c.caption);
        EXPECT_EQ(help_topics::box_name(topic), c.box);
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.caption) + crlf)) << c.caption;
        EXPECT_NEAR(text.size(), c.length, c.tolerance) << c.caption;
        EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(crlf)) << "a bare line feed in " << c.caption;
        EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(crlf)) << "a bare carriage return in " << c.caption;
        // No topic may hold anything that looks like a web address.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("www|http|\\.com|\\.org"))));
    }
    EXPECT_EQ(help_topics::text(6), QString());
    EXPECT_EQ(help_topics::caption(-1), QString());
}

// Topic 2 keeps its own line breaks, so no line between CR LF pairs may pass 72 characters.
TEST(HelpTopics, TheDeepLearningTextIsBrokenByHandAtAboutSeventyCharacters)
{
    for (const QString& line : help_topics::text(2).split(crlf))
        EXPECT_LE(line.size(), 72) << line.toStdString();
}

// The cases pin the rule: a break goes only before a blank, once more than seventy characters are
// counted on the line, and that blank then opens the new line. A CR LF restarts the count, a lone
// line feed does not, and an inserted break restarts it with its carried blank counted. For
// seventy_a + " b c", the blank at 71 stays and the one at 73 breaks.
TEST(HelpPrintWrapping, BreaksBeforeTheFirstBlankOnceMoreThanSeventyAreCounted)
{
    const QString seventy_a(70, QLatin1Char('a'));
    // 100 characters after a CR LF, blanks at 60, 70 and 80 (1-based).
    QString paragraph(100, QLatin1Char('x'));
    // Positions 60, 70 and 80 counted from 1 are indexes 59, 69 and 79. After "T" and CR LF, the
    // blank at 60 stays and the one at 70 breaks.
    paragraph[59] = paragraph[69] = paragraph[79] = QLatin1Char(' ');
    // Seventy-one letters and then a blank make 72 characters with the only blank last, so the
    // break leaves that blank alone on its line.
    const QString line_72 = QString(71, QLatin1Char('y')) + QLatin1Char(' ');

    struct Case {
        const char* what;
        QString input, expected;
    };
    const std::vector<Case> cases = {
        {"empty", QString(), QString()},
        {"short lines stay", QStringLiteral("Heading\r\nA short line.\r\n"), QStringLiteral("Heading\r\nA short line.\r\n")},
        {"paragraph after CR LF breaks before its 70th character",
         QStringLiteral("T\r\n") + paragraph,
         QStringLiteral("T\r\n") + paragraph.left(69) + crlf + paragraph.mid(69)},
        {"a last blank after 71 characters gets a line of its own",
         QStringLiteral("T\r\n") + line_72 + crlf + QStringLiteral("next"),
         QStringLiteral("T\r\n") + line_72.left(71) + crlf + QStringLiteral(" \r\nnext")},
        {"the first line has no CR LF before it", seventy_a + QStringLiteral(" b c"),
         seventy_a + QStringLiteral(" b") + crlf + QStringLiteral(" c")},
        {"a line feed alone resets nothing", QString(69, QLatin1Char('z')) + QStringLiteral("\nq w"),
         QString(69, QLatin1Char('z')) + QStringLiteral("\nq") + crlf + QStringLiteral(" w")},
        {"a blank right after 70 characters does not break yet",
         seventy_a + QStringLiteral(" b"), seventy_a + QStringLiteral(" b")},
        {"the count restarts after an inserted break, with its blank",
         seventy_a + QStringLiteral("a ") + seventy_a + QStringLiteral(" end"),
         seventy_a + QStringLiteral("a") + crlf + QStringLiteral(" ") + seventy_a + crlf + QStringLiteral(" end")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(help_topics::wrap_for_printing(c.input), c.expected) << c.what;
}

// Whitespace-only lines are dropped, so the comparison with a PDF's lines covers only lines that
// carry text. Each kept line goes through as_read first.
QStringList printed_lines(const QString& printed)
{
    QStringList lines;
    for (const QString& line : printed.split(crlf))
        if (!line.trimmed().isEmpty())
            lines << as_read(line);
    return lines;
}

// The destructor deletes every top-level window, so a screen left open by one test is not found by
// the next.
class HelpScreenTest : public ::testing::Test {
protected:
    ~HelpScreenTest() override { delete_top_level_windows(); }
    TestProgram t;
};

// Topic 2 comes back at the end to reopen a topic already seen. Each call records the topic in
// help_topic and becomes the open screen, and the previous screen must be hidden. Of the six boxes
// only the topic's own is visible, scrolled to the top. The learning tips box is 217 high and the
// others 209.
TEST_F(HelpScreenTest, EachTopicShowsItsOwnBoxAndReopensOnANewTopic)
{
    QPointer<HelpScreen> previous;
    for (int topic : {0, 1, 2, 3, 4, 5, 2}) {
        HelpScreen* screen = HelpScreen::show_topic(t.program, topic);
        EXPECT_EQ(t.program.state.help_topic, topic);
        EXPECT_EQ(HelpScreen::open_screen(), screen);
        EXPECT_TRUE(previous.isNull() || !previous->isVisible());
        EXPECT_EQ(screen->windowTitle(), " Quizzora Help");
        const auto boxes = screen->findChildren<QPlainTextEdit*>();
        ASSERT_EQ(boxes.size(), 6);
        for (const QPlainTextEdit* box : boxes) {
            const bool shown = box->objectName() == help_topics::box_name(topic);
            EXPECT_EQ(box->isVisible(), shown) << box->objectName().toStdString();
            EXPECT_EQ(box->pos(), QPoint(24, 16));
            EXPECT_EQ(box->size(), QSize(505, box->objectName() == "learning_tips_text" ? 217 : 209));
            EXPECT_EQ(box->font().family(), "Arial");
            EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12);
            EXPECT_TRUE(box->isReadOnly());
            if (shown) {
                EXPECT_EQ(box->verticalScrollBar()->value(), 0);
            }
        }
        EXPECT_EQ(screen->size(), QSize(563, 281));
        EXPECT_EQ(screen->findChild<QPushButton*>("print_button")->text(), "Print");
        EXPECT_EQ(screen->findChild<QPushButton*>("print_button")->geometry(), QRect(168, 248, 45, 25));
        EXPECT_EQ(screen->findChild<QPushButton*>("ok_button")->text(), "OK");
        EXPECT_EQ(screen->findChild<QPushButton*>("ok_button")->geometry(), QRect(320, 248, 45, 25));
        previous = screen;
    }
    // Pressing OK leaves no help screen open.
    QTest::mouseClick(previous->findChild<QPushButton*>("ok_button"), Qt::LeftButton);
    EXPECT_EQ(HelpScreen::open_screen(), nullptr);
}

// The hand-broken topic must keep its own line breaks on screen: a line wider
// than the box would wrap again and leave a word or two on a line of its own.
TEST_F(HelpScreenTest, TheHandBrokenLinesFitTheBoxWithoutWrappingAgain)
{
    HelpScreen* screen = HelpScreen::show_topic(t.program, 2);
    const auto* box = screen->findChild<QPlainTextEdit*>(help_topics::box_name(2));
    ASSERT_NE(box, nullptr);
    // The room a line may take before the box wraps it is the viewport width less the document
    // margin on both sides.
    const int room = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
    const QFontMetrics metrics(box->font());
    for (const QString& line : help_topics::text(2).split(crlf))
        EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
}

TEST_F(HelpScreenTest, ATopicOutsideTheSixShowsNoText)
{
    // Topic 7 lies outside the six, so no box shows. The PDF path asker returns an empty path, and
    // printing must then neither start the printer nor ask anything.
    HelpScreen* screen = HelpScreen::show_topic(t.program, 7);
    screen->set_ask_pdf_path([](QWidget*, const QString&) { return QString(); });
    for (const QPlainTextEdit* box : screen->findChildren<QPlainTextEdit*>())
        EXPECT_FALSE(box->isVisible());
    screen->print_topic();
    EXPECT_FALSE(screen->printer().printing());
    EXPECT_TRUE(t.prompt.asked.empty());
}

TEST_F(HelpScreenTest, EveryTopicPrintsItsOwnWrappedTextToPdf)
{
    for (int topic = 0; topic < help_topics::topic_count; ++topic) {
        // Text passed straight to the PDF writer must come back as the same non-blank lines.
        const QString printed = help_topics::wrap_for_printing(help_topics::text(topic)) + crlf;
        const QString pdf = t.path(QStringLiteral("topic%1.pdf").arg(topic));
        ASSERT_TRUE(HelpScreen::print_text_to_pdf(printed, pdf));
        EXPECT_EQ(pdf_lines(pdf), printed_lines(printed)) << help_topics::caption(topic).toStdString();
    }
}

// The Print button sends the topic on show, whichever it is, to the default
// printer as one job named after the topic, and says nothing when it is taken.
TEST_F(HelpScreenTest, ThePrintButtonPrintsTheTopicOnShow)
{
    // With a default printer set, each topic adds exactly one job, so the job count after topic n
    // is n + 1.
    t.printers->set_printer(QStringLiteral("Office"));
    for (int topic = 0; topic < help_topics::topic_count; ++topic) {
        HelpScreen* screen = HelpScreen::show_topic(t.program, topic);
        ASSERT_TRUE(print_and_wait(screen->findChild<QPushButton*>("print_button"), screen->printer()));
        ASSERT_EQ(t.printers->sent.size(), static_cast<size_t>(topic + 1));
        const FakePrintQueue::Sent& job = t.printers->sent.back();
        EXPECT_EQ(job.printer, "Office");
        EXPECT_EQ(job.job_name, help_topics::caption(topic));
        EXPECT_EQ(pdf_lines_of(job.pdf), printed_lines(help_topics::wrap_for_printing(help_topics::text(topic))))
            << help_topics::caption(topic).toStdString();
    }
    EXPECT_TRUE(t.prompt.asked.empty());
}

// With no printer set up, Print offers a PDF file instead, and says plainly
// what happened.
TEST_F(HelpScreenTest, WithoutAPrinterPrintOffersToSaveAPdfAndTellsTheOutcome)
{
    // Topic 5's caption gives the suggested file name. The prompt answers are used in order, and
    // asked keeps growing across the steps below, hence the counts 1, 3, 5, 7, 9 and 10.
    HelpScreen* screen = HelpScreen::show_topic(t.program, 5);
    QString suggested;
    QString answer_path = t.path(QStringLiteral("tips.pdf"));
    screen->set_ask_pdf_path([&](QWidget*, const QString& offered) {
        suggested = offered;
        return answer_path;
    });
    auto* print = screen->findChild<QPushButton*>("print_button");

    // Declining the PDF offer asks once and writes nothing.
    t.prompt.answers = {QMessageBox::No};
    ASSERT_TRUE(print_and_wait(print, screen->printer()));
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_TRUE(t.prompt.asked[0].text.contains("no printer"));
    EXPECT_FALSE(QFile::exists(answer_path));

    // Accepting writes the PDF and adds a second message saying it was saved.
    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
    ASSERT_TRUE(print_and_wait(print, screen->printer()));
    EXPECT_TRUE(suggested.endsWith("Best SAT GRE Test Taking Tips.pdf"));
    ASSERT_EQ(t.prompt.asked.size(), 3u);
    EXPECT_TRUE(t.prompt.asked[2].text.contains("saved"));
    EXPECT_EQ(pdf_lines(answer_path),
              printed_lines(help_topics::wrap_for_printing(help_topics::text(5))));

    // A folder that does not exist gives a warning, and the message must not claim the file was
    // saved as anything.
    answer_path = t.path(QStringLiteral("no such folder/tips.pdf"));
    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
    ASSERT_TRUE(print_and_wait(print, screen->printer()));
    ASSERT_EQ(t.prompt.asked.size(), 5u);
    EXPECT_EQ(t.prompt.asked[4].icon, QMessageBox::Warning);
    EXPECT_TRUE(t.prompt.asked[4].text.contains("could not be written"));
    EXPECT_FALSE(t.prompt.asked[4].text.contains("saved as"));

    // A name typed without an ending is saved with ".pdf" added.
    answer_path = t.path(QStringLiteral("my tips"));  // typed without an ending
    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
    ASSERT_TRUE(print_and_wait(print, screen->printer()));
    ASSERT_EQ(t.prompt.asked.size(), 7u);
    EXPECT_TRUE(t.prompt.asked[6].text.contains("my tips.pdf"));
    EXPECT_EQ(pdf_lines(answer_path + ".pdf"), printed_lines(help_topics::wrap_for_printing(help_topics::text(5))));

    // The score log picked in the dialog is left as it is; the PDF goes beside it.
    const QByteArray log = "\"Ann\",\"12-01-2026\",1,3,85\r\n";
    // An existing text file picked in the dialog keeps its bytes, and the PDF is written beside it
    // as the same name plus ".pdf".
    answer_path = t.path(QStringLiteral("lexidrome.txt"));
    {
        QFile file(answer_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(log);
    }
    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
    ASSERT_TRUE(print_and_wait(print, screen->printer()));
    ASSERT_EQ(t.prompt.asked.size(), 9u);
    EXPECT_TRUE(t.prompt.asked[8].text.contains("lexidrome.txt.pdf"));
    QFile kept(answer_path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), log);
    EXPECT_FALSE(pdf_lines(answer_path + ".pdf").isEmpty());

    // An empty path means the dialog was cancelled: only the first question is asked and no
    // outcome message follows.
    answer_path.clear();  // the player cancels the file dialog
    t.prompt.answers = {QMessageBox::Yes};
    ASSERT_TRUE(print_and_wait(print, screen->printer()));
    EXPECT_EQ(t.prompt.asked.size(), 10u);
}

// Where no file may grow past 4 KiB (as on a full disk), a PDF that cannot be
// written whole is told as such and the player's earlier file of that name
// keeps its content; the pages for the printer are made in memory and still
// go to the printer whole.
TEST_F(HelpScreenTest, UnderAFileSizeLimitNoBrokenPdfIsToldAsSavedOrSentToThePrinter)
{
    // Both prints run while the 4096-byte limit is in force. The first has no printer and tries
    // the PDF; the second has a printer and must still send its job whole.
    HelpScreen* screen = HelpScreen::show_topic(t.program, 4);
    const QString pdf = t.path(QStringLiteral("tips.pdf"));
    const QByteArray earlier = "%PDF-1.4 the player's earlier tips\n";
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    screen->set_ask_pdf_path([&](QWidget*, const QString&) { return pdf; });
    auto* print = screen->findChild<QPushButton*>("print_button");
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.in_force());
        t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
        ASSERT_TRUE(print_and_wait(print, screen->printer()));
        t.printers->set_printer(QStringLiteral("Office"));
        ASSERT_TRUE(print_and_wait(print, screen->printer()));
    }
    // Only the PDF question and its warning are asked. Printing to the printer adds no message.
    ASSERT_EQ(t.prompt.asked.size(), 2u);
    EXPECT_EQ(t.prompt.asked[1].icon, QMessageBox::Warning);
    EXPECT_EQ(t.prompt.asked[1].text,
              "The PDF file " + QDir::toNativeSeparators(pdf) + " could not be written, so nothing was saved.");
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);
    // Hidden files are listed too, so no partial or temporary file may be left beside the earlier
    // one.
    EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tips.pdf"});

    ASSERT_EQ(t.printers->sent.size(), 1u);
    // A job larger than the 4096-byte limit shows the printer pages were built without passing
    // through a limited file.
    EXPECT_GT(t.printers->sent[0].pdf.size(), 4096);
    EXPECT_EQ(pdf_lines_of(t.printers->sent[0].pdf), printed_lines(help_topics::wrap_for_printing(help_topics::text(4))));
}

}  // namespace
