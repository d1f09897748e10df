#include "history/game_menu_window.hpp"

#include <limits>
#include <utility>

#include "history/entry_rules.hpp"
#include "history/menu_status.hpp"
#include "history/list_window.hpp"
#include "history/tool_placement.hpp"
#include "history/tool_window.hpp"
#include "shell/draw_file.hpp"
#include "shell/install_folder.hpp"
#include "shell/text_format.hpp"
#include "ui/number_fit.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace history {
namespace {

using namespace ui::palette;

constexpr ui::FontRow kNumberFont{"ＭＳ ゴシック", 14.25, true};

// The tool buttons top to bottom: 統計, 出現数, 当番号, 予想, 検索.
constexpr std::array<std::string_view, 5> kTools{"Command1", "Command2", "Command3", "Command4", "Command5"};
constexpr std::array<int, 5> kToolTops{2160, 1680, 1200, 240, 720};
constexpr int kBottomTop = 2160;

std::string name_of(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

GameMenuWindow::GameMenuWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.menu_form)), m_state(state), m_game(game), m_layout(menu_layout(game.game)) {
    build_design();

    box(0).on_change = [this] { fit_draw_box(); };
    box(0).on_key_press = [this](int& key) { Text1_KeyPress(key); };
    box(0).on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    box(0).on_mouse_move = [this](ui::MouseButton, int, int, int) { Text1_MouseMove(); };
    for (int field = 1; field <= last_field(); ++field) {
        box(field).on_change = [this, field] { box_change(field); };
        box(field).on_key_press = [this, field](int& key) { box_key_press(field, key); };
        box(field).on_mouse_down = [this, field](ui::MouseButton, int, int, int) { box_mouse_down(field); };
    }
    box(1).on_mouse_move = [this](ui::MouseButton, int, int, int) { Text2_MouseMove(); };

    control<ui::CommandButton>(kEnterButton).on_click = [this] { Command6_Click(); };
    control<ui::CommandButton>(m_layout.clear_button).on_click = [this] { clear_click(); };
    control<ui::CommandButton>(m_layout.finish_button).on_click = [this] { finish_click(); };
    // The tool buttons are wired as their windows come; each places its window by tool_place.
    m_tools[0]->on_click = [this] { Command1_Click(); };
    m_tools[1]->on_click = [this] { Command2_Click(); };
    m_tools[2]->on_click = [this] { Command3_Click(); };
    m_tools[3]->on_click = [this] { Command4_Click(); };
    m_tools[4]->on_click = [this] { Command5_Click(); };
}

int GameMenuWindow::field_left(int field) const {
    if (field <= m_game.main_count) return m_layout.number_left + kColumnStep * (field - 1);
    return m_layout.bonus_left[static_cast<std::size_t>(field - m_game.main_count - 1)];
}

ui::DesignRow GameMenuWindow::button_row(std::string_view name, ui::Rect rect) const {
    return {.name = name, .text = button_word(m_layout, name), .rect = rect, .fore = m_layout.face_letters,
            .kind = ui::Kind::CommandButton, .back = m_layout.button_back, .ground = m_layout.face_ground};
}

void GameMenuWindow::build_design() {
    MenuLayout const& layout = m_layout;
    set_client_size(layout.client_width, layout.client_height);
    set_back_color(layout.back);

    add_rows(layout.captions);
    add<ui::Line>("Line1", layout.rule_x, 240, layout.rule_x, 2520).set_fore_color(kBlue);
    for (std::size_t i = 0; i < kTools.size(); ++i)
        m_tools[i] = &add_row<ui::CommandButton>(button_row(kTools[i], {120, kToolTops[i], 855, kRowHeight}));
    add_draw_row();
    m_status = &add_row<ui::Label>(layout.status);
    add_entry_row();

    int const lefts[] = {layout.enter_left, layout.finish_left, layout.clear_left, layout.register_left};
    std::string_view const bottom[] = {kEnterButton, layout.finish_button, layout.clear_button, layout.register_button};
    for (std::size_t i = 0; i < 4; ++i) add_row(button_row(bottom[i], {lefts[i], kBottomTop, 735, kRowHeight}));
    // 登録 is disabled in the window's layout and nothing enables it.
    control<ui::CommandButton>(layout.register_button).set_enabled(false);
    // Disabled in the window's layout; nothing starts it, and handlers only ever stop it.
    m_timer2 = &add_row<ui::Timer>({.name = "Timer2", .kind = ui::Kind::Timer, .interval = 30000});

    // Tab order: the entry row first, then the bottom row, then the tool buttons.
    int order = 0;
    for (int field = 0; field <= last_field(); ++field) box(field).set_tab_index(order++);
    for (std::string_view name : bottom) control<ui::CommandButton>(name).set_tab_index(order++);
    for (ui::CommandButton* tool : m_tools) tool->set_tab_index(order++);
}

