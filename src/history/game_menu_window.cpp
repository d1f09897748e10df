#include "history/game_menu_window.hpp"

#include <limits>

#include "history/entry_rules.hpp"
#include "history/menu_status.hpp"
#include "history/list_window.hpp"
#include "history/tool_placement.hpp"
#include "shell/draw_file.hpp"
#include "shell/install_folder.hpp"
#include "shell/text_format.hpp"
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

// The help lines 検索 adds under an empty search list: lines 2 and 4 differ by game.
struct SearchHelp {
    std::string_view rule, example;
};
constexpr std::array<SearchHelp, 3> kSearchHelp{{
    {.rule = " 検索１枠-２枠叉は1枠-5枠まで", .example = " 2_5 / 2_7_31"},
    {.rule = " 検索１枠-２枠叉は1枠-6枠まで", .example = " 2_6 / 2_7_36"},
    {.rule = " 検索番号１枠-２枠叉は1枠-6枠まで", .example = " 2_6 / 2_7_36"},
}};

}  // namespace

GameMenuWindow::GameMenuWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game)
    : ui::Form(runtime, std::string(game.menu_form)), m_state(state), m_game(game), m_layout(menu_layout(game.game)) {
    build_design();

    box(0).on_key_press = [this](int& key) { Text1_KeyPress(key); };
    box(0).on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    box(0).on_mouse_move = [this](ui::MouseButton, int, int, int) { Text1_MouseMove(); };
    for (int field = 1; field <= last_field(); ++field) {
        box(field).on_change = [this, field] { box_change(field); };
        box(field).on_key_press = [this, field](int& key) { box_key_press(field, key); };
        box(field).on_mouse_down = [this, field](ui::MouseButton, int, int, int) { box_mouse_down(field); };
    }
    box(1).on_mouse_move = [this](ui::MouseButton, int, int, int) { Text2_MouseMove(); };

    control<ui::CommandButton>(m_layout.enter_button).on_click = [this] { Command6_Click(); };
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
    std::string_view const bottom[] = {layout.enter_button, layout.finish_button, layout.clear_button, layout.register_button};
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
    control<ui::Label>("Label1").set_caption(shell::format_4(d));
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
    if (m_layout.clear_writes_mark) m_state.setting(shell::kEntryNextDrawMark) = shell::count_form(count() + 1);
    box(1).set_focus();
}

void GameMenuWindow::finish_click() { leave_entry_mode(runtime(), m_state, m_game); }

void GameMenuWindow::show_after_switch(int n, bool loaded) {
    set_top(0);
    set_left(m_layout.switch_left);
    show();
    std::string_view const trouble = draw_file_trouble(runtime().drive(), m_state, m_game, loaded);
    std::string const status = trouble.empty() ? menu_status_text(m_state, m_game) : std::string(trouble);
    show_status(std::string(static_cast<std::size_t>(m_layout.switch_status_blanks), ' ') + status);
    show_draw(n);
    box(0).set_text(shell::format_4(n + 1));
    m_tools[3]->set_focus();  // 統計
}

void GameMenuWindow::enter_entry_mode(ui::Runtime& runtime, shell::ProgramState& state,
                                      shell::GameProfile const& game) {
    MenuLayout const& layout = menu_layout(game.game);
    runtime.beep();
    if (layout.enter_writes_mark) state.setting(shell::kEntryNextDrawMark) = runtime.form_as<GameMenuWindow>(game.menu_form).box(0).text();
    for (std::string_view name : layout.entry_closes) runtime.close(name);

    ui::Form& start = runtime.form("Form1");
    int const top = start.height();
    int const left = start.left() - layout.entry_left_offset;
    auto& menu = runtime.form_as<GameMenuWindow>(game.menu_form);
    menu.set_top(top);
    menu.set_left_past_edge(left);  // its strip of the offset lies beyond the screen's left edge
    for (ui::CommandButton* tool : menu.m_tools) tool->set_visible(false);
    menu.empty_boxes();
    menu.new_entry_look();
    int const n = state.count(game.game);
    menu.box(0).set_text(shell::format_4(n + 1));
    menu.show_draw(n);
    menu.show_status(layout.prompt.str());
    menu.m_status->set_fore_color(kPromptColor);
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
    std::string_view trouble;
    if (!skip && state.current_game == game.game) {
        bool const loaded = shell::history_load(runtime.drive(), state, game, n);
        trouble = draw_file_trouble(runtime.drive(), state, game, loaded);
        ui::Form* list = layout.finish_refills_list ? runtime.find(game.history_form) : nullptr;
        if (list && list->visible()) {
            if (auto* list1 = dynamic_cast<ui::ListBox*>(list->find_control("List1"))) {
                fill_history_list(*list1, state.history, n);
                list1->set_list_index(-1);
            }
        }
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
        menu.show_status(std::string(trouble));
    else if (layout.finish_writes_status)
        menu.show_status(menu_status_text(state, game));
    menu.show_draw(n);
    menu.box(0).set_text(shell::format_4(n + 1));
    if (layout.finish_focuses_menu) menu.m_tools[3]->set_focus();
}

// ---- The draw-number box ----

void GameMenuWindow::Text1_KeyPress(int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    runtime().beep();
    // Whatever the boxes held for a draw is given up, whether the new number loads or not.
    restore_stored_draws();
    int const n = draw_number_value(box(0).text());
    set_edit_draw(n);

    // Only a stored draw whose record holds its numbers can be loaded; anything else empties
    // the box, which keeps the focus.
    std::string digits;
    if (holds_current_game() && n >= 1 && n <= count()) {
        auto read = shell::read_draw(runtime().drive(), m_state, m_game, n);
        // A file that cannot be read is not a draw that is missing: say so, and keep the
        // number for another try.
        if (!read.ok()) {
            show_status(store_message(kNotRead));
            return;
        }
        if (read.value.size() == static_cast<std::size_t>(m_game.digits())) digits = read.value;
    }
    if (digits.empty()) {
        box(0).set_text("");
        box(0).set_focus();
        return;
    }
    m_state.history.commit(n, digits);
    // Each box whose text changes runs its two-digit check, as typing would.
    box(0).set_text(shell::format_4(n));
    for (int field = 1; field <= last_field(); ++field)
        box(field).set_text(std::string(shell::trim_blanks(m_state.history.column(field, n))));
    box(1).set_sel_start(box(1).length());
    box(1).set_focus();
}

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

namespace {

// The controls of a prediction window that its menu's 予想 button writes.
struct PredictionControls {
    std::string_view count_label;
    std::array<std::string_view, 4> pair_boxes;  // mode B first, second, mode C first, second
};
constexpr std::array<PredictionControls, 3> kPredictionControls{{
    {.count_label = "Label37", .pair_boxes = {"Text26", "Text27", "Text28", "Text29"}},
    {.count_label = "Label38", .pair_boxes = {"Text1", "Text2", "Text3", "Text4"}},
    {.count_label = "Label43", .pair_boxes = {"Text1", "Text2", "Text3", "Text4"}},
}};

}  // namespace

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
    ui::Form& window = rt.form(m_game.prediction_form);
    window.set_top(place.top);
    window.set_left(place.left);
    window.show();
    PredictionControls const& controls = kPredictionControls[static_cast<std::size_t>(m_game.index())];
    // A count that is negative or no number shows as 0.
    std::int64_t const records = shell::text_value(m_state.setting(m_game.settings_prediction_count));
    window.control<ui::Label>(controls.count_label).set_caption(shell::format_2(std::max<std::int64_t>(records, 0)));
    window.control<ui::OptionButton>("Option1").set_value(true);
    for (std::string_view box : controls.pair_boxes) window.control<ui::TextBox>(box).set_text("");
    m_state.pair_first = 0;
    m_state.pair_second = 0;
    if (m_game.game != shell::Game::Mini) window.control<ui::Timer>("Timer1").set_enabled_timer(true);
    window.control<ui::CommandButton>("Command1").set_focus();
}

