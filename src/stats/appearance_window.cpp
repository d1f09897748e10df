#include "stats/appearance_window.hpp"

#include <algorithm>

#include "shell/position_timer.hpp"
#include "shell/text_format.hpp"
#include "stats/appearance_count.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace stats {
namespace {

using namespace ui::palette;

constexpr int kTimerInterval = 500;
constexpr ui::FontRow kTitleFont{"ＭＳ Ｐゴシック", 12, true};
constexpr ui::FontRow kSmallFont{"ＭＳ Ｐゴシック", 9, false};
constexpr ui::FontRow kGothic{"ＭＳ ゴシック", 9.75, true};
constexpr std::string_view kCaptions[] = {"100", "300", "500", "1000", "全検"};

// What every game's window shows alike above the span options: the headings, the span and the list.
constexpr ui::DesignRow kHead[] = {
    {"Label1", "出現数", {1020, 120, 1095, 255}, kDarkBlue, ui::Align::Center, kTitleFont},
    {"Label2", "回数", {120, 600, 495, 240}, kDarkBlue, ui::Align::Left, kSmallFont},
    {"Label5", "番号", {720, 600, 495, 240}, kDarkBlue, ui::Align::Left, kSmallFont},
    {"Label6", "計", {1380, 600, 375, 240}, kDarkBlue, ui::Align::Left, kSmallFont},
    {"Label4", "", {1800, 600, 1215, 240}, kRed, ui::Align::Left, kSmallFont},
    {.name = "List1", .rect = {120, 840, 1815, 2610}, .fore = kBlue, .font = kGothic, .kind = ui::Kind::ListBox,
     .back = kLightYellow},
};

std::string name_of(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

AppearanceWindow::AppearanceWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.appearance_form)),
      m_state(state),
      m_game(game),
      m_layout(appearance_layout(game.game)),
      m_spans(span_table(SpanWindow::Appearance, game.game)) {
    build_design();
    for (int i = 1; i <= 5; ++i) {
        ui::OptionButton& option = *m_options[static_cast<std::size_t>(i)];
        option.on_click = [this, i] { option_click(i); };
        if (m_layout.quirks.option_press) option.on_mouse_down = [this, i](ui::MouseButton, int, int, int) { option_mouse_down(i); };
    }
    m_bar->on_change = [this] { VScroll2_Change(); };
    m_text->on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    control<ui::CommandButton>(m_layout.close_button).on_click = [this] { close_click(); };
    m_timer->on_timer = [this] { Timer1_Timer(); };
}

void AppearanceWindow::build_design() {
    AppearanceLayout const& layout = m_layout;
    set_caption("");
    set_client_size(layout.client_width, kAppearanceClientHeight);
    set_back_color(layout.back);

    add_row(ui::logo_row("Picture2", {120, 120, 390, 390}, layout.back));
    add_rows(kHead);
    m_range = &control<ui::Label>("Label4");
    m_list = &control<ui::ListBox>("List1");

    add_row({.name = "Frame1", .text = " 検数", .rect = {2040, 840, 975, 2100}, .kind = ui::Kind::Frame,
             .back = layout.frame_back});
    for (int i = 1; i <= 5; ++i) {
        std::string const name = name_of("Option", i);
        m_options[static_cast<std::size_t>(i)] = &add_row<ui::OptionButton>(
            {.name = name, .text = kCaptions[i - 1], .rect = {120, 240 + 360 * (i - 1), 780, 255},
             .kind = ui::Kind::OptionButton, .back = layout.frame_back, .container = "Frame1"});
    }
    m_total_label = &add_row<ui::Label>({.name = "Label7", .rect = {120, 3510, 855, 255}, .fore = kBlue,
                                         .back = kLightYellow, .opaque = true});

    m_text = &add_row<ui::TextBox>({.name = "Text1", .text = "01", .rect = {120, 3960, 495, 300}, .kind = ui::Kind::TextBox,
                                    .back = layout.back, .max_length = layout.text1_max_length, .tooltip = "変更/01"});
    m_bar = &add<ui::VScrollBar>("VScroll2", ui::Rect{660, 3930, 255, 360});
    add_row({"Label3", layout.range_caption, {960, 4020, 1215, 240}, kDarkBlue, ui::Align::Left, kSmallFont});
    add_row({.name = layout.close_button, .text = "CLS", .rect = {2280, 3960, 735, 375}, .fore = kDarkBlue,
             .kind = ui::Kind::CommandButton, .back = layout.back});
    m_timer = &add_row<ui::Timer>(
        {.name = "Timer1", .kind = ui::Kind::Timer, .on = layout.quirks.timer_from_creation, .interval = kTimerInterval});
}

