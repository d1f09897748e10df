#pragma once
// The stats tests' history: the fixture of 1000 real-shaped draws per game, read into the
// history tables the way the game switch reads it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/draw_history.hpp"
#include "shell/game_profile.hpp"

namespace stats_test {

inline constexpr int kFixtureDraws = 1000;

inline shell::DrawHistory fixture_history(shell::GameProfile const& game, int draws = kFixtureDraws) {
    std::filesystem::path const file =
        std::filesystem::path(NUMYOSO_TEST_DATA) / "fixtures/history_1000/Program Files (x86)/NUMYOSO" / game.draw_file;
    std::ifstream in(file, std::ios::binary);
    std::string const bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    shell::DrawHistory history;
    history.reset(game.fields(), draws + 1);
    history.commit_records(1, draws, bytes, static_cast<std::size_t>(game.record_length), 2);
    return history;
}

}  // namespace stats_test
