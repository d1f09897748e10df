#pragma once
// The wall clock and the random source. Both are owned by the runtime so that tests can fix
// them: the clock is a start time plus the milliseconds the runtime has advanced, and the
// random source is seeded explicitly.

#include <cstdint>
#include <string>

namespace platform {

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Parses "YYYY-MM-DD hh:mm:ss"; returns false and leaves *this unchanged otherwise.
    bool parse(std::string const& text);
    static DateTime system_now();
    DateTime plus_milliseconds(std::int64_t ms) const;
    std::int64_t seconds_since_epoch() const;
    static DateTime from_seconds_since_epoch(std::int64_t s);
};

class Clock {
public:
    explicit Clock(DateTime start = DateTime::system_now()) : m_start(start) {}
    void advance(std::int64_t ms) { m_elapsed_ms += ms; }
    std::int64_t elapsed_ms() const { return m_elapsed_ms; }
    DateTime now() const { return m_start.plus_milliseconds(m_elapsed_ms); }
    void reset(DateTime start) { m_start = start; m_elapsed_ms = 0; }

private:
    DateTime m_start;
    std::int64_t m_elapsed_ms = 0;
};

// A small linear congruential generator: repeatable for a given seed.
class Random {
public:
    // With a clock, reseed() starts from the clock's time of day.
    explicit Random(std::uint32_t seed = 1, Clock const* clock = nullptr)
        : m_seed(seed), m_state(seed), m_clock(clock) {}
    void reseed(std::uint32_t seed) { m_state = seed; }
    // A new start from the time of day, the seed and the count of reseeds so far. Reseeds at
    // one instant (many within one handler, where the clock stands still) still start
    // 2^24 different sequences in a row, so no reseed repeats the sequence of the one before.
    void reseed();
    double next();  // in [0, 1)

private:
    std::uint32_t m_seed;
    std::uint32_t m_state;
    Clock const* m_clock;
    std::uint32_t m_reseeds = 0;
};

}  // namespace platform
