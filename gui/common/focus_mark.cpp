#include "gui/common/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QList>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>

namespace focus_mark {

namespace {

// The style of the ring alone: the application's style, except that a focus
// frame is our two-coloured ring, mark_width pixels outside the control and
// above its neighbours.
class RingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return mark_width;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The frame's mask leaves only the band outside the control to paint.
        painter->fillRect(option->rect, edge_colour);
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), ring_colour);
    }
};

QStyle* ring_style()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new RingStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

bool takes_ring(const QWidget* control)
{
    return control && !control->isWindow() && control->focusPolicy() != Qt::NoFocus
           && control->window()->windowType() != Qt::Popup && !qobject_cast<const QMenuBar*>(control);
}

// One ring for the whole application, as there is one focus: it moves into
// the window of the control that holds the focus.
class FocusMark : public QObject {
public:
    explicit FocusMark(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusMark::follow);
        qApp->installEventFilter(this);
    }

    QWidget* ringed() const { return ring_ && ring_->isVisible() ? ring_->widget() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !takes_keyboard(window))
            return false;
        if (type == QEvent::WindowActivate)
            remember_active(window);
        else if (type == QEvent::Show)
            window_shown(window);
        else
            window_hidden(window);
        return false;
    }

private:
    void follow(QWidget*, QWidget* now)
    {
        if (!takes_ring(now)) {
            if (ring_)
                ring_->setWidget(nullptr);
            return;
        }
        if (!ring_) {
            ring_ = new QFocusFrame(now);
            ring_->setObjectName(QStringLiteral("focus_ring"));
            ring_->setStyle(ring_style());
        }
        ring_->setWidget(now);
    }

    static bool takes_keyboard(const QWidget* window)
    {
        const Qt::WindowType type = window->windowType();
        return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
    }

    void remember_active(QWidget* window)
    {
        recent_.removeAll(window);
        recent_.removeAll(nullptr);
        recent_.append(window);
    }

    // A window that shows takes the keyboard.
    void window_shown(QWidget* window)
    {
        ++windows_shown_;
        window->activateWindow();
    }

    // When the window that had the keyboard closes and no other window opens
    // in its place, the keyboard goes back to the window the player used
    // before it (the screen behind a message box, the help screen or the
    // about box).
    void window_hidden(QWidget* window)
    {
        const int shown_before = windows_shown_;
        // A message box gives it to its screen, even one that never had the
        // keyboard (a note shown while the screen opened). Taken now: a
        // message box is often gone by the time the keyboard is handed on.
        const QPointer<QWidget> owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QTimer::singleShot(0, this, [this, closed = QPointer<QWidget>(window), owner, shown_before] {
            if (windows_shown_ != shown_before || QApplication::activeModalWidget())
                return;
            const QWidget* active = QApplication::activeWindow();
            if (active && active->isVisible() && active != closed)
                return;
            if (owner && owner->isVisible()) {
                owner->activateWindow();
                return;
            }
            for (auto it = recent_.crbegin(); it != recent_.crend(); ++it) {
                if (*it && *it != closed && (*it)->isVisible()) {
                    (*it)->activateWindow();
                    return;
                }
            }
        });
    }

    QPointer<QFocusFrame> ring_;
    QList<QPointer<QWidget>> recent_;  // windows in the order they last had the keyboard
    int windows_shown_ = 0;
};

QPointer<FocusMark>& the_mark()
{
    static QPointer<FocusMark> mark;
    return mark;
}

}  // namespace

void install()
{
    if (!the_mark())
        the_mark() = new FocusMark(qApp);
}

QWidget* ringed_control() { return the_mark() ? the_mark()->ringed() : nullptr; }

}  // namespace focus_mark
