// Our own drawings are shown from the pixels the build drew: a picture box shows what drawing
// the picture there would (the ball's antialiased rim, blended once into the pixels and once
// onto the ground, may round one level apart), and the window icon is the picture itself.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "qtview/application.hpp"
#include "qtview/drawings.hpp"
#include "qtview/pictures.hpp"

namespace {

QImage on_ground(QSize size, QImage::Format format, QColor ground) {
    QImage image(size, format);
    image.fill(ground);
    return image;
}

// The largest difference of any channel of any pixel.
int worst_difference(QImage const& a, QImage const& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QRgb const p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

}  // namespace

TEST(Pictures, EachDrawingIsShownAsDrawingItThereWould) {
    std::unique_ptr<qtview::OwnedApplication> app = qtview::ensure_application();
    for (qtview::NamedPicture const& drawing : qtview::drawings()) {
        std::string const name(drawing.name);
        ASSERT_EQ(qtview::picture_size(name), drawing.size) << name;
        // A box larger than the picture, the picture at an offset, on the grounds the windows
        // use (ivory, yellow, grey), on a window's surface and on a premultiplied one.
        QSize const box = drawing.size + QSize(10, 6);
        QRect const place(QPoint(7, 3), drawing.size);
        for (QImage::Format const format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            for (QColor const ground : {QColor(255, 255, 240), QColor(255, 255, 192), QColor(192, 192, 192)}) {
                QImage drawn = on_ground(box, format, ground);
                {
                    QPainter p(&drawn);
                    p.setClipRect(place);
                    p.translate(place.topLeft());
                    drawing.draw(p);
                }
                QImage shown = on_ground(box, format, ground);
                {
                    QPainter p(&shown);
                    ASSERT_TRUE(qtview::draw_picture(name, p, place));
                }
                EXPECT_LE(worst_difference(shown, drawn), 1) << name << " on " << ground.name().toStdString();
            }
        }
        QImage alone = on_ground(drawing.size, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
        {
            QPainter p(&alone);
            drawing.draw(p);
        }
        EXPECT_EQ(qtview::picture_pixmap(name).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), alone)
            << name;
    }
    EXPECT_TRUE(qtview::picture_size("no such picture").isEmpty());
    EXPECT_TRUE(qtview::picture_pixmap("no such picture").isNull());
}
