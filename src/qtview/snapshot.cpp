/*
 * Builds a fresh FormWidget for the form off screen, syncs it, and paints it into a transparent
 * ARGB image. render_form_png saves that image as a PNG and reports either failure as text.
 */
#include "qtview/snapshot.hpp"

#include <QPainter>

#include "qtview/application.hpp"
#include "qtview/convert.hpp"
#include "qtview/form_widget.hpp"

namespace qtview {

QImage render_form_image(ui::Form& form) {
    // Held until the function returns, so the widget below has an application for its whole life.
    auto const app = ensure_application();
    FormWidget window(form, nullptr);
    // Shown, but never on a screen: lists and frames lay themselves out only when shown.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.sync(form);
    window.show();
    // Synced again after showing, once the layout exists, so the size read next is the laid-out
    // one.
    window.sync(form);
    QImage image(window.size(), QImage::Format_ARGB32);
    // A window of zero size gives a null image, which render_form_png reports as having no area.
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        window.render(&painter);
    }
    window.hide();
    return image;
}

bool render_form_png(ui::Form& form, std::filesystem::path const& file, std::string* error) {
    QImage const image = render_form_image(form);
    if (image.isNull()) {
        if (error) *error = "the window " + form.name() + " has no area to draw";
        return false;
    }
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace qtview
