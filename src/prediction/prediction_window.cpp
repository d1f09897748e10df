/*
 * Builds one game's prediction window from its layout and drives it. The constructor lays out the
 * design and binds each control's handler. The run button fills the candidate pool and starts
 * Timer3, whose blinking ends in select_predictions; that fills the grid and saves it per mode.
 * The grid labels, row captions, options and timers are pointers taken once from the design, so
 * build_design must run before any handler. Modes B and C read their pair from two text boxes;
 * grid_recall puts a mode's saved grid back when its option is pressed.
 */
#include "prediction/prediction_window.hpp"

#include "prediction/pair_rule.hpp"

#include <algorithm>

#include "shell/position_timer.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace prediction {
namespace {

using namespace ui::palette;

constexpr ui::FontRow kCellFont{"ＭＳ 明朝", 15.75, true};
constexpr ui::FontRow kOptionFont{"ＭＳ 明朝", 9.75, true};
constexpr ui::FontRow kBoxFont{"ＭＳ ゴシック", 11.25, true};
// Shown ticks counted before the selection; with a hide tick before each shown tick, a run's
// animation lasts 2 × 21 = 42 ticks of Timer3.
constexpr int kBlinks = 20;

// Control names such as Label12 are the prefix followed by the decimal number.
std::string numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

PredictionWindow::PredictionWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.prediction_form)),
      m_state(state),
      m_game(game),
      m_layout(prediction_layout(game.game)),
      m_pool(game.game) {
    // The design comes first, because the handlers bound below and the member pointers they use
    // come from the controls it adds.
    build_design();
    m_run->on_click = [this] { Command1_Click(); };
    control<ui::CommandButton>("Command2").on_click = [this] { Command2_Click(); };
    control<ui::CommandButton>("Command3").on_click = [this] { Command3_Click(); };
    m_timer1->on_timer = [this] { Timer1_Timer(); };
    m_timer3->on_timer = [this] { Timer3_Timer(); };
    for (Mode mode : {Mode::A, Mode::B, Mode::C}) {
        option(mode).on_click = [this, mode] { mode_switch(mode); };
        // Each option has two handlers: its click switches the marking, and its mouse press puts
        // that mode's saved grid back.
        option(mode).on_mouse_down = [this, mode](ui::MouseButton, int, int, int) { grid_recall(mode); };
    }
    // Only B and C have pair boxes, so this window's four boxes share two routines and are told
    // apart by mode and first.
    for (Mode mode : {Mode::B, Mode::C})
        for (bool first : {true, false}) {
            pair_box(mode, first).on_key_press = [this, mode, first](int& key) { pair_key_press(mode, first, key); };
            pair_box(mode, first).on_mouse_down = [this, mode, first](ui::MouseButton, int, int, int) {
                pair_mouse_down(mode, first);
            };
        }
}

void PredictionWindow::build_design() {
    PredictionLayout const& l = m_layout;
    set_client_size(l.client_width, kClientHeight);
    set_back_color(l.back);

    add_row(ui::logo_row("Picture1", {120, 120, 390, 390}, kWhite));
    add_rows(l.head);
    for (int r = 1; r <= kRows; ++r) add_grid_row(r);
    add_rows(l.notes);
    // These pointers are taken after add_rows has created the labels; show_message and the count
    // caption use them.
    m_message = &control<ui::Label>(l.notes[0].name);
    m_count = &control<ui::Label>(l.notes[1].name);
    add_frame();

    auto button = [&l](std::string_view name, std::string_view word, ui::Rect rect) {
        return ui::DesignRow{.name = name, .text = word, .rect = rect, .fore = kDarkBlue,
                             .kind = ui::Kind::CommandButton, .ground = l.back};
    };
    ui::DesignRow const rows[] = {
        button("Command1", "予 想", {l.button_left, 2880, 975, 375}),
        button("Command2", "CLS", {l.button_left, 3360, 975, 375}),
        button("Command3", "登録", {l.register_left, 3960, 735, 375}),
        {.name = "Timer1", .kind = ui::Kind::Timer, .interval = 500},  // started by the load step
        {.name = "Timer3", .kind = ui::Kind::Timer, .interval = l.timer3_interval},
    };
    add_rows(rows);
    // Taken after add_rows, once the buttons and timers exist; the constructor binds handlers
    // through these pointers.
    m_run = &control<ui::CommandButton>("Command1");
    m_timer1 = &control<ui::Timer>("Timer1");
    m_timer3 = &control<ui::Timer>("Timer3");
}

