#pragma once
// What the prediction windows share beyond the program-wide state: each game's candidate
// pool and saved grids, and the text of the last registration. It outlives the windows.

#include <array>
#include <string>
#include <vector>

#include "prediction/candidate_pool.hpp"

namespace prediction {

// SavedPredictionsA, B, C of one game: elements 0..5M, element M (r - 1) + c for cell (r, c).
using SavedGrids = std::array<std::vector<std::string>, 3>;

struct PredictionData {
    std::array<CandidatePool, 3> pools{CandidatePool(shell::Game::Mini), CandidatePool(shell::Game::Loto6),
                                       CandidatePool(shell::Game::Loto7)};
    std::array<SavedGrids, 3> saved;
    // The record text of the last registration that was written; never the pair's text.
    std::string last_registered_text;

    CandidatePool& pool(shell::Game g) { return pools[static_cast<std::size_t>(g)]; }
    SavedGrids& grids(shell::Game g) { return saved[static_cast<std::size_t>(g)]; }
    std::vector<std::string>& grid(shell::Game g, Mode mode) {
        return grids(g)[static_cast<std::size_t>(mode)];
    }
};

}  // namespace prediction
