#pragma once
// A broken property found by a fuzz target: says which and aborts, which both libFuzzer and
// the seed replay report as a failure with the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace fuzz_support {

inline void check(bool holds, char const* property) {
    if (holds) return;
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

}  // namespace fuzz_support
