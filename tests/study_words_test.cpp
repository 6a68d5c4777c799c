/*
 * Tests the Study Words level: first its rules without a window, then the screen itself. The rules
 * cover captions, the word-number text, the print wrapping of definitions and the printed list.
 * The screen is opened through LevelScreenFixture for a subject and a set of marked words, and the
 * fixture counts the welcome, goodbye and score screens that follow. A session is stepped by
 * clicking Continue through each word and then the marking panel, and the marks file is read back
 * afterwards. Printing runs through a fake print queue, or through a PDF when no printer is set,
 * and the PDF's text and fonts are read back. The prompt fake answers and records every message
 * box.
 */
#include "gui/levels/study_words_screen.h"

#include "core/game/study_words.h"
#include "core/words/word_bank.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "gui/shell/sign_in_screen.h"
#include "gui/words/marking_panel.h"
#include "support/control_look.h"
#include "support/level_screen_fixture.h"
#include "support/pdf_text.h"
#include "support/print_and_wait.h"
#include "support/qt_printing.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace level_files;

// The line break that the print wrapping inserts.
const QString crlf = QStringLiteral("\r\n");

// ---- the rules, without a window -------------------------------------------

TEST(StudyWordsRules, CaptionAndWordNumberLabel)
{
    // The subject picks the caption: a positive number is a word list, 0 is a random set of 20
    // words, and -1 is the marked words.
    EXPECT_EQ(study_words::caption(2), "  Study Words - Word List #2");
    EXPECT_EQ(study_words::caption(0), "  Study Words - Random Set Of 20 Words");
    EXPECT_EQ(study_words::caption(-1), "  Study Words - Marked Words");
    EXPECT_EQ(study_words::word_number_text(1, 20), "Word Number 1 of 20");
    EXPECT_EQ(study_words::word_number_text(12, 137), "Word Number 12 of 137");
}

