// Random sessions of clicks, keys and draw numbers over the three game menus. After every step
// the history in memory equals the draw file: every stored draw's record text, and its columns
// unless it is the draw the boxes are writing into; and each count equals its settings entry,
// in memory and on disk. Failed writes are mixed in, since a refused store must leave the
// history as the files have it too.

#include <optional>
#include <random>

#include "menu_fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using shell::profile;

class MenuSessions : public MenuTest {
public:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_rng); }

    // One random step; answers what it did, for the trace of a failure.
    std::string step() {
        if (!m_game || pick(30) == 0) {
            m_game = kGames[pick(3)];
            switch_to(*m_game);
            return "switch to " + std::string(profile(*m_game).name);
        }
        Game const g = *m_game;
        auto const& game = profile(g);
        std::string const menu_form(game.menu_form);
        int const fields = game.fields();
        switch (pick(13)) {
        case 0: {
            char const* button = pick(2) ? "Command6" : (g == Game::Mini ? "Command9" : "Command8");
            click(menu_form, button);  // 入力 or 取消
            return std::string("click ") + button;
        }
        case 1:
            click(menu_form, g == Game::Mini ? "Command8" : "Command7");  // 入終
            return "finish";
        case 2:
            rt().user_click(box(g, 0));
            return "click Text1";
        case 3: {
            std::string const n = std::to_string(pick(state().count(g) + 3));
            retype_draw_number(g, n);
            if (pick(2)) enter();
            return "draw number " + n;
        }
        case 4:
        case 5: {
            int const field = 1 + pick(fields);
            if (pick(2))
                mouse_down(g, field);
            else
                focus_on(g, field);
            std::string const typed = shell::format_2(pick(45));
            type(typed);
            return "box " + std::to_string(field) + " " + typed;
        }
        case 6:
        case 11: {
            // A whole draw that the store takes, each box cleared and typed; then no Enter, a
            // store, or a store that the files refuse.
            std::string typed = type_whole_draw(g);
            switch (pick(3)) {
            case 0:
                break;
            case 1:
                focus_on(g, fields);
                enter();
                typed += " stored";
                break;
            default:
                typed += " " + store_failing(g);
            }
            return "draw " + typed;
        }
        case 7:
            enter();
            return "Enter";
        case 8:
            rt().user_key(ui::Key::Backspace);
            return "Backspace";
        case 9:
        case 10:
            focus_on(g, fields);
            enter();
            return "store";
        default:
            return store_failing(g);
        }
    }

    std::string type_whole_draw(Game g) {
        auto const& game = profile(g);
        std::string typed;
        int value = 0;
        for (int field = 1; field <= game.fields(); ++field) {
            value += field <= game.main_count ? 1 + pick(3) : 1;
            focus_on(g, field);
            rt().user_key(ui::Key::End);
            rt().user_key(ui::Key::Backspace);
            rt().user_key(ui::Key::Backspace);
            type(shell::format_2(value));
            typed += shell::format_2(value);
        }
        return typed;
    }

    // The store with one of its writes failing: the record, or the settings after it.
    std::string store_failing(Game g) {
        platform::FaultPlan plan;
        if (pick(2))
            plan.disk_full = true;
        else
            plan.fail_write_number = 2;
        program().drive().set_faults(plan);
        focus_on(g, profile(g).fields());
        enter();
        program().drive().set_faults({});
        return plan.disk_full ? "store, disk full" : "store, second write failing";
    }

    void expect_memory_equals_files() {
        auto const settings = shell::parse_settings(file("LOTOPSW.dat")).entries;
        for (Game h : kGames) {
            int const entry = profile(h).settings_draw_count;
            EXPECT_EQ(state().count(h), shell::text_value(settings[static_cast<std::size_t>(entry)])) << profile(h).name;
            EXPECT_EQ(state().count(h), shell::text_value(state().setting(entry))) << profile(h).name;
        }
        if (!m_game) return;
        Game const g = *m_game;
        auto const& game = profile(g);
        auto const& history = state().history;
        std::string const records = file(game.draw_file);
        auto const length = static_cast<std::size_t>(game.record_length);
        int const editing = state().edit_draw_number[static_cast<std::size_t>(game.index())];
        for (int d = 1; d <= history.max_index(); ++d) {
            std::size_t const at = static_cast<std::size_t>(d - 1) * length;
            std::string const digits = d <= state().count(g) && at + length <= records.size()
                                           ? records.substr(at + 2, static_cast<std::size_t>(game.digits()))
                                           : std::string();
            EXPECT_EQ(history.record_text(d), digits) << "draw " << d;
            if (d == editing || d > state().count(g)) continue;
            for (int k = 1; k <= game.fields(); ++k)
                EXPECT_EQ(history.column(k, d), digits.substr(static_cast<std::size_t>(2 * k - 2), 2))
                    << "draw " << d << " column " << k;
        }
    }

    void run(unsigned seed, int steps) {
        m_rng.seed(seed);
        m_game.reset();
        for (int i = 0; i < steps && !HasFailure(); ++i) {
            std::string const what = step();
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(i) + ": " + what);
            expect_memory_equals_files();
        }
    }

private:
    static constexpr Game kGames[] = {Game::Mini, Game::Loto6, Game::Loto7};
    std::mt19937 m_rng;
    std::optional<Game> m_game;
};

class MemoryAlwaysEqualsTheFiles : public testing_support::Rows<MenuSessions, unsigned> {};

TEST_P(MemoryAlwaysEqualsTheFiles, Seed) {
    start();
    run(GetParam(), 250);
}

INSTANTIATE_TEST_SUITE_P(MenuSessions, MemoryAlwaysEqualsTheFiles, ::testing::Range(1u, 7u),
                         [](auto const& info) { return "seed" + std::to_string(info.param); });

}  // namespace
}  // namespace history_test
