#include "shell/install_folder.hpp"

#include <algorithm>

#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "platform/win_path.hpp"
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

// Replaces the game's draw file by its draw copy when the copy holds the `count` draws and every
// draw the file holds; answers whether it did.
bool take_draw_copy(platform::Drive& drive, std::string const& folder, GameProfile const& game, int count) {
    std::string const copy = folder + std::string(game.draw_copy);
    std::string const file = folder + std::string(game.draw_file);
    if (!drive.file_exists(copy)) return false;
    auto const offered = drive.read_file(copy);
    auto const held = drive.file_exists(file) ? drive.read_file(file) : platform::Result<std::string>{};
    return offered.ok() && held.ok() && weigh_replacement(game, offered.value, count, held.value).whole() &&
           drive.write_file(file, offered.value).ok();
}

}  // namespace

platform::FileStamp const* weighed_settings_copy(std::vector<platform::FileStamp> const& weighed) {
    for (platform::FileStamp const& stamp : weighed)
        if (stamp.name == kSettingsCopyName) return &stamp;
    return nullptr;
}

std::vector<std::string> waiting_draw_copies(std::vector<std::string> const& update,
                                             std::vector<platform::FileStamp> const& weighed) {
    std::vector<std::string> waiting;
    if (update.size() <= static_cast<std::size_t>(kSettingsEntries)) return waiting;
    for (Game g : kGames) {
        GameProfile const& p = profile(g);
        for (platform::FileStamp const& stamp : weighed)
            if (platform::same_name(stamp.name, p.draw_copy) &&
                stamp.size / p.record_length > text_value(update[p.settings_draw_count]))
                waiting.push_back(stamp.name);
    }
    return waiting;
}

MergeOutcome update_merge(platform::Drive& drive, ProgramState& state, std::vector<std::string> const& update,
                          std::vector<platform::FileStamp> const& weighed, std::vector<std::string> const& waiting) {
    MergeOutcome out;
    if (update.size() <= static_cast<std::size_t>(kSettingsEntries) || update[kEntryVersionText].empty()) return out;
    std::string const& folder = state.install_folder;
    bool const newer_version = text_number(state.setting(kEntryVersionText)) < text_number(update[kEntryVersionText]);
    if (newer_version) {
        state.setting(kEntryVersionText) = update[kEntryVersionText];
        out.taken = true;
    }
    std::vector<std::string> taken_copies;
    for (Game g : kGames) {
        GameProfile const& p = profile(g);
        int const entry = p.settings_draw_count;
        if (!(text_number(state.setting(entry)) < text_number(update[entry]))) continue;
        // A count the writer would never store, or a copy that holds less than the draw file or
        // than its count names, would replace good draws with fewer: nothing of that game is
        // taken. The copy is read once, and the bytes weighed are the bytes written, so a copy
        // still being written is taken whole or not at all.
        if (!is_count_entry(update[entry]) || !take_draw_copy(drive, folder, p, clamp16(text_value(update[entry])))) {
            out.refused = true;
            out.kept.emplace_back(p.draw_copy);
            continue;
        }
        state.setting(entry) = update[entry];
        taken_copies.emplace_back(p.draw_copy);
        out.taken = true;
    }
    // Without the settings copy no later start could take a refused draw copy, so it stays
    // beside it; a settings copy whose version was taken goes with the draw copies taken.
    if (out.refused)
        out.kept.emplace_back(kSettingsCopyName);
    else if (newer_version)
        taken_copies.emplace_back(kSettingsCopyName);
    // What was taken is saved at once, so that the count on disk always matches the draw file,
    // and a copy goes only once the settings file holds what it brought. Should the write fail,
    // the next start takes the copies over again, instead of leaving draws on disk that no count
    // names and that the next stored draw would overwrite. Only the copies weighed go, only as
    // they were weighed (one renamed in since is a later update, for a later start), and only
    // while the settings copy weighed stands as it was: one written anew may count on every copy
    // beside it. The draw copies go first and the settings copy last, so that a start cut short
    // between them leaves a settings copy that the next start weighs, and END removes with the
    // rest. A draw copy that holds more draws than were taken from it waits for its own settings
    // copy, and the drive keeps it (`waiting`). A taken copy that cannot be deleted, or that
    // changed since it was weighed, stays, and so does the settings copy beside it: the next start
    // weighs them together (a copy that brings nothing new any more is taken by none), and END
    // removes what stands as weighed. Once the settings copy went (its version taken), a draw copy
    // left stays, and END leaves it there, as it removes copies only beside a settings copy. A
    // draw copy that waits for its settings copy relies on that.
    platform::FileStamp const* const settings_copy = weighed_settings_copy(weighed);
    if (out.taken && write_settings(drive, state).ok() && settings_copy) {
        std::vector<platform::FileStamp> doomed;
        for (platform::FileStamp const& stamp : weighed)
            for (std::string const& name : taken_copies)
                if (platform::same_name(stamp.name, name)) doomed.push_back(stamp);
        static_cast<void>(drive.delete_unchanged(folder, doomed, waiting, settings_copy));
    }
    return out;
}

}  // namespace shell
