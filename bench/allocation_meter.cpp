#include "allocation_meter.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Sizes are what the allocator hands out, taken the same way at allocation and release.
std::atomic<std::size_t> g_current{0};
std::atomic<std::size_t> g_peak{0};

void* counted_allocation(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    std::size_t const now = g_current.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void counted_release(void* p) noexcept {
    if (!p) return;
    g_current.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

// The other forms of new and delete (arrays, sized, no-throw) come to these two.
void* operator new(std::size_t size) { return counted_allocation(size); }
void operator delete(void* p) noexcept { counted_release(p); }
void operator delete(void* p, std::size_t) noexcept { counted_release(p); }

namespace bench_support {

std::size_t heap_bytes() { return g_current.load(std::memory_order_relaxed); }
std::size_t heap_peak() { return g_peak.load(std::memory_order_relaxed); }
void restart_heap_peak() { g_peak.store(heap_bytes(), std::memory_order_relaxed); }

}  // namespace bench_support