// A line breaks right after the first blank copied once more than 70
// characters have been counted, never inside a word.
TEST(StudyWordsRules, PrintWrappingBreaksAfterABlankPastTheSeventiethCharacter)
{
    // Builds a string of x's with blanks at the given 1-based places.
    const auto text = [](int length, std::initializer_list<int> blanks_at) {  // 1-based places
        QString t(length, QLatin1Char('x'));
        for (int place : blanks_at)
            t[place - 1] = QLatin1Char(' ');
        return t;
    };
    // The blank at 71 ends the first line; the blank at 100 is only the 29th character of the new
    // line, so there is no second break.
    const QString blank_71 = text(150, {71, 100});
    // The blank at 70 comes before the count has passed 70, so the line runs on to the blank at
    // 75.
    const QString blank_70 = text(120, {70, 75});
    const QString no_blank = text(90, {});
    // The blank at 72 breaks; the blank at 130 is the 58th character of the new line, under 70, so
    // it stays.
    const QString counted_again = text(160, {72, 130});
    struct Case {
        const char* what;
        QString input, expected;
    };
    const std::vector<Case> cases = {
        {"empty", QString(), QString()},
        {"short stays whole", "Short definition.", "Short definition."},
        {"a blank in 71st place ends the line, the next counts from its own start", blank_71,
         blank_71.left(71) + crlf + blank_71.mid(71)},
        {"a blank in 70th place does not break; the next blank does", blank_70,
         blank_70.left(75) + crlf + blank_70.mid(75)},
        {"no blank: no break", no_blank, no_blank},
        {"the count starts again after a break", counted_again,
         counted_again.left(72) + crlf + counted_again.mid(72)},
        {"a final blank past 70 leaves an empty last line", text(80, {80}), text(80, {80}) + crlf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(study_words::wrap_definition_for_printing(c.input), c.expected) << c.what;
    // Two breaks in one text: 72 + 73 characters, then the rest.
    const QString long_text = text(200, {72, 145, 160});
    EXPECT_EQ(study_words::wrap_definition_for_printing(long_text),
              long_text.left(72) + crlf + long_text.mid(72, 73) + crlf + long_text.mid(145));
}

TEST(StudyWordsRules, ThePrintoutNumbersEachWordInBoldAboveItsWrappedDefinition)
{
    WordBank bank;
    bank.entries[5].word_line = QStringLiteral("abate (v.)");
    bank.entries[5].definition = QStringLiteral("To lessen.");
    bank.entries[9].word_line = QStringLiteral("zeal (n.)");
    bank.entries[9].definition = QString(75, QLatin1Char('z')) + QStringLiteral(" ardour");
    // Words are numbered in the order the caller gives, 9 then 5, not by their place in the bank.
    // The blank after 75 z's is the 76th character, so the line breaks there and keeps the blank
    // at its end.
    const PrintedText printed = study_words::word_list_for_printing(bank, {9, 5});
    const PrintedText expected = {
        {"Word #1  zeal (n.)", true},
        {QString(75, QLatin1Char('z')) + QLatin1Char(' '), false},
        {"ardour", false},
        {"Word #2  abate (v.)", true},
        {"To lessen.", false},
    };
    ASSERT_EQ(printed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(printed[i].text, expected[i].text) << i;
        EXPECT_EQ(printed[i].bold, expected[i].bold) << i;
    }
}

// ---- the screen ------------------------------------------------------------

class StudyWordsTest : public LevelScreenFixture<StudyWordsScreen, levels::study_words> {
protected:
    StudyWordsTest()
    {
        // A fixed script of draws, so the random set is the same on every run; each opening
        // reseeds once.
        t.random = ScriptedRandom({0.37, 0.81, 0.12, 0.64, 0.93, 0.28, 0.55, 0.06, 0.71, 0.44, 0.19});
    }

    // Prints through the PDF offered when there is no printer.
    QStringList print_to_pdf(StudyWordsScreen* screen, const QString& file)
    {
        // Answers Yes to the PDF offer and Ok to the notice that the file was saved.
        const QString pdf = t.path(file);
        // The save dialog is replaced by a function that returns the test's path.
        screen->printer().set_ask_pdf_path([pdf](QWidget*, const QString&, const QString&) { return pdf; });
        t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
        EXPECT_TRUE(print_and_wait(screen->print_button(), screen->printer()));
        return pdf_lines(pdf);
    }
    static QStringList as_read_lines(const PrintedText& printed)
    {
        // Lines that are blank after trimming are dropped, so the list can be compared with the
        // lines read from a PDF.
        QStringList lines;
        for (const PrintedLine& line : printed)
            if (!line.text.trimmed().isEmpty())
                lines << as_read(line.text);
        return lines;
    }
};

TEST_F(StudyWordsTest, AWholeSessionOnAWordListEndsOnTheWelcomeScreen)
{
    // Word list 2 covers words 21 to 40. Of the two marked words, only 23 lies in it; 500 lies
    // outside.
    StudyWordsScreen* screen = open(2, {23, 500});
    ASSERT_TRUE(screen && screen->game_started());
    const QString caption = QStringLiteral("  Study Words - Word List #2");
    MarkingPanel* panel = screen->marking_panel();
    EXPECT_EQ(screen->score_label(), nullptr);
    EXPECT_TRUE(screen->print_button()->isVisible());
    EXPECT_TRUE(screen->continue_button()->isVisible());
    EXPECT_EQ(screen->focusWidget(), screen->continue_button());

    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const int word = 20 + k;
        EXPECT_EQ(screen->windowTitle(), caption);
        EXPECT_EQ(screen->current_word(), word);
        EXPECT_EQ(screen->word_number_label()->text(), QStringLiteral("Word Number %1 of 20").arg(k));
        EXPECT_EQ(screen->word_label()->text(), QStringLiteral("word%1 (n.)").arg(word));
        EXPECT_EQ(screen->definition_label()->text(),
                  QStringLiteral("first line of %1  second line of %1").arg(word));
        EXPECT_EQ(panel->vocab_checkbox(k - 1)->text(), QStringLiteral("word%1").arg(word));
        // Only word 23 starts checked, as the only marked word in this list.
        EXPECT_EQ(panel->vocab_checkbox(k - 1)->isChecked(), word == 23);
        // The print button shows only while the first word is on screen.
        EXPECT_EQ(screen->print_button()->isVisible(), k == 1);
        QTest::keyClick(screen->continue_button(), Qt::Key_Return);  // Enter moves on as a click does
    }

    // "Study Session Over": the word, its number and its definition gone.
    EXPECT_TRUE(screen->game_over_label()->isVisible());
    EXPECT_EQ(screen->game_over_label()->text(), "Study Session Over");
    EXPECT_FALSE(screen->word_label()->isVisible());
    EXPECT_FALSE(screen->word_number_label()->isVisible());
    EXPECT_FALSE(screen->definition_label()->isVisible());
    EXPECT_FALSE(screen->print_button()->isVisible());

    // The panel, with no word in red and Continue where it was.
    click(screen->continue_button());
    ASSERT_TRUE(panel->is_showing());
    EXPECT_EQ(panel->instructions_marking_label()->text(), MarkingPanel::instructions_text(MarkingPanel::Instructions::study));
    // Continue stays at (48, 264), the place it has on the word screen.
    EXPECT_EQ(screen->continue_button()->pos(), QPoint(48, 264));
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(panel->is_missed(i)) << i;
    EXPECT_FALSE(t.program.state.switching_screens);
    click(panel->vocab_checkbox(0));  // mark word 21
    click(panel->vocab_checkbox(2));  // unmark word 23
    EXPECT_EQ(welcomes, 0);
    click(screen->continue_button());

    // 21 was added and 23 removed, while 500, never shown in this session, keeps its mark.
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{21, 500}));
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(scores_opened, 0);
    EXPECT_EQ(t.program.state.current_level, 0);  // no orientation note on the way back
    // Studying writes no score record and plays no cue.
    EXPECT_TRUE(log_records(log_path()).isEmpty());
    EXPECT_TRUE(t.cues.played.empty());
}

