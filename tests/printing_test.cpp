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
#include "support/print_and_wait.h"
#include "support/private_cups.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace {

using level_files::click;

// The queue that most tests make the scheduler's default and expect jobs on.
const QString office = QStringLiteral("quizzora_office");

// Returns an empty array when the file cannot be opened, so a comparison with it fails instead of
// stopping the test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Found = PrintQueue::Destination::Found;
using Answer = PrintQueue::Outcome::Answer;

// Each expected message ends with this offer, and the tests compare whole texts, so the wording
// here must follow the program's.
const QString offer = QStringLiteral("\n\nWould you like to save it as a PDF file instead?");
const QString no_printer = QStringLiteral("There is no printer set up on this computer, so the help topic cannot be "
                                          "printed.")
                           + offer;
const QString no_default = QStringLiteral("None of the printers of this computer is chosen as the default printer, "
                                          "so the help topic cannot be printed. Choose a default printer in the "
                                          "printer settings and try again.")
                           + offer;
const QString not_answering = QStringLiteral("The print system of this computer does not answer, so the help topic "
                                             "cannot be printed now.")
                              + offer;

// Sets an environment variable (or unsets it, given null) for as long as it lives.
class EnvironmentVariable {
public:
    // Records whether the variable was set and its old value before changing it, so the destructor
    // can restore exactly that. Only a null QByteArray unsets; an empty but non-null one sets the
    // variable to an empty value.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Copying is deleted so the old value is restored only once, by the single owner.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A print system that takes every connection and never says a word.
class SilentPrintSystem {
public:
    // Every pending connection is taken and stored in held_ but never read or written, so a client
    // connects and then waits forever for a reply. listening_ stays false if the temporary folder
    // could not be made or the socket could not listen there.
    SilentPrintSystem()
    {
        QObject::connect(&server_, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* caller = server_.nextPendingConnection())
                held_.push_back(caller);  // kept open, and left without an answer
        });
        listening_ = folder_.isValid() && server_.listen(folder_.filePath(QStringLiteral("cups.sock")));
    }

    bool listening() const { return listening_; }
    // The socket's full path in the file-name encoding, ready to hand to CUPS_SERVER.
    QByteArray socket() const { return QFile::encodeName(server_.fullServerName()); }

private:
    QTemporaryDir folder_{QStringLiteral("/tmp/quizzora-silent-XXXXXX")};
    QLocalServer server_;
    std::vector<QLocalSocket*> held_;
    bool listening_ = false;
};

