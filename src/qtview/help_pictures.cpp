#include "qtview/help_pictures.hpp"
#include "qtview/pictures.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "qtview/convert.hpp"

namespace qtview {

namespace {

// A drawing is a window's ground and a list of shapes placed in the window's own twips; it is
// scaled down to fit its picture.
enum class Shape {
    Text,    // the text alone, centred
    Box,     // a flat box with a thin border and its text centred (labels, entry boxes)
    Button,  // a raised button with its word
    List,    // a sunken white list; lines separated by '|'
};

struct Element {
    Shape shape;
    ui::Rect place;
    ui::Color back;
    ui::Color fore;
    std::string_view text;
};

struct Drawing {
    int width, height;  // the window's client area in twips
    ui::Color ground;
    std::span<Element const> elements;
};

constexpr ui::Color kBlack = 0x00000000;
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kYellowBox = 0x00C0FFFF;
constexpr ui::Color kCyanBox = 0x00FFFFC0;
constexpr ui::Color kGreenButton = 0x0080FF80;

using S = Shape;

// Each window is drawn at the size of its picture (15 twips to a pixel).
constexpr Element kSearch[] = {
    {S::Text, {60, 60, 2580, 300}, 0, kRed, "LOTO6 検索"},
    {S::Text, {120, 420, 2460, 240}, 0, kBlue, "1枠  2枠  3枠  4枠  5枠  6枠"},
    {S::Box, {120, 690, 2460, 330}, kYellowBox, kBlack, "02  11"},
    {S::Button, {120, 1140, 450, 330}, kGreenButton, kBlack, "100"},
    {S::Button, {600, 1140, 450, 330}, kGreenButton, kBlack, "300"},
    {S::Button, {1080, 1140, 450, 330}, kGreenButton, kBlack, "500"},
    {S::Button, {1560, 1140, 510, 330}, kGreenButton, kBlack, "1000"},
    {S::Button, {2100, 1140, 480, 330}, kGreenButton, kBlack, "全"},
    {S::List, {120, 1620, 2460, 1560}, kWhite, kBlack,
     "0012) 02 11 17 25 30 41|0027) 02 11 14 22 35 40|0058) 02 11 19 28 33 42|0103) 02 11 20 24 31 38"},
};

constexpr Element kStatistics[] = {
    {S::Text, {60, 60, 2715, 300}, 0, kRed, "LOTO6 統計"},
    {S::Button, {120, 450, 480, 330}, kGreenButton, kBlack, "10"},
    {S::Button, {630, 450, 480, 330}, kGreenButton, kBlack, "50"},
    {S::Button, {1140, 450, 480, 330}, kGreenButton, kBlack, "100"},
    {S::Button, {1650, 450, 480, 330}, kGreenButton, kBlack, "300"},
    {S::Button, {2160, 450, 555, 330}, kGreenButton, kBlack, "500"},
    {S::List, {120, 930, 2595, 2460}, kWhite, kBlack,
     "06 = 21|15 = 20|38 = 19|10 = 18|23 = 18|27 = 17|02 = 16|31 = 16|19 = 15|42 = 14"},
    {S::Button, {120, 3480, 1200, 375}, kGreenButton, kBlack, "一覧"},
};

constexpr Element kAppearance[] = {
    {S::Text, {60, 60, 2370, 300}, 0, kRed, "LOTO6 出現数"},
    {S::Text, {120, 480, 900, 330}, 0, kBlue, "番号"},
    {S::Box, {1020, 450, 600, 375}, kYellowBox, kBlack, "07"},
    {S::List, {120, 990, 2250, 2400}, kWhite, kBlack,
     "07=01    3回|07=02    1回|07=03    4回|07=04    2回|07=05    0回|07=06    5回|07=08    2回|07=09    3回"},
    {S::Button, {120, 3480, 1200, 375}, kGreenButton, kBlack, "出現数"},
};

constexpr ui::Color kMenuGround = 0x00FFF8F0;
constexpr ui::Color kPageGround = 0x00F0F0F0;

QFont font_for(double height_px) {
    QFont font(font_family("ＭＳ Ｐゴシック"));
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(height_px * 0.7)), 5, 12));
    return font;
}

