#pragma once
// Plain value types of the window layer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Colours are &H00BBGGRR values, as the windows describe them.
using Color = std::uint32_t;

// Positions and sizes are in twips (15 per pixel).
inline constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(Rect const&) const = default;
};

struct Font {
    std::string name = "ＭＳ Ｐゴシック";
    double size = 9;
    bool bold = false;
    bool operator==(Font const&) const = default;
};

enum class Align { Left, Right, Center };

// A font as a window's design table gives it; constant, so tables can hold it.
struct FontRow {
    std::string_view name = "ＭＳ Ｐゴシック";
    double size = 9;
    bool bold = false;
    Font font() const { return {std::string(name), size, bold}; }
};

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// The codes a KeyPress handler receives for the keys that are not characters.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
// Whether a key that KeyPress lets through changes a box's text: a character, or Backspace.
constexpr bool key_edits(int key_ascii) { return key_ascii == kKeyBackspace || (key_ascii >= 32 && key_ascii != 127); }

enum class Pointer { Default, ArrowQuestion };

enum class ScrollArrow { Up, Down };

// BackTab is Shift+Tab: the focus goes back through the tab order.
enum class Key { Enter, Tab, BackTab, Escape, Backspace, Delete, Left, Right, Home, End, Space };

enum class Kind {
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    Frame,
    ListBox,
    PictureBox,
    VScrollBar,
    Line,
    Timer,
    ComboBox,
    Browser,
};

// One control of a window's design, as the window's design table gives it; Form::add_rows
// creates the controls of a table in its order, which is also their tab order. A field a kind
// does not have is not read for it.
struct DesignRow {
    std::string_view name{};
    std::string_view text{};    // the caption; a button's pictured word; a box's text; a picture's name
    Rect rect{};
    Color fore = 0x00000000;    // a button's: its picture's letters
    Align align = Align::Left;
    FontRow font{};
    Kind kind = Kind::Label;
    Color back = 0x00FFFFFF;
    std::optional<Color> ground{};  // a button's picture ground, where it is not the button's colour
    bool plain = false;         // a button that shows its text as a caption, with no picture
    bool opaque = false;        // a label paints its own ground, else the window's shows through
    bool border = false;        // a label or a picture box
    std::string_view container{};  // the frame a control sits in
    int max_length = 0;         // a box: the most characters typing gives it (0: no limit)
    bool words = false;         // a box that takes words: the input method stays on
    std::string_view tooltip{};
    bool on = false;            // an option that is on, a timer that runs, from the start
    int interval = 0;           // a timer's, in ms
};

// A window's frame (BorderStyle): a fixed frame with a title bar, a fixed frame with no title
// bar (no caption and no close box: the window closes by its own buttons), one the user can
// resize, or a thin tool-window frame whose small title bar still lets the user move and close it.
enum class FormBorder { FixedSingle = 1, Sizable = 2, FixedNoTitle = 3, FixedToolWindow = 4 };

// The frame metrics: a window's outer Width and Height are its client area plus these.
struct FrameMetrics {
    static constexpr int kBorder = 60;         // each side, 4 pixels
    static constexpr int kCaption = 330;       // the title bar, 22 pixels
    static constexpr int kExtraWidth = 2 * kBorder;
    static constexpr int kExtraHeight = kCaption + 2 * kBorder;
    static constexpr int kToolBorder = 15;     // each side, 1 pixel
    static constexpr int kToolCaption = 120;   // the tool window's title bar, 8 pixels

    int border = kBorder;
    int caption = kCaption;
    constexpr int extra_width() const { return 2 * border; }
    constexpr int extra_height() const { return caption + 2 * border; }
    static constexpr FrameMetrics of(FormBorder style) {
        if (style == FormBorder::FixedToolWindow) return {kToolBorder, kToolCaption};
        if (style == FormBorder::FixedNoTitle) return {kBorder, 0};
        return {};
    }
};

// The text forms of values, as the scenario runner prints them.
std::string color_text(Color c);               // "&H00C0FFFF"
bool parse_color(std::string const& text, Color& out);  // "&H00C0FFFF", "&HC0FFFF", decimal
inline const char* bool_text(bool b) { return b ? "True" : "False"; }

}  // namespace ui
