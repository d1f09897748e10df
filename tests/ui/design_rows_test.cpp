// A window built from a design table: each row gives one control what it says and nothing else.

#include <stdexcept>

#include "test_window.hpp"

namespace ui_test {
namespace {

// Rows are aggregates of ui::DesignRow: the first is filled positionally in member order and the
// others by designated initializers, which C++ requires in that same member order. A field a row
// leaves out keeps its default. Label1's row never sets opaque or border, and the test reads these
// back as BackStyle 0 and BorderStyle 0; Label2's row sets both and reads 1 and 1.
constexpr ui::DesignRow kRows[] = {
    {"Label1", "回 数", {120, 240, 615, 255}, 0x000000FF, ui::Align::Center, {"ＭＳ ゴシック", 9, true}},
    {.name = "Label2", .text = "00", .rect = {840, 240, 345, 255}, .back = 0x00C0FFFF, .opaque = true, .border = true},
    {.name = "Frame1", .text = "選択番号", .rect = {120, 600, 2175, 1455}, .kind = ui::Kind::Frame, .back = 0x00C0FFC0},
    {.name = "Option1", .text = "--> A", .rect = {960, 270, 975, 255}, .kind = ui::Kind::OptionButton,
     .container = "Frame1", .on = true},
    {.name = "Option2", .text = "--< B", .rect = {960, 630, 975, 255}, .kind = ui::Kind::OptionButton,
     .container = "Frame1"},
    {.name = "Text1", .text = "*", .rect = {120, 2160, 495, 375}, .kind = ui::Kind::TextBox, .max_length = 2,
     .tooltip = "CRで登録"},
    {.name = "Text2", .rect = {720, 2160, 1200, 375}, .kind = ui::Kind::TextBox, .words = true},
    {.name = "Command1", .text = "予 想", .rect = {2520, 2160, 975, 375}, .fore = 0x00C00000,
     .kind = ui::Kind::CommandButton, .ground = 0x00FFFFC0},
    {.name = "Command2", .text = "CLS", .rect = {2520, 2640, 975, 375}, .fore = 0x00C00000,
     .kind = ui::Kind::CommandButton, .back = 0x00FFC0C0},
    {.name = "Command3", .text = "戻 る", .rect = {2520, 3120, 855, 375}, .fore = 0x000000FF,
     .kind = ui::Kind::CommandButton, .back = 0x00FF80FF, .plain = true},
    {.name = "Timer1", .kind = ui::Kind::Timer, .on = true, .interval = 500},
    ui::logo_row("Picture1", {120, 120, 390, 390}, 0x00FFFFC0),
};

class DesignedWindow final : public ui::Form {
public:
    // The rows are added in table order while the form is built, so the form is complete when the
    // runtime makes it, and its tab order follows kRows.
    explicit DesignedWindow(ui::Runtime& runtime) : Form(runtime, "Form5") { add_rows(kRows); }
};

// Form12 is registered before any test body runs, but the runtime builds it only when a test asks
// for it, and that is when its row throws.
class DesignRowsTest : public UiTest {
protected:
    DesignRowsTest() {
        runtime.register_form("Form12", [](ui::Runtime& rt) -> std::unique_ptr<ui::Form> {
            struct Bad final : ui::Form {
                explicit Bad(ui::Runtime& r) : Form(r, "Form12") {
                    // A scroll bar is a kind a row cannot make, so the second test expects
                    // building this form to fail with std::invalid_argument naming
                    // Form12.VScroll1.
                    add_row({.name = "VScroll1", .kind = ui::Kind::VScrollBar});
                }
            };
            return std::make_unique<Bad>(rt);
        });
    }
    // Reads one property of a control on Form5 as text. If the control has no such property it
    // gives "(none)", so the mismatch shows in the failure message. It works only after a test has
    // registered Form5.
    std::string prop(std::string_view control, std::string_view name) {
        return runtime.form("Form5").control<ui::Control>(control).property(name).value_or("(none)");
    }
};

TEST_F(DesignRowsTest, EachRowMakesItsControlAsItSays) {
    runtime.register_form("Form5", [](ui::Runtime& rt) { return std::make_unique<DesignedWindow>(rt); });
    struct Case {
        char const* control;
        char const* property;
        char const* value;
    };
    Case const cases[] = {
        // A caption label lets the window's ground show; an opaque one paints its own.
        {"Label1", "Caption", "回 数"}, {"Label1", "BackStyle", "0"}, {"Label1", "BorderStyle", "0"},
        {"Label1", "ForeColor", "&H000000FF"}, {"Label1", "Alignment", "2"}, {"Label1", "FontName", "ＭＳ ゴシック"},
        {"Label1", "FontBold", "True"}, {"Label1", "Left", "120"}, {"Label1", "Width", "615"},
        {"Label2", "BackStyle", "1"}, {"Label2", "BorderStyle", "1"}, {"Label2", "BackColor", "&H00C0FFFF"},
        {"Frame1", "Caption", "選択番号"}, {"Frame1", "BackColor", "&H00C0FFC0"},
        {"Option1", "Value", "True"}, {"Option2", "Value", "False"},
        // A box takes numbers, its input method off, unless its row says it takes words.
        {"Text1", "Text", "*"}, {"Text1", "MaxLength", "2"}, {"Text1", "IMEMode", "3"},
        {"Text1", "ToolTipText", "CRで登録"}, {"Text2", "IMEMode", "0"},
        // A button's picture: the row's letters on its ground, which is the button's own colour
        // unless the row names another; the button's own letters stay black.
        {"Command1", "BackColor", "&H00FFFFFF"}, {"Command1", "ForeColor", "&H00000000"},
        {"Command2", "BackColor", "&H00FFC0C0"},
        // A plain button shows its text as its caption, in the row's colours.
        {"Command3", "Caption", "戻 る"}, {"Command3", "ForeColor", "&H000000FF"}, {"Command3", "BackColor", "&H00FF80FF"},
        {"Timer1", "Interval", "500"}, {"Timer1", "Enabled", "True"},
        {"Picture1", "Picture", "icon"}, {"Picture1", "BackColor", "&H00FFFFC0"},
    };
    for (Case const& c : cases) EXPECT_EQ(prop(c.control, c.property), c.value) << c.control << "." << c.property;

    ui::Form& w = runtime.form("Form5");
    // face() is optional, and value() throws std::bad_optional_access when it is empty, so this
    // helper is used only on Command1 and Command2, whose rows are not plain. Command2 names no
    // ground, so its back colour becomes the ground.
    auto const face = [&w](char const* name) { return w.control<ui::CommandButton>(name).face().value(); };
    EXPECT_EQ(face("Command1").word, "予 想");
    EXPECT_EQ(face("Command1").letters, 0x00C00000u);
    EXPECT_EQ(face("Command1").ground, 0x00FFFFC0u);
    EXPECT_EQ(face("Command2").ground, 0x00FFC0C0u);
    EXPECT_FALSE(w.control<ui::CommandButton>("Command3").face().has_value());
    EXPECT_EQ(w.control<ui::OptionButton>("Option2").container(), "Frame1");
    EXPECT_FALSE(w.control<ui::PictureBox>("Picture1").border());

    // The table's order is the tab order.
    std::string order;
    // Each name is followed by a blank, so the expected string ends with one too.
    for (ui::Control* c : w.tab_order()) order += c->name() + " ";
    EXPECT_EQ(order, "Label1 Label2 Frame1 Option1 Option2 Text1 Text2 Command1 Command2 Command3 Timer1 Picture1 ");
}

TEST_F(DesignRowsTest, ARowOfAKindItCannotMakeNamesTheControl) {
    try {
        // Asking for the form builds it, so the throw from its row must come out of this call, or
        // FAIL ends the test.
        runtime.form("Form12");
        FAIL() << "a scroll bar row was made";
    } catch (std::invalid_argument const& e) {
        EXPECT_NE(std::string(e.what()).find("Form12.VScroll1"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ui_test