// The last draw: its number, then its numbers.
void GameMenuWindow::add_draw_row() {
    MenuLayout const& layout = m_layout;
    add_row({.name = "Label1", .rect = {layout.draw_left, layout.label_top, 735, kRowHeight}, .fore = kDarkBlue,
             .align = ui::Align::Right, .font = layout.draw_label_font, .back = kLightPink, .opaque = true,
             .border = true});
    for (int field = 1; field <= last_field(); ++field) {
        std::string const name = name_of("Label", field + 1);
        add_row({.name = name, .rect = {field_left(field), layout.label_top, kBoxWidth, kRowHeight},
                 .fore = field > m_game.main_count ? kPurple : kDarkBlue, .align = ui::Align::Center,
                 .font = kNumberFont, .back = layout.number_label_back, .opaque = true, .border = true});
    }
}

// The entry boxes: the draw number, then the numbers, in the new-entry look.
void GameMenuWindow::add_entry_row() {
    m_boxes[0] = &add_row<ui::TextBox>({.name = "Text1", .rect = {m_layout.draw_left, kEntryTop, 735, kRowHeight},
                                        .align = ui::Align::Right, .font = kNumberFont, .kind = ui::Kind::TextBox,
                                        .max_length = 4, .tooltip = "Timer停止"});
    for (int field = 1; field <= last_field(); ++field) {
        std::string const name = name_of("Text", field + 1);
        m_boxes[static_cast<std::size_t>(field)] = &add_row<ui::TextBox>(
            {.name = name, .rect = {field_left(field), kEntryTop, kBoxWidth, field == 1 ? 390 : kRowHeight},
             .align = field > m_game.main_count ? m_layout.bonus_box_align : ui::Align::Center, .font = kNumberFont,
             .kind = ui::Kind::TextBox, .max_length = 2, .tooltip = field == last_field() ? "CRで登録" : ""});
    }
    new_entry_look();
}

void GameMenuWindow::Form_Load() { shell::probe_install_folder(runtime().drive(), m_state, shell::Probe::C); }

void GameMenuWindow::title_bar_close() {
    restore_stored_draws();
    ui::Form::title_bar_close();
}

// ---- Helpers ----

std::int16_t& GameMenuWindow::edit_draw_number() {
    return m_state.edit_draw_number[static_cast<std::size_t>(m_game.index())];
}

bool GameMenuWindow::holds_current_game() const { return m_state.current_game == m_game.game; }

void GameMenuWindow::take_draw_number() { set_edit_draw(draw_number_value(box(0).text())); }

void GameMenuWindow::set_edit_draw(int n) {
    edit_draw_number() = static_cast<std::int16_t>(n);
    if (!holds_current_game()) return;
    m_state.history.revert(std::numeric_limits<int>::min(), n - 1);
    m_state.history.revert(n + 1, std::numeric_limits<int>::max());
}

void GameMenuWindow::write_column(int field, std::string const& cell) {
    // Only the current game's history is in memory, and index 0 holds no draw.
    if (!holds_current_game() || edit_draw_number() < 1) return;
    m_state.history.set_column(field, edit_draw_number(), cell);
}

void GameMenuWindow::show_status(std::string text) { m_status->set_caption(std::move(text)); }

