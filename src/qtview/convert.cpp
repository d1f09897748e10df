#include "qtview/convert.hpp"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace qtview {

int px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / ui::kTwipsPerPixel));
}

QRect px_rect(ui::Rect const& r) { return QRect(px(r.left), px(r.top), px(r.width), px(r.height)); }

QColor to_qcolor(ui::Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

namespace {

struct FontStandIn {
    std::string_view name;      // as the windows name it
    std::string_view family;    // the installed font that draws it
    std::string_view fallback;  // when that font is not installed
    int stretch;                // percent; the stand-in's Latin letters and digits run wider
};

// The gothic fonts come with the program's dependencies; the mincho font is optional. The UI
// gothic is the proportional gothic at its own width, whose blanks are narrow enough to set
// words over columns.
constexpr std::array kFontStandIns = {
    FontStandIn{"ＭＳ ゴシック", "IPAGothic", "IPAGothic", 100},
    FontStandIn{"ＭＳ Ｐゴシック", "IPAPGothic", "IPAPGothic", 88},
    FontStandIn{"ＭＳ 明朝", "IPAMincho", "IPAGothic", 100},
    FontStandIn{"ＭＳ ＵＩ ゴシック", "IPAPGothic", "IPAPGothic", 100},
};

bool installed(QString const& family) { return QFontDatabase::families().contains(family); }

QString find_family(std::string_view name) {
    for (auto const& entry : kFontStandIns) {
        if (entry.name != name) continue;
        QString family = qstr(entry.family);
        return installed(family) ? family : qstr(entry.fallback);
    }
    // A name we have no stand-in for is used when installed; otherwise the proportional
    // gothic keeps Japanese text readable.
    QString family = qstr(name);
    return installed(family) ? family : QStringLiteral("IPAPGothic");
}

}  // namespace

QString font_family(std::string_view name) {
    // Every widget asks; the list of installed families is long and built afresh on each
    // look-up, and a window holds only a few font names.
    static std::map<std::string, QString, std::less<>> found;
    auto it = found.find(name);
    if (it == found.end()) it = found.emplace(std::string(name), find_family(name)).first;
    return it->second;
}

QFont to_qfont(ui::Font const& font) {
    QFont q(font_family(font.name));
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    q.setBold(font.bold);
    for (auto const& entry : kFontStandIns)
        if (entry.name == font.name && entry.stretch != 100) q.setStretch(entry.stretch);
    return q;
}

int utf16_index(QString const& text, int code_points) {
    int index = 0;
    for (int n = 0; n < code_points && index < text.size(); ++n)
        index += (text.at(index).isHighSurrogate() && index + 1 < text.size()) ? 2 : 1;
    return index;
}

QString caption_text(std::string_view utf8) {
    QString text = qstr(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

}  // namespace qtview
