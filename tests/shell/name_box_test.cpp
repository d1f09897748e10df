#include <gtest/gtest.h>

#include <vector>

#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/short_explanation.hpp"

using namespace testing_support;
using shell::ShortExplanationWindow;
using testing_support::PrintTo;  // a failing row prints its name

namespace {

// An installed drive; open() starts the program and opens the short explanation by HELP.
class NameBox : public ProgramTest {
protected:
    NameBox() { t.install(); }
    void open() {
        start();
        press_help();
    }
    ui::TextBox& name_box() { return control<ui::TextBox>("Form17.Text1"); }
    std::string start_label(char const* name) { return caption(std::string("Form1.") + name); }
    // A click into the name box, the name typed, Enter.
    void enter_name(std::string const& name) {
        rt().user_click(name_box());
        rt().user_type(name);
        rt().user_key(ui::Key::Enter);
    }
};

std::vector<std::string> file_lines(std::string const& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

}  // namespace

TEST_F(NameBox, EnterStoresTheNameAndTodayInTheSettingsFile) {
    open();
    ASSERT_EQ(name_box().text(), "Nameを入力");
    int const beeps = rt().beeps();

    enter_name("山田 太郎");

    auto const lines = file_lines(t.read(kInstall + "LOTOPSW.dat"));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1], "\"" + platform::utf8_to_cp932("山田 太郎") + "\"");
    EXPECT_EQ(lines[2], "\"2024/06/14\"");
    EXPECT_EQ(lines[3], "\"Ver3.70\"");
    EXPECT_EQ(program().state().setting(2), "山田 太郎");
    EXPECT_EQ(program().state().setting(3), "2024/06/14");
    EXPECT_EQ(start_label("Label3"), "山田 太郎");
    EXPECT_EQ(start_label("Label4"), "2024/06/14");
    EXPECT_EQ(rt().focused(), &rt().form("Form1").control<ui::CommandButton>("Command4"));
    EXPECT_EQ(rt().beeps(), beeps + 1);
    // The window stays open and keeps what was typed.
    EXPECT_TRUE(rt().form("Form17").visible());
    EXPECT_EQ(name_box().text(), "山田 太郎");
}

// HELP opens the box on the prompt with the focus in it: the first key typed (or text the input
// method commits, which arrives the same way) replaces the prompt, also after the focus went
// round the window and came back; Enter with nothing typed stores the prompt.
struct PromptRow {
    char const* name;
    std::vector<ui::Key> first;  // keys pressed before the name is typed
    char const* typed;
    char const* stored;
};
PromptRow const kPromptRows[] = {
    {"typed_at_once", {}, "山田", "山田"},
    {"nothing_typed", {}, "", "Nameを入力"},
    {"backspace_first", {ui::Key::Backspace}, "佐藤", "佐藤"},
    {"after_tabbing_round", {ui::Key::Tab, ui::Key::Tab, ui::Key::Tab, ui::Key::Tab}, "山田", "山田"},
};

class TheFirstKeyReplacesThePrompt : public Rows<NameBox, PromptRow> {};

TEST_P(TheFirstKeyReplacesThePrompt, Row) {
    auto const& c = GetParam();
    open();
    for (ui::Key key : c.first) rt().user_key(key);
    ASSERT_EQ(rt().focused(), &name_box());
    rt().user_type(c.typed);
    rt().user_key(ui::Key::Enter);
    EXPECT_EQ(program().state().setting(2), c.stored);
    EXPECT_EQ(start_label("Label3"), c.stored);
    EXPECT_EQ(file_lines(t.read(kInstall + "LOTOPSW.dat"))[1], "\"" + platform::utf8_to_cp932(c.stored) + "\"");
}

INSTANTIATE_TEST_SUITE_P(NameBox, TheFirstKeyReplacesThePrompt, ::testing::ValuesIn(kPromptRows), RowName());

