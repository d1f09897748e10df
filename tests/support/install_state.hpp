#pragma once
// The program state that start-up builds from an install folder, with one game chosen, and
// the files of the install folder by name: for the file transactions, tested without any
// window.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/program_state.hpp"
#include "shell/text_format.hpp"

namespace testing_support {

inline shell::ProgramState install_state(platform::Drive& drive, shell::Game chosen) {
    shell::ProgramState state;
    state.install_folder = kInstall;
    auto loaded = shell::load_settings(drive, kInstall + "LOTOPSW.dat");
    state.settings = loaded.entries;
    state.settings_loaded = loaded.state == shell::FileState::Complete;
    for (shell::Game g : shell::kGames)
        state.count(g) = static_cast<std::int16_t>(shell::text_value(state.setting(shell::profile(g).settings_draw_count)));
    shell::GameProfile const& game = shell::profile(chosen);
    state.current_game = chosen;
    state.history.reset(game.fields(), state.count(chosen) + 1);
    shell::history_load(drive, state, game, state.count(chosen));
    return state;
}

// Every file of the install folder and below, by its path there: a temporary file that a
// failed write left behind shows up too.
using Files = std::map<std::string, std::string>;

inline Files install_files(TestDrive& t) {
    Files files;
    auto const top = t.root / "Program Files (x86)" / "NUMYOSO";
    for (auto const& entry : std::filesystem::recursive_directory_iterator(top))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), top).string()] =
                t.read(kInstall + std::filesystem::relative(entry.path(), top).string());
    return files;
}

// Each of an operation's writes and renames failed in turn, then a full disk, by name.
inline std::vector<std::pair<std::string, platform::FaultPlan>> failure_plans(int writes, int renames) {
    std::vector<std::pair<std::string, platform::FaultPlan>> plans;
    for (int w = 1; w <= writes; ++w) plans.push_back({"write " + std::to_string(w), {.fail_write_number = w}});
    for (int r = 1; r <= renames; ++r) plans.push_back({"rename " + std::to_string(r), {.fail_rename_number = r}});
    plans.push_back({"disk full", {.disk_full = true}});
    return plans;
}

}  // namespace testing_support