TEST(CupsPrintQueue, FindsTheDefaultPrinterAndHearsWhetherEachJobIsTaken)
{
    PrivateCups cups;
    ASSERT_TRUE(cups.problem().isEmpty()) << cups.problem().toStdString();
    CupsPrintQueue queue;
    // Before any add_queue the scheduler has no queues, which must read as no_printer rather than
    // as a missing default.
    EXPECT_EQ(queue.default_printer().found, Found::no_printer) << "a scheduler without printers";

    // The second argument of add_queue decides the default: the hall queue is added without it and
    // the office queue with it, so office must be the one found.
    ASSERT_TRUE(cups.add_queue(QStringLiteral("quizzora_hall"), false)) << cups.problem().toStdString();
    ASSERT_TRUE(cups.add_queue(office, true)) << cups.problem().toStdString();
    const PrintQueue::Destination found = queue.default_printer();
    EXPECT_EQ(found.found, Found::printer);
    EXPECT_EQ(found.name, office);

    PrintedText text;
    append_printed_lines(text, QStringLiteral("Word #1 abase (v.)\nto lower in rank"));
    const QByteArray pdf = TextPrinter::pdf_pages(text, TextPrinter::default_page());
    ASSERT_FALSE(pdf.isEmpty());

    const PrintQueue::Outcome taken = queue.send_pdf(office, pdf, QStringLiteral("Study Words - Word List 1"));
    EXPECT_EQ(taken.answer, Answer::taken) << taken.reason.toStdString();
    const QStringList jobs = cups.wait_for_jobs(office, 1);
    ASSERT_EQ(jobs.size(), 1);
    // Byte-for-byte equality shows the queue stored the PDF exactly as sent, and the line check
    // shows its text reads back.
    EXPECT_EQ(contents(jobs[0]), pdf);
    EXPECT_EQ(pdf_lines(jobs[0]), (QStringList{"Word #1 abase (v.)", "to lower in rank"}));

    ASSERT_TRUE(cups.reject_jobs(office, QStringLiteral("Out of paper"))) << cups.problem().toStdString();
    // After reject_jobs the queue refuses, and its reason must carry both the state text and the
    // message given to reject_jobs.
    const PrintQueue::Outcome refused = queue.send_pdf(office, pdf, QStringLiteral("Again"));
    EXPECT_EQ(refused.answer, Answer::refused);
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("not accepting jobs"))) << refused.reason.toStdString();
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("Out of paper"))) << refused.reason.toStdString();

    const PrintQueue::Outcome unknown = queue.send_pdf(QStringLiteral("quizzora_gone"), pdf, QStringLiteral("Lost"));
    EXPECT_EQ(unknown.answer, Answer::refused);
    EXPECT_FALSE(unknown.reason.isEmpty());

    // A queue that wants a password gets none, and no one is asked for it.
    const QString locked = QStringLiteral("quizzora_locked");
    ASSERT_TRUE(cups.add_queue(locked, false, {QStringLiteral("-o"), QStringLiteral("printer-op-policy=password")}))
        << cups.problem().toStdString();
    const PrintQueue::Outcome unauthorized = queue.send_pdf(locked, pdf, QStringLiteral("Secret"));
    EXPECT_EQ(unauthorized.answer, Answer::refused);
    EXPECT_TRUE(unauthorized.reason.contains(QStringLiteral("asks for a password"))) << unauthorized.reason.toStdString();

    // Only the first job reached the office queue; the refused sends left nothing there, and the
    // password queue got nothing.
    EXPECT_EQ(cups.jobs(office).size(), 1);
    EXPECT_TRUE(cups.jobs(locked).isEmpty());
}

// Print on the help screen, against the print system as it stands.
class PrintSystemTest : public ::testing::Test {
protected:
    // Every test of this fixture sends through a real CupsPrintQueue, and the destructor closes
    // all top-level windows so the next test starts with none.
    PrintSystemTest() { t.program.printers = std::make_shared<CupsPrintQueue>(); }
    ~PrintSystemTest() override { delete_top_level_windows(); }

    // What Print tells the player, who answers No to the PDF offer.
    QString told_on_print()
    {
        // Cleared first so that back() afterwards is this print's message, not an earlier one.
        t.prompt.asked.clear();
        // No declines the PDF offer, so no file dialog opens after a failed print.
        t.prompt.answers = {QMessageBox::No};
        HelpScreen* help = HelpScreen::show_topic(t.program, 1);
        // A marker string instead of an assert, so a print that never ends fails the comparison
        // with readable text.
        if (!print_and_wait(help->findChild<QPushButton*>(QStringLiteral("print_button")), help->printer()))
            return QStringLiteral("(Print did not end)");
        // An empty result means nothing was asked, which is what a job the queue took looks like.
        return t.prompt.asked.empty() ? QString() : t.prompt.asked.back().text;
    }

    TestProgram t;
};

