/*
 * Holds each game's statistics window and statistics list window as constant tables of geometry,
 * colours, captions and behaviour flags, looked up by the game's numeric value. Each row carries a
 * compact and a wide TableGeometry, and the windows switch between the two through apply_layout.
 * Both tables share the same Headings and heading strings, so a game's two windows name and place
 * their heading labels alike. The list rows zero the frame and list-button positions, which only
 * the statistics window has.
 */
#include "stats/statistics_layout.hpp"

#include "ui/palette.hpp"

#include <array>

namespace stats {
namespace {

using namespace ui::palette;

// The column headings: two blanks between the digits over cells of three characters, three
// over cells of four.
constexpr std::string_view kMiniCompact = "1  2  3  4  5", kMiniWide = " 1   2   3   4   5";
constexpr std::string_view kLoto6Compact = "1  2  3  4  5  6", kLoto6Wide = " 1   2   3   4   5   6";
// The LOTO7 wide heading starts at its first digit with no leading blank, while the other two wide
// headings start with one.
constexpr std::string_view kLoto7Compact = "1  2  3  4  5  6  7", kLoto7Wide = "1   2   3   4   5   6   7";

// Mini names its column-number label Label2 and its "番号" label Label3; LOTO6 and LOTO7 swap the
// two names, and the constructor looks the controls up by these names.
constexpr Headings kMiniHeadings{
    .heading_label = "Label2", .number_label = "Label3", .number_left = 120, .bonus_width = 375, .bonus_design = "Bn"};
constexpr Headings kLoto6Headings{
    .heading_label = "Label3", .number_label = "Label2", .number_left = 120, .bonus_width = 375, .bonus_design = "Bn"};
// LOTO7 moves "番号" right to 160 and widens the bonus label to 735 so it can hold two bonus
// headings. Its design caption is empty because both of its geometries write one ("B1 B2" or "Bn1
// Bn2"), while Mini and LOTO6 keep "Bn".
constexpr Headings kLoto7Headings{
    .heading_label = "Label3", .number_label = "Label2", .number_left = 160, .bonus_width = 735, .bonus_design = ""};

// Rows are picked by static_cast of shell::Game, so their order must match that enum's order, and
// a game added or moved needs both tables changed. The widths are outer widths, and a heading may
// be wider than the window: LOTO7 wide puts 5500 at left 930 in a 5600 window, and apply_layout
// then cuts it to the room that is left. The quirks only set flags here; the statistics window
// code acts on them.
constexpr std::array<StatisticsLayout, 3> kStatistics{{
    {
        .client_width = 3075, .client_height = 4575, .back = kLightCyan, .headings = kMiniHeadings,
        .list_top = 840, .list_height = 2010,
        .frame = "Frame1", .frame_caption = "--統計回数------剣索数", .frame_back = kLightGreen, .frame_width = 2700,
        .list_face = "1-31",
        .compact = {.width = 3300, .title_left = 1180, .heading_left = 750, .heading_width = 2160,
                    .heading = kMiniCompact, .bonus_left = 2500, .bonus = "", .list_width = 2910,
                    .frame_left = 300, .close_left = 1150, .list_button_left = 2100},
        .wide = {.width = 4150, .title_left = 1410, .heading_left = 810, .heading_width = 2895,
                 .heading = kMiniWide, .bonus_left = 3280, .bonus = "", .list_width = 3750,
                 .frame_left = 800, .close_left = 1550, .list_button_left = 2850},
        .quirks = {.load_shows = true, .close_hides = false, .computation_writes_span = false,
        .list_closes_check = true, .list_hides_tables = true, .list_shown_first = false, .list_brings_span = true},
    },
    {
        .client_width = 3795, .client_height = 4560, .back = kLightGreen, .headings = kLoto6Headings,
        .list_top = 840, .list_height = 2010,
        .frame = "Frame2", .frame_caption = "--統計回数----------検索数", .frame_back = kLightCyan, .frame_width = 3000,
        .list_face = "1-43",
        .compact = {.width = 3650, .title_left = 1300, .heading_left = 750, .heading_width = 2160,
                    .heading = kLoto6Compact, .bonus_left = 2850, .bonus = "", .list_width = 3260,
                    .frame_left = 330, .close_left = 1300, .list_button_left = 2500},
        .wide = {.width = 4650, .title_left = 1600, .heading_left = 810, .heading_width = 2895,
                 .heading = kLoto6Wide, .bonus_left = 3750, .bonus = "", .list_width = 4210,
                 .frame_left = 800, .close_left = 1760, .list_button_left = 3280},
        .quirks = {.load_shows = false, .close_hides = true, .computation_writes_span = false,
        .list_closes_check = false, .list_hides_tables = false, .list_shown_first = true, .list_brings_span = true},
    },
    {
        .client_width = 4065, .client_height = 4695, .back = kLightBlue, .headings = kLoto7Headings,
        .list_top = 840, .list_height = 2010,
        .frame = "Frame2", .frame_caption = "---統計回数---------検索数", .frame_back = kLightPink, .frame_width = 3300,
        .list_face = "1-37",
        .compact = {.width = 4400, .title_left = 1720, .heading_left = 750, .heading_width = 3500,
                    .heading = kLoto7Compact, .bonus_left = 3220, .bonus = "B1 B2", .list_width = 3980,
                    .frame_left = 700, .close_left = 1700, .list_button_left = 3200},
        .wide = {.width = 5600, .title_left = 2320, .heading_left = 930, .heading_width = 5500,
                 .heading = kLoto7Wide, .bonus_left = 4190, .bonus = "Bn1 Bn2", .list_width = 5180,
                 .frame_left = 1200, .close_left = 2250, .list_button_left = 4250},
        .quirks = {.load_shows = false, .close_hides = false, .computation_writes_span = true,
        .list_closes_check = false, .list_hides_tables = false, .list_shown_first = false, .list_brings_span = false},
    },
}};

// The list rows are taller and slightly narrower than the statistics rows. Each list CLS has the
// same left as its statistics window's list button, for example 2100 and 2850 for Mini, so CLS
// takes that button's place.
constexpr std::array<StatisticsListLayout, 3> kLists{{
    {
        .client_height = 7095, .back = kLightCyan, .headings = kMiniHeadings, .list_top = 840, .list_height = 6105,
        .compact = {.width = 3040, .title_left = 1180, .heading_left = 750, .heading_width = 1950,
                    .heading = kMiniCompact, .bonus_left = 2500, .bonus = "", .list_width = 2660,
                    .frame_left = 0, .close_left = 2100, .list_button_left = 0},
        .wide = {.width = 3900, .title_left = 1420, .heading_left = 810, .heading_width = 3000,
                 .heading = kMiniWide, .bonus_left = 3300, .bonus = "", .list_width = 3510,
                 .frame_left = 0, .close_left = 2850, .list_button_left = 0},
    },
    {
        .client_height = 9435, .back = kLightGreen, .headings = kLoto6Headings, .list_top = 840, .list_height = 8445,
        .compact = {.width = 3400, .title_left = 1300, .heading_left = 750, .heading_width = 2100,
                    .heading = kLoto6Compact, .bonus_left = 2850, .bonus = "", .list_width = 3000,
                    .frame_left = 0, .close_left = 2500, .list_button_left = 0},
        .wide = {.width = 4380, .title_left = 1600, .heading_left = 810, .heading_width = 2895,
                 .heading = kLoto6Wide, .bonus_left = 3750, .bonus = "", .list_width = 3980,
                 .frame_left = 0, .close_left = 3280, .list_button_left = 0},
    },
    {
        .client_height = 8280, .back = kLightBlue, .headings = kLoto7Headings, .list_top = 720, .list_height = 7275,
        .compact = {.width = 4120, .title_left = 1720, .heading_left = 750, .heading_width = 3500,
                    .heading = kLoto7Compact, .bonus_left = 3220, .bonus = "B1 B2", .list_width = 3700,
                    .frame_left = 0, .close_left = 3200, .list_button_left = 0},
        .wide = {.width = 5320, .title_left = 2320, .heading_left = 930, .heading_width = 5500,
                 .heading = kLoto7Wide, .bonus_left = 4190, .bonus = "Bn1 Bn2", .list_width = 4900,
                 .frame_left = 0, .close_left = 4250, .list_button_left = 0},
    },
}};

}  // namespace

// The tables are namespace-scope constexpr arrays with static storage, so the returned references
// stay valid for the program's whole run, and the list window keeps one as m_layout.
StatisticsLayout const& statistics_layout(shell::Game game) { return kStatistics[static_cast<std::size_t>(game)]; }
StatisticsListLayout const& statistics_list_layout(shell::Game game) { return kLists[static_cast<std::size_t>(game)]; }

}  // namespace stats
