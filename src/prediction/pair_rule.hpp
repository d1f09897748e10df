#pragma once
// What the pair boxes of modes B and C accept, with no window behind them.

#include <cstdint>
#include <string_view>

namespace prediction {

// A pair box's number, blanks ignored wherever they stand; wide, so that a number beyond 16
// bits is seen as such.
std::int64_t pair_number(std::string_view text);

// Enter in the first box: a number from 1 to the mode's limit.
bool first_pair_accepted(std::int64_t first, int limit);
// Enter in the second box: a number from 2 to 14 above the first, which must fit 16 bits.
bool pair_accepted(std::int64_t first, std::int64_t second);

}  // namespace prediction
