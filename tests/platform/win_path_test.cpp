/*
 * Tests the Windows path helpers. parse_win_path splits on either slash into the names below drive
 * C, dropping empty and "." names; ".." removes the previous name but never climbs above the root.
 * Another drive or an embedded NUL is refused. split_path keeps the folder with its trailing
 * backslash. temp_writer must read back the writer from temp_file_name and refuse any other name.
 * record_offset places 1-based fixed-length records.
 */
#include "platform/win_path.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Names = std::vector<std::string>;

TEST(PlatformWinPath, SplitsIntoTheNamesBelowDriveC) {
    struct Case { char const* path; std::optional<Names> names; };
    for (auto const& [path, names] : {Case{R"(C:\Program Files\NUMYOSO\LOTOPSW.dat)", Names{"Program Files", "NUMYOSO", "LOTOPSW.dat"}},
                                      {"c:/a//b/", Names{"a", "b"}},
                                      {R"(\a\.\b\..\c)", Names{"a", "c"}},
                                      {R"(C:\..\..\a)", Names{"a"}},  // never above the root
                                      {"C:", Names{}},
                                      {"C:a", Names{"a"}},
                                      {R"(D:\a)", std::nullopt},
                                      {"", Names{}}})
        EXPECT_EQ(platform::parse_win_path(path), names) << path;
    // The length of 6 keeps the NUL inside the view, so the refusal comes from the NUL itself.
    EXPECT_EQ(platform::parse_win_path(std::string_view("C:\\a\0b", 6)), std::nullopt);
}

TEST(PlatformWinPath, SplitPathGivesTheFolderWithItsBackslashAndTheName) {
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(platform::split_path(R"(C:\Program Files\NUMYOSO\LOTOPSW.dat)"),
              (Pair{R"(C:\Program Files\NUMYOSO\)", "LOTOPSW.dat"}));
    EXPECT_EQ(platform::split_path(R"(C:\TEMP\LOTO\)"), (Pair{R"(C:\TEMP\LOTO\)", ""}));
    EXPECT_EQ(platform::split_path("setup.exe"), (Pair{"", "setup.exe"}));
}

TEST(PlatformWinPath, TellsTheWriterOfATemporaryFileByItsName) {
    EXPECT_EQ(platform::temp_writer(platform::temp_file_name(4321, 1234567890123)), 4321);
    // Each name breaks the pattern once: a missing, negative, empty, non-digit or very long part,
    // an extra part, no leading dot or a longer extension.
    for (char const* other : {".numyoso-12.tmp", ".numyoso--5-1.tmp", ".numyoso-5-.tmp", ".numyoso-x-1.tmp",
                              ".numyoso-1234567890-1.tmp", ".numyoso-5-1-2.tmp", "numyoso-5-1.tmp", ".numyoso-5-1.tmpx"})
        EXPECT_EQ(platform::temp_writer(other), std::nullopt) << other;
}

TEST(PlatformWinPath, RecordOffsetsRefuseWhatNoFileCanHold) {
    EXPECT_EQ(platform::record_offset(1, 16), 0);
    // Records count from 1, so record 32767 of 16 bytes starts at 32766 * 16 = 524256.
    EXPECT_EQ(platform::record_offset(32767, 16), 32766 * 16);
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // kMax / 16 + 1 is the first count whose end, n * 16, passes the int64 maximum even though its
    // start still fits.
    for (auto [n, length] : {std::pair<std::int64_t, std::int64_t>{0, 16}, {-1, 16}, {1, 0}, {kMax, 16}, {kMax / 16 + 1, 16}})
        EXPECT_EQ(platform::record_offset(n, length), std::nullopt) << n << " of " << length;
}

}  // namespace
