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

#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/game_profile.hpp"
#include "shell/text_format.hpp"

namespace bench_support {

// The largest history the files can hold: the draw number is a signed 16-bit value.
inline constexpr int kMaxDraws = 32767;

// The digits of a valid draw: main numbers ascending, then the bonus numbers, all distinct.
inline std::string make_draw(shell::GameProfile const& game, std::uint32_t& seed) {
    std::vector<bool> taken(static_cast<std::size_t>(game.highest) + 1, false);
    auto pick = [&] {
        for (;;) {
            seed = seed * 1664525u + 1013904223u;
            int const v = static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(game.highest)) + 1;
            if (!taken[static_cast<std::size_t>(v)]) {
                taken[static_cast<std::size_t>(v)] = true;
                return v;
            }
        }
    };
    std::vector<int> main;
    for (int k = 0; k < game.main_count; ++k) main.push_back(pick());
    std::sort(main.begin(), main.end());
    for (int k = 0; k < game.bonus_count; ++k) main.push_back(pick());
    std::string digits;
    for (int v : main) digits += shell::format_2(v);
    return digits;
}

// The bytes of a draw file holding draws 1..count.
inline std::string draw_file_bytes(shell::GameProfile const& game, int count) {
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(game.index());
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(game.record_length));
    for (int n = 1; n <= count; ++n)
        bytes += shell::encode_draw_record(game, static_cast<std::int16_t>(n), make_draw(game, seed));
    return bytes;
}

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
