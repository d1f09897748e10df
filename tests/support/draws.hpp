#pragma once
// Valid draws made by a fixed-seed generator, and the draw file bytes that hold them, for the
// tests and benchmarks that need histories of a given length.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/draw_file.hpp"
#include "shell/game_profile.hpp"
#include "shell/text_format.hpp"

namespace testing_support {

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
inline std::string draw_file_bytes(shell::GameProfile const& game, int count,
                                   std::uint32_t seed = 12345u) {
    seed += static_cast<std::uint32_t>(game.index());
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(game.record_length));
    for (int n = 1; n <= count; ++n)
        bytes += shell::encode_draw_record(game, static_cast<std::int16_t>(n), make_draw(game, seed));
    return bytes;
}

}  // namespace testing_support