// Row r of the grid: its caption, then its cells.
void PredictionWindow::add_grid_row(int r) {
    // Row r's top is 840 + 360 (r - 1), so row 3 sits at 1560, and its caption sits 120 lower. The
    // caption starts with mode A's text, and show_marking changes it later.
    int const m = m_game.main_count;
    int const top = kFirstRowTop + kRowStep * (r - 1);
    std::string name = numbered("Label", m_layout.caption_base + r - 1);
    m_row_captions[static_cast<std::size_t>(r - 1)] = &add_row<ui::Label>(
        {name, marking_captions(Mode::A)[static_cast<std::size_t>(r - 1)], {120, top + 120, 615, 255},
         kDarkBlue, ui::Align::Left, {"ＭＳ ゴシック", 8.25, true}});
    for (int c = 1; c <= m; ++c) {
        // Cell (r, c) is kept at index M (r - 1) + c - 1 of m_cells, which holds 5 × 7 labels, so
        // M may be at most 7. With M = 6, cell (2, 3) is index 8 and label number cell_base + 9.
        name = numbered("Label", m_layout.cell_base + m * (r - 1) + c);
        m_cells[static_cast<std::size_t>(m * (r - 1) + c - 1)] = &add_row<ui::Label>(
            {.name = name, .rect = {m_layout.cell_left + kCellStep * (c - 1), top, kCellWidth, kCellHeight},
             .align = ui::Align::Center, .font = kCellFont, .back = kGridBack, .opaque = true, .border = true});
    }
}

// The frame of the markings: the options A, B and C, the CP label, and the pair boxes of B and C.
void PredictionWindow::add_frame() {
    PredictionLayout const& l = m_layout;
    add_row({.name = "Frame1", .text = "選択番号", .rect = {120, 2880, 2175, 1455}, .kind = ui::Kind::Frame,
             .back = l.frame_back});
    // The options are in the order A, B, C, so option k + 1 is mode k and only option 1 starts
    // checked.
    static constexpr std::string_view kOptionCaptions[] = {"--> A", "--< B", "--- C"};
    for (int k = 0; k < 3; ++k) {
        std::string const name = numbered("Option", k + 1);
        m_options[static_cast<std::size_t>(k)] = &add_row<ui::OptionButton>(
            {.name = name, .text = kOptionCaptions[k], .rect = {960, 270 + 360 * k, 975, 255}, .font = kOptionFont,
             .kind = ui::Kind::OptionButton, .back = l.frame_back, .container = "Frame1", .on = k == 0});
    }
    add_row({.name = l.cp_label, .text = "CP?", .rect = {120, 240, 735, 255}, .fore = kBlue,
             .font = {"ＭＳ Ｐゴシック", 9, true}, .opaque = true, .border = true, .container = "Frame1"});
    // B's boxes sit at top 600 and C's at 960. Each first box is at left 120 and each second at
    // 480; only C's box height and C's first width come from the layout.
    for (Mode mode : {Mode::B, Mode::C}) {
        bool const c_row = mode == Mode::C;
        PairBoxes const& names = c_row ? l.mode_c : l.mode_b;
        int const top = c_row ? 960 : 600;
        int const height = c_row ? l.mode_c_box_height : 315;
        for (bool first : {true, false})
            add_row({.name = first ? names.first : names.second,
                     .rect = {first ? 120 : 480, top, first && c_row ? l.mode_c_first_width : 375, height},
                     .fore = l.box_fore, .align = ui::Align::Center, .font = kBoxFont, .kind = ui::Kind::TextBox,
                     .back = marking_color(l, mode), .container = "Frame1", .max_length = l.box_max_length});
    }
}

ui::Label& PredictionWindow::cell(int r, int c) const {
    // There is no range check: r must be 1..5 and c must be 1..M.
    return *m_cells[static_cast<std::size_t>(m_game.main_count * (r - 1) + c - 1)];
}

// Mode's value serves as the index (A 0, B 1, C 2), which is the order add_frame stores the
// options in.
ui::OptionButton& PredictionWindow::option(Mode mode) const { return *m_options[static_cast<std::size_t>(mode)]; }

ui::TextBox& PredictionWindow::pair_box(Mode mode, bool first) const {
    // Any mode but C maps to B's boxes.
    PairBoxes const& names = mode == Mode::C ? m_layout.mode_c : m_layout.mode_b;
    return control<ui::TextBox>(first ? names.first : names.second);
}

Mode PredictionWindow::mode() const {
    // B is tested before C, and with neither checked the mode is A.
    if (option(Mode::B).value()) return Mode::B;
    if (option(Mode::C).value()) return Mode::C;
    return Mode::A;
}

std::int64_t PredictionWindow::pair_value(Mode mode, bool first) const {
    return pair_number(pair_box(mode, first).text());
}

bool PredictionWindow::holds_pair(Mode mode) const {
    for (bool first : {true, false}) {
        std::string const& text = pair_box(mode, first).text();
        // Only an empty text or exactly "0" fails, so "00" still counts as held.
        if (text.empty() || text == "0") return false;
    }
    return true;
}

