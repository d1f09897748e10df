#pragma once
// A whole program on a drive of its own with a fresh install, started, and helpers that
// drive a game's prediction window as a user would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixture.hpp"
#include "prediction/prediction_window.hpp"
#include "ui/runtime.hpp"

namespace prediction_test {

class PredictionTest : public ::testing::Test {
public:
    PredictionTest() : m_drive(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    // Installs with the three prediction counts (settings entries 15, 16, 17) and starts.
    void start(std::string mini = " 0", std::string loto6 = " 0", std::string loto7 = " 0") {
        auto settings = testing_support::default_settings();
        settings[14] = std::move(mini);  // entries[0] is entry 1
        settings[15] = std::move(loto6);
        settings[16] = std::move(loto7);
        m_drive.install(settings);
        m_program = std::make_unique<app::Program>(m_drive.options());
        m_program->start();
    }

    // The program ends without END (killed, or the power goes) and starts again.
    void restart() {
        m_program.reset();
        m_program = std::make_unique<app::Program>(m_drive.options());
        m_program->start();
    }

    ui::Runtime& rt() { return m_program->runtime(); }
    shell::ProgramState& state() { return m_program->state(); }
    testing_support::TestDrive& drive() { return m_drive; }
    shell::GameProfile const& game(shell::Game g) { return shell::profile(g); }
    prediction::PredictionWindow& window(shell::Game g) {
        return rt().form_as<prediction::PredictionWindow>(game(g).prediction_form);
    }
    template <class C = ui::Label>
    C& control(std::string_view form, std::string_view name) {
        return rt().form(form).control<C>(name);
    }
    void click(std::string_view form, std::string_view name) { rt().user_click(*rt().form(form).find_control(name)); }

    // The game button, then 予想.
    void open(shell::Game g) {
        click("Form1", game(g).start_button);
        click(game(g).menu_form, "Command2");
    }
    // A run and the whole animation.
    void predict(shell::Game g) {
        click(game(g).prediction_form, "Command1");
        rt().advance(42 * prediction::prediction_layout(g).timer3_interval);
    }
    std::string row(shell::Game g, int r) {
        std::string text;
        for (int c = 1; c <= game(g).main_count; ++c) text += window(g).cell(r, c).caption();
        return text;
    }
    std::string message(shell::Game g) {
        return control(game(g).prediction_form, prediction::prediction_layout(g).message.name).caption();
    }
    std::string file(std::string_view name) { return m_drive.read(testing_support::kInstall + std::string(name)); }
    std::string focus() const {
        ui::Control* c = m_program->runtime().focused();
        return c ? c->form().name() + "." + c->name() : std::string();
    }

private:
    testing_support::TestDrive m_drive;
    std::unique_ptr<app::Program> m_program;
};

}  // namespace prediction_test
