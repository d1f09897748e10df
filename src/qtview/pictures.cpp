/*
 * Looks up a picture by name, first among the images the build baked into the program and then
 * among the pictures of windows, and answers its natural size, paints it into a rectangle, or
 * returns it as a pixmap. A baked picture wins over a window picture of the same name.
 */
#include "qtview/pictures.hpp"

#include "qtview/baked_pictures.hpp"
#include "qtview/help_pictures.hpp"

#include <QImage>

namespace qtview {

namespace {

// One of our drawings as the build drew it, over the pixels the program carries (no copy).
QImage baked_image(BakedPicture const& picture) {
    // Four bytes a pixel with rows packed: a 281-pixel-wide image has 1124-byte rows.
    return QImage(reinterpret_cast<uchar const*>(picture.pixels), picture.width, picture.height,
                  picture.width * 4, QImage::Format_ARGB32_Premultiplied);
}

BakedPicture const* find_baked(std::string_view name) {
    for (auto const& picture : baked_pictures())
        if (picture.name == name) return &picture;
    return nullptr;
}

NamedPicture const* find_window_picture(std::string_view name) {
    for (auto const& picture : help_pictures())
        if (picture.name == name) return &picture;
    return nullptr;
}

}  // namespace

QSize picture_size(std::string_view name) {
    if (BakedPicture const* baked = find_baked(name)) return QSize(baked->width, baked->height);
    NamedPicture const* picture = find_window_picture(name);
    return picture ? picture->size : QSize();
}

bool draw_picture(std::string_view name, QPainter& painter, QRect const& rect) {
    BakedPicture const* baked = find_baked(name);
    NamedPicture const* picture = baked ? nullptr : find_window_picture(name);
    if (!baked && !picture) return false;
    // Saving first keeps the clip and shift below from outlasting this call on the caller's
    // painter.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    if (baked)
        painter.drawImage(0, 0, baked_image(*baked));
    else
        paint_named_picture(*picture, painter);
    painter.restore();
    return true;
}

QPixmap picture_pixmap(std::string_view name) {
    if (BakedPicture const* baked = find_baked(name)) return QPixmap::fromImage(baked_image(*baked));
    NamedPicture const* picture = find_window_picture(name);
    if (!picture) return QPixmap();
    QPixmap pixmap(picture->size);
    // Without a window renderer nothing is painted, so the pixmap stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint_named_picture(*picture, painter);
    return pixmap;
}

}  // namespace qtview
