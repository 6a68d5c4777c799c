#pragma once

#include <QWidget>

class QLabel;
struct Program;

// The about box: the title and version on the splash picture, borderless and
// without a taskbar entry. A click on the box or on its title closes it; a click
// on the version line does nothing. It takes the keyboard when it opens, so
// Escape, Enter or Space closes it too. There is at most one open at a time.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(Program& program, QWidget* parent = nullptr);

    // The About items: opens the about box, modeless, or brings the open one
    // to the front unchanged. Gives the box shown.
    static AboutBox* show_about(Program& program);

    QLabel* title_label() const { return title_label_; }
    QLabel* version_label() const { return version_label_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();

    QLabel* title_label_ = nullptr;
    QLabel* version_label_ = nullptr;
};
