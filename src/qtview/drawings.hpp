#pragma once
// Our own drawings (the start window's banner and logo, the icon). They are drawn once when
// the program is built, into the images it carries (baked_pictures.hpp), so that starting the
// program paints no shading or lettering; adding one is one drawing function and one table
// row in drawings.cpp.

#include <QPainter>
#include <QRectF>
#include <span>

#include "qtview/help_pictures.hpp"

namespace qtview {

// Each drawing by its name and natural size, painting into (0, 0, size).
std::span<NamedPicture const> drawings();

// The program's lottery ball with its number, filling the largest circle in `rect`; the logo
// and the icon draw it.
void draw_ball(QPainter& painter, QRectF const& rect);

}  // namespace qtview