TEST_F(StudyWordsTest, RandomSetAndMarkedWordsGoStraightBackAfterTheSessionIsOver)
{
    struct Case {
        int subject;
        std::set<int> marked;
        const char* caption;
    };
    const Case cases[] = {
        {0, {}, "  Study Words - Random Set Of 20 Words"},
        {-1, {3, 90, 91, 840}, "  Study Words - Marked Words"},
        {-1, {77}, "  Study Words - Marked Words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const int reseeds = t.random.reseeds;
        StudyWordsScreen* screen = open(c.subject, c.marked);
        ASSERT_TRUE(screen && screen->game_started());
        // Exactly one reseed for each opening, marked words included.
        EXPECT_EQ(t.random.reseeds, reseeds + 1);
        EXPECT_EQ(screen->windowTitle(), c.caption);
        const int count = c.subject == 0 ? 20 : static_cast<int>(c.marked.size());
        std::vector<int> expected(c.marked.begin(), c.marked.end());
        // The random set's first entry is unused; entries 1 to 20 are the words in the order
        // shown.
        if (c.subject == 0)
            expected.assign(screen->words().random_set().begin() + 1, screen->words().random_set().end());
        std::vector<int> shown;
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(screen->word_number_label()->text(), QStringLiteral("Word Number %1 of %2").arg(k).arg(count));
            shown.push_back(screen->current_word());
            click(screen->continue_button());
        }
        EXPECT_EQ(shown, expected);
        // No word is shown twice.
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size());
        EXPECT_TRUE(screen->game_over_label()->isVisible());
        // For these subjects, one click after the session is over goes straight to the welcome
        // screen, with no marking panel, so the marks stay as they were.
        click(screen->continue_button());
        EXPECT_EQ(read_marked(marks_path()), c.marked);
    }
    EXPECT_EQ(welcomes, 3);
    EXPECT_EQ(scores_opened, 0);
    EXPECT_TRUE(log_records(log_path()).isEmpty());
}

TEST_F(StudyWordsTest, NoMarkedWordsStudiesWordListOneAndSaysSo)
{
    t.program.state.marked_count = 3;  // as Unmark All Words elsewhere left the subject
    StudyWordsScreen* screen = open(-1, {});
    ASSERT_TRUE(screen && screen->game_started());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    // The player is told once, and word list 1 is studied instead.
    EXPECT_TRUE(t.prompt.asked[0].text.contains("no marked words"));
    EXPECT_EQ(screen->windowTitle(), "  Study Words - Word List #1");
    EXPECT_EQ(screen->word_label()->text(), "word1 (n.)");
}

