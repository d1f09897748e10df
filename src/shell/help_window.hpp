#pragma once
// Form20, the help window: one page at a time, each a title, a picture of the window it
// describes and a few printed lines. Seven page buttons switch pages; END closes it.

#include <array>
#include <string_view>

#include "shell/program_state.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace shell {

// The window slot that holds the help window's place: where the short explanation stood
// when its HELP button was last pressed.
inline constexpr int kHelpPlaceSlot = 17;

class HelpWindow final : public ui::Form {
public:
    HelpWindow(ui::Runtime& runtime, ProgramState& state);

    enum class Page { Top, Menu, Search, Prediction, DrawList, Statistics, Appearance };

    // Shows one page: its title, its picture alone, and its lines printed into the text
    // area, which moves to `text_top`. The top page's last line is printed in red.
    void draw_page(Page page, int text_top);
    // The short explanation's HELP: the window at its place, the focus on the menu page
    // button and the top page drawn a little lower than its own button draws it.
    void open_from_explanation(int top, int left);

    // The short explanation's HELP button draws the top page a little lower than the top
    // page button does.
    static constexpr int kTopTextFromExplanation = 3100;


private:
    // Command1_Click .. Command7_Click: the page button of `page` was clicked.
    void page_button_Click(Page page);
    void Command10_Click();  // END

    ProgramState& m_state;

    static ui::DesignRow const& row(std::string_view name);  // of the window's design table
    ui::PictureBox& Picture1 = add_row<ui::PictureBox>(row("Picture1"));
    ui::Label& Label1 = add_row<ui::Label>(row("Label1"));
    ui::Label& Label2 = add_row<ui::Label>(row("Label2"));
    ui::Frame& Frame1 = add_row<ui::Frame>(row("Frame1"));
    ui::CommandButton& Command10 = add_row<ui::CommandButton>(row("Command10"));
    ui::PictureBox& Picture2 = add_row<ui::PictureBox>(row("Picture2"));
    ui::PictureBox& Picture3 = add_row<ui::PictureBox>(row("Picture3"));
    std::array<ui::PictureBox*, 7> m_page_pictures{};
};

}  // namespace shell
