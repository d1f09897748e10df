/*
 * Builds and runs one game's history list window. The constructor lays out the controls from the
 * game's ListLayout, then connects each control's events to a private handler. The list is filled
 * only by show_whole_history, which reads its lines from the shared ProgramState history. open_at,
 * show_latest and show_unselected refill the list and then set the selection and the draw box. A
 * press on a line hands that draw to the ticket check window when it is shown; otherwise it
 * toggles the menu's correction of the draw, with the window's tag holding the draw last loaded.
 */
#include "history/list_window.hpp"

#include "history/entry_rules.hpp"
#include "history/game_menu_window.hpp"
#include "history/tool_window.hpp"
#include "shell/position_timer.hpp"
#include "shell/text_format.hpp"
#include "ui/number_fit.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace history {
namespace {

using namespace ui::palette;

// Written to the shared game_marker when a press loads a draw into the menu for correction.
constexpr int kCorrectionMarker = 11;
constexpr int kTimerInterval = 500;

// Field k of a history list line: two characters at 3 (k - 1) after the line's ") ", which is
// at 7 + 3 (k - 1), counted from 1, for a draw number of four digits.
std::string line_field(std::string const& line, int k) {
    // The fields are found from ") " rather than from a fixed column, so they still line up when
    // the draw number in front has five digits.
    std::size_t const draw = line.find(") ");
    if (draw == std::string::npos) return {};
    // Example: in "0012) 03 17", ") " is at 4, so field 2 starts at 4 + 2 + 3 = 9 and reads "17".
    std::size_t const at = draw + 2 + static_cast<std::size_t>(3 * (k - 1));
    // A field that starts past the end gives an empty string; one that starts on the last
    // character gives that single character, because substr clips its count.
    return at < line.size() ? line.substr(at, 2) : std::string();
}

// True when the trimmed text has an optional sign, then an optional '.', and then a digit: " -.5"
// and "7x" pass, while "-" and ".x" fail. Text1_KeyPress uses it so that a non-number is left
// unformatted.
bool begins_with_number(std::string_view text) {
    std::string_view t = shell::trim_blanks(text);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    if (!t.empty() && t.front() == '.') t.remove_prefix(1);
    return !t.empty() && t.front() >= '0' && t.front() <= '9';
}

}  // namespace

HistoryListWindow::HistoryListWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.history_form)), m_state(state), m_game(game), m_layout(list_layout(game.game)) {
    // Must run before the wiring below, because it sets m_list, m_draw_box and m_timer and creates
    // the buttons that control<> looks up by name.
    build_design();
    // The 上 and CLS button names differ between the games, so they come from the layout; 下 and
    // 当選確認 have fixed names.
    control<ui::CommandButton>(m_layout.first_button).on_click = [this] { first_click(); };
    control<ui::CommandButton>(kLastButton).on_click = [this] { last_click(); };
    control<ui::CommandButton>(kCheckButton).on_click = [this] { Command4_Click(); };
    control<ui::CommandButton>(m_layout.close_button).on_click = [this] { close_click(); };
    m_list->on_mouse_down = [this](ui::MouseButton, int, int, int) { List1_MouseDown(); };
    m_draw_box->on_change = [this] { fit_draw_box(); };
    m_draw_box->on_key_press = [this](int& key) { Text1_KeyPress(key); };
    m_draw_box->on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    m_timer->on_timer = [this] { Timer1_Timer(); };
}

