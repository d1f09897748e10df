#pragma once
// A whole program on a drive of its own, copied from the fixture folder history_small, with the
// clock fixed at 2024-06-14 19:05:33. Tests drive it as a user would and read the files back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "fixture.hpp"
#include "history/menu_layout.hpp"
#include "shell/game_profile.hpp"

namespace history_test {

inline constexpr std::string_view kInstall = "C:\\Program Files (x86)\\NUMYOSO\\";
inline constexpr std::string_view kStamp = "06-14-2024 19:05:33";

// A control of a game's menu window by the name the focus reports, the window's name written
// out: "Form5.Text2" for the Mini menu's first number box.
inline std::string menu_control(shell::Game g, std::string_view control) {
    std::string_view const menu = g == shell::Game::Mini ? "Form5" : g == shell::Game::Loto6 ? "Form9" : "Form24";
    return std::string(menu) + "." + std::string(control);
}

// The status line of a game's menu window.
inline std::string status_label(shell::Game g) {
    return menu_control(g, g == shell::Game::Mini ? "Label16" : g == shell::Game::Loto6 ? "Label18" : "Label22");
}

// The helpers are public so that tables of cases can hold functions that drive the program.
class MenuTest : public testing_support::ProgramTest {
public:
    MenuTest() { t.copy_fixture("history_small"); }

    // Host path of a file in the install folder, to change the fixture before start().
    std::filesystem::path host_file(std::string_view name) const;
    shell::ProgramState& state() { return program().state(); }

    ui::Form& menu(shell::Game g) { return form(shell::profile(g).menu_form); }
    ui::TextBox& box(shell::Game g, int field) {
        return menu(g).control<ui::TextBox>("Text" + std::to_string(field + 1));
    }
    std::string caption(std::string_view form_name, std::string_view control) {
        return form(form_name).control<ui::Label>(control).caption();
    }
    using ProgramTest::caption;
    // The menu's status line: Label16, Label18 or Label22.
    std::string status(shell::Game g) { return caption(status_label(g)); }
    std::string focus();

    void click(std::string_view form_name, std::string_view control);
    using ProgramTest::click;
    void type(std::string_view text) { rt().user_type(text); }
    void enter() { rt().user_key(ui::Key::Enter); }
    void focus_on(shell::Game g, int field) { rt().user_focus(box(g, field)); }
    void mouse_down(shell::Game g, int field) { rt().user_mouse_down(box(g, field), ui::MouseButton::Left); }

    // The game button of the start window, then 入力.
    void switch_to(shell::Game g);
    void enter_mode(shell::Game g);
    // Replaces the draw-number box's text as a user would.
    void retype_draw_number(shell::Game g, std::string_view text);

    std::string file(std::string_view name);  // bytes of a file in the install folder
    bool exists(std::string_view name);
};

}  // namespace history_test