void PredictionWindow::show_message(std::string_view text) { m_message->set_caption(std::string(text)); }

void PredictionWindow::show_marking(Mode mode) {
    auto const& captions = marking_captions(mode);
    for (std::size_t r = 0; r < kRows; ++r) m_row_captions[r]->set_caption(std::string(captions[r]));
    // Only row 1's first two cells, where the pair is shown, take the marking's colour.
    for (int c = 1; c <= 2; ++c) cell(1, c).set_back_color(marking_color(m_layout, mode));
}

// ---- The window's own handlers ----

void PredictionWindow::Form_Load() {
    m_timer1->set_enabled_timer(true);
    m_state.game_marker = static_cast<std::int16_t>(m_game.game_marker);
}

void PredictionWindow::open_at(history::Place place) {
    set_top(place.top);
    set_left(place.left);
    show();
    // A count that is negative or no number shows as 0.
    std::int64_t const records = shell::text_value(m_state.setting(m_game.settings_prediction_count));
    m_count->set_caption(shell::format_2(std::max<std::int64_t>(records, 0)));
    // Every open starts in mode A with empty pair boxes and no pair held in the state.
    option(Mode::A).set_value(true);
    for (Mode mode : {Mode::B, Mode::C})
        for (bool first : {true, false}) pair_box(mode, first).set_text("");
    m_state.pair_first = 0;
    m_state.pair_second = 0;
    // Mini's menu leaves the place timer as the window's load step set it.
    if (m_game.game != shell::Game::Mini) m_timer1->set_enabled_timer(true);
    m_run->set_focus();
}

void PredictionWindow::Form_MouseMove(ui::MouseButton, int, int, int) { show_message(""); }

void PredictionWindow::Command2_Click() {
    // Only LOTO7's window hides the search window, and only when that form is registered with the
    // runtime.
    if (m_game.game == shell::Game::Loto7 && runtime().is_registered(m_game.search_form))
        runtime().form(m_game.search_form).hide();
    runtime().close(name());
}

void PredictionWindow::Timer1_Timer() { shell::record_place(m_state, m_game.slots.prediction, *this); }

std::vector<std::string>& PredictionWindow::saved_grid(Mode mode) const {
    // The vector is chosen by game, then by mode; grid_recall reads it and select_predictions
    // writes it.
    return m_state.saved_predictions[static_cast<std::size_t>(m_game.index())][static_cast<std::size_t>(mode)];
}

// ---- Modes and saved grids ----

void PredictionWindow::mode_switch(Mode mode) {
    // Choosing A drops the state's pair. Choosing B or C keeps it and shows that mode's marking
    // only when both of its boxes hold a pair; otherwise A's marking is shown.
    if (mode == Mode::A) {
        show_marking(Mode::A);
        m_state.pair_first = 0;
        m_state.pair_second = 0;
    } else {
        runtime().beep();
        show_marking(holds_pair(mode) ? mode : Mode::A);
    }
    m_run->set_focus();
}

void PredictionWindow::grid_recall(Mode mode) {
    auto const k = static_cast<std::size_t>(mode);
    // Each of the three behaviours below is set per game by the layout's quirks.
    if (m_layout.quirks.recall_beeps[k]) runtime().beep();
    if (m_layout.quirks.recall_switches_mode) option(mode).set_value(true);
    std::vector<std::string> const& saved = saved_grid(mode);
    int const m = m_game.main_count;
    // The saved vector is one-based, with element M (r - 1) + c for cell (r, c), as
    // select_predictions writes it. An element it lacks, as for a mode never run, leaves the cell
    // empty.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= m; ++c) {
            auto const element = static_cast<std::size_t>(m * (r - 1) + c);
            cell(r, c).set_caption(element < saved.size() ? saved[element] : std::string());
        }
    if (m_layout.quirks.recall_focuses_run[k]) m_run->set_focus();
}

// ---- The run ----