TEST_F(PrintSystemTest, SaysWhetherThereIsNoPrinterOrNoDefaultPrinter)
{
    const QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".cups")));
    {
        QFile lpoptions(home.filePath(QStringLiteral(".cups/lpoptions")));
        ASSERT_TRUE(lpoptions.open(QIODevice::WriteOnly));
        // This file only takes effect later, when HOME points at the temporary folder.
        lpoptions.write("Default quizzora_gone\n");
    }
    {
        // CUPS_SERVER names a socket no one listens on, which the program must report as no
        // printer at all; the variable is restored at the end of this block.
        const EnvironmentVariable nowhere("CUPS_SERVER", QFile::encodeName(home.filePath(QStringLiteral("cups.sock"))));
        EXPECT_EQ(told_on_print(), no_printer) << "no print system at all";
    }
    // From here on the test's own scheduler answers, first without any queue.
    PrivateCups cups;
    ASSERT_TRUE(cups.problem().isEmpty()) << cups.problem().toStdString();
    EXPECT_EQ(told_on_print(), no_printer) << "a print system without printers";

    ASSERT_TRUE(cups.add_queue(QStringLiteral("quizzora_hall"), false)) << cups.problem().toStdString();
    EXPECT_EQ(told_on_print(), no_default) << "printers, none of them the default";

    // A default of the player's own that names no printer here stands before
    // the print system's default, and so leaves none.
    ASSERT_TRUE(cups.add_queue(office, true)) << cups.problem().toStdString();
    // With office as the scheduler's default the print goes through, so nothing is asked.
    EXPECT_EQ(told_on_print(), QString()) << "the print system's default takes the job";
    // Each of LPDEST and PRINTER is tried alone, with the other unset, naming a printer that does
    // not exist; either one must win over the scheduler's default and leave no usable default.
    for (const auto& [named, cleared] : {std::pair{"LPDEST", "PRINTER"}, std::pair{"PRINTER", "LPDEST"}}) {
        const EnvironmentVariable stale(named, "quizzora_gone");
        const EnvironmentVariable other(cleared, QByteArray());
        EXPECT_EQ(told_on_print(), no_default) << named << " names a printer that is gone";
    }
    {
        // HOME points at the temporary folder so the lpoptions written above is the player's own,
        // and LPDEST is unset so it cannot interfere.
        const EnvironmentVariable own_settings("HOME", QFile::encodeName(home.path()));
        const EnvironmentVariable no_lpdest("LPDEST", QByteArray());
        EXPECT_EQ(told_on_print(), no_default) << "~/.cups/lpoptions names a printer that is gone";
    }
    // Of all the prints above only one succeeded, so exactly one job reached office.
    EXPECT_EQ(cups.wait_for_jobs(office, 1).size(), 1);
}

// The print system takes the connection and never answers: Print tells the
// player so within seconds, and meanwhile the screens keep working (a clock
// on their thread, like Level Four's, keeps ticking).
TEST_F(PrintSystemTest, APrintSystemThatNeverAnswersIsToldWhileTheScreensKeepWorking)
{
    SilentPrintSystem silent;
    ASSERT_TRUE(silent.listening());
    // All of the program's requests to the print system now go to the socket that never answers.
    const EnvironmentVariable server("CUPS_SERVER", silent.socket());
    HelpScreen* help = HelpScreen::show_topic(t.program, 1);
    t.prompt.answers = {QMessageBox::No};

    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    int ticks = 0;
    QTimer clock;
    // Runs on the GUI thread and keeps the largest time between two ticks; if Print blocked the
    // event loop while waiting, one gap would span the whole wait.
    QObject::connect(&clock, &QTimer::timeout, [&] {
        longest_gap = std::max(longest_gap, since_tick.restart());
        ++ticks;
    });
    // At 100 ms a tick, at least 10 ticks means the loop kept running for about a second or more
    // before the warning came.
    clock.start(100);
    since_tick.start();
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("print_button")), Qt::LeftButton);
    // Gives the program up to 15 seconds to give up on the silent print system and warn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.prompt.asked.empty(); }, 15000));
    clock.stop();

    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].icon, QMessageBox::Warning);
    EXPECT_EQ(t.prompt.asked[0].text, not_answering);
    EXPECT_GE(ticks, 10);
    EXPECT_LT(longest_gap, 1000) << "the screens stood still while Print waited";
    // After the warning the printer is no longer busy, so a later Print can start.
    EXPECT_FALSE(help->printer().printing());
}

// A print system that keeps each question waiting until the test lets it
// answer; the printer it then names takes every job.
class WaitingPrintQueue : public FakePrintQueue {
public:
    // Counts the question, then blocks on the gate until the test releases a permit, and only then
    // returns the fake's printer and counts the answer. The counters are atomic so the test can
    // read them while the call is blocked.
    Destination default_printer() override
    {
        ++asked;
        gate.acquire();
        const Destination found = FakePrintQueue::default_printer();
        ++answered;
        return found;
    }

    std::atomic<int> asked{0};
    std::atomic<int> answered{0};
    // The semaphore starts with no permits, so every question waits for a release.
    QSemaphore gate;
};

