#include "gui/common/screen_look.h"

#include "gui/common/enter_clicks_button.h"
#include "gui/common/focus_mark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
// Linux has no MS Sans Serif and no alias for it: Liberation Sans stands in, as
// it does for Arial, rather than whatever the font system falls back to.
QFont ms_sans_serif(double point_size, bool bold)
{
    QFont font = font_of(QStringLiteral("MS Sans Serif"), point_size, bold);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return font;
}

namespace {
// What every screen's window has, main screen or title card: its kind, a fixed
// size, the caption, the one window icon, and Enter on a focused button.
void make_window(QWidget* screen, Qt::WindowFlags flags, const QString& caption, const QSize& size)
{
    screen->setWindowFlags(flags);
    screen->setFixedSize(size);
    screen->setWindowTitle(caption);
    screen->setWindowIcon(QIcon(window_icon));
    EnterClicksButton::install(screen);
    focus_mark::install();
}
}  // namespace

void make_main_screen(QWidget* screen, const QString& caption, int width_twips, int height_twips)
{
    make_window(screen,
                Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowCloseButtonHint,
                caption, QSize(px(width_twips), px(height_twips)));
}

namespace {
// A picture drawn at a size. Drawing a background from its SVG takes about
// 20 ms, and every screen shows one of the two backgrounds at one of a few
// sizes: each is drawn once and then kept.
QPixmap picture_at(const QString& picture, const QSize& size)
{
    const QString key = QStringLiteral("%1@%2x%3").arg(picture).arg(size.width()).arg(size.height());
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        QImageReader reader(picture);
        reader.setScaledSize(size);
        drawn = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, drawn);
    }
    return drawn;
}

// Keeps a background picture drawn over the whole of its screen, whatever room
// a menu bar leaves it: the picture is drawn again at the screen's size. Sizes
// a screen passes through while it is built and hidden are never drawn.
class BackgroundFitter : public QObject {
public:
    BackgroundFitter(QLabel* background, QString picture)
        : QObject(background), background_(background), picture_(std::move(picture))
    {
        background->parentWidget()->installEventFilter(this);
        if (background->parentWidget()->isVisible())
            fit();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if (shown || (event->type() == QEvent::Resize && background_->parentWidget()->isVisible()))
            fit();
        return false;
    }

private:
    void fit()
    {
        const QSize size = background_->parentWidget()->size();
        if (size == background_->size() && !background_->pixmap().isNull())
            return;
        background_->setPixmap(picture_at(picture_, size));
        background_->setGeometry(QRect(QPoint(0, 0), size));
    }

    QLabel* background_;
    QString picture_;
};
}  // namespace

QLabel* show_background(QWidget* screen, const QString& picture, const QColor& fill)
{
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, fill);
    screen->setPalette(palette);
    screen->setAutoFillBackground(true);

    auto* background = new QLabel(screen);
    background->setObjectName(QStringLiteral("background_picture"));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background->lower();
    new BackgroundFitter(background, picture);
    return background;
}

QLabel* make_label(QWidget* parent, const QString& object_name, const QString& text, const QFont& font,
                   const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(object_name);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPushButton* make_button(QWidget* parent, const QString& object_name, const QString& text, const QFont& font,
                         const QColor& face)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(object_name);
    if (font != QFont())
        button->setFont(font);
    colour_button(button, face);
    return button;
}

void colour_button(QPushButton* button, const QColor& face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    // Black captions, except that a disabled button keeps its greyed caption.
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
}

TitleCard make_title_card(QWidget* screen, Qt::WindowFlags flags, const QString& window_title,
                          const QRect& title_place, const QRect& version_place)
{
    make_window(screen, flags | Qt::FramelessWindowHint, window_title, QSize(px(8040), px(4260)));

    TitleCard card;
    card.title = make_label(screen, QStringLiteral("title_label"), QStringLiteral("Quizzora"), comic_sans(27.75));
    card.title->setGeometry(title_place);
    card.title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    card.version = make_label(screen, QStringLiteral("version_label"), QStringLiteral("Version 1.0"), comic_sans(9.75, true));
    card.version->setGeometry(version_place);
    return card;
}

void colour_option_button(QWidget* option)
{
    QPalette palette = option->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, white);
    palette.setColor(QPalette::Base, white);  // the indicator's face
    palette.setColor(QPalette::Text, Qt::black);  // its dot
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, button_grey);
    option->setPalette(palette);
    option->setAutoFillBackground(false);
}

void clear_option_group(QButtonGroup* group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton* option : group->buttons())
        option->setChecked(false);
    group->setExclusive(exclusive);
}

void colour_text_box(QWidget* box, const QColor& text, const QColor& ground)
{
    QPalette palette = box->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, ground);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

QPoint centred_place(const QSize& display, const QSize& screen)
{
    return {(display.width() - screen.width()) / 2,
            (display.height() - screen.height()) / 2 - px(200)};
}

void show_name_in_label(QLabel* label, const QString& before, const QString& name, const QString& after,
                        int right_edge)
{
    const QString whole = before + name + after;
    const QFontMetrics metrics = label->fontMetrics();
    const int room_for_name = right_edge - label->x() - metrics.horizontalAdvance(before + after);
    const QString shown = before + metrics.elidedText(name, Qt::ElideRight, std::max(room_for_name, 0)) + after;
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
    label->setAccessibleName(whole);
    label->adjustSize();
}

void centre_on_screen(QWidget* screen)
{
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    screen->move(centred_place(display->geometry().size(), screen->frameGeometry().size()));
}

}  // namespace screen_look
