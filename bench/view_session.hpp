#pragma once
// A program on a drive with the largest history in every game (or as many draws as asked), drawn by the real Qt view
// offscreen, with the game chosen: what a press through the view is measured in.

#include <QCoreApplication>
#include <QEvent>

#include <string>
#include <string_view>

#include "app/program.hpp"
#include "bench_drive.hpp"
#include "paint_settle.hpp"
#include "qtview/application.hpp"
#include "qtview/qt_view.hpp"
#include "shell/start_window.hpp"

namespace bench_support {

struct ViewSession {
    decltype(qtview::ensure_application()) application = qtview::ensure_application();
    shell::GameProfile const& game;
    BenchDrive drive;
    app::Program program;
    qtview::QtView view;

    ViewSession(std::string const& name, shell::Game g, int draws = kMaxDraws)
        : game(shell::profile(g)), drive("press-" + name, draws), program(drive.t.options()), view(program.runtime()) {
        program.start();
        click("Form1", shell::StartWindow::game_button(g));
        bench_support::settle();
    }

    ui::Runtime& rt() { return program.runtime(); }
    shell::ProgramState& state() { return program.state(); }
    ui::Form& form(std::string_view name) { return rt().form(name); }
    template <typename T>
    T& control(std::string_view form_name, std::string_view control_name) {
        return form(form_name).control<T>(std::string(control_name));
    }
    void click(std::string_view form_name, std::string_view button) {
        rt().user_click(control<ui::CommandButton>(form_name, button));
    }
    void tool(std::string_view button) { click(game.menu_form, button); }

};

}  // namespace bench_support
