#include "stats/statistics_table.hpp"

#include <algorithm>

namespace stats {

void set_face(ui::CommandButton& button, std::string_view word, ui::Color ground) {
    button.set_back_color(ground);
    button.set_face({std::string(word), kTitleText, ground});
}

StatisticsTableForm::StatisticsTableForm(ui::Runtime& runtime, shell::GameProfile const& game, std::string name,
                                         Design const& design)
    : ui::Form(runtime, std::move(name)), m_game(game) {
    set_client_size(design.client_width, design.client_height);
    set_back_color(design.back);
    TableGeometry const& g = design.geometry;

    auto label = [this](std::string_view name, ui::Rect rect, ui::Color fore, ui::FontRow font) -> ui::Label& {
        auto& l = add<ui::Label>(std::string(name), rect);
        l.set_fore_color(fore);
        l.set_transparent(true);
        l.set_font(font.font());
        return l;
    };
    m_title = &label("Label1", {g.title_left, kTitleTop, 855, 255}, kTitleText, kTitleFont);
    m_title->set_caption("統 計");
    m_title->set_alignment(ui::Align::Center);
    Headings const& h = design.headings;
    label(h.number_label, {h.number_left, kHeadingTop, 495, 240}, kRedText, kSmallFont).set_caption("番号");
    m_heading = &label(h.heading_label, {g.heading_left, kHeadingTop, g.heading_width, 240}, kTitleText, kTableFont);
    m_bonus = &label(design.bonus_label, {g.bonus_left, kHeadingTop, h.bonus_width, 240}, kBlueText, kTableFont);
    m_bonus->set_caption(std::string(h.bonus_design));

    m_list = &add<ui::ListBox>("List1", {kTableLeft, design.list_top, g.list_width, design.list_height});
    m_list->set_back_color(kTableBack);
    m_list->set_fore_color(kTableText);
    m_list->set_font(kTableFont.font());

    m_close = &add<ui::CommandButton>(std::string(design.close_button), {g.close_left, design.close_top, kTableButtonWidth, kTableButtonHeight});
    set_face(*m_close, "CLS", design.back);
}

void StatisticsTableForm::apply_layout(TableGeometry const& g) {
    set_width(g.width);
    m_title->set_left(g.title_left);
    // A heading wider than the window is cut at the window's edge, where it ends on the screen.
    int const room = client_width() - g.heading_left;
    m_heading->set_geometry({g.heading_left, kHeadingTop, std::min(g.heading_width, room), m_heading->height()});
    m_heading->set_caption(std::string(g.heading));
    m_bonus->set_left(g.bonus_left);
    if (!g.bonus.empty()) m_bonus->set_caption(std::string(g.bonus));
    m_list->set_width(g.list_width);
    m_close->set_left(g.close_left);
}

void StatisticsTableForm::fill(PositionCountTable const& table, bool wide) {
    std::vector<std::string> lines;
    for (int n = 1; n <= table.highest(); ++n) lines.push_back(statistics_line(table, n, wide));
    m_list->set_items(std::move(lines));
}

}  // namespace stats
