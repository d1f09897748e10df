#pragma once
// Whether every text of a window shows whole: each caption, box text, list line and printed
// line, set in the font the view draws it in, against the room its control leaves for it.
// The window layer knows no font; the view measures for it through TextMeasure.

#include <string>
#include <string_view>
#include <vector>

#include "ui/types.hpp"

namespace ui {

class Control;
class Form;

// A width and a height in twips. A text's size also says how much of its lines' height is
// blank above its first line's letters and below its last line's: a box may cut into that
// and still show every letter.
struct TextSize {
    int width = 0;
    int height = 0;
    int blank_above = 0;
    int blank_below = 0;
};

// How the view sets text.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The size `text` takes in `font`: its lines (CR LF or LF end one) one under another,
    // and, where `wrap_width` is above 0, each broken where the view breaks it to fit that
    // width. A piece the view cannot break stays wider than `wrap_width`.
    virtual TextSize text_size(Font const& font, std::string_view text, int wrap_width) const = 0;
    // The room the control's widget leaves for its text inside its frame, bevel and margins;
    // for a list box, the room of one line (narrower by the scroll bar when the lines do not
    // all show); for a picture box, the area its lines are printed in.
    virtual TextSize text_room(Control const& control) const = 0;
};

// A text that does not show whole.
struct TextCut {
    std::string control;  // "Form9.Label18"
    std::string text;     // the text as the control holds it
    std::string what;     // what of it is cut, in twips
};

// The cuts among the shown controls of the window (a hidden control, or one in a hidden
// frame, shows nothing), in the window's order of controls. Captions of labels and buttons
// wrap, as the view wraps them; every other text stays on its one line. A label's lines
// start at its top, a printed line where it was printed, a frame's caption in its top edge,
// a list's line is centred in the line or, where that cuts the foot of its letters and the
// line's bottom does not cut their top, set on its bottom; every other text is centred in its
// box's height.
std::vector<TextCut> find_text_cuts(Form const& form, TextMeasure const& measure);

}  // namespace ui
