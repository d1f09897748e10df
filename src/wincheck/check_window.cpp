#include "wincheck/check_window.hpp"

#include "shell/text_format.hpp"
#include "ui/runtime.hpp"
#include "wincheck/prize_rule.hpp"

namespace wincheck {
namespace {

constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kDarkBlue = 0x00C00000;
constexpr ui::Color kYellow = 0x00C0FFFF;  // the draw box, the cells and the results
constexpr ui::Color kBonusBack = 0x00FFC0FF;
constexpr std::string_view kFont = "ＭＳ ゴシック";
// The frame's caption sets the column numbers over the cell columns with blanks; a narrow
// proportional font puts them there.
constexpr std::string_view kFrameFont = "ＭＳ ＵＩ ゴシック";
constexpr int kCellWidth = 525, kCellHeight = 420;
constexpr int kLabelWidth = 495, kRowHeight = 375;

ui::Font font(double size, bool bold) { return {std::string(kFont), size, bold}; }
std::string name_of(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

TicketCheckWindow::TicketCheckWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.check_form)), m_state(state), m_game(game), m_layout(check_layout(game.game)) {
    build_design();
    m_draw_box->on_key_press = [this](int& key) { Text1_KeyPress(key); };
    m_draw_box->on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    for (int t = 1; t <= kTickets; ++t)
        for (int c = 1; c <= m_game.main_count; ++c) {
            cell(t, c).on_key_press = [this, t, c](int& key) { cell_key_press(t, c, key); };
            cell(t, c).on_mouse_down = [this, t, c](ui::MouseButton, int, int, int) { cell_mouse_down(t, c); };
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

    auto caption_label = [this](CaptionLabel const& item, ui::Color fore, ui::Font f) -> ui::Label& {
        auto& label = add<ui::Label>(std::string(item.name), item.rect);
        label.set_caption(std::string(item.caption));
        label.set_fore_color(fore);
        label.set_transparent(true);
        label.set_font(std::move(f));
        return label;
    };
    caption_label(layout.title, kDarkBlue, font(9.75, true)).set_alignment(ui::Align::Center);
    caption_label(layout.header, kBlue, font(9, false));

    m_draw_box = &add<ui::TextBox>("Text1", {240, kWinningTop, 735, kRowHeight});
    m_draw_box->set_max_length(layout.draw_box_max_length);
    m_draw_box->set_input_method_off(layout.boxes_input_method_off);
    m_draw_box->set_tooltip("抽選回番号");
    m_draw_box->set_back_color(kYellow);
    m_draw_box->set_fore_color(kRed);
    m_draw_box->set_font(font(14.25, true));

    for (int k = 1; k <= m_game.fields(); ++k) {
        bool const bonus = k > m_game.main_count;
        int const left = bonus ? layout.bonus_left[static_cast<std::size_t>(k - m_game.main_count - 1)]
                               : kNumberLeft + kColumnStep * (k - 1);
        int const width = k == 1 ? layout.first_number_width : kLabelWidth;
        auto& label = add<ui::Label>(name_of("Label", layout.first_winning + k - 1), {left, kWinningTop, width, kRowHeight});
        label.set_caption("-");
        label.set_back_color(bonus ? kBonusBack : layout.number_back);
        label.set_fore_color(kBlue);
        label.set_border(true);
        label.set_alignment(ui::Align::Center);
        label.set_font(font(14.25, true));
        m_winning.push_back(&label);
    }

    auto& frame = add<ui::Frame>("Frame1", {kFrameLeft, kFrameTop, layout.frame_width, kFrameHeight});
    frame.set_caption(std::string(layout.frame_caption));
    frame.set_back_color(layout.frame_back);
    frame.set_fore_color(kDarkBlue);
    frame.set_font({std::string(kFrameFont), 9.75, false});
    for (int t = 1; t <= kTickets; ++t) {
        int const row_top = kCellTop + kColumnStep * (t - 1);
        auto& row = add<ui::Label>(name_of("Label", layout.first_row_caption + t - 1), {240, row_top + 120, 375, 255});
        row.set_container("Frame1");
        row.set_caption(std::to_string(t));
        row.set_back_color(layout.frame_back);
        row.set_fore_color(kDarkBlue);
        row.set_alignment(ui::Align::Center);
        row.set_font(font(12, true));
        for (int c = 1; c <= m_game.main_count; ++c) {
            int const number = 2 + m_game.main_count * (t - 1) + (c - 1);
            auto& text = add<ui::TextBox>(name_of("Text", number),
                                          {kCellLeft + kColumnStep * (c - 1), row_top, kCellWidth, kCellHeight});
            text.set_container("Frame1");
            text.set_text("*");
            text.set_max_length(2);
            text.set_input_method_off(layout.boxes_input_method_off);
            text.set_back_color(kYellow);
            text.set_fore_color(kBlue);
            text.set_alignment(ui::Align::Center);
            text.set_font(font(14.25, true));
            m_cells.push_back(&text);
        }
        int const result_left = kCellLeft + kColumnStep * m_game.main_count;
        auto& result = add<ui::Label>(name_of("Label", layout.first_result + t - 1), {result_left, row_top, 1335, kRowHeight});
        result.set_container("Frame1");
        result.set_back_color(kYellow);
        result.set_fore_color(kRed);
        result.set_border(true);
        result.set_font(font(14.25, true));
        m_results[static_cast<std::size_t>(t - 1)] = &result;
    }

    caption_label(layout.sales_notice, kRed, font(8.25, false));
    m_date = &caption_label({layout.date_notice, kDateNoticeText, {240, 4320, 2415, 255}}, kRed, font(8.25, false));

    std::array<std::string_view, 3> const words{"検索", layout.clear_word, "CLS"};
    for (int i = 0; i < 3; ++i) {
        auto& button = add<ui::CommandButton>(name_of("Command", i + 1),
                                              {layout.button_left[static_cast<std::size_t>(i)], kButtonTop, 855, kRowHeight});
        button.set_back_color(layout.frame_back);
        button.set_face({std::string(words[static_cast<std::size_t>(i)]), kDarkBlue, layout.frame_back});
    }
    m_search = &control<ui::CommandButton>("Command1");

    int order = 0;
    for (TabRun const& run : layout.tab_order)
        for (int i = run.first; i <= run.last; ++i) control<ui::Control>(name_of(run.prefix, i)).set_tab_index(order++);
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
    cell(1, 1).set_focus();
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

void TicketCheckWindow::Text1_MouseDown() {
    m_draw_box->set_text("");
    for (ui::Label* label : m_winning) label->set_caption("");
    m_draw_box->set_focus();
}

// ---- The buttons ----

void TicketCheckWindow::Command1_Click() {
    std::vector<std::string> const winning = winning_texts();
    // A grid in its design state, or no draw to check against, gets the guard's word alone.
    if (cell(1, m_game.main_count).text() == "*" || !draw_chosen(winning)) {
        m_results[0]->set_caption(std::string(kNotReady));
        return;
    }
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
    set_cells("*");
    clear_results();
    m_state.menu_mode = shell::kMenuModeReset;
    cell(1, 1).set_focus();
}

void TicketCheckWindow::Command3_Click() { runtime().close(name()); }

// ---- The ticket cells ----

void TicketCheckWindow::cell_key_press(int t, int c, int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    ui::TextBox& box = cell(t, c);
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

}  // namespace wincheck
