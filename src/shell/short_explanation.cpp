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

void look(ui::Control& c, ui::Color fore, ui::Color back, bool bold = false) {
    c.set_fore_color(fore);
    c.set_back_color(back);
    ui::Font f = c.font();
    f.bold = bold;
    c.set_font(f);
}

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

ShortExplanationWindow::ShortExplanationWindow(ui::Runtime& runtime, ProgramState& state)
    : ui::Form(runtime, "Form17"), m_state(state) {
    set_back_color(kLightCyan);
    // A thin tool-window frame: the user can move and close the window, and its client area
    // still holds the bottom row of buttons within the window's Height.
    set_border_style(ui::FormBorder::FixedToolWindow);
    set_client_size(kPlace.width - frame().extra_width(), kPlace.height - frame().extra_height());

    Picture8.set_picture("icon");
    Picture8.set_border(false);
    Picture1.set_picture("start_window_small");

    Label1.set_caption("簡単な説明です  Ver共用");
    look(Label1, kBlue, kLightCyan, true);
    Label3.set_caption("登録 Name ");
    look(Label3, kBlue, kLightCyan);
    look(Label2, kRed, kLightCyan);
    for (ui::Label* l : {&Label1, &Label3, &Label2}) l->set_alignment(ui::Align::Center);

    look(Text1, kBlue, kLightYellow);
    Text1.set_alignment(ui::Align::Center);
    List1.set_back_color(kLightYellow);

    Command4.set_caption("CLS");
    Command1.set_caption("HELP");
    Command1.set_tooltip("Name");
    for (ui::CommandButton* b : {&Command4, &Command1}) look(*b, kBlack, kLightBlue, true);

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
    }
}

void ShortExplanationWindow::Text1_KeyPress(int& key_ascii) {
    if (key_ascii == ui::kKeyEnter) store_name();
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
