#pragma once
// What a statistics window and its list window share: the title, the headings over the
// table, the table itself (List1) and the CLS button, built and laid out the same way.

#include <string_view>

#include "shell/game_profile.hpp"
#include "stats/position_count.hpp"
#include "stats/statistics_layout.hpp"
#include "ui/form.hpp"

namespace stats {

class StatisticsTableForm : public ui::Form {
public:
    struct Design {
        int client_width, client_height;
        ui::Color back;
        Headings const& headings;
        int list_top, list_height;
        TableGeometry const& geometry;  // the layout the controls stand in at design
        std::string_view bonus_label;   // Label5 in the statistics window, Label4 in the list window
        std::string_view close_button;  // Command2 in the statistics window, Command1 in the list window
        int close_top;
    };

    StatisticsTableForm(ui::Runtime& runtime, shell::GameProfile const& game, std::string name, Design const& design);

    // Places the title, headings, table and CLS button as the layout says; the window takes
    // the layout's outer width.
    void apply_layout(TableGeometry const& geometry);
    // Empties the table and adds the line of every number 1..N in ascending order.
    void fill(PositionCountTable const& table, bool wide);

    ui::ListBox& table_list() const { return *m_list; }

protected:
    shell::GameProfile const& m_game;
    ui::Label* m_heading = nullptr;
    ui::Label* m_bonus = nullptr;
    ui::ListBox* m_list = nullptr;
    ui::CommandButton* m_close = nullptr;

private:
    ui::Label* m_title = nullptr;
};

// The row of a picture button with its word on the given ground.
ui::DesignRow table_button(std::string_view name, std::string_view word, ui::Rect rect, ui::Color ground);

}  // namespace stats
