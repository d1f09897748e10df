/*
 * Decides where a game menu's tool windows open, using one constant table of rules keyed by
 * window, game and opener. tool_place takes the first rule whose window, opener and game bit match
 * and whose condition window, if any, is shown. A rule's top and left are each a constant plus up
 * to four terms. Evaluator sums those terms from the program state's anchors and saved slots, and
 * from live forms in the runtime.
 */
#include "history/tool_placement.hpp"

#include <array>
#include <span>

namespace history {
namespace {

using shell::Role;

// The start window stands beside the tool roles in the rules.
enum class Win { Start, Menu, Search, Prediction, HistoryList, Statistics, Appearance, StatisticsList };
// None adds zero, so unused term slots, left default, count for nothing; anchors and slots come
// from the program state, the other measures from a live form.
enum class Measure { None, AnchorTop, AnchorLeft, SlotTop, SlotLeft, Top, Left, Width, Height };

// One summand: a measure and the window it reads; anchor measures ignore `of`.
struct Term {
    Measure measure = Measure::None;
    Win of = Win::Start;  // the window measured, or whose position slot is read
};

// Worked: {150, {anchor_top, height_of(Win::Start)}} is the state's anchor_top plus the start
// form's height plus 150; {2920} alone is a fixed 2920.
struct Coordinate {
    int plus = 0;
    std::array<Term, 4> terms{};
};

// Bit n matches the game whose index() is n, since tool_place tests 1u << game.index(); kAll
// covers indices 0 to 2, and a higher index matches no rule.
enum GameBits : unsigned { kMini = 1, kLoto6 = 2, kLoto7 = 4, kAll = 7 };

// Rows give only what differs: an unset when_shown always holds and the Menu opener is the
// default, so only ListClose rows answer the list window's close.
struct Rule {
    Win window;
    unsigned games;
    std::optional<Win> when_shown = std::nullopt;  // the rule holds while that window is shown; none: always
    Opener by = Opener::Menu;
    Coordinate top{}, left{};
};

constexpr Term anchor_top{Measure::AnchorTop};
constexpr Term anchor_left{Measure::AnchorLeft};
constexpr Term top_of(Win w) { return {Measure::Top, w}; }
constexpr Term left_of(Win w) { return {Measure::Left, w}; }
constexpr Term width_of(Win w) { return {Measure::Width, w}; }
constexpr Term height_of(Win w) { return {Measure::Height, w}; }
constexpr Term slot_top(Win w) { return {Measure::SlotTop, w}; }
constexpr Term slot_left(Win w) { return {Measure::SlotLeft, w}; }

// Rules of a window are tried in order; the first whose condition holds places it.
constexpr Rule kRules[] = {
    {.window = Win::Search, .games = kMini, .when_shown = Win::Appearance,
     .top = {2920, {anchor_top}}, .left = {10830}},
    {.window = Win::Search, .games = kMini, .top = {0}, .left = {10830}},
    {.window = Win::Search, .games = kLoto6 | kLoto7, .when_shown = Win::Appearance,
     .top = {150, {anchor_top, height_of(Win::Statistics)}},
     .left = {450, {anchor_left, width_of(Win::Appearance), width_of(Win::HistoryList), width_of(Win::Prediction)}}},
    {.window = Win::Search, .games = kLoto6, .top = {2920}, .left = {11260}},
    {.window = Win::Search, .games = kLoto7, .top = {2940}, .left = {12500}},

    {.window = Win::Prediction, .games = kAll, .when_shown = Win::HistoryList,
     .top = {0, {top_of(Win::HistoryList)}}, .left = {150, {left_of(Win::HistoryList), width_of(Win::HistoryList)}}},
    {.window = Win::Prediction, .games = kMini | kLoto6,
     .top = {0, {slot_top(Win::Prediction)}}, .left = {0, {slot_left(Win::Prediction)}}},
    {.window = Win::Prediction, .games = kLoto7, .top = {0, {slot_top(Win::Prediction)}}, .left = {0, {anchor_left}}},

    {.window = Win::HistoryList, .games = kMini, .when_shown = Win::Appearance,
     .top = {0, {top_of(Win::Appearance)}}, .left = {150, {anchor_left, width_of(Win::Appearance)}}},
    {.window = Win::HistoryList, .games = kLoto6 | kLoto7, .when_shown = Win::Appearance,
     .top = {0, {top_of(Win::Appearance)}}, .left = {150, {left_of(Win::Appearance), width_of(Win::Appearance)}}},
    {.window = Win::HistoryList, .games = kMini, .top = {0, {slot_top(Win::HistoryList)}}, .left = {0}},
    {.window = Win::HistoryList, .games = kLoto6, .top = {150, {height_of(Win::Start)}}, .left = {0, {anchor_left}}},
    {.window = Win::HistoryList, .games = kLoto7,
     .top = {150, {top_of(Win::Start), height_of(Win::Start)}}, .left = {0, {anchor_left}}},

    {.window = Win::Statistics, .games = kMini, .top = {0}, .left = {10810}},
    {.window = Win::Statistics, .games = kLoto6, .top = {0}, .left = {11260}},
    {.window = Win::Statistics, .games = kLoto7, .top = {0}, .left = {12500}},
    // The statistics list window's CLS puts the statistics window back.
    {.window = Win::Statistics, .games = kMini, .when_shown = Win::Start, .by = Opener::ListClose,
     .top = {0, {top_of(Win::Start)}}, .left = {660, {width_of(Win::Start), width_of(Win::Menu)}}},
    {.window = Win::Statistics, .games = kMini, .by = Opener::ListClose,
     .top = {0, {slot_top(Win::Statistics)}}, .left = {0, {slot_left(Win::Statistics)}}},
    {.window = Win::Statistics, .games = kLoto6, .by = Opener::ListClose, .top = {0}, .left = {11260}},
    {.window = Win::Statistics, .games = kLoto7, .by = Opener::ListClose, .top = {0}, .left = {12500}},
    // The statistics window's list button opens the list window where the statistics window
    // stood (Mini: its Left only).
    {.window = Win::StatisticsList, .games = kMini, .top = {0}, .left = {0, {slot_left(Win::Statistics)}}},
    {.window = Win::StatisticsList, .games = kLoto6,
     .top = {0, {slot_top(Win::Statistics)}}, .left = {0, {slot_left(Win::Statistics)}}},
    {.window = Win::StatisticsList, .games = kLoto7, .top = {0}, .left = {12500}},

    {.window = Win::Appearance, .games = kAll,
     .top = {150, {anchor_top, height_of(Win::Start)}}, .left = {0, {anchor_left}}},
};

// Only the six tool roles map to a window; any other role throws std::invalid_argument out of
// tool_place.
Win win_of(Role role) {
    switch (role) {
    case Role::Search: return Win::Search;
    case Role::Prediction: return Win::Prediction;
    case Role::HistoryList: return Win::HistoryList;
    case Role::Statistics: return Win::Statistics;
    case Role::Appearance: return Win::Appearance;
    case Role::StatisticsList: return Win::StatisticsList;
    default: throw std::invalid_argument("no tool window has that role");
    }
}

// The runtime's form name for w; the start window's name is fixed, the others come from the game
// profile.
std::string_view form_of(shell::GameProfile const& game, Win w) {
    switch (w) {
    case Win::Start: return "Form1";
    case Win::Menu: return game.menu_form;
    case Win::StatisticsList: return game.statistics_list_form;
    case Win::Search: return game.search_form;
    case Win::Prediction: return game.prediction_form;
    case Win::HistoryList: return game.history_form;
    case Win::Statistics: return game.statistics_form;
    case Win::Appearance: return game.appearance_form;
    }
    return {};
}

// Index into the state's slot_top and slot_left for w's saved position; windows without a slot
// give 0, and the table uses slot terms only with windows that have one.
int slot_of(shell::GameProfile const& game, Win w) {
    shell::WindowSlots const& s = game.slots;
    switch (w) {
    case Win::Search: return s.search;
    case Win::Prediction: return s.prediction;
    case Win::HistoryList: return s.history_list;
    case Win::Statistics: return s.statistics;
    case Win::Appearance: return s.appearance;
    case Win::Start:
    case Win::Menu:
    case Win::StatisticsList: break;
    }
    return 0;
}

// Holds references only, so it reads state and forms as they are at each call; tool_place builds
// one per placement.
class Evaluator {
public:
    Evaluator(ui::Runtime& runtime, shell::ProgramState const& state, shell::GameProfile const& game)
        : m_runtime(runtime), m_state(state), m_game(game) {}

