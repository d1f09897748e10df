#pragma once
// The pictures of our own windows that the help pages and the short explanation show, each at
// the size of the picture box that shows it: the window itself, brought up as a user would and
// drawn as it really looks.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <span>
#include <string_view>

namespace qtview {

struct NamedPicture {
    std::string_view name;
    QSize size;
    void (*draw)(QPainter&);       // the drawing; null when a window stands for the picture
    std::string_view window = {};  // the window that stands for the picture ("Form9")
    // The clicks after start-up that bring the window up, blank-separated ("Form1.Command2").
    std::string_view opened_by = {};
};

// "start_window_small", "help_start", "help_menu", "help_search", "help_prediction",
// "help_draw_list", "help_statistics", "help_appearance".
std::span<NamedPicture const> help_pictures();

// Renders one of our windows, by its name, at its client size, after the clicks that bring it
// up (a picture's `opened_by`); a null image when it cannot.
using WindowRenderer = std::function<QImage(std::string_view window, std::string_view opened_by)>;

// Sets what draws the windows that stand for pictures, and forgets what the last one drew.
// Each window is rendered once, when a picture of it is first drawn, and kept. Without a
// renderer those pictures show their box's ground.
void set_window_renderer(WindowRenderer renderer);

// Paints a picture at (0, 0) in its size: the window that stands for it, scaled down whole
// into the picture.
void paint_named_picture(NamedPicture const& picture, QPainter& painter);

}  // namespace qtview
