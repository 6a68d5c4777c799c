#pragma once

#include "core/startup/small_fonts_check.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;
struct Program;

// The splash screen, first of every run: borderless and without a taskbar
// entry. Its load checks the display's fonts, switches sound on, makes sure the
// score log exists and lists the known players; on the third tick of its timer
// it closes and the sign-in screen opens.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    using MeasureDisplay = std::function<DisplayMeasure()>;

    explicit SplashScreen(Program& program, MeasureDisplay measure_display = measure_primary_display,
                         QWidget* parent = nullptr);

    // The load, ending with the screen shown and its timer running. Gives false
    // when the player chose to end the program at the fonts question.
    bool load();

    // One tick of hand_over_timer: hands over to the sign-in screen on the third.
    void hand_over_timer_ticked();

    static DisplayMeasure measure_primary_display();

    QLabel* title_label() const { return title_label_; }
    QLabel* version_label() const { return version_label_; }
    QTimer* hand_over_timer() const { return hand_over_timer_; }
    int16_t tick_count() const { return tick_count_; }

protected:
    // The splash has no close box; a window manager's close key must not end
    // it early, or no sign-in screen would ever open.
    void closeEvent(QCloseEvent* event) override;

private:
    bool player_goes_on_with_large_fonts();
    // Makes the score log when missing and lists its players; gives the notes
    // to tell the player (a log that can't be made or read, damaged records).
    QStringList prepare_score_log_and_roster();
    void hand_over_to_sign_in();

    Program& program_;
    MeasureDisplay measure_display_;
    QLabel* title_label_ = nullptr;
    QLabel* version_label_ = nullptr;
    QTimer* hand_over_timer_ = nullptr;
    int16_t tick_count_ = 0;
    bool handing_over_ = false;
};

// The text of the fonts question, its lines joined by a carriage return alone.
QString large_fonts_question();