    int operator()(Coordinate const& c) const {
        int sum = c.plus;
        for (Term const& t : c.terms) sum += value(t);
        return sum;
    }

private:
    int value(Term const& t) const {
        auto const slot = static_cast<std::size_t>(slot_of(m_game, t.of));
        switch (t.measure) {
        case Measure::None: return 0;
        case Measure::AnchorTop: return m_state.anchor_top;
        case Measure::AnchorLeft: return m_state.anchor_left;
        case Measure::SlotTop: return m_state.slot_top[slot];
        case Measure::SlotLeft: return m_state.slot_left[slot];
        default: break;
        }
        // Reading a window that does not exist creates it hidden, with its load step.
        ui::Form& f = m_runtime.form(form_of(m_game, t.of));
        switch (t.measure) {
        case Measure::Top: return f.top();
        case Measure::Left: return f.left();
        case Measure::Width: return f.width();
        // Only Height reaches the default, the first switch having returned for None, anchors and
        // slots.
        default: return f.height();
        }
    }

    ui::Runtime& m_runtime;
    shell::ProgramState const& m_state;
    shell::GameProfile const& m_game;
};

}  // namespace

Place tool_place(ui::Runtime& runtime, shell::ProgramState const& state, shell::GameProfile const& game, Role role,
                 Opener by) {
    Win const window = win_of(role);
    // With game index 1, bit is 2, so only rows including kLoto6 are tried.
    unsigned const bit = 1u << game.index();
    Evaluator const at(runtime, state, game);
    for (Rule const& rule : kRules) {
        if (rule.window != window || rule.by != by || (rule.games & bit) == 0) continue;
        // The shown test follows the cheap matches, so a form is looked up only for rules that
        // could apply; Loto6's Search tries its Appearance rule first and, with Appearance hidden,
        // falls to {2920, 11260}.
        if (rule.when_shown && !runtime.is_shown(form_of(game, *rule.when_shown))) continue;
        return {at(rule.top), at(rule.left)};
    }
    // No rule fits, as for a game bit outside kAll: the place is {0, 0}.
    return {0, 0};
}

}  // namespace history
