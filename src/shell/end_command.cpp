#include "shell/end_command.hpp"

#include "shell/config_files.hpp"
#include "shell/install_folder.hpp"
#include "shell/text_format.hpp"

namespace shell {
namespace {

// Copies a draw file into the backup folder. A missing draw file keeps the old backup, and
// so does an empty one while the game counts draws: a backup is never replaced by less than
// the draws it should hold.
void back_up_draws(platform::Drive& drive, ProgramState const& state, GameProfile const& game) {
    std::string const from = state.install_folder + std::string(game.draw_file);
    if (!drive.file_exists(from)) return;
    auto size = drive.file_size(from);
    if (!size.ok() || (size.value == 0 && state.count(game.game) > 0)) return;
    drive.copy_file(from, state.backup_folder + std::string(game.draw_copy));
}

}  // namespace

void end_command(ui::Runtime& runtime, ProgramState& state) {
    platform::Drive& drive = runtime.drive();
    probe_install_folder(drive, state, Probe::A);

    state.setting(4) = runtime.form("Form1").control<ui::Label>("Label5").caption();
    for (Game g : kGames) state.setting(profile(g).settings_draw_count) = count_form(state.count(g));
    for (Game g : kGames) {
        GameProfile const& game = profile(g);
        state.slot_top[game.slot_prediction_count] = clamp16(text_value(state.setting(game.settings_prediction_count)));
    }

    // Without a loaded settings file there is nothing to save, and its backup is kept.
    if (state.settings_loaded) write_settings(drive, state);

    if (holds_exactly(drive, state.install_folder, kSettingsCopyName))
        drive.delete_matching(state.install_folder, "Loto*.lot");

    if (!drive.folder_exists(state.backup_folder)) drive.create_folder(state.backup_folder);
    if (state.settings_loaded)
        drive.copy_file(state.install_folder + std::string(kSettingsName),
                        state.backup_folder + std::string(kSettingsCopyName));
    for (Game g : kGames) back_up_draws(drive, state, profile(g));

    Positions positions;
    positions.top = state.slot_top;
    positions.left = state.slot_left;
    drive.write_file(state.install_folder + std::string(kPositionsName), format_positions(positions));

    if (holds_exactly(drive, kInstallerFolder, "setup.exe")) drive.delete_matching(kInstallerFolder, "*.*");

    runtime.end_program();
}

}  // namespace shell
