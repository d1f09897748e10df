/*
 * Builds a game's statistics list window from its list layout and hands control back to the
 * statistics window. show_table clears the list, applies the compact or wide geometry, then writes
 * one line per number. The CLS handler hides this window, closes the game's check form and records
 * Form1's position in the program state. It then reopens the statistics window at the place that
 * tool_place works out.
 */
#include "stats/statistics_list_window.hpp"

#include "history/tool_placement.hpp"
#include "shell/text_format.hpp"
#include "stats/statistics_window.hpp"
#include "ui/runtime.hpp"

namespace stats {
namespace {

// The list window as it is designed: compact, its CLS button beside the title.
StatisticsTableForm::Design design_of(StatisticsListLayout const& l) {
    // TableGeometry widths are outer widths, so the frame's extra width is taken off to get the
    // design's client width.
    return {.client_width = l.compact.width - ui::FrameMetrics::kExtraWidth,
            .client_height = l.client_height,
            .back = l.back,
            .headings = l.headings,
            .list_top = l.list_top,
            .list_height = l.list_height,
            .geometry = l.compact,
            .bonus_label = "Label4",
            .close_button = "Command1",
            .close_top = kTitleTop};
}

}  // namespace

StatisticsListWindow::StatisticsListWindow(ui::Runtime& runtime, shell::ProgramState& state,
                                           shell::GameProfile const& game)
    : StatisticsTableForm(runtime, game, std::string(game.statistics_list_form),
                          design_of(statistics_list_layout(game.game))),
      m_state(state),
      m_layout(statistics_list_layout(game.game)) {
    set_caption("");
    add_row(ui::logo_row("Picture3", {60, 60, 390, 390}, m_layout.back));
    m_close->on_click = [this] { Command1_Click(); };
}

void StatisticsListWindow::show_table(PositionCountTable const& table, bool wide) {
    m_list->clear();
    apply_layout(wide ? m_layout.wide : m_layout.compact);
    fill(table, wide);
}

void StatisticsListWindow::Command1_Click() {
    ui::Runtime& rt = runtime();
    rt.beep();
    hide();
    rt.close(m_game.check_form);
    ui::Form& start = rt.form("Form1");
    // Both coordinates are clamped to 16 bits and stored before tool_place is called with the same
    // state.
    m_state.anchor_top = shell::clamp16(start.top());
    m_state.anchor_left = shell::clamp16(start.left());

    // Referring to a statistics window that is not open creates it; its load step runs first.
    auto& statistics = rt.form_as<StatisticsWindow>(m_game.statistics_form);
    statistics.return_at(
        history::tool_place(rt, m_state, m_game, shell::Role::Statistics, history::Opener::ListClose));
}

}  // namespace stats
