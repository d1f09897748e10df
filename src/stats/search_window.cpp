/*
 * Builds and runs one game's position search window from its SearchLayout. The constructor lays
 * out the controls, then wires their events. open_at shows the help text with the "全剣" span
 * chosen. The search button or a span option sets m_start_draw from the game's span table and
 * writes the span label. search then rewrites the slot texts into two-digit form, finds matching
 * draws with search_positions and hands the list a line maker for the hits. A slot's Enter checks
 * its value against the slot maximum and the earlier slots, then moves focus on. The timer keeps
 * recording the window's place.
 */
#include "stats/search_window.hpp"

#include <algorithm>

#include "shell/position_timer.hpp"
#include "shell/text_format.hpp"
#include "stats/search_rule.hpp"
#include "ui/number_fit.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace stats {
namespace {

using namespace ui::palette;

constexpr int kTimerInterval = 500;
constexpr int kOptionWidth = 720, kOptionHeight = 255;
// The hit count shows as "00#".
constexpr int kHitDigits = 3;

std::string name_of(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

SearchWindow::SearchWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.search_form)), m_state(state), m_game(game), m_layout(search_layout(game.game)),
      m_spans(span_table(SpanWindow::Search, game.game)) {
    // build_design fills m_options, m_slots, m_list and m_timer, so it must run before any handler
    // is wired to them.
    build_design();
    control<ui::CommandButton>("Command1").on_click = [this] { Command1_Click(); };
    control<ui::CommandButton>("Command2").on_click = [this] { Command2_Click(); };
    // m_options is filled at indices 1 to 6 by add_span_options. Index i is the same number as the
    // option's name and the span passed to option_click.
    for (int i = 1; i <= 6; ++i) m_options[static_cast<std::size_t>(i)]->on_click = [this, i] { option_click(i); };
    m_list->on_mouse_move = [this](ui::MouseButton, int, int, int) { List1_MouseMove(); };
    // Each handler captures its slot number k by value, so all slots share one set of methods.
    for (int k = 1; k <= slots(); ++k) {
        ui::TextBox& slot = *m_slots[static_cast<std::size_t>(k)];
        slot.on_key_press = [this, k](int& key) { slot_key_press(k, key); };
        slot.on_mouse_down = [this, k](ui::MouseButton, int, int, int) { slot_mouse_down(k); };
        slot.on_mouse_move = [this, k](ui::MouseButton, int, int, int) { slot_mouse_move(k); };
    }
    m_timer->on_timer = [this] { Timer1_Timer(); };
}

void SearchWindow::build_design() {
    SearchLayout const& layout = m_layout;
    set_caption("");
    set_client_size(layout.client_width, kSearchClientHeight);
    set_back_color(layout.back);

    // The logo's back colour follows the window's, so it blends into each game's background.
    add_row(ui::logo_row("Picture4", {120, 120, 390, 390}, layout.back));
    add_row(layout.title);
    // The pointer is kept because write_span_label rewrites this caption after every span choice.
    m_span_label = &add_row<ui::Label>(layout.span_label);
    add_rows(layout.headings);
    m_list = &add_row<ui::ListBox>({.name = "List1", .rect = layout.list, .fore = kBlue, .font = {"ＭＳ 明朝", 9.75, true},
                                    .kind = ui::Kind::ListBox, .back = kLightYellow});
    m_hit_label = &add_row<ui::Label>(layout.hit_label);
    add_slot_rows();
    add_span_options();

    struct Button {
        std::string_view name, word;
        int top;
    };
    // The two buttons share the layout's left edge and width and differ only in their top.
    for (Button const& b : {Button{"Command1", "検 索", kSearchButtonTop}, Button{"Command2", "CLS", kCloseButtonTop}})
        add_row({.name = b.name, .text = b.word, .rect = {layout.button_left, b.top, layout.button_width, kButtonHeight},
                 .fore = kDarkBlue, .kind = ui::Kind::CommandButton, .back = layout.back});
    // The slots come first in the tab order, slot 1 to slot K.
    int order = 0;
    for (int k = 1; k <= slots(); ++k) m_slots[static_cast<std::size_t>(k)]->set_tab_index(order++);
    // Every control that is not a text box follows the slots, in creation order. The timer is
    // added after this loop, so it gets no tab index here.
    for (ui::Control* c : controls())
        if (c->kind() != ui::Kind::TextBox) c->set_tab_index(order++);

    // The timer starts on only where the quirk allows it. Otherwise open_at leaves it off too, and
    // the window's place is never recorded.
    m_timer = &add_row<ui::Timer>(
        {.name = "Timer1", .kind = ui::Kind::Timer, .on = layout.quirks.timer_from_creation, .interval = kTimerInterval});
}

