#pragma once
// Text in files is CP932 (the Japanese ANSI code page); text in memory is UTF-8.
//
// Decoding is lossless: a byte sequence that does not decode to a character that encodes
// back to the same bytes (a damaged file, or one of CP932's duplicate codes) is kept as
// one private-use character per byte (U+10FF00 + byte), which encoding turns back into
// that byte. So a text that is only read and written back stays byte-identical.
//
// Each thread converts with converters of its own, opened at its first conversion and kept
// open, so the functions may be called from any thread and cost little per call.

#include <string>
#include <string_view>

namespace platform {

std::string cp932_to_utf8(std::string_view bytes);

// Characters that CP932 cannot hold become '?'; `lossy` (when given) is set to true then.
std::string utf8_to_cp932(std::string_view utf8, bool* lossy = nullptr);

// Splits UTF-8 text into its characters (code points), each as its UTF-8 bytes; an invalid
// byte is one character of its own, U+DC00 + byte (a lone surrogate, which valid UTF-8 never
// holds), and u32_to_utf8 turns it back into that byte. So u32_to_utf8(utf8_to_u32(s)) == s
// for any bytes s.
std::u32string utf8_to_u32(std::string_view utf8);
std::string u32_to_utf8(std::u32string_view text);

// The number of characters of a UTF-8 text, counted as utf8_to_u32 splits it.
std::size_t utf8_length(std::string_view utf8);
// The byte offset at which character `index` of a UTF-8 text starts; the text's size when it
// has no character there.
std::size_t utf8_offset(std::string_view utf8, std::size_t index);

}  // namespace platform