void GameMenuWindow::show_draw(int d) {
    auto& number = control<ui::Label>("Label1");
    number.set_caption(shell::format_4(d));
    ui::fit_number(number, number.caption());
    for (int k = 1; k <= m_state.history.fields(); ++k)
        control<ui::Label>(name_of("Label", k + 1)).set_caption(std::string(m_state.history.column(k, d)));
}

void GameMenuWindow::empty_boxes() {
    for (int field = 0; field <= last_field(); ++field) box(field).set_text("");
}

void GameMenuWindow::new_entry_look() {
    box(0).set_back_color(kDrawBoxBack);
    for (int field = 1; field <= last_field(); ++field) box(field).set_back_color(kNumberBoxBack);
}

void GameMenuWindow::restore_stored_draws() {
    // The boxes write into the columns of a stored draw while it is corrected; a correction
    // that is given up puts every stored draw back as its record holds it.
    if (holds_current_game()) m_state.history.revert(1, count());
}

// ---- The bottom row ----

void GameMenuWindow::Command6_Click() {
    restore_stored_draws();
    enter_entry_mode(runtime(), m_state, m_game);
}

void GameMenuWindow::clear_click() {
    runtime().beep();
    restore_stored_draws();
    empty_boxes();
    new_entry_look();
    show_draw(count());
    box(0).set_text(shell::format_4(count() + 1));
    if (m_layout.quirks.clear_writes_mark) m_state.setting(shell::kEntryNextDrawMark) = shell::count_form(count() + 1);
    box(1).set_focus();
}

void GameMenuWindow::finish_click() { leave_entry_mode(runtime(), m_state, m_game); }

void GameMenuWindow::show_after_switch(int n, shell::HistoryLoaded const& loaded) {
    set_top(0);
    set_left(m_layout.switch_left);
    show();
    std::string const trouble = draw_file_trouble(loaded);
    std::string const status = trouble.empty() ? menu_status_text(m_state, m_game) : trouble;
    show_status(std::string(static_cast<std::size_t>(m_layout.switch_status_blanks), ' ') + status);
    show_draw(n);
    box(0).set_text(shell::format_4(n + 1));
    m_tools[3]->set_focus();  // 統計
}

void GameMenuWindow::show_new_entry() {
    box(0).set_text(shell::format_4(count() + 1));
    for (int field = 1; field <= last_field(); ++field) box(field).set_text("");
    new_entry_look();
    if (holds_current_game()) m_state.history.revert_all();
}

void GameMenuWindow::give_up_correction() {
    new_entry_look();
    if (holds_current_game()) m_state.history.revert_all();
    box(0).set_text(shell::format_4(count() + 1));
}

void GameMenuWindow::show_draw_number(int d) { box(0).set_text(shell::format_4(d)); }

bool GameMenuWindow::shows_correction() const { return box(0).back_color() == kCorrectionBack; }

void GameMenuWindow::show_correction(int d) {
    for (int field = 0; field <= last_field(); ++field) box(field).set_back_color(kCorrectionBack);
    for (int field = 1; field <= last_field(); ++field)
        box(field).set_text(std::string(m_state.history.column(field, d)));
    ui::TextBox& last = box(last_field());
    last.set_sel_start(last.length());
    last.set_focus();
}

void GameMenuWindow::enter_entry_mode(ui::Runtime& runtime, shell::ProgramState& state,
                                      shell::GameProfile const& game) {
    MenuLayout const& layout = menu_layout(game.game);
    runtime.beep();
    if (layout.quirks.enter_writes_mark) state.setting(shell::kEntryNextDrawMark) = runtime.form_as<GameMenuWindow>(game.menu_form).box(0).text();
    for (std::string_view name : layout.entry_closes) runtime.close(name);

    ui::Form& start = runtime.form("Form1");
    int const top = start.height();
    int const left = start.left() - layout.entry_left_offset;
    auto& menu = runtime.form_as<GameMenuWindow>(game.menu_form);
    menu.set_top(top);
    menu.set_left(left);  // its strip of the offset lies beyond the screen's left edge
    for (ui::CommandButton* tool : menu.m_tools) tool->set_visible(false);
    menu.empty_boxes();
    menu.new_entry_look();
    int const n = state.count(game.game);
    menu.box(0).set_text(shell::format_4(n + 1));
    menu.show_draw(n);
    menu.show_status(layout.prompt.str());
    menu.m_status->set_fore_color(kBlue);
    menu.show();
    menu.box(1).set_focus();
}