// A text too wide for its place at the size its height gives is drawn smaller until it fits.
void draw_text(QPainter& p, QRectF const& r, ui::Color fore, std::string_view text) {
    if (text.empty()) return;
    QString const q = qstr(text);
    QFont font = font_for(std::min(r.height(), 18.0));
    while (font.pixelSize() > 4 && QFontMetricsF(font).horizontalAdvance(q) > r.width() - 2)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(to_qcolor(fore));
    p.drawText(r, Qt::AlignCenter, q);
}

void draw_element(QPainter& p, Element const& e, double scale) {
    QRectF const r(e.place.left * scale, e.place.top * scale, e.place.width * scale, e.place.height * scale);
    switch (e.shape) {
    case Shape::Text: draw_text(p, r, e.fore, e.text); break;
    case Shape::Box:
        p.fillRect(r, to_qcolor(e.back));
        p.setPen(QColor(96, 96, 96));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        draw_text(p, r, e.fore, e.text);
        break;
    case Shape::Button: {
        QColor const back = to_qcolor(e.back);
        p.fillRect(r, back);
        p.setPen(back.lighter(140));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        draw_text(p, r, e.fore, e.text);
        break;
    }
    case Shape::List: {
        p.fillRect(r, to_qcolor(e.back));
        p.setPen(QColor(96, 96, 96));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        QStringList const lines = qstr(e.text).split(QChar('|'));
        double const line_height = 12;
        double y = r.top() + 2;
        for (QString const& line : lines) {
            if (y + line_height > r.bottom()) break;
            p.setFont(font_for(line_height));
            p.setPen(to_qcolor(e.fore));
            p.drawText(QRectF(r.left() + 3, y, r.width() - 6, line_height), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += line_height;
        }
        break;
    }
    }
}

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

// Draws the window scaled to fit `size`, its outline included.
void draw_window(QPainter& p, QSize size, Drawing const& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF const window = window_place(size, QSizeF(d.width, d.height));
    double const scale = window.width() / d.width;
    p.fillRect(QRectF(0, 0, size.width(), size.height()), to_qcolor(kPageGround));
    p.fillRect(window, to_qcolor(d.ground));
    for (Element const& e : d.elements) draw_element(p, e, scale);
    draw_outline(p, window);
    p.restore();
}

// The windows rendered for pictures, by window name and the clicks that opened it, and the
// pictures made of them, by picture name; a window that could not be rendered is kept as a null image, so it is tried once.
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
// ground and with an outline, as the drawings are.
QImage window_picture(QSize size, QImage const& window) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(to_qcolor(kPageGround));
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

// A drawing at the picture's own size, 15 twips to a pixel.
constexpr Drawing at_size(QSize size, ui::Color ground, std::span<Element const> elements) {
    return {size.width() * ui::kTwipsPerPixel, size.height() * ui::kTwipsPerPixel, ground, elements};
}

void draw_help_search(QPainter& p) { draw_window(p, kSearchSize, at_size(kSearchSize, kMenuGround, kSearch)); }
void draw_help_statistics(QPainter& p) {
    draw_window(p, kStatisticsSize, at_size(kStatisticsSize, kMenuGround, kStatistics));
}
void draw_help_appearance(QPainter& p) {
    draw_window(p, kAppearanceSize, at_size(kAppearanceSize, kMenuGround, kAppearance));
}

// Every picture of a window: the window that stands for it with the clicks that bring it up,
// or its drawing while that window is not built. The change that adds a window turns its row
// over to it and drops the drawing.
constexpr std::array kNamedPictures = {
    NamedPicture{"start_window_small", kStartSmall, nullptr, "Form1"},
    NamedPicture{"help_start", kStartSize, nullptr, "Form1"},
    NamedPicture{"help_menu", kMenuSize, nullptr, "Form9", "Form1.Command2"},
    NamedPicture{"help_search", kSearchSize, draw_help_search},
    NamedPicture{"help_prediction", kPredictionSize, nullptr, "Form12", "Form1.Command2 Form9.Command2"},
    NamedPicture{"help_draw_list", kDrawListSize, nullptr, "Form10", "Form1.Command2 Form9.Command3"},
    NamedPicture{"help_statistics", kStatisticsSize, draw_help_statistics},
    NamedPicture{"help_appearance", kAppearanceSize, draw_help_appearance},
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
        picture.draw(painter);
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
