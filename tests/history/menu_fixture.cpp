/*
 * Drives the program as a user would, by window name and control name. Game choice always goes
 * through the start window's game button, and entry mode adds the menu's Command6. File helpers
 * resolve names inside the install folder kInstall.
 */
#include "menu_fixture.hpp"

#include "shell/start_window.hpp"
#include "ui/runtime.hpp"

namespace history_test {

std::filesystem::path MenuTest::host_file(std::string_view name) const {
    return t.root / "Program Files (x86)" / "NUMYOSO" / std::string(name);
}

// Gives "Form.Control", or an empty string when no control has the focus.
std::string MenuTest::focus() {
    ui::Control* c = rt().focused();
    return c ? c->form().name() + "." + c->name() : std::string();
}

void MenuTest::click(std::string_view form_name, std::string_view control) {
    rt().user_click(*form(form_name).find_control(control));
}

void MenuTest::switch_to(shell::Game g) { click("Form1", shell::StartWindow::game_button(g)); }

void MenuTest::enter_mode(shell::Game g) {
    switch_to(g);
    click(shell::profile(g).menu_form, "Command6");
}

// Presses End, then Backspace until the box is empty, so the whole text goes whatever the caret
// position was.
void MenuTest::retype_draw_number(shell::Game g, std::string_view text) {
    ui::TextBox& text1 = box(g, 0);
    rt().user_focus(text1);
    rt().user_key(ui::Key::End);
    while (text1.length() > 0) rt().user_key(ui::Key::Backspace);
    type(text);
}

// A failed read records a test failure but still returns read.value, so the test carries on.
std::string MenuTest::file(std::string_view name) {
    auto read = program().drive().read_file(std::string(kInstall) + std::string(name));
    EXPECT_TRUE(read.ok()) << name;
    return read.value;
}

bool MenuTest::exists(std::string_view name) {
    return program().drive().file_exists(std::string(kInstall) + std::string(name));
}

}  // namespace history_test
