/*
 * Tests parse_number, which gives a value only when the whole text is a number of the requested
 * type. For int, that means an optional leading minus followed by decimal digits that fit. Leading
 * zeros are allowed, but a plus sign, spaces, trailing characters, a lone minus and an empty text
 * are not. For doubles, it reads fractions and exponents but refuses a comma, inf, nan and
 * out-of-range values.
 */
#include "platform/number.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using platform::parse_number;

TEST(PlatformNumber, ReadsOnlyAWholeTextThatIsANumberOfItsType) {
    struct Case { char const* text; std::optional<int> value; };
    // The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit an int, so
    // negating that literal would not give an int.
    for (auto const& [text, value] : {Case{"0", 0},
                                      {"-2147483648", -2147483647 - 1},
                                      {"2147483647", 2147483647},
                                      {"007", 7},
                                      {"2147483648", std::nullopt},  // does not fit
                                      {"12x", std::nullopt},
                                      {" 12", std::nullopt},
                                      {"+12", std::nullopt},
                                      {"-", std::nullopt},
                                      {"1.5", std::nullopt},
                                      {"", std::nullopt}})
        EXPECT_EQ(parse_number<int>(text), value) << text;

    EXPECT_EQ(parse_number<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(parse_number<std::uint32_t>("4294967295"), 4294967295u);
    // Base 16 accepts either letter case and leading zeros, so 00C0ffFF reads as 0xC0FFFF.
    EXPECT_EQ(parse_number<std::uint32_t>("00C0ffFF", 16), 0xC0FFFFu);
    // 0x100000000 is one more than the uint32 maximum, so it is refused rather than wrapped to 0.
    EXPECT_EQ(parse_number<std::uint32_t>("100000000", 16), std::nullopt);
}

TEST(PlatformNumber, ReadsDecimalFractionsButNoInfinityOrNaN) {
    struct Case { char const* text; std::optional<double> value; };
    // 1e999 is beyond double range and is refused rather than read as infinity.
    for (auto const& [text, value] : {Case{"8.25", 8.25},
                                      {"-0.5", -0.5},
                                      {"1e3", 1000.0},
                                      {"8,25", std::nullopt},  // the decimal point never follows the locale
                                      {"inf", std::nullopt},
                                      {"nan", std::nullopt},
                                      {"1e999", std::nullopt},
                                      {"8.25 ", std::nullopt}})
        EXPECT_EQ(parse_number<double>(text), value) << text;
}

}  // namespace