// The echo label over each slot (Label6 over slot 1), the slots' caption, then the slots.
void SearchWindow::add_slot_rows() {
    // Echo labels are named from Label6 (5 + k). For LOTO6, slots 1 to 6 get Label6 to Label11,
    // just below its slot caption Label12.
    for (int k = 1; k <= slots(); ++k) {
        std::string const name = name_of("Label", 5 + k);
        int const left = m_layout.slot_lefts[static_cast<std::size_t>(k - 1)];
        m_echo[static_cast<std::size_t>(k)] = &add_row<ui::Label>(
            {.name = name, .rect = {left, kEchoTop, kSlotSize, kSlotSize}, .fore = kRed, .align = ui::Align::Center,
             .back = kLightOrange, .opaque = true});
    }
    add_row(m_layout.slot_caption);
    for (int k = 1; k <= slots(); ++k) {
        std::string const name = name_of("Text", k);
        int const left = m_layout.slot_lefts[static_cast<std::size_t>(k - 1)];
        // Two characters per slot fit one two-digit number. Only slots 1 and 2 carry a tooltip.
        m_slots[static_cast<std::size_t>(k)] = &add_row<ui::TextBox>(
            {.name = name, .rect = {left, kSlotTop, kSlotWidth, 240}, .kind = ui::Kind::TextBox, .back = kLightYellow,
             .max_length = 2, .tooltip = k <= 2 ? "サーチ番号" : ""});
    }
}

// The span options: five in the frame, and "3000", a group of its own on the window, drawn over
// the frame (so created after it).
void SearchWindow::add_span_options() {
    add_row({.name = "Frame1", .text = "検索数", .rect = m_layout.frame, .kind = ui::Kind::Frame,
             .back = m_layout.frame_back});
    // Option numbers 1, 2, 3, 4 and 6 go in the frame, at frame_options[i] with caption
    // kOptionCaptions[n-1]. For example, i = 4 gives Option6 captioned "全剣". Option5 has no
    // container, so it sits on the window in a group of its own.
    constexpr int kFrameOption[] = {1, 2, 3, 4, 6};
    for (std::size_t i = 0; i < 5; ++i) {
        int const n = kFrameOption[i];
        Position const at = m_layout.frame_options[i];
        std::string const name = name_of("Option", n);
        m_options[static_cast<std::size_t>(n)] = &add_row<ui::OptionButton>(
            {.name = name, .text = kOptionCaptions[n - 1], .rect = {at.left, at.top, kOptionWidth, kOptionHeight},
             .kind = ui::Kind::OptionButton, .back = m_layout.frame_back, .container = "Frame1"});
    }
    Position const at = m_layout.option_3000;
    m_options[5] = &add_row<ui::OptionButton>({.name = "Option5", .text = kOptionCaptions[4],
                                               .rect = {at.left, at.top, kOptionWidth, kOptionHeight},
                                               .kind = ui::Kind::OptionButton, .back = m_layout.frame_back});
}

// ---- The menu's verb ----

void SearchWindow::open_at(history::Place place) {
    set_top(place.top);
    set_left(place.left);
    m_list->clear();
    // "全剣" is chosen on every opening, whatever span was chosen before.
    m_options[6]->set_value(true);
    auto const& [rule, example] = m_layout.help_variant;
    for (std::string_view line : {std::string_view(), rule, std::string_view(" 入力出来ます飛び越し入力OK"), example,
                                  std::string_view(), std::string_view(" (_)下線記号は飛越です"), std::string_view(" "),
                                  std::string_view(" 飛越はTab & マウスで")})
        m_list->add_item(std::string(line));
    // The last help line shows the search range from draw 1 to the game's current draw count.
    m_list->add_item(" 1 - " + std::to_string(count()) + " 検索範囲");
    show();
    // A window whose design does not keep its place (Mini) never starts keeping it.
    if (m_layout.quirks.timer_from_creation) m_timer->set_enabled_timer(true);
    control<ui::CommandButton>("Command1").set_focus();
}

