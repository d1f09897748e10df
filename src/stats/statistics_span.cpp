#include "stats/statistics_span.hpp"

#include <algorithm>

namespace stats {
namespace {

bool fits(FitRule rule, int draws, int draw_count, bool clicked_hundred) {
    switch (rule) {
    case FitRule::AtLeast: return draw_count >= draws;
    case FitRule::MoreThan: return draw_count > draws;
    case FitRule::MoreThanOrHundredAt: return clicked_hundred ? draw_count >= draws : draw_count > draws;
    }
    return false;
}

std::string signed_text(int n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long>(n) : n); }

}  // namespace

SpanOption const& span_option(int option) {
    if (option < 1 || option > kAllDraws) option = kAllDraws;
    return kSpanOptions[static_cast<std::size_t>(option - 1)];
}

int fitting_option(FitRule rule, int clicked, int draw_count) {
    if (clicked < 1 || clicked >= kAllDraws) return kAllDraws;
    for (int option = clicked; option >= 1; --option)
        if (fits(rule, span_option(option).draws, draw_count, clicked == 1)) return option;
    return 0;
}

int span_start(int option, int draw_count) {
    SpanOption const& span = span_option(option);
    if (span.draws == 0) return 1;
    return std::max(1, draw_count - (span.draws - 1));
}

int stored_option(std::string_view entry) {
    for (SpanOption const& span : kSpanOptions)
        if (entry == span.entry) return span.option;
    return kAllDraws;
}

std::string span_label(int start, int draw_count) { return signed_text(start) + " -" + signed_text(draw_count); }

}  // namespace stats
