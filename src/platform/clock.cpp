#include "platform/clock.hpp"

#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's days_from_civil).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    std::int64_t const era = floor_div(y, 400);
    std::int64_t const yoe = y - era * 400;                                 // [0, 399]
    std::int64_t const doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
    std::int64_t const doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;        // [0, 146096]
    return era * 146097 + doe - 719468;
}

void civil_from_days(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    std::int64_t const era = floor_div(z, 146097);
    std::int64_t const doe = z - era * 146097;
    std::int64_t const yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t const doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t const mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Reads `count` digits at `pos`; false when any of them is not a digit.
bool read_digits(std::string const& text, std::size_t pos, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool DateTime::parse(std::string const& text) {
    // "YYYY-MM-DD hh:mm:ss"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return false;
    DateTime t;
    if (!read_digits(text, 0, 4, t.year) || !read_digits(text, 5, 2, t.month) ||
        !read_digits(text, 8, 2, t.day) || !read_digits(text, 11, 2, t.hour) ||
        !read_digits(text, 14, 2, t.minute) || !read_digits(text, 17, 2, t.second))
        return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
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
    return from_seconds_since_epoch(seconds_since_epoch() + floor_div(ms, 1000));
}

// A plain calendar value counted in the proleptic Gregorian calendar, with no time zone.
std::int64_t DateTime::seconds_since_epoch() const {
    return days_from_civil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 +
           second;
}

DateTime DateTime::from_seconds_since_epoch(std::int64_t s) {
    std::int64_t const days = floor_div(s, kSecondsPerDay);
    std::int64_t const rest = s - days * kSecondsPerDay;
    DateTime t;
    civil_from_days(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

// The 24-bit linear congruential generator of the classic BASIC Rnd: repeatable for a seed.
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

double Random::next() {
    m_state = (m_state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return m_state / 16777216.0;
}

}  // namespace platform
