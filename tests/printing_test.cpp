// Printing against a real print queue (a CUPS scheduler of the test's own,
// whose queue keeps every job it takes as a file), and the file dialog of the
// PDF offered instead.

#include "core/game/study_words.h"
#include "core/help/help_topics.h"
#include "core/words/word_bank.h"
#include "gui/common/print_queue.h"
#include "gui/common/text_printer.h"
#include "gui/help/help_screen.h"
#include "gui/levels/study_words_screen.h"

#include "support/dialog_guard.h"
#include "support/level_screen_fixture.h"
#include "support/pdf_text.h"
#include "support/private_cups.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using level_files::click;

const QString office = QStringLiteral("quizzora_office");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CupsPrintQueue, FindsTheDefaultPrinterAndHearsWhetherEachJobIsTaken)
{
    PrivateCups cups;
    ASSERT_TRUE(cups.problem().isEmpty()) << cups.problem().toStdString();
    CupsPrintQueue queue;
    EXPECT_EQ(queue.default_printer(), QString()) << "a scheduler without printers";

    ASSERT_TRUE(cups.add_queue(QStringLiteral("quizzora_hall"), false)) << cups.problem().toStdString();
    ASSERT_TRUE(cups.add_queue(office, true)) << cups.problem().toStdString();
    EXPECT_EQ(queue.default_printer(), office);

    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    PrintedText text;
    append_printed_lines(text, QStringLiteral("Word #1 abase (v.)\nto lower in rank"));
    ASSERT_TRUE(TextPrinter::print_to_pdf(text, pdf));

    const PrintQueue::Outcome taken = queue.send_pdf(office, pdf, QStringLiteral("Study Words - Word List 1"));
    EXPECT_TRUE(taken.taken) << taken.reason.toStdString();
    const QStringList jobs = cups.wait_for_jobs(office, 1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(contents(jobs[0]), contents(pdf));
    EXPECT_EQ(pdf_lines(jobs[0]), (QStringList{"Word #1 abase (v.)", "to lower in rank"}));

    ASSERT_TRUE(cups.reject_jobs(office, QStringLiteral("Out of paper"))) << cups.problem().toStdString();
    const PrintQueue::Outcome refused = queue.send_pdf(office, pdf, QStringLiteral("Again"));
    EXPECT_FALSE(refused.taken);
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("not accepting jobs"))) << refused.reason.toStdString();
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("Out of paper"))) << refused.reason.toStdString();

    const PrintQueue::Outcome unknown = queue.send_pdf(QStringLiteral("quizzora_gone"), pdf, QStringLiteral("Lost"));
    EXPECT_FALSE(unknown.taken);
    EXPECT_FALSE(unknown.reason.isEmpty());
    EXPECT_EQ(cups.jobs(office).size(), 1);
}

// The player types a name into the PDF offer's file dialog and presses Save;
// a question about replacing a file is answered Yes. The question must name
// the file that is then written, never another one of the same stem: the
// folder holds names whose PDF is there without them, and the reverse.
TEST(PdfFileDialog, TheQuestionAboutReplacingAFileNamesTheFileWritten)
{
    const ExpectedDialogs the_player_answers_them;
    const QTemporaryDir folder;
    for (const char* name :
         {"notes", "notes.pdf", "lexidrome.txt", "lexidrome.txt.pdf", "Report.PDF", "plain", "summary.pdf"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* typed;
        const char* written;
        bool asked;
    };
    const Case cases[] = {
        {"notes", "notes.pdf", true},
        {"lexidrome.txt", "lexidrome.txt.pdf", true},
        {"Report.PDF", "Report.PDF", true},
        {"plain", "plain.pdf", false},
        {"summary", "summary.pdf", true},
        {"fresh", "fresh.pdf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString question;
        bool typed = false;
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !typed) {
                typed = true;
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromLatin1(c.typed));
                QAbstractButton* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
                QTimer::singleShot(0, save, &QAbstractButton::click);  // outside this tick, so the next one answers
            }
        });
        player.start(10);
        const QString chosen = TextPrinter::ask_pdf_path_in_dialog(nullptr, QStringLiteral("Save Word List As PDF"),
                                                                   folder.filePath(QStringLiteral("list.pdf")));
        player.stop();
        EXPECT_EQ(chosen, folder.filePath(QString::fromLatin1(c.written)));
        EXPECT_EQ(question, c.asked ? QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(c.written)
                                    : QString());
    }
}

