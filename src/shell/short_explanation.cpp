#include "shell/short_explanation.hpp"

#include "ui/palette.hpp"

#include "platform/text.hpp"
#include "shell/browser_window.hpp"
#include "shell/config_files.hpp"
#include "shell/help_window.hpp"
#include "shell/install_folder.hpp"
#include "shell/position_timer.hpp"
#include "shell/start_window.hpp"
#include "shell/text_format.hpp"

namespace shell {
namespace {

using namespace ui::palette;


// The window's place and outer size when the HELP toggle shows it.
constexpr ui::Rect kPlace{5340, 0, 5380, 4740};
// The slot its PositionTimer keeps up to date.
constexpr int kPositionSlot = 25;

constexpr ui::FontRow kBold{.bold = true};

constexpr ui::DesignRow kDesign[] = {
    {.name = "Picture8", .text = "icon", .rect = {240, 240, 735, 735}, .kind = ui::Kind::PictureBox},
    {.name = "Label1", .text = "簡単な説明です  Ver共用", .rect = {1440, 240, 2415, 255}, .fore = kBlue,
     .align = ui::Align::Center, .font = kBold, .back = kLightCyan, .opaque = true},
    {.name = "Picture1", .text = "start_window_small", .rect = {1800, 600, 1620, 915}, .kind = ui::Kind::PictureBox,
     .border = true},
    {.name = "Label3", .text = "登録 Name ", .rect = {3720, 720, 1335, 255}, .fore = kBlue, .align = ui::Align::Center,
     .back = kLightCyan, .opaque = true},
    {.name = "Text1", .rect = {3600, 960, 1575, 285}, .fore = kBlue, .align = ui::Align::Center,
     .kind = ui::Kind::TextBox, .back = kLightYellow, .words = true},
    {.name = "Label2", .rect = {4080, 1440, 735, 255}, .fore = kRed, .align = ui::Align::Center, .back = kLightCyan,
     .opaque = true},
    {.name = "List1", .rect = {120, 1680, 5085, 2400}, .kind = ui::Kind::ListBox, .back = kLightYellow},
    {.name = "Command4", .text = "CLS", .rect = {1440, 4200, 740, 375}, .font = kBold, .kind = ui::Kind::CommandButton,
     .back = kLightBlue, .plain = true},
    {.name = "Command1", .text = "HELP", .rect = {3120, 4200, 740, 375}, .font = kBold,
     .kind = ui::Kind::CommandButton, .back = kLightBlue, .plain = true, .tooltip = "Name"},
    {.name = "Timer1", .kind = ui::Kind::Timer, .on = true, .interval = 500},
};

}  // namespace

std::vector<std::string> read_explanation(platform::Drive& drive, std::string const& folder) {
    auto bytes = drive.read_file(folder + std::string(kExplanationName));
    if (!bytes.ok()) return {};
    return explanation_lines(bytes.value);
}

std::vector<std::string> explanation_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::string const& field : read_fields(bytes, bytes.size() + 1))
        lines.emplace_back(trim_blanks(platform::cp932_to_utf8(field)));
    return lines;
}

void help_toggle(ui::Runtime& runtime, ProgramState& state) {
    runtime.close("Form20");
    close_browser(runtime);
    probe_install_folder(runtime.drive(), state, Probe::A);

    if (ui::Form* shown = runtime.find("Form17"); shown && shown->visible()) {
        runtime.form_as<ShortExplanationWindow>("Form17").close_by_toggle();
        return;
    }
    runtime.form_as<ShortExplanationWindow>("Form17").show_beside_start();
}

ui::DesignRow const& ShortExplanationWindow::row(std::string_view name) { return ui::design_row(kDesign, name); }

ShortExplanationWindow::ShortExplanationWindow(ui::Runtime& runtime, ProgramState& state)
    : ui::Form(runtime, "Form17"), m_state(state) {
    set_back_color(kLightCyan);
    // A thin tool-window frame: the user can move and close the window, and its client area
    // still holds the bottom row of buttons within the window's Height.
    set_border_style(ui::FormBorder::FixedToolWindow);
    set_client_size(kPlace.width - frame().extra_width(), kPlace.height - frame().extra_height());

    // HELP comes first in the tab order; the others keep the order of the table.
    for (ui::Control* c : controls()) c->set_tab_index(c == &Command1 ? 0 : c->tab_index() + 1);

    Text1.on_key_press = [this](int& key) { Text1_KeyPress(key); };
    Text1.on_mouse_down = [this](ui::MouseButton, int, int, int) { Text1_MouseDown(); };
    Command1.on_mouse_down = [this](ui::MouseButton, int, int, int) { Command1_MouseDown(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
}

void ShortExplanationWindow::Form_Load() { Label2.set_caption(m_state.version_text); }

void ShortExplanationWindow::close_by_toggle() {
    Timer1.set_enabled_timer(false);
    runtime().close(name());
}

void ShortExplanationWindow::show_beside_start() {
    set_top(kPlace.top);
    set_left(kPlace.left);
    set_width(kPlace.width);
    set_height(kPlace.height);
    List1.clear();
    for (std::string& line : read_explanation(runtime().drive(), m_state.install_folder)) List1.add_item(std::move(line));
    show();

    std::string const& name = m_state.setting(kEntryUserName);
    if (name != kUnsetName) {
        Text1.set_text(name);
        // Without loaded settings the start window keeps saying so instead of an empty name.
        if (m_state.settings_loaded) runtime().form_as<StartWindow>("Form1").show_user_name(name);
    } else {
        Text1.set_text(std::string(kNamePrompt));
        Text1.set_visible(true);
        Text1.set_enabled(true);
        Text1.set_focus();
        Text1.select_all();
    }
}

void ShortExplanationWindow::Text1_KeyPress(int& key_ascii) {
    if (key_ascii == ui::kKeyEnter) return store_name();
    // The prompt is no part of a name: the first key that edits replaces it, wherever the
    // caret stands (the box shows it selected when it opens).
    if (ui::key_edits(key_ascii) && Text1.text() == kNamePrompt) Text1.set_text("");
}

void ShortExplanationWindow::store_name() {
    ui::Runtime& rt = runtime();
    rt.beep();
    // The start window is referred to first: should it have to be created again, its
    // start-up reloads the settings, which must not undo the name typed here.
    auto& start = rt.form_as<StartWindow>("Form1");
    m_state.setting(kEntryUserName) = Text1.text();
    platform::DateTime const now = rt.clock().now();
    std::string const date = name_date({now.year, now.month, now.day, now.hour, now.minute, now.second});

    m_state.setting(kEntryUserNameDate) = date;
    start.show_registered_name(m_state.setting(kEntryUserName), date);

    // The name stays in memory either way; the box says when the file does not hold it.
    if (!write_settings(rt.drive(), m_state).ok()) Text1.set_text(std::string(kNotSavedMessage));
}

void ShortExplanationWindow::Text1_MouseDown() {
    Text1.set_text("");
    Text1.set_focus();
}

void ShortExplanationWindow::Command1_MouseDown() { record_place(m_state, kHelpPlaceSlot, *this); }

void ShortExplanationWindow::Command1_Click() {
    ui::Runtime& rt = runtime();
    ProgramState& state = m_state;
    rt.beep();
    rt.close(name());

    rt.form_as<HelpWindow>("Form20").open_from_explanation(state.slot_top[kHelpPlaceSlot],
                                                           state.slot_left[kHelpPlaceSlot]);
}

void ShortExplanationWindow::Command4_Click() { hide(); }

void ShortExplanationWindow::Timer1_Timer() { record_place(m_state, kPositionSlot, *this); }

}  // namespace shell
