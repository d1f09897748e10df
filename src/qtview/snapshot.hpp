#pragma once
// Draws one window through the Qt view, offscreen, without touching the windows the live
// view shows: into an image, or into a PNG file.

#include <QImage>
#include <filesystem>
#include <string>

#include "ui/form.hpp"

namespace qtview {

// Builds the window's widgets (also for a hidden window), draws them at the window's client
// size, and removes them again. Makes a QApplication for the call when none exists. A null
// image when the window has no area.
QImage render_form_image(ui::Form& form);

// render_form_image into `file`. Answers false with a reason in `error` when the window has
// no area or the file cannot be written.
bool render_form_png(ui::Form& form, std::filesystem::path const& file, std::string* error);

}  // namespace qtview
