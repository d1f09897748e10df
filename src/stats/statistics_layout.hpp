#pragma once
// The statistics windows (Form14, Form15, Form23) and their list windows (Form7, Form8,
// Form25) as data: geometry, colours, texts and the few behaviours in which the games differ.

#include <string_view>

#include "shell/game_profile.hpp"
#include "stats/statistics_span.hpp"
#include "ui/types.hpp"

namespace stats {

inline constexpr ui::FontRow kTableFont{"ＭＳ 明朝", 9.75, true};
inline constexpr ui::FontRow kTitleFont{"ＭＳ Ｐゴシック", 12, true};
inline constexpr ui::FontRow kSmallFont{"ＭＳ Ｐゴシック", 9, false};
inline constexpr int kTitleTop = 120, kHeadingTop = 600, kTableLeft = 150;
inline constexpr int kTableButtonWidth = 735, kTableButtonHeight = 375;

// What a computation (or the list button) sets for one layout. Width is the outer width.
struct TableGeometry {
    int width;
    int title_left;
    int heading_left, heading_width;
    std::string_view heading;  // the column numbers over the main-number counts
    int bonus_left;
    std::string_view bonus;    // "" leaves the bonus heading as it is
    int list_width;
    int frame_left;            // the statistics window's span frame; unused by the list window
    int close_left;            // CLS of the list window; the statistics window's Command2
    int list_button_left;      // the statistics window's Command3; unused by the list window
};

// The labels over the table: their names swap between the games.
struct Headings {
    std::string_view heading_label;  // the column numbers
    std::string_view number_label;   // "番号"
    int number_left;
    int bonus_width;
    std::string_view bonus_design;   // the bonus heading's caption before any layout
};

// Where the games' statistics windows behave apart; the list_ fields are of the list button (Command3).
struct StatisticsQuirks {
    bool load_shows;                  // the load step shows the window
    bool close_hides;                 // CLS only hides the window (else closes it)
    bool computation_writes_span;     // the computation writes the span label as well
    bool list_closes_check;           // closes the game's ticket check window
    bool list_hides_tables;           // hides both List1 boxes while it works
    bool list_shown_first;            // shows the list window before filling it
    bool list_brings_span;            // brings the span in line with DrawRange
};

struct StatisticsLayout {
    int client_width, client_height;  // at design
    ui::Color back;
    Headings headings;
    int list_top, list_height;
    std::string_view frame;           // the span frame: Frame1 or Frame2
    std::string_view frame_caption;
    ui::Color frame_back;
    int frame_width;
    std::string_view list_face;       // the list button's face: "1-31" ...
    TableGeometry compact, wide;

    StatisticsQuirks quirks;
};

struct StatisticsListLayout {
    int client_height;  // at design
    ui::Color back;
    Headings headings;
    int list_top, list_height;
    TableGeometry compact, wide;
};

StatisticsLayout const& statistics_layout(shell::Game game);
StatisticsListLayout const& statistics_list_layout(shell::Game game);

}  // namespace stats
