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

constexpr ui::DesignRow label(std::string_view name, std::string_view caption, ui::Rect rect, ui::Color back,
                             ui::Color fore, bool bold = false) {
    return {.name = name, .text = caption, .rect = rect, .fore = fore, .align = ui::Align::Center,
            .font = {.bold = bold}, .back = back, .opaque = true};
}
constexpr ui::DesignRow button(std::string_view name, std::string_view word, ui::Rect rect, ui::Color ground) {
    return {.name = name, .text = word, .rect = rect, .fore = kNavy, .kind = ui::Kind::CommandButton, .back = ground};
}

// The logo and the version label lie on the banner, so they belong to it: their places are
// within the banner.
constexpr ui::DesignRow kDesign[] = {
    {.name = "Picture1", .text = "banner", .rect = {360, 120, 4200, 975}, .kind = ui::Kind::PictureBox},
    // On the banner's ground, so the logo sits on it.
    {.name = "Picture2", .text = "logo", .rect = {3220, 120, 750, 750}, .kind = ui::Kind::PictureBox, .back = kIvory,
     .container = "Picture1"},
    {.name = "Label5", .text = "Ver3.70", .rect = {2160, 255, 855, 180}, .fore = kBlue, .align = ui::Align::Center,
     .back = kLightCyan, .opaque = true, .container = "Picture1"},
    label("Label1", "登録者名", {480, 1320, 975, 255}, kGreen, kWhite),
    label("Label2", "登 録 日", {2040, 1320, 975, 255}, kGreen, kWhite),
    label("Label3", "名  前", {360, 1560, 1185, 255}, kLightGreen, kBlue, true),
    label("Label4", " 登 録 日", {1920, 1560, 1215, 255}, kLightGreen, kBlue),
    button("Command1", "LOTO-M", {3360, 1200, 1215, 375}, kCyan),
    button("Command2", "LOTO-6", {3360, 1680, 1215, 375}, kPaleGreen),
    button("Command5", "LOTO-7", {3360, 2160, 1215, 375}, kLightBlue),
    button("Command3", "END", {360, 2160, 1215, 375}, kLightYellow),
    {.name = "Command4", .text = "HELP", .rect = {1920, 2160, 1215, 375}, .fore = kNavy, .kind = ui::Kind::CommandButton,
     .back = kLightYellow, .tooltip = " ON/Off "},
};

// Loads the settings, and merges the update copy beside them into them when it is offered.
// Answers whether an offered update was refused.
bool load_settings_and_update(platform::Drive& drive, ProgramState& s) {
    std::vector<std::string> update(kSettingsEntries + 1, std::string());
    bool const copy_present = holds_exactly(drive, s.install_folder, kSettingsCopyName);
    // The copies as they stand before any is read: END removes none that changed after this.
    // Copies that cannot be stamped count as not weighed, and stay.
    s.weighed_update_copies.clear();
    if (copy_present) {
        auto stamps = drive.stamp_matching(s.install_folder, kUpdateCopies);
        if (stamps.ok()) s.weighed_update_copies = std::move(stamps.value);
    }
    // A copy that is there but cannot be read, or that the writer could not have made.
    bool copy_unreadable = false;
    if (copy_present) {
        LoadedSettings copy =
            load_settings(drive, s.install_folder + std::string(kSettingsCopyName), SettingsSource::UpdateCopy);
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
    // A draw copy that holds more draws than the settings copy counts waits for the settings copy
    // still to come: neither the merge nor END removes it, whatever became of the merge.
    std::vector<std::string> const waiting = waiting_draw_copies(update, s.weighed_update_copies);
    s.kept_update_copies.clear();
    if (copy_unreadable || (copy_present && update_offered && !s.settings_loaded)) {
        update_refused = true;
        s.kept_update_copies.emplace_back(kSettingsCopyName);
        for (Game g : kGames) s.kept_update_copies.emplace_back(profile(g).draw_copy);
    } else if (s.settings_loaded && update_offered) {
        MergeOutcome merged = update_merge(drive, s, update, s.weighed_update_copies, waiting);
        update_refused = merged.refused;
        s.kept_update_copies = std::move(merged.kept);
    }
    s.kept_update_copies.insert(s.kept_update_copies.end(), waiting.begin(), waiting.end());
    return update_refused;
}

}  // namespace

ui::DesignRow const& StartWindow::row(std::string_view name) { return ui::design_row(kDesign, name); }

StartWindow::StartWindow(ui::Runtime& runtime, ProgramState& state) : ui::Form(runtime, "Form1"), m_state(state) {
    set_back_color(kGreen);
    set_client_size(5050 - ui::FrameMetrics::kExtraWidth, 2745);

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

    // What a killed process left half done goes first, before any update copy is weighed: the
    // temporary files of its unfinished writes go, and the update copies its removal had moved
    // aside come back under their names. What cannot be tidied now waits for the next start: a
    // temporary file is read by nothing, and a copy still aside is weighed by no start meanwhile.
    for (std::string const& folder : {s.install_folder, s.backup_folder})
        static_cast<void>(drive.recover_from_killed_processes(folder));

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
