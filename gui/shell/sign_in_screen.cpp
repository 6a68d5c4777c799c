#include "gui/shell/sign_in_screen.h"

#include "core/game/level_rules.h"
#include "core/players/player_files.h"
#include "core/players/player_name_rules.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "core/sound/sound_cues.h"
#include "gui/frame/screen_switcher.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace screen_look;

namespace {

// The roster list keeps its names in alphabetical order, regardless of case
// (names differing only in case keep a fixed order between them).
class RosterItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

// Tabbing into the list leaves no cursor on a name, so that the first arrow
// key highlights the first name instead of moving past it.
class RosterList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool had_cursor = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (!had_cursor && selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    }
};

QLabel* make_wrapping_note(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    QLabel* note = make_label(parent, name, text, comic_sans(9.75, true));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setGeometry(place);
    return note;
}

QLabel* make_heading(QWidget* parent, const QString& name, const QString& text, int left, int top)
{
    QLabel* heading = make_label(parent, name, text, comic_sans(14.25, true));
    heading->move(px(left), px(top));
    heading->adjustSize();
    return heading;
}

const QString marks_title = QStringLiteral("Your Marks");
const QString score_log_title = QStringLiteral("Score Log");

}  // namespace

SignInScreen::SignInScreen(Program& program, QWidget* parent) : QWidget(parent), program_(program)
{
    setObjectName(QStringLiteral("sign_in_screen"));
    make_main_screen(this, QStringLiteral(" Quizzora Sign In"), 9600, 5085);

    welcome_heading_ = make_heading(this, QStringLiteral("welcome_heading"), QStringLiteral("Welcome to Quizzora"), 720, 480);
    sign_in_heading_ = make_heading(this, QStringLiteral("sign_in_heading"), QStringLiteral("Please sign in:"), 720, 840);
    new_player_note_ = make_wrapping_note(
        this, QStringLiteral("new_player_note"),
        QStringLiteral("First time players, please type your name.  When you're done, click OK."),
        twips_rect(720, 1320, 4725, 810));
    // The note reaches under the name box; wrap its words before the box.
    new_player_note_->setContentsMargins(0, 0, new_player_note_->geometry().right() - px(5160) + px(120), 0);
    returning_player_note_ = make_wrapping_note(this, QStringLiteral("returning_player_note"),
                                QStringLiteral("Otherwise, please select your name from the list."),
                                twips_rect(720, 1980, 4095, 675));

    player_name_textbox_ = new QLineEdit(this);
    player_name_textbox_->setObjectName(QStringLiteral("player_name_textbox"));
    player_name_textbox_->setGeometry(twips_rect(5160, 1380, 2295, 405));
    player_name_textbox_->setFont(comic_sans(9.75, true));
    colour_text_box(player_name_textbox_, white);

    ok_button_ = make_button(this, QStringLiteral("ok_button"), QStringLiteral("OK"));
    ok_button_->setGeometry(twips_rect(7560, 1395, 675, 375));

    player_name_list_ = new RosterList(this);
    player_name_list_->setObjectName(QStringLiteral("player_name_list"));
    player_name_list_->setGeometry(twips_rect(5160, 2040, 2295, 2055));
    player_name_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    player_name_list_->setSortingEnabled(true);
    player_name_list_->setFont(comic_sans(9.75, true));
    colour_text_box(player_name_list_, white);
    player_name_list_->installEventFilter(this);

    setTabOrder(player_name_textbox_, ok_button_);
    setTabOrder(ok_button_, player_name_list_);

    connect(player_name_textbox_, &QLineEdit::textChanged, ok_button_, [this] { ok_button_->setEnabled(true); });
    connect(player_name_textbox_, &QLineEdit::returnPressed, this, &SignInScreen::sign_in_new_player);
    connect(ok_button_, &QPushButton::clicked, this, &SignInScreen::sign_in_new_player);
    // A click on a name signs in; the arrow keys only move the highlight, so
    // that a player can reach his name past the others.
    connect(player_name_list_, &QListWidget::itemClicked, this, &SignInScreen::sign_in_selected_player);

    load();
}

void SignInScreen::load()
{
    signed_in_ = false;
    centre_on_screen(this);
    SharedState& state = program_.state;
    if (state.current_subject == SharedState::random_subject)
        state.current_subject = 1;
    for (int i = 0; i < state.player_count; ++i)
        player_name_list_->addItem(new RosterItem(state.player_names[i]));
    show_background(this, sign_in_background);
    ok_button_->setEnabled(false);
    player_name_textbox_->setFocus();
}