void GameMenuWindow::leave_entry_mode(ui::Runtime& runtime, shell::ProgramState& state,
                                      shell::GameProfile const& game) {
    MenuLayout const& layout = menu_layout(game.game);
    runtime.beep();
    runtime.close("frmBrowser");
    runtime.close("MDIForm1");

    auto& old = runtime.form_as<GameMenuWindow>(game.menu_form);
    // The reload is skipped only in menu mode at the top of the screen with the draw number
    // that the game button or 入力 noted; the values are compared exactly, unrounded.
    bool const skip = shell::text_number(old.box(0).text()) == shell::text_number(state.setting(shell::kEntryNextDrawMark)) && old.top() <= 0;
    old.restore_stored_draws();
    int const n = state.count(game.game);
    std::string trouble;
    if (!skip && state.current_game == game.game) {
        trouble = draw_file_trouble(shell::history_load(runtime.drive(), state, game, n));
        ui::Form* list = layout.quirks.finish_refills_list ? runtime.find(game.history_form) : nullptr;
        if (list && list->visible()) runtime.form_as<HistoryListWindow>(game.history_form).show_unselected();
    }
    runtime.close(game.menu_form);

    ui::Form& start = runtime.form("Form1");
    state.anchor_top = shell::clamp16(start.top());
    state.anchor_left = shell::clamp16(start.left());
    auto& menu = runtime.form_as<GameMenuWindow>(game.menu_form);
    menu.set_top(start.top());
    menu.set_left(state.anchor_left + start.width() + layout.finish_left_extra);
    menu.show();
    if (!trouble.empty())
        menu.show_status(trouble);
    else if (layout.quirks.finish_writes_status)
        menu.show_status(menu_status_text(state, game));
    menu.show_draw(n);
    menu.box(0).set_text(shell::format_4(n + 1));
    if (layout.quirks.finish_focuses_menu) menu.m_tools[3]->set_focus();
}

// ---- The draw-number box ----

void GameMenuWindow::Text1_KeyPress(int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    runtime().beep();
    // Whatever the boxes held for a draw is given up, whether the new number loads or not.
    restore_stored_draws();
    int const n = draw_number_value(box(0).text());
    set_edit_draw(n);

    // Only a stored draw whose record holds its numbers can be loaded, and a counted draw that
    // the file lacks where its record can be written (inside the file, or at its end), which is
    // then typed; anything else empties the box, which keeps the focus.
    std::string digits;
    int at_end = 0;  // for a draw the file lacks: the draw at the file's end
    if (holds_current_game() && n >= 1 && n <= count()) {
        platform::Drive& drive = runtime().drive();
        auto read = shell::read_draw(drive, m_state, m_game, n);
        platform::Status status = read.status;
        bool const lacking = read.ok() && read.value.size() != static_cast<std::size_t>(m_game.digits());
        if (lacking) {
            // Only a draw the file lacks asks where the file ends.
            auto const size = drive.file_size(shell::draw_file_path(m_state, m_game));
            status = size.status;
            at_end = shell::draw_at_end(m_game, size.value);
        }
        // A file that cannot be read is not a draw that is missing: say so, and keep the
        // number for another try.
        if (!status.ok()) {
            show_status(store_message(kNotRead));
            return;
        }
        if (!lacking) digits = std::move(read.value);
    }
    if (digits.empty() && (at_end == 0 || n > at_end)) {
        // A draw past the file's end waits for the draw at its end: the message names it.
        if (at_end > 0) show_status(store_message(missing_draw_text(at_end)));
        box(0).set_text("");
        box(0).set_focus();
        return;
    }
    if (!digits.empty()) m_state.history.commit(n, digits);
    // Each box whose text changes runs its two-digit check, as typing would.
    box(0).set_text(shell::format_4(n));
    for (int field = 1; field <= last_field(); ++field)
        box(field).set_text(std::string(shell::trim_blanks(m_state.history.column(field, n))));
    box(1).set_sel_start(box(1).length());
    box(1).set_focus();
}

