#pragma once
// The pictures of our windows that the help pages and the short explanation show are the
// windows themselves: each is built in a program of its own, over a scratch drive with a small
// fixed history (never the user's drive), and drawn through the view.

#include <QImage>
#include <string_view>

namespace app {

// Builds `window` in a scratch program as a user reaches it (the program started; for a window
// of a game, that game chosen on the start window; then the window referred to, unless that
// showed it) and renders it at its client size. A null image for a window the program does
// not have, or when the scratch drive cannot be made.
QImage render_window_picture(std::string_view window);

// Lets the view draw its pictures of windows with render_window_picture.
void register_window_pictures();

}  // namespace app
