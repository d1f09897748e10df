/*
 * Fixed colour values for the program's windows, each a 32-bit value whose top byte is zero, with
 * blue, green and red running from the high byte to the low.
 */
#pragma once
// The colours of the program's windows, each named once by how it looks (&H00BBGGRR values).

#include "ui/types.hpp"

namespace ui::palette {

inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kWhite = 0x00FFFFFF;
// Red sits in the lowest byte, so 0x000000FF is pure red while 0x00FF0000 (kBlue) is pure blue.
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kBlue = 0x00FF0000;
inline constexpr Color kDarkBlue = 0x00C00000;
inline constexpr Color kPurple = 0x00C000C0;
inline constexpr Color kMaroon = 0x00150088;
inline constexpr Color kGreen = 0x0000C000;
inline constexpr Color kPaleGreen = 0x0080FF80;
inline constexpr Color kCyan = 0x00FFFF80;
inline constexpr Color kPink = 0x00FF80FF;
inline constexpr Color kLightYellow = 0x00C0FFFF;
inline constexpr Color kLightOrange = 0x00C0E0FF;
inline constexpr Color kLightGreen = 0x00C0FFC0;
inline constexpr Color kLightCyan = 0x00FFFFC0;
inline constexpr Color kLightBlue = 0x00FFC0C0;
inline constexpr Color kLightPink = 0x00FFC0FF;
inline constexpr Color kLightGrey = 0x00E0E0E0;
inline constexpr Color kPaleGrey = 0x00F0F0F0;
// This is the same value a Form starts with as its back colour, so a window left at its default
// ground shows silver.
inline constexpr Color kSilver = 0x00C0C0C0;
inline constexpr Color kGrey = 0x00808080;
inline constexpr Color kYellow = 0x0000FFFF;
inline constexpr Color kNavy = 0x00800000;
inline constexpr Color kRose = 0x00C0C0FF;
inline constexpr Color kSteelBlue = 0x00CC483F;
inline constexpr Color kPeriwinkle = 0x00FF9797;
inline constexpr Color kIvory = 0x00D8EEFF;

}  // namespace ui::palette
