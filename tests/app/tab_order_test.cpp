// The tab order of the windows whose descriptions give it: Tab walks it on and Shift+Tab walks
// it back, round from one end to the other where the order is the window's whole.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "shell/start_window.hpp"

using namespace testing_support;

namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

enum class Opened { StartWindow, TicketCheck, Search };

struct OrderRow {
    char const* name;
    Opened window;
    char const* form;
    // The order, "Text7-26" standing for Text7 to Text26.
    char const* order;
    bool whole;  // the window has no other stop
    Game game = Game::Loto6;
};

OrderRow const kOrders[] = {
    {"start_window", Opened::StartWindow, "Form1", "Picture1 Command1 Command2 Command3 Command4 Command5 Picture2",
     true},
    {"Mini_ticket_check", Opened::TicketCheck, "Form27", "Text1 Command1 Text2-26 Command2 Command3", true,
     Game::Mini},
    {"LOTO6_ticket_check", Opened::TicketCheck, "Form28", "Text1 Command1 Text2-31 Command2 Command3", true, Game::Loto6},
    {"LOTO7_ticket_check", Opened::TicketCheck, "Form29", "Text1 Command1 Text2-36 Command2 Command3", true, Game::Loto7},
    {"Mini_search_slots", Opened::Search, "Form3", "Text1-5", false, Game::Mini},
    {"LOTO6_search_slots", Opened::Search, "Form11", "Text1-6", false, Game::Loto6},
    {"LOTO7_search_slots", Opened::Search, "Form19", "Text1-7", false, Game::Loto7},
};

std::vector<std::string> expand(std::string const& order) {
    std::vector<std::string> names;
    std::istringstream words(order);
    for (std::string word; words >> word;) {
        auto const dash = word.find('-');
        if (dash == std::string::npos) {
            names.push_back(word);
            continue;
        }
        std::size_t digits = word.find_first_of("0123456789");
        std::string const prefix = word.substr(0, digits);
        int const last = std::stoi(word.substr(dash + 1));
        for (int i = std::stoi(word.substr(digits, dash - digits)); i <= last; ++i)
            names.push_back(prefix + std::to_string(i));
    }
    return names;
}

class TabOrder : public Rows<ProgramTest, OrderRow> {
protected:
    void open(OrderRow const& row) {
        t.copy_fixture("history_small");
        start();
        if (row.window == Opened::StartWindow) return;
        auto const& game = shell::profile(row.game);
        click("Form1." + std::string(shell::StartWindow::game_button(row.game)));
        std::string const menu(game.menu_form);
        if (row.window == Opened::Search) {
            click(menu + ".Command1");  // 検索
            return;
        }
        click(menu + ".Command3");                            // 当番号
        click(std::string(game.history_form) + ".Command4");  // 当選確認
    }
    std::string focus() {
        ui::Control const* c = rt().focused();
        return c && c->form().name() == GetParam().form ? c->name() : "elsewhere";
    }
    // Where each press of `key` takes the focus, `presses` times.
    std::string walk(ui::Key key, std::size_t presses) {
        std::string visited;
        for (std::size_t i = 0; i < presses; ++i) {
            rt().user_key(key);
            visited += (visited.empty() ? "" : " ") + focus();
        }
        return visited;
    }
};

std::string joined(std::vector<std::string> const& names) {
    std::string out;
    for (auto const& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

TEST_P(TabOrder, TabWalksItOnAndShiftTabWalksItBack) {
    auto const& row = GetParam();
    open(row);
    std::vector<std::string> order = expand(row.order);
    ui::Form& window = form(row.form);
    ASSERT_TRUE(window.visible());

    // On from the first stop, and round to it where the order is whole.
    rt().user_focus(window.control<ui::Control>(order.front()));
    std::vector<std::string> on(order.begin() + 1, order.end());
    if (row.whole) on.push_back(order.front());
    EXPECT_EQ(walk(ui::Key::Tab, on.size()), joined(on));

    rt().user_focus(window.control<ui::Control>(order.back()));
    std::vector<std::string> back(order.rbegin() + 1, order.rend());
    if (row.whole) back.push_back(order.back());
    EXPECT_EQ(walk(ui::Key::BackTab, back.size()), joined(back));
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, ::testing::ValuesIn(kOrders), RowName());

}  // namespace
