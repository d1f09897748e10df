/*
 * Checks how shell's text helpers turn leading text into numbers and format counts, draw numbers,
 * dates and 16-bit values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/text_format.hpp"

using namespace shell;

TEST(TextValue, TakesTheLeadingNumberRoundedHalfToEven) {
    struct Case {
        std::string_view text;
        std::int64_t value;
    };
    // Only a number at the very start counts: "Ver3.70" and "- 3" give 0, "1.2.3" stops at the
    // second dot, and halves go to the even neighbour, so "2.5" gives 2 and "3.5" gives 4.
    for (auto [text, value] : {Case{" 12", 12}, {"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2},
                               {"12ab", 12}, {"  -7x", -7}, {"+8", 8}, {"Ver3.70", 0}, {"1.2.3", 1},
                               {".5", 0}, {"1.5", 2}, {"07", 7}, {"- 3", 0}, {"99999", 99999}})
        EXPECT_EQ(text_value(text), value) << '"' << text << '"';
}

TEST(TextValue, ExactNumberKeepsTheFraction) {
    EXPECT_DOUBLE_EQ(text_number(" 3.70abc"), 3.7);
    EXPECT_DOUBLE_EQ(text_number("0124"), 124);
    // More digits than a double holds: beyond the largest double, or below the smallest.
    EXPECT_EQ(text_number(std::string(400, '9') + ".5"), HUGE_VAL);
    EXPECT_EQ(text_number("-" + std::string(400, '9')), -HUGE_VAL);
    EXPECT_EQ(text_number("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(TextFormats, NumbersDrawNumbersAndCounts) {
    EXPECT_EQ(format_2(7), "07");
    EXPECT_EQ(format_2(31), "31");
    EXPECT_EQ(format_2(0), "00");
    EXPECT_EQ(format_4(12), "0012");
    EXPECT_EQ(format_4(0), "0000");
    // Four digits is a minimum width, not a cut: 12345 keeps all five.
    EXPECT_EQ(format_4(12345), "12345");
    // Only non-negative counts get a leading space; -3 uses that column for its sign.
    EXPECT_EQ(count_form(12), " 12");
    EXPECT_EQ(count_form(0), " 0");
    EXPECT_EQ(count_form(-3), "-3");
    EXPECT_EQ(entry_stamp({2024, 6, 14, 19, 5, 33}), "06-14-2024 19:05:33");
    EXPECT_EQ(name_date({2024, 6, 14, 19, 5, 33}), "2024/06/14");
}

TEST(TextFormats, SixteenBitValuesAreClamped) {
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
    EXPECT_EQ(clamp16(-120), -120);
}