TEST_F(StudyWordsTest, ClosingWhileTheSessionIsOverOrThePanelShowsSavesNothing)
{
    // With 0, the screen closes on the Session Over notice; with 1, it closes with the panel open
    // after a sixth word has been checked.
    for (int clicks_after_last : {0, 1}) {
        StudyWordsScreen* screen = open(4, {61});
        // Twenty clicks pass the twenty words and reach Session Over; a twenty-first opens the
        // panel.
        for (int k = 1; k <= 20 + clicks_after_last; ++k)
            click(screen->continue_button());
        if (clicks_after_last == 1)
            click(screen->marking_panel()->vocab_checkbox(5));
        screen->close();
        // Closing saves nothing, so the checkbox click is lost and only 61 stays marked.
        EXPECT_EQ(read_marked(marks_path()), std::set<int>{61});
        delete_top_level_windows();  // the goodbye screen too
    }
    // Each close leads to the goodbye screen and never to the welcome screen.
    EXPECT_EQ(goodbyes, 2);
    EXPECT_EQ(welcomes, 0);
}

TEST_F(StudyWordsTest, PrintingLeavesTheWordOnShowAndThePanelAsTheyWere)
{
    // List 6 covers words 101 to 120.
    StudyWordsScreen* screen = open(6);
    const QStringList printed = print_to_pdf(screen, QStringLiteral("list6.pdf"));
    // Forty lines: a bold word line and one definition line for each of the 20 words.
    ASSERT_EQ(printed.size(), 40);
    EXPECT_EQ(printed[0], "Word #1 word101 (n.)");
    EXPECT_EQ(printed[1], "first line of 101 second line of 101");
    EXPECT_EQ(printed[38], "Word #20 word120 (n.)");
    // Printing leaves the session where it was.
    EXPECT_EQ(screen->current_word(), 101);
    EXPECT_EQ(screen->word_number_label()->text(), "Word Number 1 of 20");

    click(screen->continue_button());
    EXPECT_EQ(screen->current_word(), 102);
    EXPECT_EQ(screen->marking_panel()->vocab_checkbox(1)->text(), "word102");
    EXPECT_FALSE(screen->print_button()->isVisible());
}

TEST_F(StudyWordsTest, WithoutAPrinterTheWordListIsOfferedAsAPdfWithBoldWordLines)
{
    StudyWordsScreen* screen = open(0);
    QString suggested, title;
    const QString pdf = t.path(QStringLiteral("random.pdf"));
    // Records the dialog's title and the file name it suggests.
    screen->printer().set_ask_pdf_path([&](QWidget*, const QString& dialog_title, const QString& offered) {
        title = dialog_title;
        suggested = offered;
        return pdf;
    });
    // No declines the offer, so no file is written.
    t.prompt.answers = {QMessageBox::No};
    ASSERT_TRUE(print_and_wait(screen->print_button(), screen->printer()));
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].text,
              "There is no printer set up on this computer, so the word list cannot be printed.\n\n"
              "Would you like to save it as a PDF file instead?");
    EXPECT_FALSE(QFileInfo::exists(pdf));

    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
    ASSERT_TRUE(print_and_wait(screen->print_button(), screen->printer()));
    EXPECT_EQ(title, "Save Word List As PDF");
    EXPECT_EQ(QFileInfo(suggested).fileName(), "Study Words - Random Set Of 20 Words.pdf");
    // One question came from the first attempt, then the offer and the saved notice from this one.
    ASSERT_EQ(t.prompt.asked.size(), 3u);
    EXPECT_EQ(t.prompt.asked[2].text, "The word list was saved as " + QDir::toNativeSeparators(pdf) + ".");
    // Twenty entries numbered in the order drawn, word lines in bold.
    const QStringList lines = pdf_lines(pdf);
    ASSERT_EQ(lines.size(), 40);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(lines[2 * (i - 1)],
                  QStringLiteral("Word #%1 word%2 (n.)").arg(i).arg(screen->words().random_set()[static_cast<size_t>(i)]));
    const QStringList fonts = pdf_fonts(pdf);
    // One regular font for the definitions and one bold font for the word lines.
    EXPECT_EQ(fonts.size(), 2) << fonts.join(' ').toStdString();
    EXPECT_EQ(fonts.filter("Bold").size(), 1) << fonts.join(' ').toStdString();
}

