#pragma once
// A drive C: in a temporary folder laid out as an install with full-size draw files, shared
// by the benchmarks. Draws are made by a fixed-seed generator, so every run measures the
// same bytes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draws.hpp"
#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "shell/text_format.hpp"

namespace bench_support {

// The largest history the files can hold: the draw number is a signed 16-bit value.
inline constexpr int kMaxDraws = 32767;

using testing_support::draw_file_bytes;
using testing_support::make_draw;

// An install folder whose settings count `count` draws of every game, with draw files to
// match.
struct BenchDrive {
    testing_support::TestDrive t;

    explicit BenchDrive(std::string const& name, int count = kMaxDraws) : t("bench-" + name) {
        t.install(testing_support::default_settings(count, count, count));
        for (shell::Game g : shell::kGames) {
            shell::GameProfile const& game = shell::profile(g);
            t.write(testing_support::kInstall + std::string(game.draw_file), draw_file_bytes(game, count));
        }
    }

    std::string path(std::string_view name) const { return testing_support::kInstall + std::string(name); }
    std::filesystem::path host(std::string_view name) const { return *t.drive.resolve(path(name)); }

    // The game's whole history loaded as a game button loads it, for the plain baselines; no
    // draws when the file cannot be read.
    shell::ProgramState loaded(shell::GameProfile const& game) {
        shell::ProgramState state;
        state.install_folder = testing_support::kInstall;
        state.history.reset(game.fields(), kMaxDraws + 1);
        if (!shell::history_load(t.drive, state, game, kMaxDraws).read) state.history.reset(game.fields(), 1);
        return state;
    }
};

// Reads a host file whole with nothing but the C library: the plain baseline.
inline std::string read_plain(std::filesystem::path const& p) {
    std::string bytes;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    return bytes;
}

}  // namespace bench_support
