#include "shell/end_command.hpp"

#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/failure_line.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"
#include "shell/text_format.hpp"

namespace shell {
namespace {

// What a draw file's backup came to: replaced by the file, kept because the file holds less than
// it, or not written.
enum class DrawBackup { Copied, Kept, Failed };

// Copies a draw file into the backup folder, but never over a backup that holds more: a draw file
// that ends before its count (missing, cut short), or that lacks a draw the backup holds (a fresh
// install beside the backups of an earlier one), keeps the old backup, which is said in
// `state.end_notices`. A record of zero bytes that the backup lacks too loses nothing, so the
// draws stored since get their backup. The backup is written from the bytes that were weighed,
// read once. A step that could not read or write goes into `failures`.
DrawBackup back_up_draws(platform::Drive& drive, ProgramState& state, GameProfile const& game,
                         std::vector<std::string>& failures) {
    auto const failed = [&failures](platform::Status const& status) {
        failures.push_back(failure_line("当選番号のバックアップ", status));
        return DrawBackup::Failed;
    };
    std::string const path = draw_file_path(state, game);
    std::string const backup = state.backup_folder + std::string(game.draw_copy);
    bool const exists = drive.file_exists(path);
    auto const draws = exists ? drive.read_file(path) : platform::Result<std::string>{};
    if (!draws.ok()) return failed(draws.status);
    bool const old_backup = drive.file_exists(backup);
    auto const backed_up = old_backup ? drive.read_file(backup) : platform::Result<std::string>{};
    if (!backed_up.ok()) return failed(backed_up.status);
    Replacement const weighed = weigh_replacement(game, draws.value, state.count(game.game), backed_up.value);
    if (weighed.verdict == Replacement::Verdict::ShortOfCount) {
        state.end_notices.push_back(std::string(game.draw_file) + "に当選番号が欠けているので、" +
                                    (old_backup ? "前のバックアップを残しました" : "バックアップしませんでした"));
        return DrawBackup::Kept;
    }
    if (weighed.verdict == Replacement::Verdict::LacksDraw) {
        state.end_notices.push_back(std::string(game.draw_file) + "には、前のバックアップ" + std::string(game.draw_copy) +
                                    "にある" + format_4(weighed.draw) + "回の当選番号がないので、前のバックアップを残しました");
        return DrawBackup::Kept;
    }
    if (!exists) return DrawBackup::Copied;  // nothing counted, and nothing backed up to lose
    auto const copied = drive.write_file(backup, draws.value);
    return copied.ok() ? DrawBackup::Copied : failed(copied);
}

// Notes a step that could not write in `failures`; answers whether it could.
bool noted(std::vector<std::string>& failures, std::string_view what, platform::Status const& status) {
    if (!status.ok()) failures.push_back(failure_line(what, status));
    return status.ok();
}

// Backs up the three draw files, then the settings. The draws first and the settings last, and
// the settings only once every draw backup is in place: the backup of the settings never counts
// draws that the draw backups beside it lack, so a restore from them is taken.
void back_up(platform::Drive& drive, ProgramState& state) {
    std::vector<std::string>& failures = state.end_failures;
    if (!drive.folder_exists(state.backup_folder))
        noted(failures, "バックアップフォルダ", drive.create_folder(state.backup_folder));
    bool draws_backed_up = true;
    for (Game g : kGames)
        draws_backed_up = back_up_draws(drive, state, profile(g), failures) == DrawBackup::Copied && draws_backed_up;
    std::string const settings_backup = state.backup_folder + std::string(kSettingsCopyName);
    if (draws_backed_up)
        noted(failures, "設定ファイルのバックアップ",
              drive.copy_file(state.install_folder + std::string(kSettingsName), settings_backup));
    else
        state.end_notices.push_back(drive.file_exists(settings_backup)
                                        ? "設定のバックアップ" + std::string(kSettingsCopyName) + "も、前のものを残しました"
                                        : std::string("設定はバックアップしませんでした"));
}

}  // namespace

void end_command(ui::Runtime& runtime, ProgramState& state) {
    platform::Drive& drive = runtime.drive();
    std::vector<std::string>& failures = state.end_failures;
    failures.clear();
    state.end_notices.clear();
    probe_install_folder(drive, state, Probe::A);

    state.setting(kEntryVersionText) = runtime.form_as<StartWindow>("Form1").version_caption();
    for (Game g : kGames) state.setting(profile(g).settings_draw_count) = count_form(state.count(g));
    // Without loaded settings the prediction counts are empty texts, not counts: the copies in
    // the window positions keep the values they were loaded with.
    if (state.settings_loaded) {
        for (Game g : kGames) {
            GameProfile const& game = profile(g);
            state.slot_top[game.slot_prediction_count] = clamp16(text_value(state.setting(game.settings_prediction_count)));
        }
    }

    // Without a loaded settings file there is nothing to save, and its backup is kept.
    bool const settings_saved =
        !state.settings_loaded || noted(failures, "設定ファイル", write_settings(drive, state));

    // A copy taken over at start-up counts on disk only once the settings are saved; until then
    // the next start must find it to take it again. The copies start-up refused stay as well, so
    // do draw copies that wait for a settings copy still to come, and so do copies that arrived
    // or changed while the program ran, which start-up never weighed. An update is one set: a
    // settings copy written anew since start-up may count on the draw copies beside it, however
    // unchanged they are, so then none of them goes; and the settings copy goes last, so that an
    // END cut short leaves it beside whatever is left of its set, for the next END to remove.
    // The drive checks that the settings copy still stands as weighed, before each removal.
    platform::FileStamp const* const settings_copy = weighed_settings_copy(state.weighed_update_copies);
    if (settings_saved && settings_copy)
        noted(failures, "更新コピーの削除",
              drive.delete_unchanged(state.install_folder, state.weighed_update_copies, state.kept_update_copies,
                                     settings_copy));

    // A run that loaded no settings stores nothing. No backup is replaced: the files beside them
    // may be damaged by whatever damaged the settings (a draw file cut short), and the backup may
    // be the only good copy of their draws. Nor are the window positions written: a positions
    // file written into a folder without settings would make that folder look used.
    if (state.settings_loaded) {
        back_up(drive, state);
        Positions positions;
        positions.top = state.slot_top;
        positions.left = state.slot_left;
        noted(failures, "ウィンドウ位置ファイル",
              drive.write_file(state.install_folder + std::string(kPositionsName), format_positions(positions)));
    }

    if (holds_exactly(drive, kInstallerFolder, "setup.exe"))
        noted(failures, "インストーラのファイルの削除", drive.delete_matching(kInstallerFolder, "*.*"));

    runtime.end_program();
}

}  // namespace shell
