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

    static ui::DesignRow const& row(std::string_view name);  // of the window's design table
    ui::PictureBox& Picture1 = add_row<ui::PictureBox>(row("Picture1"));
    ui::PictureBox& Picture2 = add_row<ui::PictureBox>(row("Picture2"));
    ui::Label& Label5 = add_row<ui::Label>(row("Label5"));
    ui::Label& Label1 = add_row<ui::Label>(row("Label1"));
    ui::Label& Label2 = add_row<ui::Label>(row("Label2"));
    ui::Label& Label3 = add_row<ui::Label>(row("Label3"));
    ui::Label& Label4 = add_row<ui::Label>(row("Label4"));
    ui::CommandButton& Command1 = add_row<ui::CommandButton>(row("Command1"));
    ui::CommandButton& Command2 = add_row<ui::CommandButton>(row("Command2"));
    ui::CommandButton& Command5 = add_row<ui::CommandButton>(row("Command5"));
    ui::CommandButton& Command3 = add_row<ui::CommandButton>(row("Command3"));
    ui::CommandButton& Command4 = add_row<ui::CommandButton>(row("Command4"));
};

}  // namespace shell
