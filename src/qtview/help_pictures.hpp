#pragma once
// The pictures of the help pages and of the short explanation: small drawings of the
// program's own windows (outline, title and a few controls), each at the size of the
// picture box that shows it.

#include <QPainter>
#include <QSize>
#include <span>
#include <string_view>

namespace qtview {

struct NamedPicture {
    std::string_view name;
    QSize size;
    void (*draw)(QPainter&);
};

// "start_window_small", "help_start", "help_menu", "help_search", "help_prediction",
// "help_draw_list", "help_statistics", "help_appearance".
std::span<NamedPicture const> help_pictures();

}  // namespace qtview
