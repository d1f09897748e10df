/*
 * Builds the table that a statistics window and its list window share: the title, the number and
 * column headings, the bonus heading, the list box and the CLS button. Everything is placed from
 * the Design's compact geometry. Derived windows call apply_layout to switch to the compact or
 * wide geometry, then call fill to write one line per number into the list.
 */
#include "stats/statistics_table.hpp"

#include <algorithm>

#include "ui/palette.hpp"

namespace stats {

using namespace ui::palette;

// The button's background is the window's own colour, passed in as ground.
ui::DesignRow table_button(std::string_view name, std::string_view word, ui::Rect rect, ui::Color ground) {
    return {.name = name, .text = word, .rect = rect, .fore = kDarkBlue, .kind = ui::Kind::CommandButton, .back = ground};
}

StatisticsTableForm::StatisticsTableForm(ui::Runtime& runtime, shell::GameProfile const& game, std::string name,
                                         Design const& design)
    : ui::Form(runtime, std::move(name)), m_game(game) {
    set_client_size(design.client_width, design.client_height);
    set_back_color(design.back);
    TableGeometry const& g = design.geometry;
    Headings const& h = design.headings;

    ui::DesignRow const rows[] = {
        {"Label1", "統 計", {g.title_left, kTitleTop, 855, 255}, kDarkBlue, ui::Align::Center, kTitleFont},
        {h.number_label, "番号", {h.number_left, kHeadingTop, 495, 240}, kRed, ui::Align::Left, kSmallFont},
        {h.heading_label, "", {g.heading_left, kHeadingTop, g.heading_width, 240}, kDarkBlue, ui::Align::Left, kTableFont},
        {design.bonus_label, h.bonus_design, {g.bonus_left, kHeadingTop, h.bonus_width, 240}, kBlue, ui::Align::Left,
         kTableFont},
        {.name = "List1", .rect = {kTableLeft, design.list_top, g.list_width, design.list_height}, .fore = kBlue,
         .font = kTableFont, .kind = ui::Kind::ListBox, .back = kLightYellow},
        table_button(design.close_button, "CLS", {g.close_left, design.close_top, kTableButtonWidth, kTableButtonHeight},
                     design.back),
    };
    // The pointers are looked up by name only after add_rows has created the controls. The heading
    // and bonus names come from the design because they differ between the games.
    add_rows(rows);
    m_title = &control<ui::Label>("Label1");
    m_heading = &control<ui::Label>(h.heading_label);
    m_bonus = &control<ui::Label>(design.bonus_label);
    m_list = &control<ui::ListBox>("List1");
    m_close = &control<ui::CommandButton>(design.close_button);
}

void StatisticsTableForm::apply_layout(TableGeometry const& g) {
    // The width is set first because room reads client_width, which must already reflect the new
    // width.
    set_width(g.width);
    m_title->set_left(g.title_left);
    // A heading wider than the window is cut at the window's edge, where it ends on the screen.
    int const room = client_width() - g.heading_left;
    // For example, LOTO7 wide has an outer width of 5600 and a heading at 930, so room is less
    // than 4670 and the 5500 heading is narrowed to that room.
    m_heading->set_geometry({g.heading_left, kHeadingTop, std::min(g.heading_width, room), m_heading->height()});
    m_heading->set_caption(std::string(g.heading));
    m_bonus->set_left(g.bonus_left);
    // An empty bonus leaves the design caption as it is, which is "Bn" for Mini and LOTO6.
    if (!g.bonus.empty()) m_bonus->set_caption(std::string(g.bonus));
    m_list->set_width(g.list_width);
    m_close->set_left(g.close_left);
}

void StatisticsTableForm::fill(PositionCountTable const& table, bool wide) {
    std::vector<std::string> lines;
    // The numbers run from 1 to table.highest(), so a highest of 0 leaves the list empty.
    for (int n = 1; n <= table.highest(); ++n) lines.push_back(statistics_line(table, n, wide));
    m_list->set_items(std::move(lines));
}

}  // namespace stats
