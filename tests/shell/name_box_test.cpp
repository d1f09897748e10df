#include <gtest/gtest.h>

#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/short_explanation.hpp"

using namespace testing_support;
using shell::ShortExplanationWindow;

namespace {

// The program started on an installed drive, with the short explanation opened by HELP.
struct Opened {
    app::Program program;
    ui::Runtime& rt;

    explicit Opened(TestDrive& t) : program(t.options()), rt(program.runtime()) {
        program.start();
        rt.user_click(rt.form("Form1").control<ui::CommandButton>("Command4"));
    }
    ui::TextBox& name_box() { return rt.form("Form17").control<ui::TextBox>("Text1"); }
    std::string start_label(char const* name) { return rt.form("Form1").control<ui::Label>(name).caption(); }
    // A click into the name box, the name typed, Enter.
    void enter_name(std::string const& name) {
        rt.user_click(name_box());
        rt.user_type(name);
        rt.user_key(ui::Key::Enter);
    }
};

std::vector<std::string> file_lines(std::string const& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

}  // namespace

TEST(NameBox, EnterStoresTheNameAndTodayInTheSettingsFile) {
    TestDrive t("name-store");
    t.install();
    Opened o(t);
    ASSERT_EQ(o.name_box().text(), ShortExplanationWindow::kNamePrompt);
    int const beeps = o.rt.beeps();

    o.enter_name("山田 太郎");

    auto const lines = file_lines(t.read(kInstall + "LOTOPSW.dat"));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1], "\"" + platform::utf8_to_cp932("山田 太郎") + "\"");
    EXPECT_EQ(lines[2], "\"2024/06/14\"");
    EXPECT_EQ(lines[3], "\"Ver3.70\"");
    EXPECT_EQ(o.program.state().setting(2), "山田 太郎");
    EXPECT_EQ(o.program.state().setting(3), "2024/06/14");
    EXPECT_EQ(o.start_label("Label3"), "山田 太郎");
    EXPECT_EQ(o.start_label("Label4"), "2024/06/14");
    EXPECT_EQ(o.rt.focused(), &o.rt.form("Form1").control<ui::CommandButton>("Command4"));
    EXPECT_EQ(o.rt.beeps(), beeps + 1);
    // The window stays open and keeps what was typed.
    EXPECT_TRUE(o.rt.form("Form17").visible());
    EXPECT_EQ(o.name_box().text(), "山田 太郎");
}

TEST(NameBox, AnEmptyNameIsStoredAndThePromptComesBackOnlyForName) {
    struct Case {
        char const* typed;
        char const* next_box;  // the name box at the next opening
    };
    for (auto c : {Case{"", ""}, Case{"Name", "Nameを入力"}, Case{"佐藤", "佐藤"}}) {
        TestDrive t("name-again");
        t.install();
        Opened o(t);
        o.enter_name(c.typed);
        EXPECT_EQ(file_lines(t.read(kInstall + "LOTOPSW.dat"))[1], "\"" + platform::utf8_to_cp932(c.typed) + "\"") << c.typed;
        EXPECT_EQ(o.start_label("Label3"), c.typed);
        auto& help = o.rt.form("Form1").control<ui::CommandButton>("Command4");
        o.rt.user_click(help);  // closes
        o.rt.user_click(help);  // opens again
        EXPECT_EQ(o.name_box().text(), c.next_box) << c.typed;
    }
}

TEST(NameBox, QuotesAndLineBreaksKeepEveryEntryOnItsLine) {
    TestDrive t("name-quote");
    t.install();
    Opened o(t);
    o.rt.user_click(o.name_box());
    o.name_box().set_text("a\"b\r\nc");  // pasted text can bring a line break
    o.rt.user_key(ui::Key::Enter);

    std::string const bytes = t.read(kInstall + "LOTOPSW.dat");
    EXPECT_EQ(file_lines(bytes)[1], "\"a'b  c\"");
    auto const read_back = shell::parse_settings(bytes);
    EXPECT_TRUE(read_back.complete);
    EXPECT_EQ(read_back.entries[3], "2024/06/14");
    EXPECT_EQ(read_back.entries[4], "Ver3.70");
    EXPECT_EQ(read_back.entries[20], "01-03-2024 12:00:00");
}

TEST(NameBox, ANameThatCannotBeSavedIsKeptAndTheBoxSaysSo) {
    struct Case {
        char const* name;
        bool settings_file;  // present at start-up
        bool disk_full;
    };
    for (auto c : {Case{"disk full", true, true}, Case{"settings not loaded", false, false}}) {
        TestDrive t(std::string("name-fail-") + (c.disk_full ? "full" : "missing"));
        t.install();
        if (!c.settings_file) must(t.drive.delete_file(kInstall + "LOTOPSW.dat"));
        std::string const before = t.read(kInstall + "LOTOPSW.dat");
        Opened o(t);
        if (c.disk_full) o.program.drive().set_faults({.disk_full = true});

        o.enter_name("鈴木");

        EXPECT_EQ(o.name_box().text(), ShortExplanationWindow::kNotSavedMessage) << c.name;
        EXPECT_EQ(o.program.state().setting(2), "鈴木") << c.name;
        EXPECT_EQ(o.start_label("Label3"), "鈴木") << c.name;
        EXPECT_EQ(t.drive.file_exists(kInstall + "LOTOPSW.dat"), c.settings_file) << c.name;
        EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), before) << c.name;
    }
}