void HistoryListWindow::build_design() {
    ListLayout const& layout = m_layout;
    set_caption("");
    // The client height is the same in every game; only the width comes from the layout.
    set_client_size(layout.client_width, 4575);
    set_back_color(layout.back);

    add_row(ui::logo_row(layout.logo, {120, 120, 390, 390}, layout.back));

    add_row<ui::Label>(layout.title);
    add_row<ui::Label>(layout.draw_caption);
    add_rows(layout.headers);

    m_list = &add_row<ui::ListBox>({.name = "List1", .rect = {120, kListTop, layout.list_width, kListHeight},
                                    .fore = kBlue, .font = layout.list_font, .kind = ui::Kind::ListBox,
                                    .back = kLightYellow, .tooltip = kListTooltip});
    // The draw-number box shows its number in the window's default font.
    m_draw_box = &add_row<ui::TextBox>({.name = "Text1", .rect = {120, kListBoxTop, 615, 290}, .fore = kDarkBlue,
                                        .align = ui::Align::Center, .kind = ui::Kind::TextBox,
                                        .back = layout.draw_box_back, .max_length = 4});
    add_row(layout.box_caption);

    auto button = [&layout](std::string_view name, std::string_view word, int left, int top, int width) {
        return ui::DesignRow{.name = name, .text = word, .rect = {left, top, width, 375}, .fore = kDarkBlue,
                             .kind = ui::Kind::CommandButton, .back = layout.back};
    };
    // 上 and 下 share step_left at tops 3480 and 3960, and 当選確認 and CLS share wide_left at the same
    // two tops.
    ui::DesignRow const buttons[] = {
        button(layout.first_button, "上 ↑", layout.step_left, kStepTop, 855),
        button(kLastButton, "下 ↓", layout.step_left, kWideTop, 855),
        button(kCheckButton, "当選確認", layout.wide_left, kStepTop, 1095),
        button(layout.close_button, "CLS", layout.wide_left, kWideTop, 1095),
    };
    add_rows(buttons);
    // The timer runs from creation only where the quirk says so; otherwise open_at starts it.
    m_timer = &add_row<ui::Timer>(
        {.name = "Timer1", .kind = ui::Kind::Timer, .on = layout.quirks.timer_from_creation, .interval = kTimerInterval});
}

// ---- The verbs ----

void HistoryListWindow::show_whole_history() {
    // The lines are read from the history when they are shown: the list holds none of them.
    shell::DrawHistory const& history = m_state.history;
    // Row i is draw i + 1, so draws 1..count fill rows 0..count - 1.
    m_list->set_lines(m_state.count(m_game.game),
                      [&history](int i) { return history_list_line(i + 1, history.draw_line(i + 1)); });
}

void HistoryListWindow::open_at(Place place) {
    set_top(place.top);
    set_left(place.left);
    int const n = m_state.count(m_game.game);
    show_whole_history();
    // With no draw stored, n - 1 is -1, which selects no line, as in show_unselected.
    m_list->set_list_index(n - 1);
    // LOTO6 writes the count as it is; the others as four digits.
    m_draw_box->set_text(m_game.game == shell::Game::Loto6 ? std::to_string(n) : shell::format_4(n));
    show();
    // Started here in every game, whether or not the timer already ran from creation.
    m_timer->set_enabled_timer(true);
}

void HistoryListWindow::show_latest() {
    int const n = m_state.count(m_game.game);
    show_whole_history();
    m_list->set_list_index(n - 1);
    // Unlike open_at, this formats with format_4 in every game, LOTO6 included.
    m_draw_box->set_text(shell::format_4(n));
}

void HistoryListWindow::show_unselected() {
    show_whole_history();
    m_list->set_list_index(-1);
}

void HistoryListWindow::select(int index, ui::CommandButton& focus) {
    m_list->set_list_index(index);
    focus.set_focus();
}

// ---- The list ----

void HistoryListWindow::List1_MouseDown() {
    // The beep sounds even for a press that is then ignored.
    runtime().beep();
    // The line at index i is draw i + 1: the draw comes from the line's place, never from its
    // text, whose number has five digits from draw 10000 on.
    int const index = m_list->list_index();
    int const draw = index + 1;
    // A press that names no stored draw (no line selected) does nothing beyond the beep.
    if (index < 0 || draw > m_state.count(m_game.game)) return;
    m_draw_box->set_text(shell::format_4(draw));
    // Whichever branch runs, the menu mode then becomes kMenuModeCorrecting.
    if (runtime().is_shown(m_game.check_form))
        draw_hand_over(draw);
    else
        correction_toggle(draw, m_list->list(index));
    m_state.menu_mode = shell::kMenuModeCorrecting;
}