class PrintWhileThePrintSystemWaits : public ::testing::Test {
protected:
    PrintWhileThePrintSystemWaits()
    {
        // The printer the fake names once it answers; every job sent to it is kept in sent.
        queue->set_printer(office);
        t.program.printers = queue;
        help = HelpScreen::show_topic(t.program, 1);
        print_button = help->findChild<QPushButton*>(QStringLiteral("print_button"));
        // Declines the PDF offer, so a print that fails ends with a single message.
        t.prompt.answers = {QMessageBox::No};
    }
    ~PrintWhileThePrintSystemWaits() override
    {
        queue->gate.release(100);  // no question of the test's is left waiting
        // Runs after the gate is opened, so no screen is closed while its question is still
        // blocked.
        delete_top_level_windows();
    }

    // Lets the print system give the answer it was asked for, and gives that
    // answer time to arrive where it still may.
    void let_it_answer(int answers)
    {
        // One permit lets exactly one blocked question through; answers is the total number of
        // answers expected by then.
        queue->gate.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return queue->answered == answers; }));
        // The extra 200 ms gives a late answer time to reach a screen or prompt, so the checks
        // after it would see any effect.
        QTest::qWait(200);
    }

    TestProgram t;
    std::shared_ptr<WaitingPrintQueue> queue = std::make_shared<WaitingPrintQueue>();
    QPointer<HelpScreen> help;
    QPushButton* print_button = nullptr;
};

TEST_F(PrintWhileThePrintSystemWaits, ASecondPrintWaitsForTheFirstAndAnAnswerTooLateChangesNothing)
{
    // With only 300 ms of patience the first Print gives up well before the test opens the gate.
    help->printer().set_patience(std::chrono::milliseconds(300));
    QTest::mouseClick(print_button, Qt::LeftButton);
    // Clicked while the first Print is still waiting; it must neither ask the print system again
    // nor add a second message.
    QTest::mouseClick(print_button, Qt::LeftButton);
    ASSERT_TRUE(printed(help->printer()));
    EXPECT_EQ(queue->asked, 1) << "the second Print asked again";
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].text, not_answering);

    // The first question's answer arrives after Print gave up; it must not send the job or add a
    // message.
    let_it_answer(1);
    EXPECT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_TRUE(queue->sent.empty());

    // Once the print system answers again, so does Print.
    queue->gate.release();
    ASSERT_TRUE(print_and_wait(print_button, help->printer()));
    EXPECT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(t.prompt.asked.size(), 1u);
}

TEST_F(PrintWhileThePrintSystemWaits, AScreenClosedWhileItsJobIsOnItsWayHearsNoMoreOfIt)
{
    QTest::mouseClick(print_button, Qt::LeftButton);
    // Closed while its question waits; help is a QPointer, so it turns null once the screen is
    // deleted.
    help->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isNull(); }));
    // The answer arriving after the screen is gone must lead to no message and no job.
    let_it_answer(1);
    EXPECT_TRUE(t.prompt.asked.empty());
    EXPECT_TRUE(queue->sent.empty());
}

// The player types a name into the PDF offer's file dialog and presses Save;
// a question about replacing a file is answered Yes. The question must name
// the file that is then written, never another one of the same stem: the
// folder holds names whose PDF is there without them, and the reverse.
TEST(PdfFileDialog, TheQuestionAboutReplacingAFileNamesTheFileWritten)
{
    const ExpectedDialogs the_player_answers_them;
    const QTemporaryDir folder;
    // Empty files laid out so each typed name meets a file of its own stem, with or without
    // ".pdf".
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
    // A typed name gets ".pdf" added unless it already ends in it in any case, as "Report.PDF"
    // does. "lexidrome.txt" writes "lexidrome.txt.pdf" and is asked about that file, whereas
    // "plain" writes "plain.pdf", which does not exist, so nothing is asked though "plain" itself
    // exists.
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
        // Every 10 ms this plays the player: any message box is answered Yes and its text kept,
        // and the file dialog gets the typed name and Save once only.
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
        // The dialog runs modally here, and the timer's ticks are handled inside its loop.
        const QString chosen = TextPrinter::ask_pdf_path_in_dialog(nullptr, QStringLiteral("Save Word List As PDF"),
                                                                   folder.filePath(QStringLiteral("list.pdf")));
        player.stop();
        EXPECT_EQ(chosen, folder.filePath(QString::fromLatin1(c.written)));
        // The question, if any, must name the file that was then returned, and none may be asked
        // when that file does not exist.
        EXPECT_EQ(question, c.asked ? QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(c.written)
                                    : QString());
    }
}

