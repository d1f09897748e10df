/*
 * Holds each game's drawing rule and fills a pool of candidates by redrawing each position until
 * its number is new and under the limit, then sorting the candidate. From the same rules it
 * builds, once per game, a table of the pairs a sorted candidate can start with. check_pair uses
 * that table to refuse a pair no pass could ever produce, before build_pool loops on it.
 * build_pool clears the pool and runs passes until a candidate meets the pair or the cap is hit;
 * select_rows then picks five distinct candidates. Row 0 and column 0 of the cells are never drawn
 * into, so 0 can mean "none found".
 */
#include "prediction/candidate_pool.hpp"

#include <algorithm>
#include <limits>

#include "shell/text_format.hpp"

namespace prediction {
namespace {

using shell::Game;

// One rule per game, in the order of shell::Game, since pool_rule and exact_table index by the
// enum value. Example: range {23, 10, 32} of the first rule gives lowest 10 and highest 31, and a
// draw of 32 or more is redrawn.
constexpr std::array<PoolRule, 3> kRules{{
    {.numbers = 5, .size = 50, .row_step = 5,
     .ranges = {{{11, 1, 0}, {9, 2, 0}, {20, 3, 0}, {23, 10, 32}, {15, 16, 0}}}},
    {.numbers = 6, .size = 500, .row_step = 6,
     .ranges = {{{11, 1, 0}, {9, 2, 0}, {28, 3, 0}, {29, 15, 44}, {24, 20, 44}, {18, 26, 44}}}},
    {.numbers = 7, .size = 500, .row_step = 6,
     .ranges = {{{11, 1, 0}, {20, 1, 0}, {28, 3, 0}, {29, 15, 35}, {20, 18, 36}, {18, 20, 37}, {25, 25, 38}}}},
}};

constexpr int kHighest = 64;  // above every number a range can give

bool in_16_bits(std::int64_t v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// Whether the positions other than p and q can take distinct numbers above b within their
// ranges: ranges cut to (b, highest] are intervals, so taking them by their highest number
// and giving each the smallest free number is a complete test.
bool rest_fits_above(PoolRule const& rule, int p, int q, int b) {
    std::vector<PositionRange> rest;
    for (int k = 0; k < rule.numbers; ++k)
        if (k != p && k != q) rest.push_back(rule.ranges[static_cast<std::size_t>(k)]);
    std::sort(rest.begin(), rest.end(), [](auto const& x, auto const& y) { return x.highest() < y.highest(); });
    std::array<bool, kHighest + 1> used{};
    for (PositionRange const& range : rest) {
        // Each position in turn takes the smallest free number above b. Example: with b = 5,
        // ranges 16..30 and 10..31 are taken in that order and get 16 and 10.
        int v = std::max(range.lowest(), b + 1);
        while (v <= range.highest() && used[static_cast<std::size_t>(v)]) ++v;
        if (v > range.highest()) return false;
        used[static_cast<std::size_t>(v)] = true;
    }
    return true;
}

bool holds(PositionRange const& range, int v) { return v >= range.lowest() && v <= range.highest(); }

using ExactTable = std::array<std::array<bool, kHighest + 1>, kHighest + 1>;

// Marks (a, b) when two distinct positions can hold a and b and the other positions still fit
// above b, so that (a, b) can be a sorted candidate's two smallest numbers. Only a < b is ever
// set.
ExactTable exact_pairs(PoolRule const& rule) {
    ExactTable table{};
    for (int a = 1; a <= kHighest; ++a)
        for (int b = a + 1; b <= kHighest; ++b)
            for (int p = 0; p < rule.numbers && !table[a][b]; ++p)
                for (int q = 0; q < rule.numbers && !table[a][b]; ++q)
                    if (p != q && holds(rule.ranges[static_cast<std::size_t>(p)], a) &&
                        holds(rule.ranges[static_cast<std::size_t>(q)], b) && rest_fits_above(rule, p, q, b))
                        table[a][b] = true;
    return table;
}

ExactTable const& exact_table(Game game) {
    // Built on the first call only, as a function-local static; later calls reuse the three
    // tables.
    static std::array<ExactTable, 3> const tables{exact_pairs(kRules[0]), exact_pairs(kRules[1]),
                                                  exact_pairs(kRules[2])};
    return tables[static_cast<std::size_t>(game)];
}

}  // namespace

PoolRule const& pool_rule(Game game) { return kRules[static_cast<std::size_t>(game)]; }

bool reachable(Game game, Mode mode, std::int64_t a, std::int64_t b) {
    if (mode == Mode::A) return true;
    ExactTable const& exact = exact_table(game);
    // The range checks keep both indices inside the table before it is read.
    if (mode == Mode::C) return a >= 1 && b > a && b <= kHighest && exact[a][b];
    // In mode B any reachable exact pair (x, y) with x <= a and y <= b is enough. An a below 1
    // runs no loop and gives false.
    for (std::int64_t x = 1; x <= std::min<std::int64_t>(a, kHighest); ++x)
        for (std::int64_t y = x + 1; y <= std::min<std::int64_t>(b, kHighest); ++y)
            if (exact[x][y]) return true;
    return false;
}

CandidatePool::CandidatePool(Game game) : m_rule(pool_rule(game)), m_game(game) { clear(); }

void CandidatePool::clear() { m_cells.assign((static_cast<std::size_t>(m_rule.size) + 1) * stride(), 0); }

int CandidatePool::pass(platform::Random& random) {
    random.reseed();
    int draws = 0;
    int const m = m_rule.numbers;
    for (int i = 1; i <= m_rule.size; ++i) {
        std::int16_t* numbers = row(i) + 1;
        for (int p = 0; p < m; ++p) {
            PositionRange const& range = m_rule.ranges[static_cast<std::size_t>(p)];
            for (;;) {
                ++draws;
                auto const v = static_cast<std::int16_t>(
                    shell::round_half_even(random.next() * range.factor + range.offset));
                // A value equal to one already drawn for this candidate is drawn again, and draws
                // counts that draw too.
                if (std::find(numbers, numbers + p, v) != numbers + p) continue;
                if (range.limit > 0 && v >= range.limit) continue;
                numbers[p] = v;
                break;
            }
        }
        // Sorting puts the two smallest numbers at index 0 and 1, which is where fits reads them.
        std::sort(numbers, numbers + m);
    }
    return draws;
}

std::span<std::int16_t const> CandidatePool::candidate(int i) const {
    return {m_cells.data() + static_cast<std::size_t>(i) * stride() + 1, static_cast<std::size_t>(m_rule.numbers)};
}

void CandidatePool::set_candidate(int i, std::span<std::int16_t const> numbers) {
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), stride() - 1), row(i) + 1);
}

