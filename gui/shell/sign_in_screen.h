#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ScreenId;
struct Program;

// The sign-in screen. A new player types his name and presses OK or Enter; a
// returning player picks his name from the sorted list: a click on it, or the
// arrow keys to move the highlight onto it (which signs no one in) and then
// Enter or Space. A new player goes on to the welcome screen, a returning one
// straight to the level and subject of his last score record. Closing the
// screen before anyone has signed in opens the goodbye screen.
class SignInScreen : public QWidget {
    Q_OBJECT
public:
    explicit SignInScreen(Program& program, QWidget* parent = nullptr);

    bool signed_in() const { return signed_in_; }

    // The controls, for tests (each also has its object name).
    QLabel* welcome_heading() const { return welcome_heading_; }
    QLabel* sign_in_heading() const { return sign_in_heading_; }
    QLabel* new_player_note() const { return new_player_note_; }
    QLabel* returning_player_note() const { return returning_player_note_; }
    QLineEdit* player_name_textbox() const { return player_name_textbox_; }
    QPushButton* ok_button() const { return ok_button_; }
    QListWidget* player_name_list() const { return player_name_list_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void sign_in_new_player();
    void sign_in_selected_player();
    void sign_in_returning_player(const QString& name);
    bool marks_file_is_free(const QString& name);
    void refuse(const QString& title, const QString& text);
    void leave_for(ScreenId target);

    Program& program_;
    QLabel* welcome_heading_ = nullptr;
    QLabel* sign_in_heading_ = nullptr;
    QLabel* new_player_note_ = nullptr;
    QLabel* returning_player_note_ = nullptr;
    QLineEdit* player_name_textbox_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QListWidget* player_name_list_ = nullptr;
    bool signed_in_ = false;
};
