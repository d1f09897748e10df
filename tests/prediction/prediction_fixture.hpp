#pragma once
// The program on a fresh install with chosen prediction counts, and helpers that drive a
// game's prediction window as a user would.

#include <gtest/gtest.h>

#include <string>

#include "fixture.hpp"
#include "prediction/prediction_window.hpp"
#include "shell/start_window.hpp"
#include "ui/runtime.hpp"

namespace prediction_test {

class PredictionTest : public testing_support::ProgramTest {
public:
    using ProgramTest::control;

    // Installs with the three prediction counts (settings entries 15, 16, 17) and starts.
    void start_with(std::string mini = " 0", std::string loto6 = " 0", std::string loto7 = " 0") {
        auto settings = testing_support::default_settings();
        settings[14] = std::move(mini);  // settings[0] is entry 1
        settings[15] = std::move(loto6);
        settings[16] = std::move(loto7);
        t.install(settings);
        start();
    }
    // The program ends without END (killed, or the power goes) and starts again.
    void restart() { start(); }

    shell::ProgramState& state() { return program().state(); }
    shell::GameProfile const& game(shell::Game g) { return shell::profile(g); }
    prediction::PredictionWindow& window(shell::Game g) {
        return rt().form_as<prediction::PredictionWindow>(game(g).prediction_form);
    }
    template <class C = ui::Label>
    C& control(std::string_view form, std::string_view name) {
        return ProgramTest::control<C>(std::string(form) + "." + std::string(name));
    }
    void click(std::string_view form, std::string_view name) { ProgramTest::click(std::string(form) + "." + std::string(name)); }

    // The game button, then 予想.
    void open(shell::Game g) {
        click("Form1", shell::StartWindow::game_button(g));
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
    // The window's message line: Label38, Label2 or Label44.
    std::string message(shell::Game g) {
        return control(game(g).prediction_form, g == shell::Game::Mini    ? "Label38"
                                                 : g == shell::Game::Loto6 ? "Label2"
                                                                           : "Label44")
            .caption();
    }
    std::string file(std::string_view name) { return t.read(testing_support::kInstall + std::string(name)); }
    bool exists(std::string_view name) { return t.drive.file_exists(testing_support::kInstall + std::string(name)); }
    std::string focus() {
        ui::Control* c = rt().focused();
        return c ? c->form().name() + "." + c->name() : std::string();
    }
};

}  // namespace prediction_test
