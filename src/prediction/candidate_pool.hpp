#pragma once
// The candidate pool of a prediction run and the choice of the five rows shown: plain logic,
// no window behind it. A candidate is M numbers drawn position by position within the
// game's ranges and then sorted; modes B and C ask for a candidate whose two smallest
// numbers meet a pair (at most the pair in B, exactly the pair in C).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/clock.hpp"
#include "shell/game_profile.hpp"

namespace prediction {

enum class Mode { A, B, C };

// A number for a position is round_half_even(r * factor + offset); it is drawn again while
// it repeats a number already drawn for the candidate or reaches the limit (0: none).
struct PositionRange {
    int factor, offset, limit;
    int lowest() const { return offset; }
    int highest() const { return limit > 0 ? limit - 1 : offset + factor; }
};

struct PoolRule {
    int numbers;                           // M
    int size;                              // N, the CandidateCount
    int row_step;                          // rows 2..5 restart once i reaches N - step (r - 1)
    std::array<PositionRange, 7> ranges;   // positions 1..M at index 0..M-1
};

PoolRule const& pool_rule(shell::Game game);

// Passes a run makes at most before it gives up on its pair.
inline constexpr int kPassCap = 10000;

// Whether a pool can ever hold a candidate that meets the pair in mode B or C, found from
// the game's ranges: in mode C the two smallest numbers must be exactly (a, b) with every
// other position above b; in mode B some such exact pair must lie at or below (a, b).
bool reachable(shell::Game game, Mode mode, std::int64_t a, std::int64_t b);

class CandidatePool {
public:
    explicit CandidatePool(shell::Game game);

    PoolRule const& rule() const { return m_rule; }
    shell::Game game() const { return m_game; }
    int size() const { return m_rule.size; }
    int numbers() const { return m_rule.numbers; }

    // Candidates 0..N, positions 0..M, every element 0.
    void clear();
    // One generation pass: a reseed, then candidates 1..N drawn and sorted in place.
    // Answers how many values it took from the source, redraws included.
    int pass(platform::Random& random);

    // Numbers of candidate i (1..N), positions 1..M at index 0..M-1.
    std::span<std::int16_t const> candidate(int i) const;
    // Puts M numbers into candidate i, as a pass would (tests build pools by hand with it).
    void set_candidate(int i, std::span<std::int16_t const> numbers);
    // The first candidate among 1..N-1 that meets the pair; 0 when none does.
    int find(Mode mode, std::int64_t a, std::int64_t b) const;
    bool fits(int i, Mode mode, std::int64_t a, std::int64_t b) const;

private:
    std::int16_t* row(int i) { return m_cells.data() + static_cast<std::size_t>(i) * stride(); }
    std::size_t stride() const { return static_cast<std::size_t>(m_rule.numbers) + 1; }

    PoolRule const& m_rule;
    shell::Game m_game;
    std::vector<std::int16_t> m_cells;
};

// How step 5 of a run judges the pair after a pass.
enum class PairCheck { Refused, NoSearch, Search };
PairCheck check_pair(shell::Game game, Mode mode, std::int64_t a, std::int64_t b);

// The whole generation of a run: the pool re-created, then passes until one is accepted, the
// pair is refused, or the cap is reached. `a` and `b` are the pair's values (modes B, C).
struct PoolRun {
    bool started = false;
    bool searched = false;  // row 1 shows a candidate found for the pair
    int passes = 0;
};
PoolRun build_pool(CandidatePool& pool, platform::Random& random, Mode mode, std::int64_t a, std::int64_t b,
                   int cap = kPassCap);

// The candidates of rows 1..5 at the end of the animation. Row 1 is the first candidate
// meeting the pair (candidate 1 in mode A, without a pair, or when none meets it); each later
// row goes on from the row above to the next candidate unlike every row above, going round
// its range at most once (candidate 1 when none is found).
std::array<int, 5> select_rows(CandidatePool const& pool, Mode mode, std::int64_t a, std::int64_t b);

}  // namespace prediction