// A queue that refuses the job: the player is told so, with the queue's own
// words where it gave any, and the same pages are offered as a PDF file.
TEST_F(StudyWordsTest, AJobThePrinterRefusesIsToldAndOfferedAsAPdf)
{
    StudyWordsScreen* screen = open(6);
    // With a named printer the job goes to the queue first, and a PDF is offered only after the
    // queue refuses it.
    t.printers->set_printer(QStringLiteral("Office"));
    const QString pdf = t.path(QStringLiteral("list6.pdf"));
    screen->printer().set_ask_pdf_path([&](QWidget*, const QString&, const QString&) { return pdf; });
    const QString refused =
        QStringLiteral("The printer \"Office\" did not accept the word list, so it will not be printed.\n\n");
    const QString offer = QStringLiteral("Would you like to save it as a PDF file instead?");
    const QString reason = QStringLiteral("Destination \"Office\" is not accepting jobs. (Out of paper)");

    // The queue refuses the job and gives a reason.
    t.printers->answer = {PrintQueue::Outcome::Answer::refused, reason};
    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Ok};
    ASSERT_TRUE(print_and_wait(screen->print_button(), screen->printer()));
    ASSERT_EQ(t.printers->sent.size(), 1u);
    ASSERT_EQ(t.prompt.asked.size(), 2u);
    EXPECT_EQ(t.prompt.asked[0].icon, QMessageBox::Warning);
    EXPECT_EQ(t.prompt.asked[0].text, refused + "The printer's answer: " + reason + "\n\n" + offer);
    EXPECT_EQ(t.prompt.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(t.prompt.asked[1].text, "The word list was saved as " + QDir::toNativeSeparators(pdf) + ".");
    // The saved PDF holds the same text as the pages sent to the queue.
    EXPECT_EQ(pdf_lines(pdf), pdf_lines_of(t.printers->sent[0].pdf));
    EXPECT_EQ(pdf_lines(pdf).size(), 40);

    // Without a reason, the paragraph with the printer's answer is left out entirely.
    t.printers->answer = {PrintQueue::Outcome::Answer::refused, QString()};
    t.prompt.answers = {QMessageBox::No};
    ASSERT_TRUE(print_and_wait(screen->print_button(), screen->printer()));
    ASSERT_EQ(t.prompt.asked.size(), 3u);
    EXPECT_EQ(t.prompt.asked[2].text, refused + offer);
}

// The shipped word bank's long definitions wrap by the study rule on paper.
TEST_F(StudyWordsTest, TheShippedWordBankPrintsEveryListWrappedAsOnTheScreen)
{
    // The shipped data is found relative to this source file.
    const QString source_root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));
    const QString shipped = QDir(source_root).filePath(QStringLiteral("data/all_vocabulary_a.txt"));
    // Clears any copy already in the test folder so the copy below can succeed.
    QFile::remove(t.path(QStringLiteral("all_vocabulary_a.txt")));
    ASSERT_TRUE(QFile::copy(shipped, t.path(QStringLiteral("all_vocabulary_a.txt"))));
    const WordBank bank = read_word_bank(t.folder.path(), WordBankVariant::study());
    for (int list : {1, 13, 42}) {
        SCOPED_TRACE(list);
        std::vector<int> words;
        // List n covers words 20n-19 to 20n; list 13, for example, is words 241 to 260.
        for (int w = 20 * list - 19; w <= 20 * list; ++w)
            words.push_back(w);
        const PrintedText printed = study_words::word_list_for_printing(bank, words);
        for (const PrintedLine& line : printed)
            if (!line.bold) {
                // No wrapped definition line is longer than 120 characters.
                EXPECT_LE(line.text.size(), 120) << line.text.toStdString();
            }
        const QString pdf = t.path(QStringLiteral("list%1.pdf").arg(list));
        ASSERT_TRUE(TextPrinter::print_to_pdf(printed, pdf));
        EXPECT_EQ(pdf_lines(pdf), as_read_lines(printed));
    }
}