bool CandidatePool::fits(int i, Mode mode, std::int64_t a, std::int64_t b) const {
    auto const c = candidate(i);
    if (mode == Mode::B) return c[0] <= a && c[1] <= b;
    if (mode == Mode::C) return c[0] == a && c[1] == b;
    return true;
}

int CandidatePool::find(Mode mode, std::int64_t a, std::int64_t b) const {
    for (int i = 1; i < m_rule.size; ++i)
        if (fits(i, mode, a, b)) return i;
    return 0;
}

PairCheck check_pair(Game game, Mode mode, std::int64_t a, std::int64_t b) {
    if (mode == Mode::A) return PairCheck::NoSearch;
    // A number beyond 16 bits has no value the run could hold: it is a bad pair.
    if (!in_16_bits(a) || !in_16_bits(b)) return PairCheck::Refused;
    // The order of these checks decides the result. With a = 0 there is no search, even if b is
    // bad. A negative a with b = 0 passes the b <= a test and also gives NoSearch.
    if (a >= 15) return PairCheck::Refused;
    if (a == 0) return PairCheck::NoSearch;
    if (b <= a) return PairCheck::Refused;
    if (b == 0) return PairCheck::NoSearch;
    // A pair no pool can meet would make the passes go on without end.
    if (!reachable(game, mode, a, b)) return PairCheck::Refused;
    return PairCheck::Search;
}

PoolRun build_pool(CandidatePool& pool, platform::Random& random, Mode mode, std::int64_t a, std::int64_t b,
                   int cap) {
    PoolRun run;
    pool.clear();
    // The pair is judged after the first pass, so that even a refused run leaves a pool drawn
    // for its game rather than the emptied one.
    PairCheck const check = check_pair(pool.game(), mode, a, b);
    // With cap 0 no pass runs, and the run is neither started nor searched. A refused pair or a
    // NoSearch pair stops after exactly one pass.
    while (run.passes < cap) {
        pool.pass(random);
        ++run.passes;
        if (check == PairCheck::Refused) return run;
        if (check == PairCheck::NoSearch || pool.find(mode, a, b) > 0) {
            run.started = true;
            run.searched = check == PairCheck::Search;
            return run;
        }
    }
    return run;
}

std::array<int, 5> select_rows(CandidatePool const& pool, Mode mode, std::int64_t a, std::int64_t b) {
    int const n = pool.size();
    std::array<int, 5> rows{};
    int i = 1;
    bool const has_pair = mode != Mode::A && a != 0 && b != 0 && in_16_bits(a) && in_16_bits(b);
    if (has_pair) {
        int tries = 1;
        // Tries at most n - 1 candidates, wrapping from n - 1 back to 1.
        while (!pool.fits(i, mode, a, b) && tries < n) {
            ++tries;
            if (++i >= n) i = 1;
        }
        if (!pool.fits(i, mode, a, b)) i = 1;
    }
    rows[0] = i;
    auto const repeats = [&](int candidate, int above) {
        for (int k = 0; k < above; ++k)
            if (std::ranges::equal(pool.candidate(candidate), pool.candidate(rows[static_cast<std::size_t>(k)])))
                return true;
        return false;
    };
    for (int r = 2; r <= 5; ++r) {
        // Each later row ends its round earlier. Example with N = 50 and step 5: rows 2 to 5
        // search below 45, 40, 35 and 30. If row 1 is candidate 44, row 2 wraps straight to 2.
        int const end = n - pool.rule().row_step * (r - 1);
        bool found = false;
        // Indices r..end-1 make the round; one round at most.
        for (int tries = 0; tries < std::max(end - r, 1) && !found; ++tries) {
            if (++i >= end) i = r;
            found = !repeats(i, r - 1);
        }
        // The next row goes on from this index, so a row that found nothing restarts the next one
        // from 1.
        if (!found) i = 1;
        rows[static_cast<std::size_t>(r - 1)] = i;
    }
    return rows;
}

}  // namespace prediction
