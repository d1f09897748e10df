#pragma once
// Table tests: a fixture with one row of a table as its parameter, each row known by its name
// in the test's name, in the list of tests and in the message of a row that fails.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "shell/game_profile.hpp"

namespace testing_support {

// A row of a table test names itself by its `name` or `what`, or else by its game.
template <class Row>
concept NamedRow = requires(Row const& row) { std::string_view(row.name); } ||
                   requires(Row const& row) { std::string_view(row.what); } ||
                   requires(Row const& row) { shell::profile(row.game); };

template <NamedRow Row>
std::string row_name(Row const& row) {
    if constexpr (requires { std::string_view(row.name); })
        return std::string(std::string_view(row.name));
    else if constexpr (requires { std::string_view(row.what); })
        return std::string(std::string_view(row.what));
    else
        return std::string(shell::profile(row.game).name);
}

// Prints a row by its name where a failing row would otherwise show its bytes. A test file
// brings it in beside its rows, in their namespace: `using testing_support::PrintTo;`.
template <NamedRow Row>
void PrintTo(Row const& row, std::ostream* os) {
    *os << row_name(row);
}

// A table test: the fixture with one row of the table as its parameter.
template <class Fixture, class Row>
class Rows : public Fixture, public ::testing::WithParamInterface<Row> {};

// Names the test of a row after the row, so that a failing row says which it is. Characters a
// test name cannot hold become '_'.
struct RowName {
    template <class Row>
    std::string operator()(::testing::TestParamInfo<Row> const& info) const {
        std::string name = row_name(info.param);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

}  // namespace testing_support

namespace shell {

// A table of games prints each row by the game's name.
inline void PrintTo(Game game, std::ostream* os) { *os << profile(game).name; }

}  // namespace shell
