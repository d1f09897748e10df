#include "shell/install_folder.hpp"

#include "shell/config_files.hpp"
#include "shell/text_format.hpp"

namespace shell {

bool holds_exactly(platform::Drive& drive, std::string_view folder, std::string_view name) {
    auto stored = drive.lookup(folder, name);
    return stored && *stored == name;
}

bool probe_install_folder(platform::Drive& drive, ProgramState& state, Probe form) {
    if (holds_exactly(drive, kFolderX86, kSettingsName)) {
        state.install_folder = kFolderX86;
        state.backup_folder = kBackupX86;
        return true;
    }
    if (form == Probe::A) {
        state.install_folder = kFolderPlain;
        state.backup_folder = kBackupPlain;
        return true;
    }
    if (holds_exactly(drive, kFolderPlain, kSettingsName)) {
        state.install_folder = kFolderPlain;
        state.backup_folder = kBackupPlain;
        return true;
    }
    return false;
}

namespace {

// How many whole records a game's draw copy holds; a missing copy holds none.
std::int64_t copy_records(platform::Drive& drive, std::string const& copy, GameProfile const& game) {
    if (!drive.file_exists(copy)) return 0;
    auto const size = drive.file_size(copy);
    return size.ok() ? size.value / game.record_length : 0;
}

}  // namespace

MergeOutcome update_merge(platform::Drive& drive, ProgramState& state, std::vector<std::string> const& update) {
    MergeOutcome out;
    if (update.size() <= static_cast<std::size_t>(kSettingsEntries) || update[kEntryVersionText].empty()) return out;
    std::string const& folder = state.install_folder;
    bool const newer_version = text_number(state.setting(kEntryVersionText)) < text_number(update[kEntryVersionText]);
    if (newer_version) {
        state.setting(kEntryVersionText) = update[kEntryVersionText];
        out.taken = true;
    }
    bool replaced_draws = false;
    std::vector<std::string> taken_copies;
    for (Game g : kGames) {
        GameProfile const& p = profile(g);
        int const entry = p.settings_draw_count;
        if (!(text_number(state.setting(entry)) < text_number(update[entry]))) continue;
        std::string const copy = folder + std::string(p.draw_copy);
        // A count the writer would never store, or a copy that lacks draws its count names,
        // would replace good draws with fewer: nothing of that game is taken.
        if (!is_count_entry(update[entry]) || copy_records(drive, copy, p) < text_value(update[entry]) ||
            !drive.copy_file(copy, folder + std::string(p.draw_file)).ok()) {
            out.refused = true;
            out.kept.emplace_back(p.draw_copy);
            continue;
        }
        state.setting(entry) = update[entry];
        taken_copies.push_back(copy);
        replaced_draws = true;
        out.taken = true;
    }
    // A draw copy goes only once the settings file counts its draws. Should that write fail,
    // the next start-up takes the copy over again, instead of leaving draws on disk that no
    // count names and that the next stored draw would overwrite.
    // A taken copy that cannot be deleted is ignored: its count is no longer larger, so the next
    // start-up takes nothing from it, and END removes it.
    if (replaced_draws && write_settings(drive, state).ok())
        for (std::string const& copy : taken_copies) static_cast<void>(drive.delete_file(copy));
    // Without the settings copy no later start could take a refused draw copy, so it stays
    // beside it. Otherwise a settings copy whose version was taken goes now; one that stays is
    // ignored, since its version is no longer newer, and END removes it.
    if (out.refused)
        out.kept.emplace_back(kSettingsCopyName);
    else if (newer_version)
        static_cast<void>(drive.delete_file(folder + "LotoPSW.lot"));
    return out;
}

}  // namespace shell
