#pragma once
// Counts the bytes the benchmark program holds on the heap, through its own operator new and
// delete, so that a benchmark can report the peak of an operation as well as what stays.

#include <cstddef>

namespace bench_support {

// Bytes allocated and not yet freed.
std::size_t heap_bytes();
// The highest heap_bytes() since the last restart_heap_peak().
std::size_t heap_peak();
void restart_heap_peak();

}  // namespace bench_support
