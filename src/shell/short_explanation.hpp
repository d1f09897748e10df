#pragma once
// Form17, the short-explanation window, and the start window's HELP toggle that opens and
// closes it. The window lists the shipped explanation text, takes the user name and leads
// to the help window.

#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace shell {

inline constexpr std::string_view kExplanationName = "READMLOTO.msg";

// The lines of the explanation file in `folder`, read field by field as the configuration
// files are (quoted commas kept), each with its blanks trimmed. A file that cannot be read
// gives no lines.
std::vector<std::string> read_explanation(platform::Drive& drive, std::string const& folder);
// The same lines from the file's bytes.
std::vector<std::string> explanation_lines(std::string_view bytes);

// HELP on the start window: closes the help and browser windows, then closes the short
// explanation when it is shown, or shows it (again) at its place with its list read afresh.
void help_toggle(ui::Runtime& runtime, ProgramState& state);

class ShortExplanationWindow final : public ui::Form {
public:
    ShortExplanationWindow(ui::Runtime& runtime, ProgramState& state);

    void Form_Load() override;

    // Steps of the HELP toggle that fill this window: its place, the list and the name box.
    void show_beside_start();
    // The HELP toggle closing the window: its place is no longer kept.
    void close_by_toggle();

    // The name box's prompt while no name has been entered, and what it says when the
    // name could not be written to the settings file (it is kept in memory then).
    static constexpr std::string_view kNamePrompt = "Nameを入力";
    static constexpr std::string_view kNotSavedMessage = "保存できません";
    static constexpr std::string_view kUnsetName = "Name";

private:
    void Text1_KeyPress(int& key_ascii);
    void Text1_MouseDown();
    void Command1_MouseDown();  // HELP pressed: remember this window's place for the help window
    void Command1_Click();      // HELP: the help window's top page
    void Command4_Click();      // CLS
    void Timer1_Timer();        // PositionTimer

    void store_name();

    ProgramState& m_state;

    static ui::DesignRow const& row(std::string_view name);  // of the window's design table
    ui::PictureBox& Picture8 = add_row<ui::PictureBox>(row("Picture8"));
    ui::Label& Label1 = add_row<ui::Label>(row("Label1"));
    ui::PictureBox& Picture1 = add_row<ui::PictureBox>(row("Picture1"));
    ui::Label& Label3 = add_row<ui::Label>(row("Label3"));
    ui::TextBox& Text1 = add_row<ui::TextBox>(row("Text1"));
    ui::Label& Label2 = add_row<ui::Label>(row("Label2"));
    ui::ListBox& List1 = add_row<ui::ListBox>(row("List1"));
    ui::CommandButton& Command4 = add_row<ui::CommandButton>(row("Command4"));
    ui::CommandButton& Command1 = add_row<ui::CommandButton>(row("Command1"));
    ui::Timer& Timer1 = add_row<ui::Timer>(row("Timer1"));
};

}  // namespace shell
