/*
 * Builds one game's statistics window on the shared table form, adding a frame with five span
 * options and a red span label, a list button and a timer. A click on an option goes through
 * choose_span into m_start, the DrawRange settings entry and m_range_option; then write_span_label
 * and compute count the history, pick the compact or wide geometry and refill the list. Form_Load
 * selects the stored option, whose handler normally does the counting, and Command3 hands the last
 * table to the list window. Games differ only through the layout's quirk flags.
 */
#include "stats/statistics_window.hpp"

#include "history/tool_placement.hpp"
#include "shell/position_timer.hpp"
#include "shell/text_format.hpp"
#include "stats/statistics_list_window.hpp"
#include "stats/statistics_span.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace stats {
namespace {

using namespace ui::palette;

// Only the frame's left follows the layout; its top and height are the same in every game and
// geometry.
constexpr int kFrameTop = 3000, kFrameHeight = 975;
constexpr int kCloseTop = 4080;
// In milliseconds: while enabled, Timer1 records the window's place in its slot twice a second.
constexpr int kTimerInterval = 500;
// The tenth line: fill adds number 1 at index 0, so index 9 holds the line of number 10.
constexpr int kTableLineOf10 = 9;

// The options in the frame: "100" and "500" on the upper row, "300", "1000" and "全検" below;
// the span label stands right of "500".
struct OptionPlace {
    int left, top;
};
// Indexed by option number minus one: options 1 and 3 stand on the upper row (top 240), and
// options 2, 4 and 5 on the lower one (top 600).
constexpr std::array<OptionPlace, 5> kOptionPlaces{{{100, 240}, {100, 600}, {820, 240}, {820, 600}, {1540, 600}}};
constexpr int kOptionWidth = 700, kOptionHeight = 255;
constexpr int kSpanLeft = 1540;

// The table as the window is designed: compact, with its CLS button at the bottom.
StatisticsTableForm::Design design_of(StatisticsLayout const& l) {
    return {.client_width = l.client_width,
            .client_height = l.client_height,
            .back = l.back,
            .headings = l.headings,
            .list_top = l.list_top,
            .list_height = l.list_height,
            .geometry = l.compact,
            .bonus_label = "Label5",
            .close_button = "Command2",
            .close_top = kCloseTop};
}

}  // namespace

// The base form is built first from the same game layout, so m_close and m_list exist before this
// body wires them; m_table starts empty for the game's numbers and fields.
StatisticsWindow::StatisticsWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : StatisticsTableForm(runtime, game, std::string(game.statistics_form), design_of(statistics_layout(game.game))),
      m_state(state),
      m_layout(statistics_layout(game.game)),
      m_spans(span_table(SpanWindow::Statistics, game.game)),
      m_table(game.highest, game.fields()) {
    StatisticsLayout const& layout = m_layout;
    set_caption("");

    // The options name this frame as their container, so their rects are within it and they form
    // one option group.
    m_frame = &add_row<ui::Frame>({.name = layout.frame, .text = layout.frame_caption,
                                   .rect = {layout.compact.frame_left, kFrameTop, layout.frame_width, kFrameHeight},
                                   .font = kSmallFont, .kind = ui::Kind::Frame, .back = layout.frame_back});
    for (SpanOption const& span : kSpanOptions) {
        OptionPlace const at = kOptionPlaces[static_cast<std::size_t>(span.option - 1)];
        std::string const name = "Option" + std::to_string(span.option);
        auto& option = add_row<ui::OptionButton>({.name = name, .text = span.caption,
                                                  .rect = {at.left, at.top, kOptionWidth, kOptionHeight},
                                                  .font = kSmallFont, .kind = ui::Kind::OptionButton,
                                                  .back = layout.frame_back, .container = layout.frame});
        // The option number is captured by value, so each button runs option_click with its own
        // number.
        option.on_click = [this, n = span.option] { option_click(n); };
        m_options[static_cast<std::size_t>(span.option - 1)] = &option;
    }
    m_span = &add_row<ui::Label>({.name = "Label4",
                                  .rect = {kSpanLeft, 240, layout.frame_width - kSpanLeft - 60, kOptionHeight},
                                  .fore = kRed, .font = kSmallFont, .container = layout.frame});
    m_list_button = &add_row<ui::CommandButton>(table_button(
        "Command3", layout.list_face,
        {layout.compact.list_button_left, kTitleTop, kTableButtonWidth, kTableButtonHeight}, layout.frame_back));
    m_timer = &add_row<ui::Timer>({.name = "Timer1", .kind = ui::Kind::Timer, .interval = kTimerInterval});

    m_close->on_click = [this] { Command2_Click(); };
    m_list_button->on_click = [this] { Command3_Click(); };
    m_timer->on_timer = [this] { Timer1_Timer(); };
}

// ---- Helpers ----

ui::OptionButton& StatisticsWindow::option_button(int option) const {
    // The number passes through span_option first, so the slot comes from the span table's entry
    // for it.
    return *m_options[static_cast<std::size_t>(span_option(option).option - 1)];
}

std::string StatisticsWindow::draw_range() const {
    auto const entry = static_cast<std::size_t>(m_game.settings_draw_range);
    // An index past the settings answers an empty entry instead of reading out of range;
    // set_draw_range likewise writes nothing then.
    return entry < m_state.settings.size() ? m_state.settings[entry] : std::string();
}

