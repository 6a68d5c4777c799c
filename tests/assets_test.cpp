#include "gui/common/screen_look.h"
#include "support/qt_printing.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Picture {
    QString path;
    QSize size;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture)
{
    return out << picture.path.toStdString();
}

QImage load_image(const QString& path)
{
    return QPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32);
}

int opaque_pixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

bool near(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

class PictureLoads : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureLoads, FromItsResourceAtItsOwnSize)
{
    const QPixmap pixmap(GetParam().path);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), GetParam().size);
    EXPECT_GT(opaque_pixels(pixmap.toImage().convertToFormat(QImage::Format_ARGB32)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, PictureLoads,
    ::testing::Values(Picture{screen_look::sign_in_background, {640, 339}},
                      Picture{screen_look::splash_picture, {536, 284}},
                      Picture{screen_look::check_mark_picture, {32, 32}},
                      Picture{screen_look::window_icon, {32, 32}}));

// The main screens put white and yellow text anywhere on the board, so the board
// must be opaque teal without bright or dark patches; the frame around it is wood.
class ChalkboardScene : public ::testing::TestWithParam<Picture> {};

TEST_P(ChalkboardScene, HasACalmTealBoardInAWoodenFrame)
{
    const QImage image = load_image(GetParam().path);
    ASSERT_EQ(image.size(), GetParam().size);
    const int w = image.width();
    const int h = image.height();

    // Sample the writing area: inside the frame and above the things on the ledge.
    for (int y = h / 10; y < h * 8 / 10; y += 7) {
        for (int x = w / 12; x < w * 11 / 12; x += 11) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_EQ(qAlpha(pixel), 255) << x << "," << y;
            ASSERT_TRUE(near(pixel, screen_look::teal, 24))
                << x << "," << y << " is " << QColor(pixel).name().toStdString();
        }
    }

    // Wood on all four sides: opaque, warm (more red than blue).
    for (const QPoint& place : {QPoint(w / 2, 5), QPoint(5, h / 2), QPoint(w - 6, h / 2), QPoint(w / 3, h - 6)}) {
        const QRgb pixel = image.pixel(place);
        EXPECT_EQ(qAlpha(pixel), 255);
        EXPECT_GT(qRed(pixel), qBlue(pixel) + 40) << place.x() << "," << place.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ChalkboardScene,
                         ::testing::Values(Picture{screen_look::sign_in_background, {640, 339}},
                                           Picture{screen_look::splash_picture, {536, 284}}));

TEST(CheckMark, IsAGreenTickOnAClearGround)
{
    const QImage image = load_image(screen_look::check_mark_picture);
    ASSERT_EQ(image.size(), QSize(32, 32));

    int green = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            green += qAlpha(pixel) == 255 && qGreen(pixel) > 150 && qGreen(pixel) > 2 * qRed(pixel)
                     && qGreen(pixel) > 2 * qBlue(pixel);
        }
    EXPECT_GT(green, 40);
    // It sits on the screen's teal, so its corners are see-through.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

TEST(WindowIcon, RendersAtBothTitleBarSizes)
{
    const QIcon icon(screen_look::window_icon);
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side));
        ASSERT_EQ(pixmap.size(), QSize(side, side)) << side;
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        // Most of the square is book, drawn solid, so it reads even at 16 pixels.
        EXPECT_GT(opaque_pixels(image), side * side / 2) << side;
    }
}

}  // namespace
