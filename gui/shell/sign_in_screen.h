#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

// The sign-in screen. A new player types his name and presses OK or Enter; a
// returning player picks his name from the sorted list (a click, an arrow key
// or Enter). A new player goes on to the welcome screen, a returning one
// straight to the level and subject of his last score record. Closing the
// screen before anyone has signed in opens the goodbye screen.
class SignInScreen : public QWidget {
    Q_OBJECT
public:
    explicit SignInScreen(Program& program, QWidget* parent = nullptr);

    bool signed_in() const { return signed_in_; }

    QLabel* welcome_heading = nullptr;  // "welcome_heading"
    QLabel* sign_in_heading = nullptr;  // "sign_in_heading"
    QLabel* new_player_note = nullptr;
    QLabel* returning_player_note = nullptr;
    QLineEdit* player_name_textbox = nullptr;
    QPushButton* ok_button = nullptr;
    QListWidget* player_name_list = nullptr;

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
    void leave_for(int target);

    Program& program_;
    bool signed_in_ = false;
};