void GameMenuWindow::fit_draw_box() { ui::fit_number(box(0), box(0).text()); }

void GameMenuWindow::Text1_MouseDown() {
    runtime().beep();
    // Emptying the boxes gives up whatever correction they held.
    restore_stored_draws();
    empty_boxes();
    box(0).set_focus();
    m_state.menu_mode = shell::kMenuModeCorrecting;
}

void GameMenuWindow::Text1_MouseMove() { m_timer2->set_enabled_timer(false); }

// ---- The tool buttons ----

void GameMenuWindow::Command2_Click() {
    ui::Runtime& rt = runtime();
    if (rt.is_shown(m_game.prediction_form)) {
        rt.close(m_game.prediction_form);
        return;
    }
    // LOTO7 leaves the prediction history open beside the prediction window.
    if (m_game.game != shell::Game::Loto7) rt.close("Form26");
    rt.close(m_game.check_form);
    rt.beep();
    auto const cells = static_cast<std::size_t>(5 * m_game.main_count + 1);
    for (auto& grid : m_state.saved_predictions[static_cast<std::size_t>(m_game.index())])
        grid.assign(cells, std::string());

    Place const place = tool_place(rt, m_state, m_game, shell::Role::Prediction);
    rt.form_as<ToolWindow>(m_game.prediction_form).open_at(place);
}

void GameMenuWindow::Command3_Click() {
    ui::Runtime& rt = runtime();
    if (rt.is_shown(m_game.history_form)) {
        rt.close(m_game.history_form);
        return;
    }
    rt.beep();
    Place const place = tool_place(rt, m_state, m_game, shell::Role::HistoryList);
    rt.form_as<HistoryListWindow>(m_game.history_form).open_at(place);
}

void GameMenuWindow::Command4_Click() {
    ui::Runtime& rt = runtime();
    rt.beep();
    if (m_state.menu_mode != shell::kMenuModeStatistics) {
        m_state.menu_mode = shell::kMenuModeStatistics;
        rt.close(m_game.check_form);
        // The first reference creates a window that is not open; its load step computes the
        // table of the stored span.
        auto& statistics = rt.form_as<StatisticsTool>(m_game.statistics_form);
        statistics.open_at(tool_place(rt, m_state, m_game, shell::Role::Statistics));
        return;
    }
    rt.form_as<StatisticsTool>(m_game.statistics_form).put_away();
    m_state.menu_mode = shell::kMenuModeNone;
}

void GameMenuWindow::Command1_Click() {
    ui::Runtime& rt = runtime();
    rt.beep();
    if (rt.is_shown(m_game.statistics_list_form)) rt.close(m_game.statistics_list_form);
    if (rt.is_shown(m_game.search_form)) {
        // The Mini window is only hidden and keeps its slots, options and list.
        if (m_game.game == shell::Game::Mini)
            rt.form(m_game.search_form).hide();
        else
            rt.close(m_game.search_form);
        return;
    }
    rt.close(m_game.check_form);
    Place const place = tool_place(rt, m_state, m_game, shell::Role::Search);
    rt.form_as<ToolWindow>(m_game.search_form).open_at(place);
}

void GameMenuWindow::Command5_Click() {
    ui::Runtime& rt = runtime();
    rt.beep();
    if (rt.is_shown(m_game.appearance_form)) {
        rt.close(m_game.appearance_form);
        return;
    }
    // The ticket check stays open with the tickets typed into it.
    rt.close(m_game.history_form);
    rt.close(m_game.prediction_form);
    Place const place = tool_place(rt, m_state, m_game, shell::Role::Appearance);
    rt.form_as<ToolWindow>(m_game.appearance_form).open_at(place);
}

}  // namespace history