struct NameAgainRow {
    char const* name;
    char const* typed;
    char const* next_box;  // the name box at the next opening
};
NameAgainRow const kNamesAgain[] = {
    {"empty", "", ""},
    {"the_word_Name", "Name", "Nameを入力"},
    {"a_name", "佐藤", "佐藤"},
};

class AnEmptyNameIsStoredAndThePromptComesBackOnlyForName : public Rows<NameBox, NameAgainRow> {};

TEST_P(AnEmptyNameIsStoredAndThePromptComesBackOnlyForName, Row) {
    auto const& c = GetParam();
    open();
    enter_name(c.typed);
    EXPECT_EQ(file_lines(t.read(kInstall + "LOTOPSW.dat"))[1], "\"" + platform::utf8_to_cp932(c.typed) + "\"") << c.typed;
    EXPECT_EQ(start_label("Label3"), c.typed);
    auto& help = rt().form("Form1").control<ui::CommandButton>("Command4");
    rt().user_click(help);  // closes
    rt().user_click(help);  // opens again
    EXPECT_EQ(name_box().text(), c.next_box) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(NameBox, AnEmptyNameIsStoredAndThePromptComesBackOnlyForName,
                         ::testing::ValuesIn(kNamesAgain), RowName());

// Whatever the name box holds, the file the program writes loads at the next start with every
// entry on its line: quotes and line breaks, also as the characters that stand for one byte of a
// damaged file (U+10FF22 a quote, U+10FF0A a line feed), are written as ' and a blank.
TEST_F(NameBox, QuotesAndLineBreaksKeepEveryEntryOnItsLine) {
    struct Case { std::string_view pasted; std::string_view line; };
    for (auto [pasted, line] : {Case{"a\"b\r\nc", "\"a'b  c\""}, {"ab\xF4\x8F\xBC\xA2\x63\x64", "\"ab'cd\""},
                                {"a\xF4\x8F\xBC\x8A\x62\xF4\x8F\xBC\x8D", "\"a b \""}}) {
        open();
        rt().user_click(name_box());
        name_box().set_text(std::string(pasted));  // pasted text can bring a line break
        rt().user_key(ui::Key::Enter);

        std::string const bytes = t.read(kInstall + "LOTOPSW.dat");
        EXPECT_EQ(file_lines(bytes)[1], line);
        auto const read_back = shell::parse_settings(bytes);
        EXPECT_TRUE(read_back.complete);
        EXPECT_EQ(read_back.entries[3], "2024/06/14");
        EXPECT_EQ(read_back.entries[4], "Ver3.70");
        EXPECT_EQ(read_back.entries[20], "01-03-2024 12:00:00");
        start();
        EXPECT_TRUE(program().state().settings_loaded) << line;
    }
}

struct NotSavedRow {
    char const* name;
    bool settings_file;  // present at start-up
    bool disk_full;
};
NotSavedRow const kNotSaved[] = {{"disk full", true, true}, {"settings not loaded", false, false}};

class ANameThatCannotBeSavedIsKeptAndTheBoxSaysSo : public Rows<NameBox, NotSavedRow> {};

TEST_P(ANameThatCannotBeSavedIsKeptAndTheBoxSaysSo, Row) {
    auto const& c = GetParam();
    if (!c.settings_file) must(t.drive.delete_file(kInstall + "LOTOPSW.dat"));
    std::string const before = t.read(kInstall + "LOTOPSW.dat");
    open();
    if (c.disk_full) program().drive().set_faults({.disk_full = true});

    enter_name("鈴木");

    EXPECT_EQ(name_box().text(), "保存できません") << c.name;
    EXPECT_EQ(program().state().setting(2), "鈴木") << c.name;
    EXPECT_EQ(start_label("Label3"), "鈴木") << c.name;
    EXPECT_EQ(t.drive.file_exists(kInstall + "LOTOPSW.dat"), c.settings_file) << c.name;
    EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), before) << c.name;
}

INSTANTIATE_TEST_SUITE_P(NameBox, ANameThatCannotBeSavedIsKeptAndTheBoxSaysSo, ::testing::ValuesIn(kNotSaved),
                         RowName());