// The two screens that print, on the scheduler's default queue.
class PrintingScreensOnARealQueue : public LevelScreenFixture<StudyWordsScreen, levels::study_words> {
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        ASSERT_TRUE(cups.problem().isEmpty()) << cups.problem().toStdString();
        ASSERT_TRUE(cups.add_queue(office, true)) << cups.problem().toStdString();
        t.program.printers = &queue;
    }

    // A screen ready to print: its Print button, where its PDF offer saves,
    // and the lines its printout reads as.
    struct Printing {
        QString what;
        QPushButton* print_button;
        QStringList lines;
    };

    std::vector<Printing> open_printing_screens(const QString& pdf)
    {
        HelpScreen* help = HelpScreen::show_topic(t.program, 1);
        help->set_ask_pdf_path([pdf](QWidget*, const QString&) { return pdf; });
        PrintedText topic;
        append_printed_lines(topic, help_topics::wrap_for_printing(help_topics::text(1)) + QStringLiteral("\r\n"));

        StudyWordsScreen* study = open(6);
        study->printer().set_ask_pdf_path([pdf](QWidget*, const QString&, const QString&) { return pdf; });
        std::vector<int> list_six;
        for (int w = 101; w <= 120; ++w)
            list_six.push_back(w);
        const PrintedText words =
            study_words::word_list_for_printing(read_word_bank(t.folder.path(), WordBankVariant::study()), list_six);

        return {{QStringLiteral("help topic"), help->findChild<QPushButton*>(QStringLiteral("print_button")),
                 lines_as_printed(topic)},
                {QStringLiteral("word list"), study->print_button(), lines_as_printed(words)}};
    }

    QStringList lines_as_printed(const PrintedText& text)
    {
        const QString pdf = t.path(QStringLiteral("expected.pdf"));
        return TextPrinter::print_to_pdf(text, pdf) ? pdf_lines(pdf) : QStringList();
    }

    PrivateCups cups;
    CupsPrintQueue queue;
};

TEST_F(PrintingScreensOnARealQueue, AJobTheQueueTakesArrivesWholeAndNothingIsAsked)
{
    int printed = 0;
    for (const Printing& screen : open_printing_screens(t.path(QStringLiteral("unused.pdf")))) {
        SCOPED_TRACE(screen.what.toStdString());
        ASSERT_FALSE(screen.lines.isEmpty());
        click(screen.print_button);
        const QStringList jobs = cups.wait_for_jobs(office, ++printed);
        ASSERT_EQ(jobs.size(), printed);
        EXPECT_EQ(pdf_lines(jobs.last()), screen.lines);
    }
    EXPECT_TRUE(t.prompt.asked.empty());
}

TEST_F(PrintingScreensOnARealQueue, AQueueThatRefusesTheJobIsToldWithItsReasonAndThePdfIsOffered)
{
    ASSERT_TRUE(cups.reject_jobs(office, QStringLiteral("Out of paper"))) << cups.problem().toStdString();
    const QString pdf = t.path(QStringLiteral("instead.pdf"));
    for (const Printing& screen : open_printing_screens(pdf)) {
        SCOPED_TRACE(screen.what.toStdString());
        t.prompt.asked.clear();
        t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
        QFile::remove(pdf);
        click(screen.print_button);
        ASSERT_EQ(t.prompt.asked.size(), 2u);
        const QString told = t.prompt.asked[0].text;
        EXPECT_EQ(t.prompt.asked[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(told.startsWith(QStringLiteral("The printer \"%1\" did not accept the %2, so it will not be printed.")
                                        .arg(office, screen.what)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("not accepting jobs"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Out of paper"))) << told.toStdString();
        EXPECT_TRUE(told.endsWith(QStringLiteral("Would you like to save it as a PDF file instead?")));
        EXPECT_TRUE(t.prompt.asked[1].text.contains(QStringLiteral("saved as"))) << t.prompt.asked[1].text.toStdString();
        EXPECT_EQ(pdf_lines(pdf), screen.lines);
    }
    EXPECT_TRUE(cups.jobs(office).isEmpty());
}

}  // namespace