void StatisticsWindow::set_draw_range(std::string_view text) {
    auto const entry = static_cast<std::size_t>(m_game.settings_draw_range);
    if (entry < m_state.settings.size()) m_state.settings[entry] = std::string(text);
}

void StatisticsWindow::write_span_label() { m_span->set_caption(span_label(m_start, draw_count())); }

bool StatisticsWindow::take_stored_option(int option) {
    ui::OptionButton& button = option_button(option);
    if (button.value()) {
        // Already on, so set_value would run nothing: only the span start is taken again from the
        // span table and the current draw count, the table and label stay, and false tells the
        // caller to count.
        m_start = span_start(span_choice(m_spans, option), draw_count());
        return false;
    }
    // Off: turning it on runs option_click nested, which applies the span and counts before this
    // returns.
    button.set_value(true);
    return true;
}

// ---- The computation ----

void StatisticsWindow::compute() {
    ++m_passes;
    // Only the game chosen last has its history in memory; another game's window counts nothing.
    if (m_state.current_game == m_game.game)
        m_table = count_positions(m_state.history, m_start, draw_count(), m_game.highest, m_game.fields());
    else
        m_table = PositionCountTable(m_game.highest, m_game.fields());
    if (m_layout.quirks.computation_writes_span) write_span_label();
    m_list->clear();
    // Wide or compact follows the option of the span applied last, which stays the old one when no
    // span fitted.
    bool const wide = wide_layout(m_range_option);
    TableGeometry const& g = wide ? m_layout.wide : m_layout.compact;
    apply_layout(g);
    m_frame->set_left(g.frame_left);
    m_list_button->set_left(g.list_button_left);
    fill(m_table, wide);
    m_list->set_list_index(kTableLineOf10);
}

// ---- Handlers ----

void StatisticsWindow::open_at(history::Place place) {
    set_top(place.top);
    set_left(place.left);
    // Mini's span frame goes back to its design place even after a wide table moved it.
    if (m_game.game == shell::Game::Mini) m_frame->set_left(m_layout.compact.frame_left);
    show();
    m_timer->set_enabled_timer(true);
}

void StatisticsWindow::put_away() {
    // Stopped first, because a timer keeps ticking, and recording the place, while its window is
    // hidden.
    m_timer->set_enabled_timer(false);
    hide();
}

void StatisticsWindow::return_at(history::Place place) {
    set_top(place.top);
    set_left(place.left);
    show();
    // Shows the table list again, which Command3 hides when the list_hides_tables quirk is set.
    m_list->set_visible(true);
    m_timer->set_enabled_timer(true);
}

void StatisticsWindow::Form_Load() {
    m_range_option = stored_option(draw_range());
    // The stored option's handler counts the span it applies; only an option already on
    // would leave the count to the load step.
    if (!take_stored_option(m_range_option)) {
        write_span_label();
        compute();
    }
    if (m_layout.quirks.load_shows) show();
    m_state.menu_mode = shell::kMenuModeStatistics;
}

void StatisticsWindow::option_click(int option) {
    runtime().beep();
    // A span that does not fit falls back to the largest smaller one that does (whose handler
    // runs first); when none fits, the window keeps its span, option and entry.
    SpanOutcome const applied = choose_span(m_spans, option, draw_count());
    if (applied.option != 0) {
        // Turning the fallback option on runs its own option_click nested, which counts once; this
        // call then counts again below.
        if (applied.option != option) option_button(applied.option).set_value(true);
        m_start = applied.start;
        set_draw_range(span_option(applied.option).entry);
        m_range_option = applied.option;
    }
    // Also runs when no span fits, recounting the span that was kept.
    write_span_label();
    compute();
}

void StatisticsWindow::Command2_Click() {
    // Hiding keeps the window and its table; closing goes through the runtime by the form's name.
    if (m_layout.quirks.close_hides)
        hide();
    else
        runtime().close(name());
}

void StatisticsWindow::Command3_Click() {
    ui::Runtime& rt = runtime();
    rt.beep();
    hide();
    if (m_layout.quirks.list_closes_check) rt.close(m_game.check_form);
    if (m_layout.quirks.list_hides_tables) m_list->set_visible(false);

    auto& list = rt.form_as<StatisticsListWindow>(m_game.statistics_list_form);
    history::Place const place = history::tool_place(rt, m_state, m_game, shell::Role::StatisticsList);
    list.set_top(place.top);
    list.set_left(place.left);
    if (m_layout.quirks.list_hides_tables) list.table_list().set_visible(false);
    if (m_layout.quirks.list_shown_first) list.show();

    // The DrawRange entry is read again, and the option it names decides whether the list is laid
    // out wide or compact.
    int const layout_option = stored_option(draw_range());
    m_range_option = layout_option;
    if (m_layout.quirks.list_brings_span) take_stored_option(layout_option);
    // The list shows the table of the last computation; nothing is counted again here unless
    // the entry named another option than the one shown.
    list.show_table(m_table, wide_layout(layout_option));
    list.show();
    list.table_list().set_visible(true);
}

void StatisticsWindow::Timer1_Timer() { shell::record_place(m_state, m_game.slots.statistics, *this); }

}  // namespace stats