// ---- The count ----

void AppearanceWindow::count_pairs_into_list(int first_number, int start) {
    runtime().beep();
    // A span never starts before the first draw.
    start = std::max(start, 1);
    write_range(start);
    m_total = 0;
    int const last = m_state.current_game == m_game.game ? count() : 0;
    ++m_passes;
    PairCounts const pairs = count_pairs(m_state.history, first_number, start, last, m_game.highest);
    // A first number outside 0..the game's largest number counts nothing and lists nothing.
    std::vector<std::string> lines;
    if (!pairs.counts.empty()) {
        for (int k = 1; k <= m_layout.last_second - first_number; ++k) {
            int const n = pairs.counts[static_cast<std::size_t>(k)];
            lines.push_back(pair_line(k, first_number, n));
            m_total += n;
        }
    }
    m_list->set_items(std::move(lines));
    m_total_label->set_caption(std::to_string(m_total));
}

void AppearanceWindow::write_range(int start) {
    m_range->set_caption(" " + std::to_string(start) + "-" + std::to_string(count()));
}

void AppearanceWindow::Form_Load() {
    m_first_number = 1;
    m_start_draw = 1;
    // The scroll bar's reset below empties the list and the total again, so the load step
    // counts nothing: it sounds the count's beep and shows its span. What the user first sees
    // is counted by the opener's 全検.
    runtime().beep();
    write_range(m_start_draw);
    reset_scroll_bar();
}

void AppearanceWindow::open_at(history::Place place) {
    set_top(place.top);
    set_left(place.left);
    // The window opens showing first number 01 over all draws, also when it was only hidden
    // with another number: 全検 counts for the number in the box, so the box is written
    // first, and a 全検 already on that lists another number is selected once more.
    m_text->set_text("01");
    if (m_options[5]->value() && m_first_number != 1) m_options[5]->set_value(false);
    m_options[5]->set_value(true);
    show();
    m_timer->set_enabled_timer(true);
}

void AppearanceWindow::reset_scroll_bar() {
    m_bar->set_max(1);
    m_bar->set_min(m_layout.highest_first);
    m_bar->set_value(1);
}

// ---- The span options ----

void AppearanceWindow::option_click(int option) {
    if (!(option == 2 && m_layout.quirks.option2_silent)) runtime().beep();
    // A span that does not fit falls back to the longest shorter one that does, whose handler
    // runs first; when none fits, the count runs over the span last counted.
    SpanOutcome const applied = choose_span(m_spans, option, count());
    if (applied.option != 0) {
        m_start_draw = applied.start;
        if (applied.option != option) m_options[static_cast<std::size_t>(applied.option)]->set_value(true);
    }
    m_first_number = first_number_of(m_text->text());
    count_pairs_into_list(m_first_number, m_start_draw);
    show();
    m_bar->set_focus();
}

void AppearanceWindow::option_mouse_down(int option) {
    runtime().beep();
    m_options[static_cast<std::size_t>(option)]->set_value(true);
}

void AppearanceWindow::VScroll2_Change() {
    runtime().beep();
    m_text->set_text(shell::format_2(m_bar->value()));
    for (int i = 1; i <= 5; ++i) m_options[static_cast<std::size_t>(i)]->set_value(false);
    m_list->clear();
    m_total_label->set_caption("");
}

void AppearanceWindow::Text1_MouseDown() {
    reset_scroll_bar();
    m_options[5]->set_value(true);
    m_first_number = 1;
    m_start_draw = 1;
    count_pairs_into_list(m_first_number, m_start_draw);
    m_bar->set_focus();
}

void AppearanceWindow::close_click() { hide(); }

void AppearanceWindow::Timer1_Timer() { shell::record_place(m_state, m_game.slots.appearance, *this); }

}  // namespace stats
