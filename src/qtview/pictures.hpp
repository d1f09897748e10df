#pragma once
// The pictures the windows name (a picture box's Picture, the window icon), each painted at
// its natural size: our own drawings, as the build drew them (drawings.hpp), and the pictures
// of our windows (help_pictures.hpp).

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <string_view>

namespace qtview {

// The natural size of the named picture; an empty size for a name that has no drawing.
QSize picture_size(std::string_view name);

// Draws the named picture at its natural size with its top-left corner at `rect`'s, clipped to
// `rect`, as a picture box shows a picture. Answers false (and draws nothing) for an unknown name.
bool draw_picture(std::string_view name, QPainter& painter, QRect const& rect);

// The named picture on a transparent pixmap of its natural size (a null pixmap when unknown).
QPixmap picture_pixmap(std::string_view name);

}  // namespace qtview
