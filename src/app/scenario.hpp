#pragma once
// The scenario language: a script of user actions and checks that drives the program without
// a display. One command a line; `#` at the start of a line makes it a comment.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/runtime.hpp"

namespace qtview {
class OwnedApplication;
class ViewTextMeasure;
}

namespace app {

// Splits a line into tokens separated by blanks. A token that begins with a double quote runs
// to the next double quote (the quotes are not part of it); any other token is taken as it
// stands. Answers nullopt when a quote is never closed.
std::optional<std::vector<std::string>> tokenize(std::string_view line);

// What the script needs from the program besides its runtime.
struct ScenarioHooks {
    std::function<void()> start;  // start-up, as the program runs it
    // Program-wide state by name ("DrawCount(LOTO6)"); nullopt for an unknown name.
    std::function<std::optional<std::string>(std::string_view)> query_state;
    // After the program has ended: a new program on the same drive, started as `start` does;
    // answers its runtime. Absent where the runner cannot start again.
    std::function<ui::Runtime&()> restart;
};

class Scenario {
public:
    // Exit codes of run().
    static constexpr int kPassed = 0;
    static constexpr int kExpectFailed = 1;
    static constexpr int kError = 2;

    // Snapshots with a relative file name go into `render_dir` (the current folder when empty).
    // Printed values go to `out`, failures and errors to `err`.
    Scenario(ui::Runtime& runtime, ScenarioHooks hooks, std::filesystem::path render_dir, std::ostream& out,
             std::ostream& err);
    ~Scenario();
    Scenario(Scenario const&) = delete;
    Scenario& operator=(Scenario const&) = delete;

    // Runs the script to its end (kPassed) or to the first failed expect (kExpectFailed) or
    // error (kError), naming the line.
    int run(std::istream& script);

private:
    struct Failure;
    using Tokens = std::vector<std::string>;

    struct Command;
    static Command const* command_named(std::string_view name);  // nullptr for an unknown command
    void execute(Tokens const& tokens);

    // The commands, one a member, each with its tokens, the command's own word first.
    void run_print(Tokens const& tokens);
    void run_expect(Tokens const& tokens);
    void run_snapshot(Tokens const& tokens);
    void run_layout(Tokens const& tokens);
    void run_restart(Tokens const& tokens);
    void run_start(Tokens const& tokens);
    void run_click(Tokens const& tokens);
    void run_mousedown(Tokens const& tokens);
    void run_mousemove(Tokens const& tokens);
    void run_select(Tokens const& tokens);
    void run_type(Tokens const& tokens);
    void run_key(Tokens const& tokens);
    void run_focus(Tokens const& tokens);
    void run_scroll(Tokens const& tokens);
    void run_wait(Tokens const& tokens);
    void run_move(Tokens const& tokens);
    void run_close(Tokens const& tokens);
    void run_set(Tokens const& tokens);

    std::string value_of(Tokens const& tokens, std::size_t& at);
    std::string property_value(std::string const& what);
    void set_value(std::string const& target, std::string const& value);
    void snapshot(std::string const& form_name, std::string const& file);
    // Fails naming the control that lies outside its window's client area (or its frame), the
    // picture a window names that has no drawing and every text that is cut; with a render
    // folder, also draws the window there for a person to look at.
    void check_layout(std::string const& form_name);
    // Fails naming every control whose text the view cannot show whole, with the text.
    void check_texts(ui::Form const& form);

    ui::Form& existing_form(std::string const& name);
    ui::Form& shown_form(std::string const& name);
    ui::Control& control_at(std::string const& target);  // "F.C" in a shown window

    std::string file_bytes(std::string const& win_path);  // as hex digits, two a byte

    ui::Runtime* m_runtime;  // the program's; `restart` moves it to the next one
    ScenarioHooks m_hooks;
    std::filesystem::path m_render_dir;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_started = false;
    std::unique_ptr<qtview::OwnedApplication> m_app;  // made for the first snapshot or layout
    std::unique_ptr<qtview::ViewTextMeasure> m_measure;  // lives within m_app
    int m_layouts_drawn = 0;
};

}  // namespace app
