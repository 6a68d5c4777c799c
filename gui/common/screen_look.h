#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QButtonGroup;
class QWidget;
class QLabel;
class QPushButton;

// The look that every screen shares: twips, colours, fonts, pictures and placing.
namespace screen_look {

constexpr int twips_per_pixel = 15;
constexpr int px(int twips) { return twips / twips_per_pixel; }
inline QRect twips_rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

inline const QColor teal{0, 128, 128};
inline const QColor white{255, 255, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor button_grey{192, 192, 192};

// Comic Sans MS (Comic Neue stands in on Linux), Arial (Liberation Sans), MS Sans Serif.
QFont comic_sans(double point_size, bool bold = false);
QFont arial(double point_size, bool bold = false);
QFont ms_sans_serif(double point_size, bool bold = false);

// Resource paths of the pictures carried with the program.
inline const QString sign_in_background = QStringLiteral(":/assets/sign_in_background.svg");
inline const QString splash_picture = QStringLiteral(":/assets/splash_picture.svg");
inline const QString check_mark_picture = QStringLiteral(":/assets/check_mark.svg");
inline const QString window_icon = QStringLiteral(":/assets/window_icon.svg");
// The chalkboard of sign_in_background fills the picture but for its wooden
// frame, this many pixels wide at the picture's width of 640.
constexpr int sign_in_board_frame = 16;

// A main screen: fixed size from twips, fixed single border, no minimise or
// maximise box, the caption and the window icon. Like every screen's window
// (make_title_card too), Enter or Return on its focused push button clicks it,
// and the control that holds the focus is ringed (gui/common/focus_mark.h).
void make_main_screen(QWidget* screen, const QString& caption, int width_twips, int height_twips);

// Shows a picture as the screen's background, over a fill colour (teal for most
// screens). The picture is a child label kept behind every other control.
QLabel* show_background(QWidget* screen, const QString& picture, const QColor& fill = teal);

// A label placed at left/top twips, with text colour and font; transparent.
QLabel* make_label(QWidget* parent, const QString& object_name, const QString& text, const QFont& font,
                   const QColor& colour = white);

// Sets a label that sizes itself to its text to before + name + after. A name
// too long for the text to end by right_edge (in the parent's pixels) is cut
// short with an ellipsis, so that it never runs off the window; the whole text
// stays in the label's accessible name, and in its tooltip when cut.
void show_name_in_label(QLabel* label, const QString& before, const QString& name, const QString& after,
                        int right_edge);

// Option buttons on the board: white text, a white round indicator with a dark
// dot, grey text once disabled; the board shows through behind them.
void colour_option_button(QWidget* option);
// Leaves no option of an exclusive group selected (such a group keeps its last
// selection unless told otherwise for the moment).
void clear_option_group(QButtonGroup* group);

// A text box with its own ground colour (teal unless another is given).
void colour_text_box(QWidget* box, const QColor& text, const QColor& ground = teal);

// The face of a command button: grey unless another colour is given, with a
// black caption.
void colour_button(QPushButton* button, const QColor& face = button_grey);

// A command button: grey face unless another colour is given. A default QFont
// keeps the screen's own font.
QPushButton* make_button(QWidget* parent, const QString& object_name, const QString& text,
                         const QFont& font = QFont(), const QColor& face = button_grey);

// The splash screen and the about box: a borderless window the size of the
// splash picture (with the given window flags) showing "Quizzora" in large
// centred letters and "Version 1.0" below, at the given places.
struct TitleCard {
    QLabel* title = nullptr;
    QLabel* version = nullptr;
};
TitleCard make_title_card(QWidget* screen, Qt::WindowFlags flags, const QString& window_title,
                          const QRect& title_place, const QRect& version_place);

// centre_on_screen: centred horizontally, 200 twips above the vertical centre
// of the whole display. A display smaller than the screen gives a negative place.
void centre_on_screen(QWidget* screen);
QPoint centred_place(const QSize& display, const QSize& screen);

}  // namespace screen_look
