// The adapters of the kinds the user presses, and of the frame that groups them.

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "qtview/adapters.hpp"
#include "qtview/control_widgets.hpp"
#include "qtview/convert.hpp"

namespace qtview {

using ui::Prop;

namespace {

// Buttons and options always wait for the release of a left press: the press only shows the
// button down.
class PressedAdapter : public ControlAdapter {
public:
    // Only a left press is always taken here. Any other button gets whatever the base adapter
    // answers.
    bool press(Press const& press) const override {
        return press.button == ui::MouseButton::Left || ControlAdapter::press(press);
    }
};

class CommandButtonAdapter final : public PressedAdapter {
public:
    QWidget* create(QWidget* parent) const override { return new FaceButton(parent); }
    // The text room is the size of the FaceButton's own text rectangle, not the widget's whole
    // size.
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        return static_cast<FaceButton&>(widget).text_rect().size();
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        // A change to any one of these four properties rebuilds the whole Look, so all four are
        // read together below.
        if (!what.any({Prop::Caption, Prop::Face, Prop::BackColor, Prop::ForeColor})) return;
        auto const& c = static_cast<ui::CommandButton const&>(control);
        FaceButton::Look look;
        // The face is optional. Without one, look.face keeps its default.
        if (auto const& face = c.face())
            look.face = FaceButton::Face{qstr(face->word), to_qcolor(face->letters), to_qcolor(face->ground)};
        look.caption = caption_text(c.caption());
        look.back = to_qcolor(c.back_color());
        look.fore = to_qcolor(c.fore_color());
        static_cast<FaceButton&>(widget).set_look(std::move(look));
    }
};

class OptionButtonAdapter final : public PressedAdapter {
public:
    QWidget* create(QWidget* parent) const override {
        auto* option = new QRadioButton(parent);
        // The model keeps each group to one option; Qt must not turn any off by itself.
        option->setAutoExclusive(false);
        // Filling the background lets the Window colour that sync_colors sets paint the option's
        // ground.
        option->setAutoFillBackground(true);
        return option;
    }

    // Right of the indicator and its spacing.
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        auto const& radio = static_cast<QRadioButton const&>(widget);
        // The style option is built from the widget and its current text, so the size follows the
        // shown caption.
        QStyleOptionButton option;
        option.initFrom(&radio);
        option.text = radio.text();
        return radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).size();
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        auto& w = static_cast<QRadioButton&>(widget);
        auto const& c = static_cast<ui::OptionButton const&>(control);
        if (what.any({Prop::Caption}))
            if (QString const text = caption_text(c.caption()); w.text() != text) w.setText(text);
        // Each option's check comes only from its own Value. Checking this one turns no sibling
        // off.
        if (what.any({Prop::Value})) w.setChecked(c.value());
        sync_colors(w, c, what, QPalette::Window, QPalette::WindowText);
    }
};

class FrameAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override { return new FrameWidget(parent); }
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        // The full height, and the width less the caption's left offset: a frame 120 pixels wide
        // gives 120 - kCaptionLeft.
        return {widget.width() - FrameWidget::kCaptionLeft, widget.height()};
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        if (!what.any({Prop::Caption, Prop::BorderStyle, Prop::BackColor, Prop::ForeColor})) return;
        auto const& c = static_cast<ui::Frame const&>(control);
        static_cast<FrameWidget&>(widget).set_look(
            {caption_text(c.caption()), c.border(), to_qcolor(c.back_color()), to_qcolor(c.fore_color())});
    }
};

// The adapters hold no state, so one const instance of each serves every control of its kind.
CommandButtonAdapter const kCommandButtonAdapter;
OptionButtonAdapter const kOptionButtonAdapter;
FrameAdapter const kFrameAdapter;

}  // namespace

// Other files reach the adapters through these references without seeing their classes.
ControlAdapter const& command_button_adapter = kCommandButtonAdapter;
ControlAdapter const& option_button_adapter = kOptionButtonAdapter;
ControlAdapter const& frame_adapter = kFrameAdapter;

}  // namespace qtview
