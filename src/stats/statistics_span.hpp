#pragma once
// The span of a statistics window beyond the span rule: the texts of its five options, the
// DrawRange entry that remembers the option, the span label and the layout the span lists in.

#include <array>
#include <string>
#include <string_view>

namespace stats {

struct SpanOption {
    int option;                // 1..5, also the digit of its DrawRange entry
    std::string_view caption;  // the option button's caption
    std::string_view entry;    // the DrawRange entry text
};

inline constexpr int kAllDrawsOption = 5;
inline constexpr std::array<SpanOption, 5> kSpanOptions{{
    {.option = 1, .caption = "100", .entry = "10000"},
    {.option = 2, .caption = "300", .entry = "20000"},
    {.option = 3, .caption = "500", .entry = "30000"},
    {.option = 4, .caption = "1000", .entry = "40000"},
    {.option = kAllDrawsOption, .caption = "全検", .entry = "50000"},
}};

SpanOption const& span_option(int option);  // option 1..5; any other: all draws

// The option a DrawRange entry names. Only the five entry texts name one; any other entry
// (empty in a new settings file, or damaged) is taken as all draws.
int stored_option(std::string_view entry);

// " 1135 - 1234": each number after one blank, or after its minus sign.
std::string span_label(int start, int draw_count);

// The wide layout ("00#") serves the spans of 1000 draws and all draws.
constexpr bool wide_layout(int option) { return option > 3; }

}  // namespace stats
