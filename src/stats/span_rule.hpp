#pragma once
// The span rule of the three windows that count or search over recent draws (search,
// appearance counts, statistics): each window's span options as a table of choices, and the
// one function that tells which span a click applies. A choice whose span does not fit the
// stored history falls back to the longest shorter one that does.
//
// The windows differ only in their tables: which spans they offer, and how much history each
// span needs when it is clicked and when a longer one falls back to it.

#include <span>

#include "shell/game_profile.hpp"

namespace stats {

// A choice's number of draws that means every stored draw.
inline constexpr int kAllDraws = 0;

// How much history a span of S draws needs.
enum class Fit {
    Always,    // none: it is taken as it stands (a start before draw 1 becomes draw 1)
    AtLeast,   // at least S draws
    MoreThan,  // more than S draws
};

struct SpanChoice {
    int option;            // its option button, OptionN
    int draws;             // the span's length; kAllDraws for all draws
    Fit fit;               // what a click on it needs for its own span
    Fit fallback_fit;      // what it needs when a longer choice falls back to it
    // Its fallbacks each need more than their draws, whatever their own fallback_fit says.
    bool strict_fallbacks = false;
};

using SpanTable = std::span<SpanChoice const>;

enum class SpanWindow { Search, Appearance, Statistics };

// The choices of a window of a game, shortest span first and all draws last.
SpanTable span_table(SpanWindow window, shell::Game game);

// The choice of `option` in the table (all draws when the table has no such option).
SpanChoice const& span_choice(SpanTable table, int option);

// The first draw of a choice's span with `draw_count` draws stored: the last S draws, never
// before draw 1; draw 1 for all draws.
int span_start(SpanChoice const& choice, int draw_count);

struct SpanOutcome {
    int option;  // the choice whose span applies; 0: none fits, the window keeps its span
    int start;   // the first draw of that span (0 when none fits)
};

// What a click on `option` applies with `draw_count` draws stored: its own span when it fits,
// else the longest shorter span that fits as a fallback. All draws always fit.
SpanOutcome choose_span(SpanTable table, int option, int draw_count);

}  // namespace stats
