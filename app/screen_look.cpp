/*
 * Builds the shared look of the program's screens: fonts by family, size and weight, a fixed-size
 * main window with caption and icon, a full-size background picture under the other children,
 * coloured labels that let the background show through, and placement near the display centre.
 * show_background sizes its picture from the screen's current size, so make_main_screen must run
 * first or the picture keeps the old size.
 */
#include "app/screen_look.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace screen_look {

namespace {
QFont font_of(const QString& family, double point_size, bool bold)
{
    QFont font(family);
    font.setPointSizeF(point_size);
    font.setBold(bold);
    return font;
}
}  // namespace

QFont comic_sans(double point_size, bool bold) { return font_of(QStringLiteral("Comic Sans MS"), point_size, bold); }
QFont arial(double point_size, bool bold) { return font_of(QStringLiteral("Arial"), point_size, bold); }
QFont ms_sans_serif(double point_size, bool bold) { return font_of(QStringLiteral("MS Sans Serif"), point_size, bold); }

void make_main_screen(QWidget* screen, const QString& caption, int width_twips, int height_twips)
{
    screen->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The width and height are given in twips and go through px before Qt sees them; setFixedSize
    // also stops the player from resizing the window.
    screen->setFixedSize(px(width_twips), px(height_twips));
    screen->setWindowTitle(caption);
    screen->setWindowIcon(QIcon(window_icon));
}

// Sets the window colour so any area the picture leaves uncovered shows the fill. The picture sits
// top-left and is not scaled. The label is returned so the caller can keep hold of it.
QLabel* show_background(QWidget* screen, const QString& picture, const QColor& fill)
{
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, fill);
    screen->setPalette(palette);
    screen->setAutoFillBackground(true);

    auto* background = new QLabel(screen);
    background->setObjectName(QStringLiteral("background_picture"));
    background->setPixmap(QPixmap(picture));
    background->setGeometry(0, 0, screen->width(), screen->height());
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // lower() puts the picture beneath every sibling, including widgets made before it, so it
    // never hides the screen's controls.
    background->lower();
    return background;
}

QLabel* make_label(QWidget* parent, const QString& object_name, const QString& text, const QFont& font,
                   const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(object_name);
    label->setFont(font);
    // Without a translucent background the label would paint over the background picture behind
    // its text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// For a 1920x1080 display and an 800x600 window this gives x 560 and y 240 - px(200), so the
// window sits above true centre. The result can be negative when the window is larger than the
// display.
QPoint centred_place(const QSize& display, const QSize& screen)
{
    return {(display.width() - screen.width()) / 2,
            (display.height() - screen.height()) / 2 - px(200)};
}

void centre_on_screen(QWidget* screen)
{
    const QScreen* display = QGuiApplication::primaryScreen();
    // With no primary screen the window keeps whatever position it had.
    if (!display)
        return;
    // frameGeometry includes the title bar and borders, so the whole outer window is centred.
    screen->move(centred_place(display->geometry().size(), screen->frameGeometry().size()));
}

}  // namespace screen_look