// A player who studies and marks words but never finishes a scored game is in
// no roster at the next start; typing his name signs him in with his marks.
TEST_F(StudyWordsTest, MarksMadeOnStudyWordsSurviveARestartAndATypedSignIn)
{
    // Signs in the way a player does, by typing the name and pressing Enter.
    const auto sign_in = [this](const QString& name) {
        auto* form = new SignInScreen(t.program);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QTest::keyClicks(form->player_name_textbox(), name);
        QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
    };
    // Fresh state, so the name is in no roster.
    t.program.state = SharedState{};
    sign_in(QStringLiteral("Newt"));
    EXPECT_EQ(welcomes, 1);
    t.program.state.current_level = 0;
    auto* screen = qobject_cast<StudyWordsScreen*>(screens.open(ScreenId(0)));
    ASSERT_TRUE(screen && screen->game_started());
    // Twenty clicks through list 1 and a twenty-first to open the panel.
    for (int k = 1; k <= 21; ++k)
        click(screen->continue_button());
    // Checkboxes 4 and 19 hold words 5 and 20 of list 1.
    click(screen->marking_panel()->vocab_checkbox(4));
    click(screen->marking_panel()->vocab_checkbox(19));
    click(screen->continue_button());
    // The marks are kept in a file named after the player.
    EXPECT_EQ(read_marked(t.path(QStringLiteral("Newt.txt"))), (std::set<int>{5, 20}));
    delete_top_level_windows();

    t.program.state = SharedState{};  // the next start: no score record, so no roster entry
    t.program.state.sound_on = true;
    sign_in(QStringLiteral("Newt"));
    // The return from the study session made two welcomes, and this sign-in makes three.
    EXPECT_EQ(welcomes, 3);
    EXPECT_EQ(t.program.state.player_name, "Newt");
    // The two marks are found again through the typed name alone.
    EXPECT_EQ(t.program.state.marked_count, 2);
    EXPECT_EQ(read_marked(t.path(QStringLiteral("Newt.txt"))), (std::set<int>{5, 20}));
}

TEST_F(StudyWordsTest, ControlsStandInTheirPlacesWithTheirLook)
{
    StudyWordsScreen* screen = open(1);
    ASSERT_TRUE(screen && screen->game_started());
    const QColor white(255, 255, 255), yellow(255, 255, 0);
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString sans = QStringLiteral("MS Sans Serif");
    expect_controls_look(screen, {
        {"word_number_label", {48, 36, 569, 25}, comic, 12, false, white, "Word Number 1 of 20"},
        {"word_label", {48, 64, 569, 25}, comic, 12, false, yellow, "word1 (n.)"},
        {"definition_label", {48, 96, 553, 161}, comic, 9.75, false, white, "first line of 1  second line of 1"},
        {"game_over_label", {120, 120, 400, 49}, comic, 27.75, true, white, "Study Session Over"},
        {"continue_button", {48, 264, 65, 25}, sans, 9.75, false, QColor(), "Continue"},
        {"print_button", {152, 264, 169, 25}, sans, 9.75, false, QColor(), "Print words and definitions"},
        {"instructions_marking_label", {56, 40, 145, 185}, comic, 9.75, true, yellow,
         MarkingPanel::instructions_text(MarkingPanel::Instructions::study)},
        {"word_list_picture_container", {232, 32, 337, 249}, "", 0, false, QColor()},
    });
    // The screen has a fixed size of 640 by 337.
    EXPECT_EQ(screen->size(), QSize(640, 337));
    EXPECT_TRUE(screen->definition_label()->wordWrap());
    // The game-over label stays hidden until the session ends.
    EXPECT_FALSE(screen->game_over_label()->isVisible());
}

}  // namespace
