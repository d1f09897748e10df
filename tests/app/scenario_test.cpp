// The scenario language: its tokens, and the interpreter on two small windows.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario.hpp"
#include "platform/drive.hpp"
#include "scratch_folder.hpp"
#include "ui/runtime.hpp"

namespace {

using Log = std::vector<std::string>;

// A line splits at blanks and tabs, and a token that opens with a quote runs to the next quote, so
// it keeps its inner blanks and may be empty; a quote inside a token, as in a"b, stays part of it.
TEST(ScenarioTokens, SplitAtBlanksWithQuotedTexts) {
    struct Case {
        std::string_view line;
        std::vector<std::string> tokens;
    };
    for (auto const& [line, tokens] : {
             Case{"click Form1.Command1", {"click", "Form1.Command1"}},
             Case{"  type \"a b  c\"  ", {"type", "a b  c"}},
             Case{"expect\tForm1.Text1.Text \"\"", {"expect", "Form1.Text1.Text", ""}},
             Case{"print state WindowPositionTable(40).Top", {"print", "state", "WindowPositionTable(40).Top"}},
             Case{"type a\"b", {"type", "a\"b"}},
             Case{"type \"日本 語\"", {"type", "日本 語"}},
         }) {
        // tokenize gives an optional-like result: empty when the line cannot be split, holding the
        // tokens otherwise.
        auto const got = app::tokenize(line);
        ASSERT_TRUE(got) << line;
        EXPECT_EQ(*got, tokens) << line;
    }
    // An unclosed quote gives no tokens at all, not a token that runs to the end of the line.
    EXPECT_FALSE(app::tokenize("type \"never closed"));
}

// The fields below are built by their default member initializers before the constructor body
// runs, so the body can already wire Label1, Command1, Command2 and Picture1.
class MainWindow final : public ui::Form {
public:
    MainWindow(ui::Runtime& runtime, Log& log) : Form(runtime, "Form1") {
        Label1.set_caption("hello");
        // The button is logged as its number: the tests expect 2 for a scripted right press at 30
        // 45, and 1 at 0,0 for the press a scripted click sends before its Click.
        Command1.on_mouse_down = [&log](ui::MouseButton b, int, int x, int y) {
            log.push_back("Down(" + std::to_string(static_cast<int>(b)) + "," + std::to_string(x) + "," +
                          std::to_string(y) + ")");
        };
        Command1.on_click = [&log] { log.push_back("Click"); };
        // Ending the program here is what lets the tests check that actions after an end fail with
        // "ended" and that restart needs an ended program.
        Command2.on_click = [this] { this->runtime().end_program(); };
        // Three printed lines need more height than Picture1 has after its Height is set to 480,
        // which the layout error case relies on.
        for (char const* line : {"one", "two", "three"}) Picture1.print(line);
    }
    // Rectangles are left, top, width and height in twips. Setting Text1's Left to 1600 makes it
    // end at 1600 + 1500 = 3100, past the 3000-twip client width, so layout names Form1.Text1.
    ui::Label& Label1 = add<ui::Label>("Label1", {120, 120, 1500, 255});
    ui::CommandButton& Command1 = add<ui::CommandButton>("Command1", {120, 480, 1200, 375});
    ui::CommandButton& Command2 = add<ui::CommandButton>("Command2", {1440, 480, 1200, 375});
    ui::TextBox& Text1 = add<ui::TextBox>("Text1", {120, 960, 1500, 315});
    ui::PictureBox& Picture1 = add<ui::PictureBox>("Picture1", {1800, 120, 750, 750});
};

class OtherWindow final : public ui::Form {
public:
    explicit OtherWindow(ui::Runtime& runtime) : Form(runtime, "Form2") {}
    ui::Label& Label1 = add<ui::Label>("Label1", {120, 120, 1500, 255});
};

class ScenarioTest : public ::testing::Test {
protected:
    // Each runtime shares this fixture's drive and log, so files and the click log outlive a
    // restart. The fixed date and time keeps every runtime alike.
    std::unique_ptr<ui::Runtime> make_runtime() {
        auto made = std::make_unique<ui::Runtime>(drive, platform::DateTime{2024, 6, 14, 19, 5, 33});
        made->register_form("Form1", [this](ui::Runtime& rt) { return std::make_unique<MainWindow>(rt, log); });
        made->register_form("Form2", [](ui::Runtime& rt) { return std::make_unique<OtherWindow>(rt); });
        return made;
    }