void GameMenuWindow::Command3_Click() {
    ui::Runtime& rt = runtime();
    if (rt.is_shown(m_game.history_form)) {
        rt.close(m_game.history_form);
        return;
    }
    rt.beep();
    Place const place = tool_place(rt, m_state, m_game, shell::Role::HistoryList);
    ui::Form& list = rt.form(m_game.history_form);
    list.set_top(place.top);
    list.set_left(place.left);
    auto& list1 = list.control<ui::ListBox>("List1");
    int const n = count();
    fill_history_list(list1, m_state.history, n);
    list1.set_list_index(n - 1);
    list.control<ui::TextBox>("Text1").set_text(m_game.game == shell::Game::Loto6 ? std::to_string(n)
                                                                                   : shell::format_4(n));
    list.show();
    list.control<ui::Timer>("Timer1").set_enabled_timer(true);
}

void GameMenuWindow::Command4_Click() {
    ui::Runtime& rt = runtime();
    rt.beep();
    if (m_state.menu_mode != shell::kMenuModeStatistics) {
        m_state.menu_mode = shell::kMenuModeStatistics;
        rt.close(m_game.check_form);
        // The first reference creates a window that is not open; its load step computes the
        // table of the stored span.
        ui::Form& statistics = rt.form(m_game.statistics_form);
        Place const place = tool_place(rt, m_state, m_game, shell::Role::Statistics);
        statistics.set_top(place.top);
        statistics.set_left(place.left);
        if (m_layout.statistics_frame_left != 0)
            statistics.control<ui::Frame>("Frame1").set_left(m_layout.statistics_frame_left);
        statistics.show();
        statistics.control<ui::Timer>("Timer1").set_enabled_timer(true);
        return;
    }
    ui::Form& statistics = rt.form(m_game.statistics_form);
    statistics.control<ui::Timer>("Timer1").set_enabled_timer(false);
    statistics.hide();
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
    ui::Form& search = rt.form(m_game.search_form);
    search.set_top(place.top);
    search.set_left(place.left);
    auto& list1 = search.control<ui::ListBox>("List1");
    list1.clear();
    search.control<ui::OptionButton>("Option6").set_value(true);
    SearchHelp const& help = kSearchHelp[static_cast<std::size_t>(m_game.index())];
    for (std::string_view line : {std::string_view(), help.rule, std::string_view(" 入力出来ます飛び越し入力OK"), help.example,
                                  std::string_view(), std::string_view(" (_)下線記号は飛越です"), std::string_view(" "),
                                  std::string_view(" 飛越はTab & マウスで")})
        list1.add_item(std::string(line));
    list1.add_item(" 1 - " + std::to_string(count()) + " 検索範囲");
    search.show();
    if (m_game.game != shell::Game::Mini) search.control<ui::Timer>("Timer1").set_enabled_timer(true);
    search.control<ui::CommandButton>("Command1").set_focus();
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
    ui::Form& appearance = rt.form(m_game.appearance_form);
    appearance.set_top(place.top);
    appearance.set_left(place.left);
    appearance.control<ui::OptionButton>("Option5").set_value(true);
    appearance.control<ui::TextBox>("Text1").set_text("01");
    appearance.show();
    appearance.control<ui::Timer>("Timer1").set_enabled_timer(true);
}

}  // namespace history
