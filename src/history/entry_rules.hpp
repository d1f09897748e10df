#pragma once
// The rules of winning-number entry, free of any window: what each entry box accepts, what
// the draw store tests before it writes a draw, and the texts it builds.

#include <span>
#include <string>
#include <string_view>

#include "shell/game_profile.hpp"

namespace history {

// The value of a box's text as the entry boxes take it (the number it begins with, rounded
// half to even, held in 16 bits).
int box_value(std::string_view text);
// The draw number in the draw-number box's text: the number it begins with, or 0 (no draw)
// when that number does not fit 16 bits. A draw number is never clamped into one that fits,
// since that would name another, stored draw.
int draw_number_value(std::string_view text);

// Whether a text is exactly two characters long (UTF-8 code points, not bytes).
bool two_characters(std::string_view utf8);

// Number box k (1..main_count): at least 1, at most the box's EntryCap, and for k of 2 or
// more above `previous`, the value of the box before it.
bool number_accepted(shell::GameProfile const& game, int k, int value, int previous);

// Bonus field `field` (main_count + 1 ..): at least 1, at most the game's highest number,
// none of the main numbers and, for LOTO7's second bonus, not the first bonus.
// `entered` holds the values last tested for fields 1..9 at indexes 1..9.
bool bonus_accepted(shell::GameProfile const& game, int field, int value, std::span<int const, 10> entered);

// What the draw store finds wrong with a draw before it writes anything.
enum class DrawFault {
    None,
    DrawNumber,  // n outside 1 .. DrawCount + 1
    MainNumber,  // a main number empty, out of range or not above the one before
    Bonus,       // a bonus number empty, out of range or repeating another number
};

// The store's tests, in this order: the draw number, the main numbers, the bonus numbers.
// `values` holds the K + B numbers of the boxes in field order.
DrawFault check_draw(shell::GameProfile const& game, int n, int draw_count, std::span<int const> values);

// The digits of a draw's record: each value as two digits with a leading zero, joined.
std::string record_digits(std::span<int const> values);

// The line of draw d in a history list: "000#", ") " and the draw line, each part trimmed.
std::string history_list_line(int d, std::string_view draw_line);

}  // namespace history
