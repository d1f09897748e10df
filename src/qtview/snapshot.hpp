#pragma once
// Draws one window through the Qt view into a PNG file, offscreen, without touching the
// windows the live view shows.

#include <filesystem>
#include <string>

#include "ui/form.hpp"

namespace qtview {

// Builds the window's widgets (also for a hidden window), draws them at the window's client
// size into `file`, and removes them again. Makes a QApplication for the call when none exists.
// Answers false with a reason in `error` when the file cannot be written.
bool render_form_png(ui::Form& form, std::filesystem::path const& file, std::string* error);

}  // namespace qtview
