/*
 * Shows the subject's words one at a time, each with its number, word line and definition, and can
 * print the whole list. The constructor lays out the labels and buttons on the LevelScreen area
 * and only then calls load, whose outcome (game_started) decides whether the word controls stay.
 * show_item fills the labels from the current word and the cycle's position. hide_item hides the
 * word labels, and hide_feedback hides the Print button. print_word_list collects the bank index
 * of every question in order and hands the text to the TextPrinter.
 */
#include "gui/levels/study_words_screen.h"

#include "core/game/study_words.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"

#include <QLabel>
#include <QPushButton>

using namespace screen_look;

StudyWordsScreen::StudyWordsScreen(Program& program)
    : LevelScreen(program, levels::study_words, QStringLiteral("  Study Words"), 9600, 5055),
      printer_(program.prompt, program.printers, program.working_dir)
{
    setObjectName(QStringLiteral("study_words_screen"));
    QWidget* screen = area();

    word_number_label_ = make_label(screen, QStringLiteral("word_number_label"), QString(), comic_sans(12), white);
    word_number_label_->setGeometry(48, 36, 569, 25);
    word_label_ = make_label(screen, QStringLiteral("word_label"), QString(), comic_sans(12), yellow);
    word_label_->setGeometry(48, 64, 569, 25);
    definition_label_ = make_label(screen, QStringLiteral("definition_label"), QString(), comic_sans(9.75), white);
    definition_label_->setGeometry(48, 96, 553, 161);
    definition_label_->setWordWrap(true);
    definition_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    game_over_label()->setFont(comic_sans(27.75, true));
    game_over_label()->setGeometry(120, 120, 400, 49);

    // Continue is the only way on, so it shows for good.
    continue_button()->setFont(ms_sans_serif(9.75));
    continue_button()->setGeometry(48, 264, 65, 25);
    continue_button()->show();

    print_button_ = make_button(screen, QStringLiteral("print_button"), QStringLiteral("Print words and definitions"),
                               ms_sans_serif(9.75));
    print_button_->setGeometry(152, 264, 169, 25);
    connect(print_button_, &QPushButton::clicked, this, &StudyWordsScreen::print_word_list);

    load();
    // With no game started, the word labels and both buttons are hidden, so nothing of a word is
    // left on the screen.
    if (game_started()) {
        // Focus goes to Continue so that the keyboard steps through the words at once.
        continue_button()->setFocus();
    } else {
        hide_item();
        continue_button()->hide();
        print_button_->hide();
    }
}

// The caption names the subject only, and stays while the screen is open.
QString StudyWordsScreen::item_caption(int) const { return study_words::caption(words().subject()); }

void StudyWordsScreen::show_item()
{
    const WordEntry& word = entry(current_word());
    // The number text comes from the cycle's position and total, for example question 3 of 20.
    word_number_label_->setText(study_words::word_number_text(cycle()->question_number(), cycle()->question_count()));
    word_label_->setText(word.word_line);
    definition_label_->setText(word.definition);
}

// Printing is offered only while the first word shows.
void StudyWordsScreen::hide_feedback() { print_button_->hide(); }

void StudyWordsScreen::hide_item()
{
    word_number_label_->hide();
    word_label_->hide();
    definition_label_->hide();
}

void StudyWordsScreen::print_word_list()
{
    // With no cycle there is no word list to print, so the Print click does nothing.
    if (!cycle())
        return;
    std::vector<int> shown;
    // Question numbers run from 1 to question_count inclusive. Each is mapped through item_word to
    // a bank index, so the printout follows the order the words are shown in.
    for (int k = 1; k <= cycle()->question_count(); ++k)
        shown.push_back(words().item_word(k));
    // The subject caption part has every '#' removed before it becomes part of the document name.
    const QString document =
        QStringLiteral("Study Words - ") + game_rules::subject_caption_part(words().subject()).remove(QLatin1Char('#'));
    printer_.print(this, {QStringLiteral("word list"), document}, study_words::word_list_for_printing(bank(), shown));
}
