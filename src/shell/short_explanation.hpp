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

    ui::PictureBox& Picture8 = add<ui::PictureBox>("Picture8", {240, 240, 735, 735});
    ui::Label& Label1 = add<ui::Label>("Label1", {1440, 240, 2415, 255});
    ui::PictureBox& Picture1 = add<ui::PictureBox>("Picture1", {1800, 600, 1620, 915});
    ui::Label& Label3 = add<ui::Label>("Label3", {3720, 720, 1335, 255});
    ui::TextBox& Text1 = add<ui::TextBox>("Text1", {3600, 960, 1575, 285});
    ui::Label& Label2 = add<ui::Label>("Label2", {4080, 1440, 735, 255});
    ui::ListBox& List1 = add<ui::ListBox>("List1", {120, 1680, 5085, 2400});
    ui::CommandButton& Command4 = add<ui::CommandButton>("Command4", {1440, 4200, 740, 375});
    ui::CommandButton& Command1 = add<ui::CommandButton>("Command1", {3120, 4200, 740, 375});
    ui::Timer& Timer1 = add<ui::Timer>("Timer1", 500, true);
};

}  // namespace shell
