#include "shell/end_command.hpp"

#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/install_folder.hpp"
#include "shell/text_format.hpp"

namespace shell {
namespace {

// Copies a draw file into the backup folder; answers whether the backup now holds it. A draw
// file that holds fewer records than its game counts (missing, cut short) keeps the old
// backup: a backup is never replaced by less than the draws it should hold.
bool back_up_draws(platform::Drive& drive, ProgramState const& state, GameProfile const& game) {
    auto const records = draw_file_records(drive, state, game);
    if (!records.ok() || records.value < state.count(game.game)) return false;
    if (!drive.file_exists(draw_file_path(state, game))) return true;  // nothing counted, nothing to keep
    return drive.copy_file(draw_file_path(state, game), state.backup_folder + std::string(game.draw_copy)).ok();
}

}  // namespace

void end_command(ui::Runtime& runtime, ProgramState& state) {
    platform::Drive& drive = runtime.drive();
    probe_install_folder(drive, state, Probe::A);

    state.setting(kEntryVersionText) = runtime.form("Form1").control<ui::Label>("Label5").caption();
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
    // The draws first and the settings last, and the settings only once every draw backup is
    // in place: the backup of the settings never counts draws that the draw backups lack.
    bool draws_backed_up = true;
    for (Game g : kGames) draws_backed_up = back_up_draws(drive, state, profile(g)) && draws_backed_up;
    if (state.settings_loaded && draws_backed_up)
        drive.copy_file(state.install_folder + std::string(kSettingsName),
                        state.backup_folder + std::string(kSettingsCopyName));

    Positions positions;
    positions.top = state.slot_top;
    positions.left = state.slot_left;
    drive.write_file(state.install_folder + std::string(kPositionsName), format_positions(positions));

    if (holds_exactly(drive, kInstallerFolder, "setup.exe")) drive.delete_matching(kInstallerFolder, "*.*");

    runtime.end_program();
}

}  // namespace shell