// The two screens that print, on the scheduler's default queue.
class PrintingScreensOnARealQueue : public LevelScreenFixture<StudyWordsScreen, levels::study_words> {
protected:
    void SetUp() override
    {
        // The fixture's own set-up runs first; cups is a member, so its scheduler already exists
        // by then.
        LevelScreenFixture::SetUp();
        ASSERT_TRUE(cups.problem().isEmpty()) << cups.problem().toStdString();
        ASSERT_TRUE(cups.add_queue(office, true)) << cups.problem().toStdString();
        // The real queue replaces the fixture's printers, so both screens send to the scheduler's
        // default, office.
        t.program.printers = std::make_shared<CupsPrintQueue>();
    }

    // A screen ready to print: its Print button, where its PDF offer saves,
    // and the lines its printout reads as.
    struct Printing {
        QString what;
        QPushButton* print_button;
        TextPrinter* printer;
        QStringList lines;
    };

    // Both screens' PDF offers are given a fixed path instead of a dialog, so an accepted offer
    // writes there with nothing to answer. The expected lines come from the same text the screens
    // print: help topic 1 wrapped for printing with a final line break, and the word numbers 101
    // to 120 from the study word bank for list six.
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
                 &help->printer(), lines_as_printed(topic)},
                {QStringLiteral("word list"), study->print_button(), &study->printer(), lines_as_printed(words)}};
    }

    // The text is printed to a local PDF and read back, so expected and actual lines pass through
    // the same layout; an empty list on failure is caught by the check that lines are not empty.
    QStringList lines_as_printed(const PrintedText& text)
    {
        const QString pdf = t.path(QStringLiteral("expected.pdf"));
        return TextPrinter::print_to_pdf(text, pdf) ? pdf_lines(pdf) : QStringList();
    }

    PrivateCups cups;
};

