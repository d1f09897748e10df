#include "shell/start_window.hpp"

#include "shell/config_files.hpp"
#include "shell/end_command.hpp"
#include "shell/game_switch.hpp"
#include "shell/install_folder.hpp"
#include "shell/short_explanation.hpp"
#include "shell/text_format.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace shell {
namespace {

using namespace ui::palette;

void face(ui::CommandButton& button, std::string word, ui::Color ground, ui::Color letters = kNavy) {
    button.set_back_color(ground);
    button.set_face({std::move(word), letters, ground});
}

void label(ui::Label& l, std::string caption, ui::Color back, ui::Color fore, bool bold = false) {
    l.set_caption(std::move(caption));
    l.set_back_color(back);
    l.set_fore_color(fore);
    l.set_alignment(ui::Align::Center);
    ui::Font f = l.font();
    f.bold = bold;
    l.set_font(f);
}

// Loads the settings, and merges the update copy beside them into them when it is offered.
// Answers whether an offered update was refused.
bool load_settings_and_update(platform::Drive& drive, ProgramState& s) {
    std::vector<std::string> update(kSettingsEntries + 1, std::string());
    bool const copy_present = holds_exactly(drive, s.install_folder, kSettingsCopyName);
    // A copy that is there but cannot be read, or that the writer could not have made.
    bool copy_unreadable = false;
    if (copy_present) {
        LoadedSettings copy = load_settings(drive, s.install_folder + std::string(kSettingsCopyName));
        update = std::move(copy.entries);
        copy_unreadable = copy.state == FileState::Missing || copy.state == FileState::Damaged;
    }

    LoadedSettings loaded = load_settings(drive, s.install_folder + std::string(kSettingsName));
    s.settings = std::move(loaded.entries);
    s.settings_loaded = loaded.state == FileState::Complete;

    // A merge into settings that were not loaded would replace draw files under counts that
    // could never be saved. Such a copy, like one that cannot be read, is refused as a whole:
    // which of the draw copies beside it hold draws nothing else holds cannot be told, so all stay.
    bool const update_offered = !update[kEntryVersionText].empty();
    bool update_refused = false;
    s.update_copy_found = copy_present;
    s.kept_update_copies.clear();
    if (copy_unreadable || (copy_present && update_offered && !s.settings_loaded)) {
        update_refused = true;
        s.kept_update_copies.emplace_back(kSettingsCopyName);
        for (Game g : kGames) s.kept_update_copies.emplace_back(profile(g).draw_copy);
    } else if (s.settings_loaded && update_offered) {
        MergeOutcome merged = update_merge(drive, s, update);
        update_refused = merged.refused;
        s.kept_update_copies = std::move(merged.kept);
    }
    return update_refused;
}

}  // namespace

StartWindow::StartWindow(ui::Runtime& runtime, ProgramState& state) : ui::Form(runtime, "Form1"), m_state(state) {
    set_back_color(kGreen);
    set_client_size(5050 - ui::FrameMetrics::kExtraWidth, 2745);

    Picture1.set_picture("banner");
    Picture1.set_border(false);
    Picture2.set_picture("logo");
    Picture2.set_border(false);
    Picture2.set_back_color(kIvory);  // the banner's ground, so the logo sits on it
    // The logo and the version label lie on the banner, so they belong to it: their places
    // are within the banner.
    Picture2.set_container("Picture1");
    Label5.set_container("Picture1");
    label(Label5, "Ver3.70", kLightCyan, kBlue);
    label(Label1, "登録者名", kGreen, kWhite);
    label(Label2, "登 録 日", kGreen, kWhite);
    label(Label3, "名  前", kLightGreen, kBlue, true);
    label(Label4, " 登 録 日", kLightGreen, kBlue);

    face(Command1, "LOTO-M", kCyan);
    face(Command2, "LOTO-6", kPaleGreen);
    face(Command5, "LOTO-7", kLightBlue);
    face(Command3, "END", kLightYellow);
    face(Command4, "HELP", kLightYellow);
    Command4.set_tooltip(" ON/Off ");

    // Tab order: Picture1, Command1, Command2, Command3, Command4, Command5, Picture2.
    Picture1.set_tab_stop(true);
    Picture2.set_tab_stop(true);
    ui::Control* const tab_order[] = {&Picture1, &Command1, &Command2, &Command3, &Command4, &Command5, &Picture2};
    int order = 0;
    for (ui::Control* c : tab_order) c->set_tab_index(order++);

    // Esc presses END.
    cancel_button = "Command3";

    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command5.on_click = [this] { Command5_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    Label5.on_mouse_move = [this](ui::MouseButton, int, int, int) { Label5_MouseMove(); };
    Picture1.on_mouse_move = [this](ui::MouseButton, int, int, int) { Picture1_MouseMove(); };
    // A press on the version label does nothing.
}

void StartWindow::Form_Load() {
    platform::Drive& drive = runtime().drive();
    ProgramState& s = m_state;

    s.slot_top.fill(0);
    s.slot_left.fill(0);
    s.prediction_record_list.assign(101, std::string());
    s.settings.assign(kSettingsEntries + 1, std::string());

    probe_install_folder(drive, s, Probe::A);

    // Leftovers of writes that a killed process never finished. One that cannot be removed is
    // ignored: nothing reads it, it holds no user's data, and the next start-up tries again.
    for (std::string const& folder : {s.install_folder, s.backup_folder})
        static_cast<void>(drive.remove_stale_temporaries(folder));

    bool const update_refused = load_settings_and_update(drive, s);

    s.version_text = s.setting(kEntryVersionText);
    for (Game g : kGames) s.count(g) = clamp16(text_value(s.setting(profile(g).settings_draw_count)));

    auto positions = drive.read_file(s.install_folder + std::string(kPositionsName));
    if (positions.ok()) {
        auto parsed = parse_positions(positions.value);
        s.slot_top = parsed.positions.top;
        s.slot_left = parsed.positions.left;
    }

    set_top(0);
    set_left(0);
    set_width(5050);
    show();

    Label3.set_caption(s.settings_loaded ? s.setting(kEntryUserName) : std::string(kNotLoadedMessage));
    Label4.set_caption(update_refused ? std::string(kUpdateRefusedMessage) : s.setting(kEntryUserNameDate));
    Label5.set_caption(s.version_text);
}

std::string_view StartWindow::game_button(Game game) {
    constexpr std::string_view kButtons[] = {"Command1", "Command2", "Command5"};
    return kButtons[static_cast<std::size_t>(game)];
}

void StartWindow::show_user_name(std::string const& name) { Label3.set_caption(name); }

void StartWindow::show_registered_name(std::string const& name, std::string const& date) {
    Label3.set_caption(name);
    Label4.set_caption(date);
    Command4.set_focus();
}

void StartWindow::title_bar_close() { Command3_Click(); }

void StartWindow::Command1_Click() { game_switch(runtime(), m_state, Game::Mini); }
void StartWindow::Command2_Click() { game_switch(runtime(), m_state, Game::Loto6); }
void StartWindow::Command5_Click() { game_switch(runtime(), m_state, Game::Loto7); }
void StartWindow::Command3_Click() { end_command(runtime(), m_state); }

void StartWindow::Command4_Click() { help_toggle(runtime(), m_state); }

void StartWindow::Label5_MouseMove() { runtime().set_pointer(ui::Pointer::ArrowQuestion); }
void StartWindow::Picture1_MouseMove() { runtime().set_pointer(ui::Pointer::Default); }

}  // namespace shell
