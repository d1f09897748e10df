/*
 * Maps statistics span options to their captions and DrawRange entries, and formats the span
 * label.
 */
#include "stats/statistics_span.hpp"

namespace stats {
namespace {

// The sign takes the place of the leading blank: 7 gives " 7" and -3 gives "-3".
std::string signed_text(int n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long>(n) : n); }

}  // namespace

SpanOption const& span_option(int option) {
    if (option < 1 || option > kAllDrawsOption) option = kAllDrawsOption;
    return kSpanOptions[static_cast<std::size_t>(option - 1)];
}

int stored_option(std::string_view entry) {
    for (SpanOption const& span : kSpanOptions)
        if (entry == span.entry) return span.option;
    return kAllDrawsOption;
}

// For example, (1, 50) gives " 1 - 50".
std::string span_label(int start, int draw_count) { return signed_text(start) + " -" + signed_text(draw_count); }

}  // namespace stats
