#pragma once
// The appearance count over the history in memory, with no window behind it: for a first
// number N, how many draws of a span have N as their smallest number and M as their second,
// for every M above N; and the texts the appearance window lists.

#include <string>
#include <vector>

#include "shell/draw_history.hpp"

namespace stats {

struct PairCounts {
    // counts[k] for k = 1 .. highest - N: the draws whose first number is N and second N + k.
    // counts[0] is unused. Empty when N lies outside 0..highest (nothing is counted then).
    std::vector<int> counts;
};

// Counts over the draws `first` (taken as at least 1) to `last`; `highest` is the game's
// largest number.
PairCounts count_pairs(shell::DrawHistory const& history, int first_number, int first, int last, int highest);

// "03) 05=08--07": line k for first number N and its count (a count of 100 or more keeps its digits).
std::string pair_line(int k, int first_number, int count);

// The first number a text begins with, as the window keeps it (16-bit).
int first_number_of(std::string_view text);

}  // namespace stats
