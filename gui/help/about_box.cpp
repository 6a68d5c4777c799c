#include "gui/help/about_box.h"

#include "gui/common/program.h"
#include "gui/common/screen_look.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace screen_look;

AboutBox::AboutBox(Program&, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("about_box"));
    // Qt::Tool keeps it out of the taskbar.
    const TitleCard card = make_title_card(this, Qt::Tool, QStringLiteral(" About Quizzora"),
                                           twips_rect(480, 1080, 7335, 975), twips_rect(1320, 2280, 3255, 255));
    title_label_ = card.title;
    version_label_ = card.version;
    // The version line takes its clicks, so they never reach the box.
    version_label_->installEventFilter(this);

    load();
}

void AboutBox::load()
{
    centre_on_screen(this);
    show_background(this, splash_picture);
}

AboutBox* AboutBox::show_about(Program& program)
{
    AboutBox* box = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* open_box = qobject_cast<AboutBox*>(window);
        if (open_box && open_box->isVisible())
            box = open_box;
    }
    if (!box) {
        box = new AboutBox(program);
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

// Clicks on the box, on its picture and on the title all arrive here: labels pass
// mouse clicks on to the screen they sit on.
void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        close();
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == version_label_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