// ---- The search ----

std::vector<std::string> SearchWindow::slot_texts() const {
    std::vector<std::string> texts;
    for (int k = 1; k <= slots(); ++k) texts.push_back(m_slots[static_cast<std::size_t>(k)]->text());
    return texts;
}

void SearchWindow::show_lines(std::initializer_list<std::string_view> lines) {
    m_list->set_items(std::vector<std::string>(lines.begin(), lines.end()));
}

// Unlike Command1_Click, this returns silently when every slot is empty. A span option reaches
// here directly, so in that case it shows no message.
void SearchWindow::search(int first) {
    runtime().beep();
    std::vector<std::string> texts = slot_texts();
    if (std::all_of(texts.begin(), texts.end(), [](std::string const& t) { return t.empty(); })) return;
    for (int k = 1; k <= slots(); ++k) {
        std::string& text = texts[static_cast<std::size_t>(k - 1)];
        // A typed "5" becomes "05" and is written back to both the slot and its echo. That way,
        // search_positions compares it as the two-digit number the history keeps.
        text = slot_form(text);
        m_slots[static_cast<std::size_t>(k)]->set_text(text);
        m_echo[static_cast<std::size_t>(k)]->set_caption(text);
    }
    // The history in memory belongs to the game chosen last; another game's window finds nothing in it.
    int const last = m_state.current_game == m_game.game ? count() : 0;
    std::vector<int> hits = search_positions(m_state.history, texts, first, last);
    if (hits.empty()) {
        show_lines({"", "", "", "  該当なし", "", "           該当なし"});
        return;
    }
    int const n = static_cast<int>(hits.size());
    // Ten hits keep the narrow widths; eleven or more switch both the window and the list to the
    // wide ones.
    bool const wide = n > 10;
    set_width(wide ? m_layout.wide_width : m_layout.narrow_width);
    m_list->set_width(wide ? m_layout.wide_list_width : m_layout.narrow_list_width);
    std::string count_text = std::to_string(n);
    // The count is padded to three digits: 7 becomes "007", while 1234 keeps all four digits.
    if (count_text.size() < kHitDigits) count_text.insert(0, kHitDigits - count_text.size(), '0');
    m_hit_label->set_caption(count_text);
    ui::fit_number(*m_hit_label, count_text, kHitDigits);
    // The list keeps the draws it found and makes a line when it shows it.
    m_list->set_lines(n, [hits = std::move(hits), &history = m_state.history](int i) {
        int const d = hits[static_cast<std::size_t>(i)];
        return hit_line(i + 1, d, history.draw_line(d));
    });
}

void SearchWindow::write_span_label() {
    // The caption takes the form start-count, e.g. "101-300" for start 101 and 300 draws.
    m_span_label->set_caption(std::to_string(m_start_draw) + "-" + std::to_string(count()));
}

void SearchWindow::Command1_Click() {
    runtime().beep();
    std::vector<std::string> const texts = slot_texts();
    if (std::all_of(texts.begin(), texts.end(), [](std::string const& t) { return t.empty(); })) {
        show_lines({"", "", "", "  入力無し", "", m_layout.no_input_last});
        // Every echo is cleared along with the message, so no stale slot texts stay above the
        // slots.
        for (int k = 1; k <= slots(); ++k) m_echo[static_cast<std::size_t>(k)]->set_caption("");
    } else {
        // The last option on wins ("全剣" over "3000" over the frame's spans), with no fallback;
        // a short history never has the search read before its first draw.
        for (int i = 1; i <= 6; ++i)
            if (m_options[static_cast<std::size_t>(i)]->value())
                m_start_draw = span_start(span_choice(m_spans, i), count());
        write_span_label();
        // Cleared before searching: a search with no hits never sets it again, so it stays empty.
        m_hit_label->set_caption("");
        search(m_start_draw);
    }
    control<ui::CommandButton>("Command1").set_focus();
}

