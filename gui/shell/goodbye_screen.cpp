/*
 * Says goodbye to the signed-in player by first name and ends the program. The constructor lays
 * out the labels and the Exit button, then load writes the name, so the room for it depends on the
 * size set by make_main_screen. A click on Exit and closing the window both go through
 * end_program, which asks the ScreenSwitcher to end with code 0.
 */
#include "gui/shell/goodbye_screen.h"

#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/frame/screen_switcher.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

using namespace screen_look;

GoodbyeScreen::GoodbyeScreen(Program& program, QWidget* parent) : QWidget(parent), program_(program)
{
    setObjectName(QStringLiteral("goodbye_screen"));
    make_main_screen(this, QStringLiteral("  Quizzora Help "), 9600, 5085);

    goodbye_label_ = make_label(this, QStringLiteral("goodbye_label"), QString(), comic_sans(14.25));
    goodbye_label_->move(px(600), px(600));
    enjoy_label_ = make_label(this, QStringLiteral("enjoy_label"), QStringLiteral("Hope you enjoyed playing!"),
                              comic_sans(14.25));
    enjoy_label_->move(px(600), px(1320));
    enjoy_label_->adjustSize();

    exit_button_ = make_button(this, QStringLiteral("exit_button"), QStringLiteral("Exit"), arial(9.75));
    exit_button_->setGeometry(twips_rect(4320, 4080, 975, 375));
    connect(exit_button_, &QPushButton::clicked, this, &GoodbyeScreen::end_program);

    load();
}

void GoodbyeScreen::load()
{
    show_background(this, sign_in_background);
    // A first name too long for the board is cut short, keeping the "!!!".
    show_name_in_label(goodbye_label_, QStringLiteral("Goodbye, "), program_.state.player_first_name,
                       QStringLiteral("!!!"), width() - goodbye_label_->x());
    centre_on_screen(this);
}

void GoodbyeScreen::end_program()
{
    // Without a ScreenSwitcher, Exit does nothing.
    if (program_.screens)
        program_.screens->end_program(0);
}

void GoodbyeScreen::closeEvent(QCloseEvent* event)
{
    // The close is accepted first, so the window goes even when no ScreenSwitcher exists.
    event->accept();
    end_program();
}
