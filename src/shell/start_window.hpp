#pragma once
// Form1, the start window. Its load step is the program's start-up.

#include "shell/program_state.hpp"
#include "ui/form.hpp"

namespace shell {

class StartWindow final : public ui::Form {
public:
    StartWindow(ui::Runtime& runtime, ProgramState& state);

    void Form_Load() override;   // start-up
    void title_bar_close() override;

    // Shown in the name label when start-up found no complete settings file.
    static constexpr std::string_view kNotLoadedMessage = "設定未読込";
    // Shown in the date label when an update left by an installer could not be taken.
    static constexpr std::string_view kUpdateRefusedMessage = "更新未取込";

    // The button that switches to a game: "Command1", "Command2" or "Command5".
    static std::string_view game_button(Game game);

    // What the short explanation and END ask of the window.
    void show_user_name(std::string const& name);
    // A name just entered: the name and its date, and the focus on HELP.
    void show_registered_name(std::string const& name, std::string const& date);
    std::string const& version_caption() const { return Label5.caption(); }

private:
    void Command1_Click();  // LOTO-M
    void Command2_Click();  // LOTO-6
    void Command5_Click();  // LOTO-7
    void Command3_Click();  // END
    void Command4_Click();  // HELP
    void Label5_MouseMove();
    void Picture1_MouseMove();

    ProgramState& m_state;

    ui::PictureBox& Picture1 = add<ui::PictureBox>("Picture1", {360, 120, 4200, 975});
    ui::PictureBox& Picture2 = add<ui::PictureBox>("Picture2", {3220, 120, 750, 750});
    ui::Label& Label5 = add<ui::Label>("Label5", {2160, 255, 855, 180});
    ui::Label& Label1 = add<ui::Label>("Label1", {480, 1320, 975, 255});
    ui::Label& Label2 = add<ui::Label>("Label2", {2040, 1320, 975, 255});
    ui::Label& Label3 = add<ui::Label>("Label3", {360, 1560, 1185, 255});
    ui::Label& Label4 = add<ui::Label>("Label4", {1920, 1560, 1215, 255});
    ui::CommandButton& Command1 = add<ui::CommandButton>("Command1", {3360, 1200, 1215, 375});
    ui::CommandButton& Command2 = add<ui::CommandButton>("Command2", {3360, 1680, 1215, 375});
    ui::CommandButton& Command5 = add<ui::CommandButton>("Command5", {3360, 2160, 1215, 375});
    ui::CommandButton& Command3 = add<ui::CommandButton>("Command3", {360, 2160, 1215, 375});
    ui::CommandButton& Command4 = add<ui::CommandButton>("Command4", {1920, 2160, 1215, 375});
};

}  // namespace shell
