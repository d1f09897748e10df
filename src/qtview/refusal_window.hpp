#pragma once
// The small plain window in which the program says why it does not start (another copy runs on
// the data folder, or the folder cannot be used).

#include <QWidget>
#include <memory>
#include <string_view>

namespace qtview {

// One label per line of `message`, none of them wrapped, so a folder's name on a line of its
// own is shown whole; the window is as wide as its longest line. OK closes it.
std::unique_ptr<QWidget> make_refusal_window(std::string_view message);

}  // namespace qtview