// ---- The span options ----

void SearchWindow::option_click(int option) {
    runtime().beep();
    ui::OptionButton& option5 = *m_options[5];
    // This applies in LOTO7 only, where "100" first switches "3000" off.
    if (option == 1 && m_layout.quirks.option1_clears_3000) option5.set_value(false);
    // An outcome with option 0 means no span was applied. m_start_draw then keeps its previous
    // value, and the search below still runs with it.
    SpanOutcome const applied = choose_span(m_spans, option, count());
    if (applied.option != 0) {
        m_start_draw = applied.start;
        // "3000" is a group of its own: it goes off before the shorter span it falls back to
        // comes on (whose handler then runs), and in LOTO7 also when it keeps its own span.
        if (option == 5 && applied.option != 5) option5.set_value(false);
        m_options[static_cast<std::size_t>(applied.option)]->set_value(true);
        if (option == 5 && applied.option == 5 && m_layout.quirks.option5_always_off) option5.set_value(false);
    }
    write_span_label();
    m_hit_label->set_caption("");
    search(m_start_draw);
}

// The runtime looks up and closes this window by its form name.
void SearchWindow::Command2_Click() { runtime().close(name()); }

void SearchWindow::List1_MouseMove() {
    // Moving over the list takes focus to slot 1 only while it is empty, so a typed first number
    // is not disturbed.
    if (m_slots[1]->text().empty()) m_slots[1]->set_focus();
}

// Records the window's place in this game's search slot of the program state.
void SearchWindow::Timer1_Timer() { shell::record_place(m_state, m_game.slots.search, *this); }

// ---- The slots ----

void SearchWindow::slot_key_press(int k, int& key_ascii) {
    // Only Enter is handled; every other key passes through unchanged.
    if (key_ascii != ui::kKeyEnter) return;
    // In LOTO7, Enter in slot 3 sounds no beep; in Mini and LOTO6 every slot beeps.
    if (k != m_layout.quirks.silent_enter_slot) runtime().beep();
    ui::TextBox& slot = *m_slots[static_cast<std::size_t>(k)];
    std::string const text = slot.text();
    std::vector<std::string> const texts = slot_texts();
    // Only slots 1 to k-1 count as earlier. For example, in slot 3 after "07" and "12", "10" is
    // refused and "15" is accepted if it is within the slot's maximum.
    std::optional<int> const accepted = slot_accepted(
        text, m_layout.slot_maximum[static_cast<std::size_t>(k - 1)],
        std::span<std::string const>(texts).first(static_cast<std::size_t>(k - 1)));
    if (!accepted) {
        slot.set_text("");
        slot.set_focus();
        return;
    }
    // The accepted value is written back in two digits, e.g. 5 as "05". Focus then moves to the
    // next slot, or from the last slot to the search button.
    slot.set_text(shell::format_2(*accepted));
    if (k < slots())
        m_slots[static_cast<std::size_t>(k + 1)]->set_focus();
    else
        control<ui::CommandButton>("Command1").set_focus();
}

void SearchWindow::slot_mouse_down(int k) {
    // A press in slot 1 empties every slot; a press in any other slot empties only that slot.
    if (k == 1) {
        for (int s = 1; s <= slots(); ++s) m_slots[static_cast<std::size_t>(s)]->set_text("");
        if (m_layout.quirks.slot1_blanks_hit_label) m_hit_label->set_caption(" ");
    } else {
        m_slots[static_cast<std::size_t>(k)]->set_text("");
    }
    m_slots[static_cast<std::size_t>(k)]->set_focus();
}

void SearchWindow::slot_mouse_move(int k) {
    // Only slots 1 to 3 take focus on mouse movement, and only while they are empty.
    if (k <= 3 && m_slots[static_cast<std::size_t>(k)]->text().empty()) m_slots[static_cast<std::size_t>(k)]->set_focus();
}

}  // namespace stats
