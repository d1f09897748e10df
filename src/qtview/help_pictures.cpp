#include "qtview/help_pictures.hpp"

#include "ui/palette.hpp"
#include "qtview/pictures.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

#include "qtview/convert.hpp"

namespace qtview {

namespace {


// The part of a picture of `size` that a window of `window_size` fills, scaled down whole:
// from the top-left corner, the rest of the picture is the page's ground.
QRectF window_place(QSize size, QSizeF window_size) {
    double const scale = std::min(size.width() / window_size.width(), size.height() / window_size.height());
    return {0, 0, window_size.width() * scale, window_size.height() * scale};
}

void draw_outline(QPainter& p, QRectF const& window) {
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window.adjusted(0, 0, -1, -1));
}

// The windows rendered for pictures, by window name and the clicks that opened it, and the
// pictures made of them, by picture name; a window that could not be rendered is kept as a
// null image, so it is tried once.
struct WindowPictures {
    WindowRenderer renderer;
    std::map<std::string, QImage, std::less<>> windows;
    std::map<std::string, QImage, std::less<>> pictures;
};

WindowPictures& window_pictures() {
    static WindowPictures cache;
    return cache;
}

QImage const& rendered_window(NamedPicture const& picture) {
    WindowPictures& cache = window_pictures();
    std::string const key = std::string(picture.window) + " " + std::string(picture.opened_by);
    auto at = cache.windows.find(key);
    if (at == cache.windows.end()) at = cache.windows.emplace(key, cache.renderer(picture.window, picture.opened_by)).first;
    return at->second;
}

// The picture of a window at `size`: the window scaled down smoothly as a whole, on the page's
// ground and with an outline.
QImage window_picture(QSize size, QImage const& window) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(to_qcolor(ui::palette::kPaleGrey));
    QPainter p(&picture);
    QRectF const place = window_place(size, window.size());
    p.drawImage(place.topLeft(), window.scaled(place.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    draw_outline(p, place);
    return picture;
}

// The picture sizes are the inner areas of the picture boxes that show them.
constexpr QSize kStartSmall(104, 57);
constexpr QSize kStartSize(181, 102);
constexpr QSize kMenuSize(184, 102);
constexpr QSize kSearchSize(180, 220);
constexpr QSize kPredictionSize(201, 263);
constexpr QSize kDrawListSize(198, 262);
constexpr QSize kStatisticsSize(189, 262);
constexpr QSize kAppearanceSize(166, 262);

// Every picture of a window: the window that stands for it with the clicks that bring it up.
constexpr std::array kNamedPictures = {
    NamedPicture{"start_window_small", kStartSmall, nullptr, "Form1"},
    NamedPicture{"help_start", kStartSize, nullptr, "Form1"},
    NamedPicture{"help_menu", kMenuSize, nullptr, "Form9", "Form1.Command2"},
    NamedPicture{"help_search", kSearchSize, nullptr, "Form11", "Form1.Command2 Form9.Command1"},
    NamedPicture{"help_prediction", kPredictionSize, nullptr, "Form12", "Form1.Command2 Form9.Command2"},
    NamedPicture{"help_draw_list", kDrawListSize, nullptr, "Form10", "Form1.Command2 Form9.Command3"},
    NamedPicture{"help_statistics", kStatisticsSize, nullptr, "Form15", "Form1.Command2 Form9.Command4"},
    NamedPicture{"help_appearance", kAppearanceSize, nullptr, "Form13", "Form1.Command2 Form9.Command5"},
};

}  // namespace

std::span<NamedPicture const> help_pictures() { return kNamedPictures; }

void set_window_renderer(WindowRenderer renderer) {
    WindowPictures& cache = window_pictures();
    cache.renderer = std::move(renderer);
    cache.windows.clear();
    cache.pictures.clear();
}

void paint_named_picture(NamedPicture const& picture, QPainter& painter) {
    if (picture.draw) {
        // Each drawing is made once for each pixel density and kept: a window that appears
        // shows its logo without shading a ball again.
        struct Key {
            std::string name;
            qreal ratio;
            bool operator<(Key const& o) const { return std::tie(name, ratio) < std::tie(o.name, o.ratio); }
        };
        static std::map<Key, QImage> drawn;
        qreal const ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        auto at = drawn.find(Key{std::string(picture.name), ratio});
        if (at == drawn.end()) {
            QImage image(picture.size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter onto(&image);
            picture.draw(onto);
            onto.end();
            at = drawn.emplace(Key{std::string(picture.name), ratio}, std::move(image)).first;
        }
        painter.drawImage(QPoint(0, 0), at->second);
        return;
    }
    WindowPictures& cache = window_pictures();
    if (!cache.renderer) return;
    auto at = cache.pictures.find(picture.name);
    if (at == cache.pictures.end()) {
        QImage const& window = rendered_window(picture);
        at = cache.pictures.emplace(std::string(picture.name), window.isNull() ? QImage() : window_picture(picture.size, window)).first;
    }
    if (!at->second.isNull()) painter.drawImage(QPoint(0, 0), at->second);
}

}  // namespace qtview