TEST_F(PrintingScreensOnARealQueue, AJobTheQueueTakesArrivesWholeAndNothingIsAsked)
{
    int printed = 0;
    for (const Printing& screen : open_printing_screens(t.path(QStringLiteral("unused.pdf")))) {
        SCOPED_TRACE(screen.what.toStdString());
        ASSERT_FALSE(screen.lines.isEmpty());
        ASSERT_TRUE(print_and_wait(screen.print_button, *screen.printer));
        // printed counts the jobs so far, so the second screen waits for a second job and compares
        // the newest one.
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
        // Yes accepts the PDF offer after the refusal; Ok dismisses the message that follows about
        // where it was saved.
        t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
        // Removed first so the comparison below reads the file this print wrote, not the previous
        // screen's.
        QFile::remove(pdf);
        ASSERT_TRUE(print_and_wait(screen.print_button, *screen.printer));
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
    // Both jobs were refused, so the queue holds none.
    EXPECT_TRUE(cups.jobs(office).isEmpty());
}

// The printout keeps to the paper of the queue's default media and draws
// nothing where the printer cannot print: a queue with a driver file tells its
// margins, and a raw queue its paper only.
TEST_F(PrintSystemTest, ThePagesKeepToTheQueuesPaperAndPrintableArea)
{
    PrivateCups cups;
    ASSERT_TRUE(cups.problem().isEmpty()) << cups.problem().toStdString();
    // Letter paper, of which the printer leaves 18 pt unprinted at the sides,
    // 54 pt at the top and 36 pt at the bottom.
    const QTemporaryDir folder;
    const QString driver = folder.filePath(QStringLiteral("narrow.ppd"));
    {
        QFile ppd(driver);
        ASSERT_TRUE(ppd.open(QIODevice::WriteOnly));
        ppd.write("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                  "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"NARROW.PPD\"\n"
                  "*Manufacturer: \"Quizzora\"\n*Product: \"(Narrow)\"\n*ModelName: \"Narrow\"\n"
                  "*ShortNickName: \"Narrow\"\n*NickName: \"Narrow\"\n*PSVersion: \"(3010.000) 0\"\n"
                  "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
                  "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                  // It takes PDF as it comes, so no filter is needed.
                  "*cupsFilter2: \"application/pdf application/pdf 0 -\"\n"
                  "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: Letter\n"
                  "*PageSize Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
                  "*PageSize A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
                  "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
                  "*DefaultPageRegion: Letter\n*PageRegion Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
                  "*PageRegion A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
                  "*DefaultImageableArea: Letter\n*ImageableArea Letter: \"18 36 594 738\"\n"
                  "*ImageableArea A4: \"18 36 577 788\"\n"
                  "*DefaultPaperDimension: Letter\n*PaperDimension Letter: \"612 792\"\n"
                  "*PaperDimension A4: \"595 842\"\n");
    }
    struct Case {
        const char* queue;
        QStringList settings;
        QSizeF paper;
        QRectF printable;  // from the top left corner, in points
    };
    // The driver's imageable area is measured from the bottom left, so Letter's "18 36 594 738"
    // becomes, from the top left of a 792-pt page, a top of 792 - 738 = 54 and a bottom of 792 -
    // 36 = 756. Raw queues tell no margins, so their whole paper counts as printable.
    const Case cases[] = {
        {"quizzora_narrow", {QStringLiteral("-P"), driver}, QSizeF(612, 792), QRectF(QPointF(18, 54), QPointF(594, 756))},
        {"quizzora_raw_letter", {QStringLiteral("-o"), QStringLiteral("media-default=na_letter_8.5x11in")},
         QSizeF(612, 792), QRectF(0, 0, 612, 792)},
        {"quizzora_raw_a4", {QStringLiteral("-o"), QStringLiteral("media-default=iso_a4_210x297mm")},
         QSizeF(595, 842), QRectF(0, 0, 595, 842)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        // Each case's queue is added as the default, so this print goes to it and its own queue
        // holds exactly one job.
        ASSERT_TRUE(cups.add_queue(QString::fromLatin1(c.queue), true, c.settings)) << cups.problem().toStdString();
        // The longest topic, over more than one page.
        HelpScreen* help = HelpScreen::show_topic(t.program, 4);
        ASSERT_TRUE(print_and_wait(help->findChild<QPushButton*>(QStringLiteral("print_button")), help->printer()));
        EXPECT_TRUE(t.prompt.asked.empty());
        const QStringList jobs = cups.wait_for_jobs(QString::fromLatin1(c.queue), 1);
        ASSERT_EQ(jobs.size(), 1);
        const QList<PdfPage> pages = pdf_pages_with_word_boxes(jobs[0]);
        ASSERT_GE(pages.size(), 2);
        for (const PdfPage& page : pages) {
            // A tolerance of half a point allows for rounding of the page size in the PDF.
            EXPECT_NEAR(page.size.width(), c.paper.width(), 0.5);
            EXPECT_NEAR(page.size.height(), c.paper.height(), 0.5);
            EXPECT_FALSE(page.words.isEmpty());
            // Every word's box must lie wholly inside the printable area, on every page of the
            // job.
            for (const QRectF& word : page.words)
                EXPECT_TRUE(c.printable.contains(word))
                    << "a word at " << word.x() << ", " << word.y() << " to " << word.right() << ", " << word.bottom();
        }
    }
}

// A test that meets a real dialog it did not expect fails at once, instead of
// waiting for a player until its time runs out: here the PDF offer's file
// dialog, which a test forgot to answer.
void print_without_answering_the_file_dialog()
{
    // Yes accepts the PDF offer, so the real file dialog opens with nothing set up to answer it.
    TestProgram t;
    HelpScreen* help = HelpScreen::show_topic(t.program, 1);
    t.prompt.answers = {QMessageBox::Yes};
    print_and_wait(help->findChild<QPushButton*>(QStringLiteral("print_button")), help->printer());
    delete_top_level_windows();
}

TEST(UnexpectedDialogs, FailTheTestAtOnce)
{
    // Passes only when the helper raises exactly one nonfatal failure whose message contains this
    // text.
    EXPECT_NONFATAL_FAILURE(print_without_answering_the_file_dialog(), "A dialog the test did not expect opened");
}

}  // namespace