void SignInScreen::sign_in_new_player()
{
    if (signed_in_)
        return;
    SharedState& state = program_.state;
    const QString name = player_name_textbox_->text();
    const NameCheck check = check_new_player_name(name, state);
    if (!check.accepted) {
        refuse(check.title, check.text);
        return;
    }

    if (!marks_file_is_free(name))
        return;

    if (state.sound_on)
        program_.cues->play_music_sound();
    const QString previous_name = state.player_name;
    state.player_name = name;
    const FileResult created = PlayerFiles(state, program_.working_dir).create_marks_file();
    if (!created.ok) {
        // Without a marks file there is nothing to keep his progress in: say so
        // and let him try again (another name, or after fixing the folder).
        state.player_name = previous_name;
        refuse(marks_title, created.message);
        return;
    }
    state.player_first_name = first_name_of(name);
    signed_in_ = true;
    close();
    state.current_level = levels::first_level;
    leave_for(ScreenId::welcome());
}

// A new player's sign-in writes an all-zero marks file, but only where no
// marks file of that name exists. A name the score log knows, typed exactly,
// signs in the returning player it is (the roster lists no more than 1001
// players). A name with a marks file and no score record belongs to a player
// who studied and marked words, or quit before a game ended: his marks are
// read as a returning player's, and with no record to resume he lands on the
// welcome screen as a new player does.
bool SignInScreen::marks_file_is_free(const QString& name)
{
    SharedState& state = program_.state;
    PlayerFiles files(state, program_.working_dir);
    const LoggedName logged = files.find_logged_name(name);
    if (logged.match == LoggedName::Match::other_case) {
        const NameCheck taken = roster_name_refusal();
        refuse(taken.title, taken.text);
        return false;
    }
    if (logged.match == LoggedName::Match::exact
        || QFileInfo(QDir(program_.working_dir).filePath(marks_file_name(name))).isFile()) {
        sign_in_returning_player(name);
        return false;
    }
    return true;
}

void SignInScreen::refuse(const QString& title, const QString& text)
{
    program_.prompt->tell(this, QMessageBox::Warning, title, text);
    ok_button_->setEnabled(false);
    setTabOrder(player_name_textbox_, ok_button_);
    player_name_textbox_->setFocus();
}

void SignInScreen::sign_in_selected_player()
{
    const auto selected = player_name_list_->selectedItems();
    if (!selected.isEmpty())
        sign_in_returning_player(selected.first()->text());
}

void SignInScreen::sign_in_returning_player(const QString& name)
{
    if (signed_in_)
        return;
    SharedState& state = program_.state;
    if (state.sound_on)
        program_.cues->play_music_sound();
    state.player_name = name;
    state.player_first_name = first_name_of(name);

    PlayerFiles files(state, program_.working_dir);
    const MarksReadResult marks = files.read_marks();
    if (!marks.message.isEmpty())
        program_.prompt->tell(this, marks.ok ? QMessageBox::Information : QMessageBox::Warning, marks_title,
                              marks.message);
    // A missing or short file is written whole now, with the marks just read,
    // so that the screens that read it again don't tell him the same again.
    if (marks.ok && !marks.message.isEmpty()) {
        const MarksWriteResult repaired = files.write_marks_file();
        if (!repaired.ok)
            program_.prompt->tell(this, QMessageBox::Warning, marks_title, repaired.message);
    }

    // Damaged records were told at start-up; only a log that can't be read now is news.
    const ResumePoint resume = files.resume_point(name);
    if (!resume.read.ok)
        program_.prompt->tell(this, QMessageBox::Warning, score_log_title, resume.read.message);
    ScreenId target = ScreenId::welcome();
    if (resume.found) {
        state.current_level = static_cast<int16_t>(resume.level);
        state.current_subject = static_cast<int16_t>(resume.subject);
        target = ScreenId(resume.level);
    } else {
        // No usable record of his: start him where a new player starts.
        state.current_level = levels::first_level;
    }

    signed_in_ = true;
    close();
    leave_for(target);
}

// Opens the next screen; a screen that cannot open falls back to the welcome
// screen, and failing that to the goodbye screen, so a window always remains.
void SignInScreen::leave_for(ScreenId target)
{
    ScreenSwitcher* screens = program_.screens;
    if (!screens)
        return;
    if (!screens->has_screen(target))
        target = ScreenId::welcome();
    if (!screens->open(target))
        screens->show_goodbye();
}

void SignInScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!signed_in_ && program_.screens)
        program_.screens->show_goodbye();
}

bool SignInScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == player_name_list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // Enter or Space with no name selected does nothing.
            sign_in_selected_player();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