void HistoryListWindow::draw_hand_over(int d) {
    // The menu leaves correction before the check window takes the draw.
    runtime().form_as<GameMenuWindow>(m_game.menu_form).give_up_correction();
    runtime().form_as<TicketCheck>(m_game.check_form).take_draw(d);
}

void HistoryListWindow::correction_toggle(int d, std::string const& line) {
    auto& menu = runtime().form_as<GameMenuWindow>(m_game.menu_form);
    menu.show_draw_number(d);
    // The tag holds the draw last loaded. Pressing draw 12 twice goes like this: the first press
    // sets the tag to "12" and shows the correction; the second finds 12 again while the
    // correction shows, so it returns the menu to new entry and clears the tag.
    if (shell::text_value(tag()) == d && menu.shows_correction()) {
        menu.show_new_entry();
        set_tag("");
        return;
    }
    set_tag(std::to_string(d));
    // The history columns are rewritten only while this window's game is the current one.
    if (m_state.current_game == m_game.game)
        for (int k = 1; k <= m_game.fields(); ++k) m_state.history.set_column(k, d, line_field(line, k));
    menu.show_correction(d);
    m_state.game_marker = kCorrectionMarker;
}

// ---- The buttons ----

void HistoryListWindow::Command4_Click() {
    runtime().beep();
    // The button toggles the check window. Opening it first closes the prediction, search and
    // statistics windows and returns the menu to new entry.
    if (runtime().is_shown(m_game.check_form)) {
        runtime().close(m_game.check_form);
    } else {
        runtime().close(m_game.prediction_form);
        runtime().close(m_game.search_form);
        runtime().close(m_game.statistics_form);
        runtime().form_as<GameMenuWindow>(m_game.menu_form).show_new_entry();
        auto const slot = static_cast<std::size_t>(m_game.slots.prediction);
        // The check window opens at the place saved for the prediction slot.
        runtime().form_as<TicketCheck>(m_game.check_form).open_at({m_state.slot_top[slot], m_state.slot_left[slot]});
    }
    m_state.menu_mode = shell::kMenuModeReset;
}

void HistoryListWindow::first_click() {
    runtime().beep();
    // With no draw stored there is no first line, and the box says so.
    m_draw_box->set_text(shell::format_4(std::min<int>(1, m_state.count(m_game.game))));
    // After 上 the focus moves to 下, and after 下 it moves to 上.
    select(0, control<ui::CommandButton>(kLastButton));
}

void HistoryListWindow::last_click() {
    runtime().beep();
    int const n = m_state.count(m_game.game);
    m_draw_box->set_text(shell::format_4(n));
    // With no draw stored, the index is -1 and no line is selected.
    select(n - 1, control<ui::CommandButton>(m_layout.first_button));
}

void HistoryListWindow::close_click() {
    // Only games with this quirk stop the timer before the window closes.
    if (m_layout.quirks.close_stops_timer) m_timer->set_enabled_timer(false);
    runtime().close(name());
}

// ---- The draw-number box ----

void HistoryListWindow::Text1_KeyPress(int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    runtime().beep();
    std::int64_t const n = shell::text_value(m_draw_box->text());
    // Accepted values run from 0 to the stored count. For example, with 120 draws, typing 200
    // empties the box and keeps the focus there, while typing 15 selects row 14.
    if (n > m_state.count(m_game.game) || n < 0) {
        m_draw_box->set_text("");
        m_draw_box->set_focus();
        return;
    }
    // A text that is no number stays as it is.
    if (begins_with_number(m_draw_box->text())) m_draw_box->set_text(shell::format_4(n));
    // A typed 0 gives index -1, which selects no line.
    m_list->set_list_index(static_cast<int>(n) - 1);
    control<ui::CommandButton>(kLastButton).set_focus();
}

void HistoryListWindow::fit_draw_box() { ui::fit_number(*m_draw_box, m_draw_box->text()); }

// A press empties the box for a new number.
void HistoryListWindow::Text1_MouseDown() { m_draw_box->set_text(""); }

// Each tick stores the window's current place in the history_list slot of the shared state.
void HistoryListWindow::Timer1_Timer() { shell::record_place(m_state, m_game.slots.history_list, *this); }

}  // namespace history
