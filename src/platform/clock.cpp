#include "platform/clock.hpp"

#include <chrono>
#include <ctime>

#include "platform/number.hpp"

namespace platform {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day date_of(DateTime const& t) {
    return chrono::year{t.year} / t.month / t.day;
}

}  // namespace

bool DateTime::parse(std::string const& text) {
    // "YYYY-MM-DD hh:mm:ss"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return false;
    std::optional<unsigned> fields[6];
    constexpr std::size_t kStarts[6] = {0, 5, 8, 11, 14, 17};
    for (std::size_t i = 0; i < 6; ++i) {
        fields[i] = parse_number<unsigned>(std::string_view(text).substr(kStarts[i], i == 0 ? 4 : 2));
        if (!fields[i])
            return false;
    }
    DateTime const t{static_cast<int>(*fields[0]), static_cast<int>(*fields[1]),
                     static_cast<int>(*fields[2]), static_cast<int>(*fields[3]),
                     static_cast<int>(*fields[4]), static_cast<int>(*fields[5])};
    if (!date_of(t).ok() || t.hour > 23 || t.minute > 59 || t.second > 59)
        return false;
    *this = t;
    return true;
}

DateTime DateTime::system_now() {
    std::time_t const now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return from_seconds_since_epoch(now);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// DateTime holds whole seconds, so the milliseconds are rounded down (towards the past).
DateTime DateTime::plus_milliseconds(std::int64_t ms) const {
    auto const whole = chrono::floor<chrono::seconds>(chrono::milliseconds(ms));
    return from_seconds_since_epoch(seconds_since_epoch() + whole.count());
}

// A plain calendar value counted in the proleptic Gregorian calendar, with no time zone.
std::int64_t DateTime::seconds_since_epoch() const {
    chrono::sys_seconds const at = chrono::sys_days(date_of(*this)) + chrono::hours(hour) +
                                   chrono::minutes(minute) + chrono::seconds(second);
    return at.time_since_epoch().count();
}

DateTime DateTime::from_seconds_since_epoch(std::int64_t s) {
    chrono::sys_seconds const at{chrono::seconds(s)};
    chrono::sys_days const day = chrono::floor<chrono::days>(at);
    chrono::year_month_day const date(day);
    chrono::hh_mm_ss const time(at - day);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

void Random::reseed() {
    std::uint64_t time_ms = 0;
    if (m_clock) time_ms = static_cast<std::uint64_t>(m_clock->now().seconds_since_epoch() % 86400) * 1000 +
                           static_cast<std::uint64_t>(m_clock->elapsed_ms() % 1000);
    // One mix of the seed and the time picks the start; each reseed then steps it by an odd
    // number, so successive starts differ until 2^24 reseeds have passed.
    std::uint64_t base = (time_ms ^ (static_cast<std::uint64_t>(m_seed) << 27)) * 0x9E3779B97F4A7C15ull;
    base ^= base >> 29;
    m_state = static_cast<std::uint32_t>(base + 0x6A3F25ull * m_reseeds++) & 0xFFFFFFu;
}

// A 24-bit linear congruential generator: the same seed gives the same sequence.
double Random::next() {
    m_state = (m_state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return m_state / 16777216.0;
}

}  // namespace platform
