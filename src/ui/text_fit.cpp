#include "ui/text_fit.hpp"

#include <algorithm>

#include "ui/controls.hpp"
#include "ui/form.hpp"

namespace ui {

namespace {

// Whether the control is drawn: it and every frame around it visible.
bool shown(Control const& control) {
    if (!control.visible()) return false;
    Form const& form = control.form();
    std::string const* container = &control.container();
    // The bound guards against a frame that names itself as its container.
    for (std::size_t hops = 0; !container->empty() && hops <= form.controls().size(); ++hops) {
        Control const* frame = form.find_control(*container);
        if (!frame) break;
        if (!frame->visible()) return false;
        container = &frame->container();
    }
    return true;
}

// Blanks at the end of a text show nothing, so they cannot be cut.
std::string_view without_trailing_blanks(std::string_view text) {
    constexpr std::string_view kWideBlank = "\u3000";
    for (;;) {
        if (text.ends_with(' ') || text.ends_with('\r') || text.ends_with('\n'))
            text.remove_suffix(1);
        else if (text.ends_with(kWideBlank))
            text.remove_suffix(kWideBlank.size());
        else
            return text;
    }
}

std::string size_text(TextSize s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }

// Where a text's lines sit in the height of their room: at its top, centred, or (a list's
// line) centred unless that cuts the foot of its letters and sitting on the bottom does not
// cut their top.
enum class Place { Top, Middle, MiddleOrBottom };

class Checker {
public:
    Checker(Form const& form, TextMeasure const& measure) : m_form(form), m_measure(measure) {}

    // The text set on one line, or wrapped to the room's width, and placed in its height.
    void fit(Control const& control, std::string_view text, TextSize room, bool wraps, Place place,
             std::string const& where = {}) {
        std::string_view const shown_text = without_trailing_blanks(text);
        if (shown_text.empty()) return;
        TextSize const need = m_measure.text_size(control.font(), shown_text, wraps ? std::max(1, room.width) : 0);
        // A centred block starts at a whole pixel, half the difference down (or up).
        int top = place == Place::Top ? 0 : (room.height - need.height) / (2 * kTwipsPerPixel) * kTwipsPerPixel;
        if (place == Place::MiddleOrBottom && top + need.height - need.blank_below > room.height &&
            need.blank_above >= need.height - room.height)
            top = room.height - need.height;
        int const past_right = need.width - room.width;
        int const above = -(top + need.blank_above);
        int const below = top + need.height - need.blank_below - room.height;
        if (past_right <= 0 && above <= 0 && below <= 0) return;
        std::vector<std::string> parts;
        if (past_right > 0) parts.push_back("runs " + std::to_string(past_right) + " twips past the right edge");
        if (wraps && (above > 0 || below > 0)) {
            int const line = std::max(1, m_measure.text_size(control.font(), "0", 0).height);
            if (int const lines = (need.height + line / 2) / line; lines > 1)
                parts.push_back("wraps to " + std::to_string(lines) + " lines");
        }
        if (above > 0) parts.push_back(std::to_string(above) + " twips above the top edge");
        if (below > 0) parts.push_back(std::to_string(below) + " twips below the bottom edge");
        std::string what;
        for (auto const& part : parts) what += (what.empty() ? "" : ", ") + part;
        what += " (" + size_text(need) + " in " + size_text(room) + where + ")";
        m_cuts.push_back({m_form.name() + "." + control.name(), std::string(text), std::move(what)});
    }

    void check(Control const& control) {
        TextSize const room = m_measure.text_room(control);
        switch (control.kind()) {
            case Kind::Label: fit(control, static_cast<Label const&>(control).caption(), room, true, Place::Top); break;
            case Kind::TextBox:
            case Kind::ComboBox:
                fit(control, static_cast<EditableText const&>(control).text(), room, false, Place::Middle);
                break;
            case Kind::CommandButton: {
                auto const& button = static_cast<CommandButton const&>(control);
                // A picture face shows its word on one line; a caption wraps.
                if (button.face())
                    fit(control, button.face()->word, room, false, Place::Middle);
                else
                    fit(control, button.caption(), room, true, Place::Middle);
                break;
            }
            case Kind::OptionButton:
                fit(control, static_cast<OptionButton const&>(control).caption(), room, false, Place::Middle);
                break;
            case Kind::Frame: {
                auto const& frame = static_cast<Frame const&>(control);
                if (frame.border()) fit(control, frame.caption(), room, false, Place::Top);
                break;
            }
            case Kind::ListBox:
                for (std::string const& line : static_cast<ListBox const&>(control).items())
                    fit(control, line, room, false, Place::MiddleOrBottom);
                break;
            case Kind::PictureBox: check_printed(static_cast<PictureBox const&>(control), room); break;
            case Kind::VScrollBar:
            case Kind::Line:
            case Kind::Timer:
            case Kind::Browser: break;
        }
    }

    std::vector<TextCut> take() { return std::move(m_cuts); }

private:
    void check_printed(PictureBox const& box, TextSize room) {
        // A borderless box may let its ground run past the window's edge; its lines show only
        // as far as the window does.
        if (!box.border() && box.container().empty()) {
            room.width = std::min(room.width, m_form.client_width() - box.left());
            room.height = std::min(room.height, m_form.client_height() - box.top());
        }
        for (auto const& line : box.lines()) {
            TextSize const from_there{room.width - line.x, room.height - line.y};
            fit(box, line.text, from_there, false, Place::Top,
                " from " + std::to_string(line.x) + ", " + std::to_string(line.y));
        }
    }

    Form const& m_form;
    TextMeasure const& m_measure;
    std::vector<TextCut> m_cuts;
};

}  // namespace

std::vector<TextCut> find_text_cuts(Form const& form, TextMeasure const& measure) {
    Checker checker(form, measure);
    for (Control const* control : form.controls())
        if (shown(*control)) checker.check(*control);
    return checker.take();
}

}  // namespace ui
