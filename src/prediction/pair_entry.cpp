// The pair boxes of modes B and C: Enter checks and shows the pair so far, a mouse press
// empties a box and switches its mode on. One routine serves the twelve boxes; the layout
// table says where the games differ.

#include "prediction/pair_rule.hpp"
#include "prediction/prediction_window.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace prediction {
namespace {

constexpr int kSecondLowest = 2;
constexpr int kSecondHighest = 14;

}  // namespace

std::int64_t pair_number(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    return shell::text_value(digits);
}

bool first_pair_accepted(std::int64_t first, int limit) { return first >= 1 && first <= limit; }

bool pair_accepted(std::int64_t first, std::int64_t second) {
    // The first number is held to 16 bits too: a text beyond them has no value to show.
    return second >= kSecondLowest && second <= kSecondHighest && first < second && first == shell::clamp16(first);
}

void PredictionWindow::refuse_pair(Mode mode, bool first) {
    ui::TextBox& box = pair_box(mode, first);
    if (!first || mode == Mode::C) runtime().beep();
    box.set_text("");
    show_message(kInputError);
    box.set_focus();
}

void PredictionWindow::pair_key_press(Mode mode, bool first, int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    auto const k = static_cast<std::size_t>(mode);
    std::int64_t const a = pair_value(mode, true);
    if (first) {
        m_state.pair_first = shell::clamp16(a);
        int const limit = mode == Mode::B ? m_layout.mode_b_first_limit : kModeCFirstLimit;
        if (!first_pair_accepted(a, limit)) return refuse_pair(mode, true);
        std::string const text = shell::format_2(a);
        pair_box(mode, true).set_text(text);
        cell(1, 1).set_caption(text);
        cell(1, 2).set_caption("");
        if (m_layout.quirks.first_enter_clears_message[k]) show_message("");
        pair_box(mode, false).set_text("");
        pair_box(mode, false).set_focus();
        show_marking(mode);
        return;
    }
    std::int64_t const b = pair_value(mode, false);
    m_state.pair_first = shell::clamp16(a);
    m_state.pair_second = shell::clamp16(b);
    if (!pair_accepted(a, b)) return refuse_pair(mode, false);
    pair_box(mode, false).set_text(shell::format_2(b));
    cell(1, 1).set_caption(shell::format_2(a));
    cell(1, 2).set_caption(shell::format_2(b));
    show_message("");
    m_run->set_focus();
    if (m_layout.quirks.second_enter_marks[k]) show_marking(mode);
}

void PredictionWindow::pair_mouse_down(Mode mode, bool first) {
    if (!first) {
        option(mode).set_value(true);
        pair_box(mode, false).set_text("");
        pair_box(mode, false).set_focus();
        show_marking(mode);
        return;
    }
    if (mode == Mode::B && m_layout.quirks.mode_b_first_press_beeps) runtime().beep();
    option(mode).set_value(true);
    pair_box(mode, true).set_text("");
    pair_box(mode, false).set_text("");
    show_marking(mode);
    int const m = m_game.main_count;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= m; ++c) cell(r, c).set_caption("");
    saved_grid(mode).assign(static_cast<std::size_t>(kRows * m + 1), std::string());
    pair_box(mode, true).set_focus();
}

}  // namespace prediction
