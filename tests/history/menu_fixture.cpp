#include "menu_fixture.hpp"

#include <unistd.h>

#include "shell/start_window.hpp"
#include "ui/runtime.hpp"

namespace history_test {

void MenuTest::SetUp() {
    auto const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    m_root = std::filesystem::temp_directory_path() /
             ("numyoso-history-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    std::filesystem::copy(std::filesystem::path(NUMYOSO_TEST_DATA) / "fixtures" / "history_small", m_root,
                          std::filesystem::copy_options::recursive);
}

void MenuTest::TearDown() {
    m_program.reset();
    std::filesystem::remove_all(m_root);
}

std::filesystem::path MenuTest::host_file(std::string_view name) const {
    return m_root / "Program Files (x86)" / "NUMYOSO" / std::string(name);
}

void MenuTest::start() {
    app::Options options;
    options.drive_c = m_root;
    options.now = platform::DateTime{2024, 6, 14, 19, 5, 33};
    m_program = std::make_unique<app::Program>(options);
    m_program->start();
}

std::string MenuTest::focus() const {
    ui::Control* c = m_program->runtime().focused();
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

void MenuTest::retype_draw_number(shell::Game g, std::string_view text) {
    ui::TextBox& text1 = box(g, 0);
    rt().user_focus(text1);
    rt().user_key(ui::Key::End);
    while (text1.length() > 0) rt().user_key(ui::Key::Backspace);
    type(text);
}

std::string MenuTest::file(std::string_view name) {
    auto read = program().drive().read_file(std::string(kInstall) + std::string(name));
    EXPECT_TRUE(read.ok()) << name;
    return read.value;
}

bool MenuTest::exists(std::string_view name) {
    return program().drive().file_exists(std::string(kInstall) + std::string(name));
}

}  // namespace history_test