void PredictionWindow::Command1_Click() {
    CandidatePool& pool = m_pool;
    runtime().beep();

    Mode mode = this->mode();
    std::int64_t a = 0, b = 0;
    // A mode without a held pair falls back to A, and option A is checked so that the window shows
    // the mode actually run.
    if (mode != Mode::A && !holds_pair(mode)) {
        option(Mode::A).set_value(true);
        mode = Mode::A;
    }
    if (mode != Mode::A) {
        a = pair_value(mode, true);
        b = pair_value(mode, false);
        // The boxes are rewritten with format_2 only when both numbers fit 16 bits; otherwise they
        // keep the text as typed.
        if (a == shell::clamp16(a) && b == shell::clamp16(b)) {
            pair_box(mode, true).set_text(shell::format_2(a));
            pair_box(mode, false).set_text(shell::format_2(b));
        }
        show_marking(mode);
    } else {
        show_marking(Mode::A);
    }

    // When the pool does not start, the run stops before any cell changes: the mode's boxes are
    // emptied and a second beep sounds.
    PoolRun const run = build_pool(pool, runtime().random(), mode, a, b);
    if (mode != Mode::A) {
        // The pair is stored clamped to 16 bits even when a number was out of range.
        m_state.pair_first = shell::clamp16(a);
        m_state.pair_second = shell::clamp16(b);
    }
    if (!run.started) {
        pair_box(mode, true).set_text("");
        pair_box(mode, false).set_text("");
        runtime().beep();
        return;
    }
    // When the pool was not searched, row 1's caption goes back to mode A's.
    if (!run.searched) m_row_captions[0]->set_caption(std::string(marking_captions(Mode::A)[0]));

    m_timer3->set_enabled_timer(true);
    int const m = m_game.main_count;
    for (int c = 1; c <= m; ++c) cell(1, c).set_caption("");
    // Row 1 shows the state's pair in its first two cells when one is held.
    if (m_state.pair_first != 0) {
        cell(1, 1).set_caption(shell::format_2(m_state.pair_first));
        cell(1, 2).set_caption(shell::format_2(m_state.pair_second));
    }
    for (int r = 2; r <= kRows; ++r)
        for (int c = 1; c <= m; ++c) {
            cell(r, c).set_caption("");
            if (r == 2 || r == 4) cell(r, c).set_back_color(kBlinkBack);
        }
    // Five cells of row 3, from banner_first, turn red with the banner texts; select_predictions
    // sets row 3 back to black.
    for (int k = 0; k < 5; ++k) {
        ui::Label& banner = cell(3, m_layout.banner_first + k);
        banner.set_fore_color(kRed);
        banner.set_caption(std::string(kBannerTexts[k]));
    }
    if (m_layout.banner_red_extra > 0) cell(3, m_layout.banner_red_extra).set_fore_color(kRed);
}

// ---- The animation and the selection ----

void PredictionWindow::Timer3_Timer() {
    int const m = m_game.main_count;
    auto set_blinking_rows = [&](bool shown) {
        for (int r : {2, 4})
            for (int c = 1; c <= m; ++c) cell(r, c).set_visible(shown);
    };
    // Rows 2 and 4 toggle together, so cell (2, 1) stands for both. A hide tick returns at once
    // and a show tick counts, so show tick n leaves the count at n up to 20. The 21st show tick,
    // which is tick 42, stops the timer, resets the count and selects, with the rows left visible.
    if (cell(2, 1).visible()) {
        set_blinking_rows(false);
        return;
    }
    set_blinking_rows(true);
    if (m_blink_count < kBlinks) {
        ++m_blink_count;
        return;
    }
    m_timer3->set_enabled_timer(false);
    m_blink_count = 0;
    select_predictions();
}

void PredictionWindow::select_predictions() {
    // The mode and the pair are read again at the end of the animation, so a change made while it
    // ran takes effect here.
    Mode const mode = this->mode();
    std::int64_t a = 0, b = 0;
    if (mode != Mode::A) {
        a = pair_value(mode, true);
        b = pair_value(mode, false);
        // A number beyond 16 bits is no pair: row 1 is then candidate 1, as with none.
        if (a != shell::clamp16(a) || b != shell::clamp16(b)) a = b = 0;
        m_state.pair_first = static_cast<std::int16_t>(a);
        m_state.pair_second = static_cast<std::int16_t>(b);
    }
    CandidatePool const& pool = m_pool;
    // select_rows picks five candidates; each row shows its candidate's numbers in its M cells.
    std::array<int, 5> const rows = select_rows(pool, mode, a, b);

    int const m = m_game.main_count;
    for (int r = 1; r <= kRows; ++r) {
        auto const numbers = pool.candidate(rows[static_cast<std::size_t>(r - 1)]);
        for (int c = 1; c <= m; ++c) {
            // Rows 2 and 4 get the grid colour back from the blink colour, and row 3 gets black
            // back from the banner's red.
            if (r == 2 || r == 4) cell(r, c).set_back_color(kGridBack);
            if (r == 3) cell(r, c).set_fore_color(kBlack);
            cell(r, c).set_caption(shell::format_2(numbers[static_cast<std::size_t>(c - 1)]));
        }
    }
    std::vector<std::string>& saved = saved_grid(mode);
    // The saved grid has 5 M + 1 elements with element 0 left empty, so grid_recall can read cell
    // (r, c) at M (r - 1) + c.
    saved.assign(static_cast<std::size_t>(kRows * m + 1), std::string());
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= m; ++c) saved[static_cast<std::size_t>(m * (r - 1) + c)] = cell(r, c).caption();
}

}  // namespace prediction
