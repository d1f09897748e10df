#pragma once
// The small plain window in which the program says why it does not start (another copy runs on
// the data folder, or the folder cannot be used).

#include <QDialog>
#include <memory>
#include <string_view>

namespace qtview {

// One label per line of `message`, none of them wrapped, so a folder's name on a line of its
// own is shown whole; the window is as wide as its longest line. Its only button, OK, closes
// it; Esc closes it too, and Enter presses OK wherever the focus is in it, also on a line of
// text the user clicked (to select the folder's name, say).
std::unique_ptr<QDialog> make_refusal_window(std::string_view message);

}  // namespace qtview
