#pragma once
// The span of a statistics window: its five options, which of them fits the stored history,
// where a span starts, the DrawRange entry that remembers the option, and the span label.

#include <array>
#include <string>
#include <string_view>

namespace stats {

struct SpanOption {
    int option;                // 1..5, also the digit of its DrawRange entry
    int draws;                 // the span's length; 0: all draws
    std::string_view caption;  // the option button's caption
    std::string_view entry;    // the DrawRange entry text
};

inline constexpr int kAllDraws = 5;
inline constexpr std::array<SpanOption, 5> kSpanOptions{{
    {.option = 1, .draws = 100, .caption = "100", .entry = "10000"},
    {.option = 2, .draws = 300, .caption = "300", .entry = "20000"},
    {.option = 3, .draws = 500, .caption = "500", .entry = "30000"},
    {.option = 4, .draws = 1000, .caption = "1000", .entry = "40000"},
    {.option = kAllDraws, .draws = 0, .caption = "全検", .entry = "50000"},
}};

SpanOption const& span_option(int option);  // option 1..5; any other: all draws

// When a span of S draws fits the history of a game.
enum class FitRule {
    AtLeast,              // at least S draws
    MoreThan,             // more than S draws
    MoreThanOrHundredAt,  // more than S draws; a click on "100" itself needs at least 100
};

// The option a click on `clicked` applies: the largest option from `clicked` down to 1 whose
// span fits `draw_count`; 0 when not even option 1 fits. All draws always applies.
int fitting_option(FitRule rule, int clicked, int draw_count);

// The first draw of the option's span: the last S draws up to `draw_count`, never before
// draw 1; draw 1 for all draws.
int span_start(int option, int draw_count);

// The option a DrawRange entry names. Only the five entry texts name one; any other entry
// (empty in a new settings file, or damaged) is taken as all draws.
int stored_option(std::string_view entry);

// " 1135 - 1234": each number after one blank, or after its minus sign.
std::string span_label(int start, int draw_count);

// The wide layout ("00#") serves the spans of 1000 draws and all draws.
constexpr bool wide_layout(int option) { return option > 3; }

}  // namespace stats
