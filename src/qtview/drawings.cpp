#include "qtview/drawings.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace qtview {

namespace {

// Colourful lettering: each letter in its own colour, with a darker outline and a soft shadow.
void draw_lettering(QPainter& p, QString const& text, QPointF origin, int pixel_size,
                    std::initializer_list<QColor> colors) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixel_size);
    font.setBold(true);
    QFontMetricsF metrics(font);
    auto color = colors.begin();
    qreal x = origin.x();
    for (QChar ch : text) {
        QPainterPath path;
        path.addText(QPointF(x, origin.y()), font, QString(ch));
        p.fillPath(path.translated(1.5, 1.5), QColor(0, 0, 0, 60));
        p.setPen(QPen(color->darker(160), 1.2));
        p.setBrush(*color);
        p.drawPath(path);
        x += metrics.horizontalAdvance(ch);
        if (++color == colors.end()) color = colors.begin();
    }
}

// The start window's banner: the game names on a light ground. The window lays its logo over
// the banner's right part (from x 190) and its version line over the middle of the top, so
// the names keep to the left and the lower edge.
void draw_banner(QPainter& p) {
    QLinearGradient ground(0, 0, 0, 63);
    ground.setColorAt(0, QColor(255, 253, 235));
    ground.setColorAt(1, QColor(255, 232, 196));
    p.fillRect(QRect(0, 0, 281, 63), ground);
    p.setRenderHint(QPainter::Antialiasing);
    // A few small balls at the right end.
    struct Ball {
        QPointF at;
        QColor color;
    };
    for (auto const& ball : {Ball{{256, 14}, QColor(235, 80, 80)}, Ball{{268, 31}, QColor(70, 150, 230)},
                             Ball{{254, 48}, QColor(80, 180, 90)}}) {
        p.setPen(QPen(ball.color.darker(140), 1));
        p.setBrush(ball.color);
        p.drawEllipse(ball.at, 6, 6);
    }
    draw_lettering(p, QStringLiteral("MinLOTO"), QPointF(8, 29), 25,
                   {QColor(230, 60, 60), QColor(245, 150, 30), QColor(215, 185, 20),
                    QColor(60, 170, 70), QColor(40, 130, 220), QColor(120, 80, 200)});
    draw_lettering(p, QStringLiteral("LOTO6/7"), QPointF(44, 57), 25,
                   {QColor(40, 130, 220), QColor(60, 170, 70), QColor(230, 60, 60),
                    QColor(245, 150, 30), QColor(120, 80, 200), QColor(200, 60, 160)});
}

void draw_logo(QPainter& p) { draw_ball(p, QRectF(1, 1, 46, 46)); }
void draw_icon(QPainter& p) { draw_ball(p, QRectF(1, 1, 46, 46)); }

const std::array kDrawings = {
    NamedPicture{"banner", QSize(281, 63), draw_banner},
    NamedPicture{"logo", QSize(48, 48), draw_logo},
    NamedPicture{"icon", QSize(48, 48), draw_icon},
};

}  // namespace

std::span<NamedPicture const> drawings() { return kDrawings; }

void draw_ball(QPainter& p, QRectF const& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    qreal const r = std::min(rect.width(), rect.height()) / 2;
    QPointF const centre = rect.center();
    QRadialGradient shade(centre - QPointF(r / 3, r / 3), r * 1.4);
    shade.setColorAt(0, QColor(255, 210, 150));
    shade.setColorAt(0.5, QColor(240, 110, 30));
    shade.setColorAt(1, QColor(170, 50, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre, r * 0.55, r * 0.55);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(std::max(5, static_cast<int>(r * 0.8)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(170, 50, 10));
    p.drawText(rect, Qt::AlignCenter, QStringLiteral("7"));
    p.restore();
}

}  // namespace qtview