    // The hooks handle start (show Form1), state lookups (only WindowPositionTable(40).Top is
    // known, as 120) and restart. Restart keeps the ended runtime in ended for the test to
    // inspect, builds a new one, shows its Form1 and hands it to the interpreter.
    int run(std::string const& script) {
        app::ScenarioHooks hooks{[this] { runtime->form("Form1").show(); },
                                 [](std::string_view name) -> std::optional<std::string> {
                                     if (name == "WindowPositionTable(40).Top") return "120";
                                     return std::nullopt;
                                 },
                                 [this]() -> ui::Runtime& {
                                     ended.push_back(std::move(runtime));
                                     runtime = make_runtime();
                                     runtime->form("Form1").show();
                                     return *runtime;
                                 }};
        app::Scenario scenario(*runtime, hooks, render_dir, out, err);
        std::istringstream in(script);
        return scenario.run(in);
    }

    Log log;
    testing_support::ScratchFolder drive_folder{"drive"};
    platform::Drive drive{drive_folder.path};
    // It must be declared after log and drive: members are initialized in declaration order, and
    // make_runtime uses both.
    std::unique_ptr<ui::Runtime> runtime = make_runtime();
    std::vector<std::unique_ptr<ui::Runtime>> ended;  // programs that a restart followed
    testing_support::ScratchFolder render_folder{"render"};
    // Clearing this path turns drawing off: layout then checks the window without writing a
    // picture.
    std::filesystem::path render_dir = render_folder.path;
    std::ostringstream out, err;
};

TEST_F(ScenarioTest, DrivesTheWindowsAndPrintsWhatItFinds) {
    // The comment line and blank lines are skipped, and the last line's \r\n is accepted. Typing
    // "a b" and then Backspace leaves "a ". Setting a caption on Form2 creates that window hidden,
    // which the second "print forms" shows.
    int const code = run(
        "# a comment, then a blank line\n"
        "start\n"
        "\n"
        "mousedown Form1.Command1 right 30 45\n"
        "click Form1.Command1\n"
        "focus Form1.Text1\n"
        "type \"a b\"\n"
        "key Backspace\n"
        "print Form1.Text1.Text\n"
        "print Form1.Label1.Caption\n"
        "print state WindowPositionTable(40).Top\n"
        "print forms\n"
        "set Form2.Label1.Caption \"made by code\"\n"
        "print forms\n"
        "expect Form2.Label1.Caption \"made by code\"\n"
        "print focus\r\n");
    EXPECT_EQ(code, app::Scenario::kPassed) << err.str();
    EXPECT_EQ(out.str(),
              "Form1.Text1.Text=\"a \"\n"
              "Form1.Label1.Caption=\"hello\"\n"
              "state WindowPositionTable(40).Top=\"120\"\n"
              "forms=\"Form1\"\n"
              "forms=\"Form1 Form2(hidden)\"\n"
              "focus=\"Form1.Text1\"\n");
    // The right press at 30,45 is logged first, then the click's own left press at 0,0 and its
    // Click.
    EXPECT_EQ(log, (Log{"Down(2,30,45)", "Down(1,0,0)", "Click"}));
}

TEST_F(ScenarioTest, FailedExpectStopsWithBothValuesAndItsLine) {
    int const code = run("start\n\nexpect Form1.Label1.Caption bye\nprint Form1.Label1.Caption\n");
    EXPECT_EQ(code, app::Scenario::kExpectFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("line 3"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("\"bye\""), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("\"hello\""), std::string::npos) << err.str();
}

TEST_F(ScenarioTest, ErrorsNameWhatIsWrong) {
    struct Case {
        std::string script;
        std::string named;
    };
    for (auto const& [script, named] : {
             Case{"start\nclick Form1.Command9\n", "Form1.Command9"},
             Case{"start\nprint Form7.Caption\n", "Form7"},
             Case{"start\nprint Form1.Label1.Colour\n", "Form1.Label1.Colour"},
             Case{"start\nset Form1.Label1.Colour 1\n", "Form1.Label1.Colour"},
             Case{"start\nprint state Nothing(1)\n", "Nothing(1)"},
             Case{"start\nkey Insert\n", "Insert"},
             Case{"start\nkey Insert\n", "usage: key NAME [F], NAME one of Enter Tab Shift+Tab Escape"},
             Case{"start\nfrobnicate Form1\n", "frobnicate"},
             Case{"start\nwait soon\n", "soon"},
             Case{"start\ntype \"never closed\n", "quote"},
             Case{"start\nset Form2.Label1.Caption x\nclick Form2.Label1\n", "Form2"},  // hidden
             Case{"start\nclick Form1.Command2\nclick Form1.Command1\n", "ended"},
             Case{"start\nset Form1.Text1.Left 1600\nlayout Form1\n", "Form1.Text1"},
             Case{"start\nset Form1.Picture1.Top -15\nlayout Form1\n", "Form1.Picture1"},
             Case{"start\nset Form1.Picture1.Picture nothing_drawn\nlayout Form1\n", "nothing_drawn"},
             // Three printed lines need more than a box this low shows inside its border.
             Case{"start\nset Form1.Picture1.Height 480\nlayout Form1\n", "Picture1 ends below"},
             // Twenty digits are wider than the box shows: the control and its text are named.
             Case{"start\nset Form1.Text1.Text 01234567890123456789\nlayout Form1\n",
                  "Form1.Text1 \"01234567890123456789\": runs"},
             Case{"restart\n", "has not ended"},
             Case{"start\nrestart\n", "has not ended"},
             Case{"start\nexpect file C:\\none.dat 00\n", "C:\\none.dat"},
             Case{"start\nprint file\n", "usage: file PATH"},
         }) {
        // Each case gets a cleared error text and a new runtime, since an earlier case may have
        // ended the program or created Form2.
        err.str("");
        runtime = make_runtime();
        EXPECT_EQ(run(script), app::Scenario::kError) << script;
        EXPECT_NE(err.str().find(named), std::string::npos) << script << " → " << err.str();
    }
}

// Only reading a property is tried here: it must report Form2 missing, whereas the set in the
// earlier test creates the window.
TEST_F(ScenarioTest, LookingAtAMissingWindowDoesNotCreateIt) {
    EXPECT_EQ(run("start\nprint Form2.Label1.Caption\n"), app::Scenario::kError);
    EXPECT_NE(err.str().find("Form2"), std::string::npos);
    EXPECT_EQ(runtime->find("Form2"), nullptr);
}

// Once the program has ended, expect and print still run, and no windows are left to list.
TEST_F(ScenarioTest, AfterTheEndOnlyLookingGoesOn) {
    EXPECT_EQ(run("start\nclick Form1.Command2\nexpect ended True\nprint forms\n"), app::Scenario::kPassed)
        << err.str();
    EXPECT_EQ(out.str(), "forms=\"\"\n");
}

// The file is compared in hex, so 0, 1, 'A', 'z' and 0xFF read as 0001417AFF. Looking it up again
// as KEPT.DAT after the restart finds the same bytes. The log holds two press-and-click pairs
// because both runtimes' Form1 share it.
TEST_F(ScenarioTest, RestartStartsTheNextProgramOnTheSameDriveAfterTheEnd) {
    ASSERT_TRUE(drive.write_file("C:\\kept.dat", std::string{'\0', '\1', 'A', 'z', '\xFF'}).ok());
    EXPECT_EQ(run("start\nclick Form1.Command1\nclick Form1.Command2\nexpect ended True\n"
                  "expect file C:\\kept.dat 0001417AFF\nrestart\nexpect ended False\nprint forms\n"
                  "click Form1.Command1\nexpect file C:\\KEPT.DAT 0001417AFF\n"),
              app::Scenario::kPassed)
        << err.str();
    EXPECT_EQ(out.str(), "forms=\"Form1\"\n");
    EXPECT_EQ(log, (Log{"Down(1,0,0)", "Click", "Down(1,0,0)", "Click"}));
    EXPECT_TRUE(ended.size() == 1 && ended[0]->ended());
}

// With a render folder, layout draws the window as 1-Form1.png; with the folder cleared, no such
// file appears in the working directory.
TEST_F(ScenarioTest, LayoutPassesAWindowThatFitsAndDrawsItOnlyWithARenderFolder) {
    EXPECT_EQ(run("start\nset Form1.Picture1.Picture logo\nlayout Form1\n"), app::Scenario::kPassed) << err.str();
    EXPECT_TRUE(std::filesystem::exists(render_dir / "1-Form1.png"));
    render_dir.clear();
    runtime = make_runtime();
    EXPECT_EQ(run("start\nlayout Form1\n"), app::Scenario::kPassed) << err.str();
    EXPECT_FALSE(std::filesystem::exists("1-Form1.png"));
}

TEST_F(ScenarioTest, SnapshotGoesIntoTheRenderFolder) {
    ASSERT_EQ(run("start\nsnapshot Form1 shot.png\n"), app::Scenario::kPassed) << err.str();
    QImage const image(QString::fromStdString((render_dir / "shot.png").string()));
    // At 15 twips per pixel, 3000 twips give 200 pixels and 2000 twips give 133.
    EXPECT_EQ(image.size(), QSize(200, 133));  // the default client area, 3000 x 2000 twips
}

}  // namespace
