#include "wincheck/check_window.hpp"

#include "shell/text_format.hpp"
#include "ui/number_fit.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"
#include "wincheck/prize_rule.hpp"

namespace wincheck {
namespace {

using namespace ui::palette;

constexpr int kCellWidth = 525, kCellHeight = 420;
// A ticket cell's design text, until a number is typed into it.
constexpr std::string_view kUntyped = "*";
constexpr int kLabelWidth = 495, kRowHeight = 375;

std::string name_of(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

TicketCheckWindow::TicketCheckWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.check_form)), m_state(state), m_game(game), m_layout(check_layout(game.game)) {
    build_design();
    m_draw_box->on_change = [this] { fit_draw_box(); };
    m_draw_box->on_key_press = [this](int& key) { Text1_KeyPress(key); };
    m_draw_box->on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    for (int t = 1; t <= kTickets; ++t)
        for (int c = 1; c <= m_game.main_count; ++c) {
            cell(t, c).on_key_press = [this, t, c](int& key) { cell_key_press(t, c, key); };
            cell(t, c).on_mouse_down = [this, t, c](ui::MouseButton, int, int, int) { cell_mouse_down(t, c); };
            cell(t, c).on_change = [this, t] { cell_change(t); };
        }
    m_search->on_click = [this] { Command1_Click(); };
    control<ui::CommandButton>("Command2").on_click = [this] { Command2_Click(); };
    control<ui::CommandButton>("Command3").on_click = [this] { Command3_Click(); };
}

void TicketCheckWindow::build_design() {
    CheckLayout const& layout = m_layout;
    set_border_style(ui::FormBorder::FixedNoTitle);
    set_client_size(layout.client_width, kClientHeight);
    set_back_color(layout.back);

    add_rows(layout.head);
    m_draw_box = &control<ui::TextBox>("Text1");
    for (int k = 1; k <= m_game.fields(); ++k) add_winning_label(k);
    add_row(layout.frame);
    for (int t = 1; t <= kTickets; ++t) add_ticket(t);
    add_rows(layout.foot);
    m_date = &control<ui::Label>(layout.foot[1].name);
    m_search = &control<ui::CommandButton>("Command1");

    int order = 0;
    for (TabRun const& run : layout.tab_order)
        for (int i = run.first; i <= run.last; ++i) control<ui::Control>(name_of(run.prefix, i)).set_tab_index(order++);
}

void TicketCheckWindow::add_winning_label(int k) {
    bool const bonus = k > m_game.main_count;
    int const left = bonus ? m_layout.bonus_left[static_cast<std::size_t>(k - m_game.main_count - 1)]
                           : kNumberLeft + kColumnStep * (k - 1);
    std::string const name = name_of("Label", m_layout.first_winning + k - 1);
    int const width = k == 1 ? m_layout.first_number_width : kLabelWidth;
    m_winning.push_back(&add_row<ui::Label>({.name = name, .text = "-", .rect = {left, kWinningTop, width, kRowHeight},
                                             .fore = kBlue, .align = ui::Align::Center, .font = kNumberFont,
                                             .back = bonus ? kLightPink : m_layout.number_back, .opaque = true,
                                             .border = true}));
}

// Ticket t's row in the frame: its number, its cells, and the result label right of them.
void TicketCheckWindow::add_ticket(int t) {
    int const top = kCellTop + kColumnStep * (t - 1);
    ui::Color const ground = m_layout.frame.back;
    std::string name = name_of("Label", m_layout.first_row_caption + t - 1);
    std::string const number = std::to_string(t);
    add_row({.name = name, .text = number, .rect = {240, top + 120, 375, 255}, .fore = kDarkBlue,
             .align = ui::Align::Center, .font = {"ＭＳ ゴシック", 12, true}, .back = ground, .opaque = true,
             .container = "Frame1"});
    for (int c = 1; c <= m_game.main_count; ++c) {
        name = name_of("Text", 2 + m_game.main_count * (t - 1) + (c - 1));
        m_cells.push_back(&add_row<ui::TextBox>({.name = name, .text = kUntyped,
                                                 .rect = {kCellLeft + kColumnStep * (c - 1), top, kCellWidth, kCellHeight},
                                                 .fore = kBlue, .align = ui::Align::Center, .font = kNumberFont,
                                                 .kind = ui::Kind::TextBox, .back = kLightYellow, .container = "Frame1",
                                                 .max_length = 2}));
    }
    name = name_of("Label", m_layout.first_result + t - 1);
    m_results[static_cast<std::size_t>(t - 1)] =
        &add_row<ui::Label>({.name = name, .rect = {kCellLeft + kColumnStep * m_game.main_count, top, 1335, kRowHeight},
                             .fore = kRed, .font = kNumberFont, .back = kLightYellow, .opaque = true, .border = true,
                             .container = "Frame1"});
}

// ---- Helpers ----

ui::TextBox& TicketCheckWindow::cell(int t, int c) const {
    return *m_cells[static_cast<std::size_t>(m_game.main_count * (t - 1) + (c - 1))];
}

ui::TextBox& TicketCheckWindow::next_cell(int t, int c) const {
    return c < m_game.main_count ? cell(t, c + 1) : cell(t + 1, 1);
}

std::vector<std::string> TicketCheckWindow::winning_texts() const {
    std::vector<std::string> texts;
    for (ui::Label const* label : m_winning) texts.push_back(label->caption());
    return texts;
}

std::vector<std::string> TicketCheckWindow::ticket_texts(int t) const {
    std::vector<std::string> texts;
    for (int c = 1; c <= m_game.main_count; ++c) texts.push_back(cell(t, c).text());
    return texts;
}

void TicketCheckWindow::set_cells(std::string const& text) {
    for (ui::TextBox* box : m_cells) box->set_text(text);
}

void TicketCheckWindow::clear_results() {
    for (ui::Label* result : m_results) result->set_caption("");
    m_checked_against.clear();
}

// ---- The history list's verbs ----

void TicketCheckWindow::open_at(history::Place place) {
    set_top(place.top);
    set_left(place.left);
    show();
    m_draw_box->set_focus();
}

void TicketCheckWindow::take_draw(int d) {
    m_draw_box->set_text(shell::format_4(d));
    show_winning(d);
    // A prize class belongs to the numbers it was checked against: beside other numbers it
    // would name a prize the ticket does not win. The same numbers again keep them.
    if (winning_texts() != m_checked_against) clear_results();
    // The first cell's text is selected, so that the first key typed replaces whatever it holds
    // (an earlier ticket's number, "*", a digit half typed); without a key typed the tickets
    // stay, and 検索 checks them against this draw.
    ui::TextBox& first = cell(1, 1);
    first.set_focus();
    first.select_all();
}

void TicketCheckWindow::show_winning(int d) {
    for (std::size_t k = 0; k < m_winning.size(); ++k)
        m_winning[k]->set_caption(std::string(m_state.history.column(static_cast<int>(k) + 1, d)));
}

// ---- The draw-number box ----

void TicketCheckWindow::Text1_KeyPress(int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    // Any size is read whole, so that a long number is never taken for a stored draw.
    std::int64_t const n = shell::text_value(m_draw_box->text());
    if (n < 1 || n > m_state.count(m_game.game)) {
        m_draw_box->set_text("");
        m_draw_box->set_focus();
        return;
    }
    m_draw_box->set_text(shell::format_4(n));
    set_cells("");
    clear_results();
    show_winning(static_cast<int>(n));
    cell(1, 1).set_focus();
}

void TicketCheckWindow::fit_draw_box() { ui::fit_number(*m_draw_box, m_draw_box->text()); }

void TicketCheckWindow::Text1_MouseDown() {
    m_draw_box->set_text("");
    for (ui::Label* label : m_winning) label->set_caption("");
    m_draw_box->set_focus();
}

// ---- The buttons ----

void TicketCheckWindow::Command1_Click() {
    std::vector<std::string> const winning = winning_texts();
    // A grid in its design state, or no draw to check against, gets the guard's word alone.
    if (cell(1, m_game.main_count).text() == kUntyped || !draw_chosen(winning)) {
        m_results[0]->set_caption(std::string(kNotReady));
        return;
    }
    m_checked_against = winning;
    platform::DateTime const now = runtime().clock().now();
    for (int t = 1; t <= kTickets; ++t) {
        std::vector<std::string> const ticket = ticket_texts(t);
        bool const empty = std::all_of(ticket.begin(), ticket.end(), [](std::string const& s) { return s.empty(); });
        if (empty) {
            cell(t, 1).set_focus();
            return;
        }
        m_results[static_cast<std::size_t>(t - 1)]->set_caption(ticket_result(m_game, winning, ticket));
        m_date->set_caption(shell::name_date({now.year, now.month, now.day, now.hour, now.minute, now.second}));
    }
}

void TicketCheckWindow::Command2_Click() {
    runtime().beep();
    set_cells(std::string(kUntyped));
    clear_results();
    m_state.menu_mode = shell::kMenuModeReset;
    cell(1, 1).set_focus();
}

void TicketCheckWindow::Command3_Click() { runtime().close(name()); }

// ---- The ticket cells ----

void TicketCheckWindow::cell_key_press(int t, int c, int& key_ascii) {
    ui::TextBox& box = cell(t, c);
    if (key_ascii != ui::kKeyEnter) {
        // The design text "*" stands for a number not yet typed: a key that edits replaces it,
        // as it would were the text selected, instead of sharing the two characters with it.
        if (ui::key_edits(key_ascii) && box.text() == kUntyped) box.set_text("");
        return;
    }
    std::string const previous = c >= 2 ? cell(t, c - 1).text() : std::string();
    std::optional<int> const accepted = cell_accepted(m_game, c, box.text(), previous);
    if (!accepted) {
        box.set_text("");
        box.set_focus();
        return;
    }
    if (*accepted <= 9) box.set_text(shell::format_2(*accepted));
    if (t == kTickets && c == m_game.main_count) {
        m_search->set_focus();
        return;
    }
    ui::TextBox& next = next_cell(t, c);
    next.set_text("");
    next.set_focus();
}

void TicketCheckWindow::cell_mouse_down(int t, int c) {
    cell(t, c).set_text("");
    cell(t, c).set_focus();
}

// A class belongs to the numbers it was checked for: once a cell of its ticket changes, typed
// over, emptied by a click or by the Enter of the cell before it, the ticket holds other numbers
// and its class goes until 検索 gives it its class again. The other tickets keep theirs.
void TicketCheckWindow::cell_change(int t) { m_results[static_cast<std::size_t>(t - 1)]->set_caption(""); }

}  // namespace wincheck
