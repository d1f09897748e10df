#pragma once
// The pictures of our windows that the help pages and the short explanation show are the
// windows themselves: each is built in a program of its own, over a scratch drive with a small
// fixed history (never the user's drive), and drawn through the view.

#include <QImage>
#include <string_view>

namespace app {

// Starts a scratch program, clicks `opened_by` ("Form1.Command2 Form9.Command3") as a user
// would, and renders `window` at its client size. A null image when a click finds no shown
// control, when the window is not shown at the end, or when the scratch drive cannot be made.
QImage render_window_picture(std::string_view window, std::string_view opened_by);

// Lets the view draw its pictures of windows with render_window_picture.
void register_window_pictures();

}  // namespace app
