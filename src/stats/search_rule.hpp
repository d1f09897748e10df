#pragma once
// The position search over the history in memory, with no window behind it: which draws of a
// span hold the typed numbers in the typed positions, and the texts the search window lists.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/draw_history.hpp"

namespace stats {

// The draws d from `first` to `last` (first taken as at least 1) whose texts in the positions
// of the filled slots, joined in slot order, equal the filled slots' texts joined the same way.
// Slot k (from 0) is compared with PositionColumn[k + 1]; an empty slot takes no part. With
// every slot empty nothing is searched and the answer is empty.
std::vector<int> search_positions(shell::DrawHistory const& history, std::span<std::string const> slots, int first,
                                  int last);

// A slot's text as the search writes it back: a text that is a whole number gets at least two
// digits ("5" -> "05"); an empty text and any other text stay as they are.
std::string slot_form(std::string_view text);

// Enter in slot k: the number the slot takes, or nullopt when it is refused. A slot takes a
// text that begins with a digit and whose value, held to 16 bits, lies from 1 to `maximum`
// and above the value of every earlier slot's text.
std::optional<int> slot_accepted(std::string_view text, int maximum, std::span<std::string const> earlier);

// "007 0123  03 11 19 25 33 41 07": hit j, draw d and the draw's line.
std::string hit_line(int j, int d, std::string_view draw_line);

}  // namespace stats
