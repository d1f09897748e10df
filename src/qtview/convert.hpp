#pragma once
// Conversions between the window layer's values and Qt's: twips to pixels, &H00BBGGRR colours,
// the Japanese font names the windows ask for, and UTF-8 texts.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "ui/types.hpp"

namespace qtview {

// Twips to whole pixels, to the nearest pixel.
int px(int twips);
QRect px_rect(ui::Rect const& twips);

QColor to_qcolor(ui::Color c);

// The installed font that stands in for a font name of the windows, at a fixed pixel size
// (points at 96 dots per inch) so that every machine draws the same.
QString font_family(std::string_view name);
QFont to_qfont(ui::Font const& font);

inline QString qstr(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string utf8(QString const& text) { return text.toStdString(); }

// The window layer counts caret positions in characters (code points); QString in UTF-16 units.
int utf16_index(QString const& text, int code_points);

// Captions of the forms model end lines with CR LF; Qt wants a bare LF.
QString caption_text(std::string_view utf8);

}  // namespace qtview
