/*
 * Runs a line-based script against the headless runtime. Each line is tokenized, its first word is
 * looked up in a table of commands, and the matching member either acts on the runtime as a user
 * or as code would, or reads a value back for print and expect. Every error is thrown: a Failure
 * carrying its own code when an expect does not hold, or a std::runtime_error from fail for
 * anything else. run catches both, writes the line number and message to the error stream and
 * returns the code; a script read to its end returns kPassed. The scenario keeps a pointer to the
 * current runtime, which restart replaces with the one its hook returns, while the Qt application
 * and the text measure are made only when a snapshot or layout check first needs them.
 */
#include "app/scenario.hpp"

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/number.hpp"
#include "qtview/application.hpp"
#include "qtview/pictures.hpp"
#include "qtview/snapshot.hpp"
#include "qtview/text_measure.hpp"
#include "ui/text_fit.hpp"

namespace app {

// Ends the script: an expect that did not hold, or a command that cannot run.
struct Scenario::Failure {
    // The status run returns for this failure, e.g. kExpectFailed for an expect that did not hold.
    int code;
    std::string message;
};

namespace {

// The twips of a picture box's border on each side, as the view draws it.
constexpr int kBoxBorder = 2 * ui::kTwipsPerPixel;

// Only space and tab separate tokens; other whitespace stays inside a token.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Every script error goes through here; run catches it as a std::exception and returns kError with
// the message.
[[noreturn]] void fail(std::string message) { throw std::runtime_error(std::move(message)); }

template <class Int>
Int number(std::string const& token) {
    // A token that does not parse as Int ends the script with a message naming that token.
    std::optional<Int> const value = platform::parse_number<Int>(token);
    if (!value) fail("not a number: " + token);
    return *value;
}

struct NamedKey {
    std::string_view name;
    ui::Key key;
};
// The names a script uses for keys; "Shift+Tab" is the only one whose key has a different name
// (BackTab).
constexpr std::array kKeys = {
    NamedKey{"Enter", ui::Key::Enter},         NamedKey{"Tab", ui::Key::Tab},
    NamedKey{"Shift+Tab", ui::Key::BackTab},   NamedKey{"Escape", ui::Key::Escape},
    NamedKey{"Backspace", ui::Key::Backspace}, NamedKey{"Delete", ui::Key::Delete},
    NamedKey{"Left", ui::Key::Left},           NamedKey{"Right", ui::Key::Right},
    NamedKey{"Home", ui::Key::Home},           NamedKey{"End", ui::Key::End},
    NamedKey{"Space", ui::Key::Space},
};

std::optional<ui::Key> key_named(std::string_view name) {
    for (auto const& k : kKeys)
        if (k.name == name) return k.key;
    return std::nullopt;
}

// "key NAME [F]" with the names it takes.
std::string key_usage() {
    std::string usage = "key NAME [F], NAME one of";
    for (auto const& k : kKeys) usage.append(" ").append(k.name);
    return usage;
}

// "F.C" into its window and control; a name without a dot is an error.
std::pair<std::string, std::string> split_target(std::string const& target) {
    // Splits at the first dot, so "F.C.PROP" gives ("F", "C.PROP"); "FC", ".C" and "F." are
    // refused because one side would be empty.
    auto const dot = target.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
        fail("not a window.control name: " + target);
    return {target.substr(0, dot), target.substr(dot + 1)};
}

void expect_count(std::vector<std::string> const& tokens, std::size_t low, std::size_t high, char const* usage) {
    // Counts the words after the command name, e.g. "move F 10 20" has 3, inside the bounds 3..3.
    std::size_t const args = tokens.size() - 1;
    if (args < low || args > high) fail(std::string("usage: ") + usage);
}

// The words of a `print` or `expect` that name what is looked at: tokens[1] up to `at`.
std::string what_of(std::vector<std::string> const& tokens, std::size_t at) {
    std::string what;
    // Joins with single spaces, e.g. tokens print, state, X with at 3 give "state X".
    for (std::size_t i = 1; i < at; ++i) what += (i > 1 ? " " : "") + tokens[i];
    return what;
}

}  // namespace

// A token that starts with a double quote runs to the next double quote, with no escapes, and may
// be empty; a quote met inside an unquoted token is kept as a character. An unclosed quote gives
// nullopt.
std::optional<std::vector<std::string>> tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_blank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            // For example, type "a b" gives the tokens type and a b.
            auto const close = line.find('"', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            tokens.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !is_blank(line[end])) ++end;
        tokens.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

Scenario::Scenario(ui::Runtime& runtime, ScenarioHooks hooks, std::filesystem::path render_dir, std::ostream& out,
                   std::ostream& err)
    : m_runtime(&runtime), m_hooks(std::move(hooks)), m_render_dir(std::move(render_dir)), m_out(out), m_err(err) {}

Scenario::~Scenario() = default;

int Scenario::run(std::istream& script) {
    std::string line;
    int number_of_line = 0;
    while (std::getline(script, line)) {
        ++number_of_line;
        // Strips the UTF-8 byte order mark, which only the first line of a file can carry.
        if (number_of_line == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // Lets a script saved with CRLF line ends read the same as one with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto const first = line.find_first_not_of(" \t");
        // Blank lines and lines whose first non-blank character is '#' are skipped, but still
        // counted, so reported line numbers match the file.
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            auto const tokens = tokenize(line);
            if (!tokens) fail("a double quote is not closed");
            execute(*tokens);
        } catch (Failure const& failure) {
            m_out.flush();
            m_err << "line " << number_of_line << ": " << failure.message << '\n';
            return failure.code;
        } catch (std::exception const& error) {
            m_out.flush();
            m_err << "line " << number_of_line << ": " << error.what() << '\n';
            return kError;
        }
    }
    // Passing only means every line ran; a script with no commands passes as well.
    m_out.flush();
    return kPassed;
}

// One command of the script: its first word and the member that runs it.
struct Scenario::Command {
    std::string_view name;
    // The member that runs the command; it gets all tokens, the command name included.
    void (Scenario::*run)(Tokens const&);
    bool after_end;  // it only looks, or starts the next program, so it runs after END too
};

Scenario::Command const* Scenario::command_named(std::string_view name) {
    // Searched in order by exact name; a name not in the table gives nullptr.
    static constexpr Command kCommands[] = {
        {"print", &Scenario::run_print, true},
        {"expect", &Scenario::run_expect, true},
        {"restart", &Scenario::run_restart, true},
        {"start", &Scenario::run_start, false},
        {"click", &Scenario::run_click, false},
        {"mousedown", &Scenario::run_mousedown, false},
        {"mousemove", &Scenario::run_mousemove, false},
        {"select", &Scenario::run_select, false},
        {"type", &Scenario::run_type, false},
        {"key", &Scenario::run_key, false},
        {"focus", &Scenario::run_focus, false},
        {"scroll", &Scenario::run_scroll, false},
        {"wait", &Scenario::run_wait, false},
        {"move", &Scenario::run_move, false},
        {"close", &Scenario::run_close, false},
        {"set", &Scenario::run_set, false},
        {"snapshot", &Scenario::run_snapshot, false},
        {"layout", &Scenario::run_layout, false},
    };
    for (Command const& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

void Scenario::execute(Tokens const& tokens) {
    std::string const& name = tokens[0];
    Command const* command = command_named(name);
    // Once the runtime has ended, only commands marked after_end run, so even an unknown name is
    // reported as "the program has ended".
    if (m_runtime->ended() && !(command && command->after_end)) fail(name + ": the program has ended");
    if (!command) fail("unknown command " + name);
    (this->*command->run)(tokens);
}

// ---- Looking ----

void Scenario::run_print(Tokens const& tokens) {
    std::size_t at = 1;
    // value_of moves `at` past every word it consumed, e.g. two for "file PATH".
    std::string const value = value_of(tokens, at);
    // print takes nothing after what it looks at.
    if (at != tokens.size()) fail("usage: print WHAT");
    m_out << what_of(tokens, at) << "=\"" << value << "\"\n";
}

void Scenario::run_expect(Tokens const& tokens) {
    std::size_t at = 1;
    std::string const actual = value_of(tokens, at);
    // Exactly one token must follow what is looked at: in "expect state X 3", value_of stops at 3
    // and "3" is the wanted value.
    if (at + 1 != tokens.size()) fail("usage: expect WHAT VALUE");
    std::string const& wanted = tokens[at];
    if (actual != wanted)
        throw Failure{kExpectFailed,
                      "expect " + what_of(tokens, at) + ": expected \"" + wanted + "\", got \"" + actual + "\""};
}

void Scenario::run_snapshot(Tokens const& tokens) {
    expect_count(tokens, 2, 2, "snapshot F FILE.png");
    snapshot(tokens[1], tokens[2]);
}

void Scenario::run_layout(Tokens const& tokens) {
    expect_count(tokens, 1, 1, "layout F");
    check_layout(tokens[1]);
}

// ---- Starting ----

void Scenario::run_restart(Tokens const& tokens) {
    expect_count(tokens, 0, 0, "restart");
    // Needs an earlier start and an ended runtime. m_started stays true, so start can never run
    // again after a restart.
    if (!m_started || !m_runtime->ended()) fail("restart: the program has not ended");
    if (!m_hooks.restart) fail("restart: this runner cannot start the program again");
    // Every later command acts on the runtime the hook returns.
    m_runtime = &m_hooks.restart();
}

void Scenario::run_start(Tokens const& tokens) {
    expect_count(tokens, 0, 0, "start");
    // start runs once per scenario; restart starts each later program.
    if (m_started) fail("the program has already started");
    m_started = true;
    m_hooks.start();
}

// ---- What a user does ----

void Scenario::run_click(Tokens const& tokens) {
    expect_count(tokens, 1, 1, "click F.C");
    m_runtime->user_click(control_at(tokens[1]));
}

void Scenario::run_mousedown(Tokens const& tokens) {
    expect_count(tokens, 1, 4, "mousedown F.C [left|right] [X Y] | mousedown F");
    // A single word without a dot names a window, not a control.
    if (tokens.size() == 2 && tokens[1].find('.') == std::string::npos) {
        // A press on the window's own surface or its frame.
        m_runtime->user_press(shown_form(tokens[1]));
        return;
    }
    ui::Control& control = control_at(tokens[1]);
    std::size_t at = 2;
    ui::MouseButton button = ui::MouseButton::Left;
    // An optional button word comes first; without it the left button is pressed.
    if (at < tokens.size() && (tokens[at] == "left" || tokens[at] == "right"))
        button = tokens[at++] == "left" ? ui::MouseButton::Left : ui::MouseButton::Right;
    // Then zero or two numbers: "mousedown F.C right 10 20" leaves two, and "mousedown F.C 10"
    // leaves one and is refused.
    if (tokens.size() - at != 0 && tokens.size() - at != 2) fail("usage: mousedown F.C [left|right] [X Y]");
    // Without coordinates the press lands at 0, 0 of the control.
    int const x = at < tokens.size() ? number<int>(tokens[at]) : 0;
    int const y = at < tokens.size() ? number<int>(tokens[at + 1]) : 0;
    m_runtime->user_mouse_down(control, button, 0, x, y);
}

void Scenario::run_mousemove(Tokens const& tokens) {
    expect_count(tokens, 1, 3, "mousemove F.C [X Y] | mousemove F X Y");
    // Two words are refused as ambiguous. A control takes optional coordinates that default to 0,
    // while a window needs both.
    if (tokens.size() == 3) fail("usage: mousemove F.C [X Y] | mousemove F X Y");
    int const x = tokens.size() == 4 ? number<int>(tokens[2]) : 0;
    int const y = tokens.size() == 4 ? number<int>(tokens[3]) : 0;
    if (tokens[1].find('.') != std::string::npos) {
        m_runtime->user_mouse_move(control_at(tokens[1]), x, y);
        return;
    }
    if (tokens.size() != 4) fail("usage: mousemove F X Y");
    m_runtime->user_mouse_move(shown_form(tokens[1]), x, y);
}

void Scenario::run_select(Tokens const& tokens) {
    expect_count(tokens, 2, 2, "select F.LIST N");
    ui::Control& control = control_at(tokens[1]);
    int const line = number<int>(tokens[2]);
    // Only negative lines are refused here; a line past the end is left to the runtime.
    if (line < 0) fail("no line " + tokens[2]);
    // The control's own type decides between selecting a list line and picking a combo entry.
    if (auto* list = dynamic_cast<ui::ListBox*>(&control))
        m_runtime->user_select_line(*list, line);
    else if (auto* combo = dynamic_cast<ui::ComboBox*>(&control))
        m_runtime->user_pick(*combo, line);
    else
        fail(tokens[1] + " is not a list");
}

void Scenario::run_type(Tokens const& tokens) {
    expect_count(tokens, 1, 1, "type TEXT (quote a text with blanks)");
    m_runtime->user_type(tokens[1]);
}

void Scenario::run_key(Tokens const& tokens) {
    // With a window named, the key is pressed in that window, as the desktop delivers a key to
    // the window it made active.
    expect_count(tokens, 1, 2, key_usage().c_str());
    auto const key = key_named(tokens[1]);
    if (!key) fail("unknown key " + tokens[1] + "; usage: " + key_usage());
    // With no window named, nullptr leaves the runtime to choose where the key goes.
    m_runtime->user_key(*key, tokens.size() == 3 ? &shown_form(tokens[2]) : nullptr);
}

void Scenario::run_focus(Tokens const& tokens) {
    expect_count(tokens, 1, 1, "focus F.C");
    m_runtime->user_focus(control_at(tokens[1]));
}

void Scenario::run_scroll(Tokens const& tokens) {
    expect_count(tokens, 2, 2, "scroll F.C VALUE|up|down");
    auto* bar = dynamic_cast<ui::VScrollBar*>(&control_at(tokens[1]));
    if (!bar) fail(tokens[1] + " is not a scroll bar");
    // The words up and down press an arrow; any other word must be a number and sets the value.
    if (tokens[2] == "up" || tokens[2] == "down")
        m_runtime->user_scroll_arrow(*bar, tokens[2] == "up" ? ui::ScrollArrow::Up : ui::ScrollArrow::Down);
    else
        m_runtime->user_scroll(*bar, number<int>(tokens[2]));
}

void Scenario::run_wait(Tokens const& tokens) {
    expect_count(tokens, 1, 1, "wait MS");
    auto const ms = number<std::int64_t>(tokens[1]);
    // The clock only moves forward; zero is allowed.
    if (ms < 0) fail("cannot wait " + tokens[1] + " ms");
    m_runtime->advance(ms);
}

void Scenario::run_move(Tokens const& tokens) {
    expect_count(tokens, 3, 3, "move F TOP LEFT");
    ui::Form& form = shown_form(tokens[1]);
    m_runtime->user_move(form, number<int>(tokens[2]), number<int>(tokens[3]));
}

void Scenario::run_close(Tokens const& tokens) {
    expect_count(tokens, 1, 1, "close F");
    m_runtime->user_close(shown_form(tokens[1]));
}

// ---- What code does ----

void Scenario::run_set(Tokens const& tokens) {
    expect_count(tokens, 2, 2, "set F.C.PROP VALUE | set F.PROP VALUE");
    set_value(tokens[1], tokens[2]);
}

std::string Scenario::value_of(Tokens const& tokens, std::size_t& at) {
    // Each reader of a value needs at least one word to look at.
    if (at >= tokens.size()) fail("what to look at is missing");
    std::string const& what = tokens[at++];
    if (what == "focus") {
        ui::Control* focused = m_runtime->focused();
        // The focused control as "F.C", or an empty string when nothing has focus.
        return focused ? focused->form().name() + "." + focused->name() : "";
    }
    if (what == "beeps") return std::to_string(m_runtime->beeps());
    if (what == "ended") return ui::bool_text(m_runtime->ended());
    // Any pointer other than ArrowQuestion reads as "Default".
    if (what == "pointer") return m_runtime->pointer() == ui::Pointer::ArrowQuestion ? "ArrowQuestion" : "Default";
    // The runtime's windows in its own order, separated by spaces, e.g. "Form1 Form2(hidden)".
    if (what == "forms") {
        std::string list;
        for (ui::Form* form : m_runtime->forms()) {
            if (!list.empty()) list += ' ';
            list += form->name();
            if (!form->visible()) list += "(hidden)";
        }
        return list;
    }
    if (what == "file") {
        if (at >= tokens.size()) fail("usage: file PATH");
        // The file's bytes as hex, read through the runtime's drive.
        return file_bytes(tokens[at++]);
    }
    if (what == "state") {
        if (at >= tokens.size()) fail("usage: state NAME");
        std::string const& name = tokens[at++];
        // A scenario with no query_state hook treats every name as unknown.
        auto value = m_hooks.query_state ? m_hooks.query_state(name) : std::nullopt;
        if (!value) fail("unknown state " + name);
        return *value;
    }
    // Anything else is read as F.PROP or F.C.PROP.
    return property_value(what);
}

std::string Scenario::property_value(std::string const& what) {
    auto const [form_name, rest] = split_target(what);
    // Reading needs a window that exists; unlike set, it never creates one.
    ui::Form& form = existing_form(form_name);
    auto const dot = rest.find('.');
    if (dot == std::string::npos) {
        auto value = form.property(rest);
        if (!value) fail("unknown property " + what);
        return *value;
    }
    std::string const control_name = rest.substr(0, dot);
    ui::Control* control = form.find_control(control_name);
    if (!control) fail("unknown control " + form_name + "." + control_name);
    auto value = control->property(rest.substr(dot + 1));
    if (!value) fail("unknown property " + what);
    return *value;
}

void Scenario::set_value(std::string const& target, std::string const& value) {
    auto const [form_name, rest] = split_target(target);
    // Checked before form(), since form() creates the window and must only do so for a registered
    // name.
    if (!m_runtime->is_registered(form_name)) fail("unknown window " + form_name);
    // Code that writes a property of a window that does not exist creates it.
    ui::Form& form = m_runtime->form(form_name);
    auto const dot = rest.find('.');
    if (dot == std::string::npos) {
        // Reading the property first tells an unknown property apart from a value the property
        // refuses.
        if (!form.property(rest)) fail("unknown property " + target);
        if (!form.set_property(rest, value)) fail("cannot set " + target + " to \"" + value + "\"");
        return;
    }
    std::string const control_name = rest.substr(0, dot), property = rest.substr(dot + 1);
    ui::Control* control = form.find_control(control_name);
    if (!control) fail("unknown control " + form_name + "." + control_name);
    if (!control->property(property)) fail("unknown property " + target);
    if (!control->set_property(property, value)) fail("cannot set " + target + " to \"" + value + "\"");
}

void Scenario::snapshot(std::string const& form_name, std::string const& file) {
    ui::Form& form = existing_form(form_name);
    std::filesystem::path path(file);
    // Relative paths go under --render when it was given; absolute paths are used as they are.
    if (path.is_relative() && !m_render_dir.empty()) path = m_render_dir / path;
    // Made on first use and kept in m_app for every later snapshot.
    if (!m_app) m_app = qtview::ensure_application();
    std::string error;
    if (!qtview::render_form_png(form, path, &error)) fail("snapshot " + form_name + ": " + error);
}

void Scenario::check_layout(std::string const& form_name) {
    ui::Form& form = existing_form(form_name);
    for (ui::Control* control : form.controls()) {
        if (control->kind() == ui::Kind::Timer) continue;  // never drawn
        std::string const name = form_name + "." + control->name();
        ui::Rect const r = control->geometry();
        auto const* box = dynamic_cast<ui::PictureBox const*>(control);
        // A borderless box without a picture is ground and printed lines: a design may let its
        // ground run past the window's edge (the help window's blank box and text area do), so
        // only where its lines start must be inside.
        if (box && box->picture().empty() && !box->border()) {
            // For such a box, only the start of its last printed line, counted from the box's top,
            // must lie above the client height.
            if (!box->lines().empty() && r.top + box->lines().back().y >= form.client_height())
                fail("layout: the last line printed in " + name + " starts below its window's client area");
            continue;
        }
        // A control in a frame is placed in the frame's client twips.
        int width = form.client_width(), height = form.client_height();
        // A control in a frame must fit the frame's own width and height, not the window's.
        if (!control->container().empty()) {
            ui::Control const* frame = form.find_control(control->container());
            if (!frame) fail("layout: " + name + " sits in a frame " + control->container() + " that does not exist");
            width = frame->geometry().width;
            height = frame->geometry().height;
        }
        // For example, a control at left 100, width 5000 fails in a window with a client width of
        // 5000, since 5100 > 5000.
        if (r.left < 0 || r.top < 0 || r.left + r.width > width || r.top + r.height > height)
            fail("layout: " + name + " lies outside " +
                 (control->container().empty() ? "its window's client area" : "its frame") + " (" +
                 std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + " x " +
                 std::to_string(r.height) + " in " + std::to_string(width) + " x " + std::to_string(height) + ")");
        // A picture name with no drawing registered measures empty and fails the check.
        if (box && !box->picture().empty() && qtview::picture_size(box->picture()).isEmpty())
            fail("layout: " + name + " names the picture " + box->picture() + ", which has no drawing");
        // A box with a border shows its printed lines inside the border only.
        if (box && box->border() && !box->lines().empty()) {
            // The border takes kBoxBorder at the top and at the bottom, so a box of height h
            // leaves h - 2 * kBoxBorder for its lines.
            int const inner = r.height - 2 * kBoxBorder;
            if (box->lines().back().y + box->line_height() > inner)
                fail("layout: the last line printed in " + name + " ends below the box (" +
                     std::to_string(box->lines().back().y + box->line_height()) + " of " + std::to_string(inner) +
                     ")");
        }
    }
    // Texts are checked only after every control fits, so a geometry fault is reported first.
    check_texts(form);
    if (m_render_dir.empty()) return;
    // Numbered in the order drawn: the first layout of Form1 writes "1-Form1.png".
    ++m_layouts_drawn;
    snapshot(form_name, std::to_string(m_layouts_drawn) + "-" + form_name + ".png");
}

void Scenario::check_texts(ui::Form const& form) {
    if (!m_app) m_app = qtview::ensure_application();
    if (!m_measure) m_measure = std::make_unique<qtview::ViewTextMeasure>();
    // Finds every text that the view's font would cut; all of them are reported in one failure.
    auto const cuts = ui::find_text_cuts(form, *m_measure);
    if (cuts.empty()) return;
    std::string message = "layout: " + std::to_string(cuts.size()) + (cuts.size() == 1 ? " text" : " texts") +
                          " of " + form.name() + " cut";
    for (auto const& cut : cuts) message += "\n  " + cut.control + " \"" + cut.text + "\": " + cut.what;
    fail(message);
}

std::string Scenario::file_bytes(std::string const& win_path) {
    auto const read = m_runtime->drive().read_file(win_path);
    if (!read.ok()) fail("file " + win_path + ": " + read.status.message);
    // Each byte becomes two uppercase hex digits, e.g. the bytes 0x41 0x0D give "410D"; an empty
    // file gives an empty string.
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(read.value.size() * 2);
    for (unsigned char const c : read.value) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0xF];
    }
    return hex;
}

ui::Form& Scenario::existing_form(std::string const& name) {
    // A name that was never registered and a registered window not yet created get different
    // messages.
    if (!m_runtime->is_registered(name)) fail("unknown window " + name);
    ui::Form* form = m_runtime->find(name);
    if (!form) fail("window " + name + " does not exist");
    return *form;
}

ui::Form& Scenario::shown_form(std::string const& name) {
    ui::Form& form = existing_form(name);
    // A user can only reach a window that is on the screen.
    if (!form.visible()) fail("window " + name + " is not shown");
    return form;
}

// The control must be on a shown window, as a user can reach only those.
ui::Control& Scenario::control_at(std::string const& target) {
    auto const [form_name, control_name] = split_target(target);
    ui::Form& form = shown_form(form_name);
    ui::Control* control = form.find_control(control_name);
    if (!control) fail("unknown control " + target);
    return *control;
}

}  // namespace app
