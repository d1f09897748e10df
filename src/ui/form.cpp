/*
 * Holds a window's own properties and its controls, and builds controls from design rows. Each
 * setter clamps or rejects its value, then reports the changed property to the runtime: changed
 * and control_changed both call notify_changed, with a null control for the form itself. Width and
 * Height writes also run Form_Resize as an event through the runtime, while move_by_user and
 * set_client_size only report. show and hide keep the runtime's focus consistent with visibility.
 * add_row creates one control per DesignRow, sets its kind's own values, then the values common to
 * the kinds it handles.
 */
#include "ui/form.hpp"

#include <algorithm>
#include <stdexcept>

#include "ui/detail.hpp"
#include "ui/property_rows.hpp"
#include "ui/runtime.hpp"

namespace ui {

namespace {

using namespace rows;

// BorderStyle: 1 fixed, 2 sizable, 4 fixed tool window; read only.
struct Border {
    using type = FormBorder;
    // Shows the enum's number, e.g. a fixed tool window as "4".
    static std::string show(FormBorder b) { return std::to_string(static_cast<int>(b)); }
};

// ScaleWidth, ScaleHeight and BorderStyle have no writer; Visible writes go to show and hide.
constexpr PropertyRow<Form> kFormRows[] = {
    property<Text, &Form::caption, &Form::set_caption>(Prop::Caption),
    property<Colour, &Form::back_color, &Form::set_back_color>(Prop::BackColor),
    {Prop::Visible, property<Boolean, &Form::visible>(Prop::Visible).read,
     [](Form& f, std::string_view v) {
         bool shown = false;
         // A text that is not a boolean is rejected and the form's visibility is unchanged.
         if (!detail::parse_bool(v, shown)) return false;
         shown ? f.show() : f.hide();
         return true;
     }},
    property<Integer, &Form::top, &Form::set_top>(Prop::Top),
    property<Integer, &Form::left, &Form::set_left>(Prop::Left),
    property<Integer, &Form::width, &Form::set_width>(Prop::Width),
    property<Integer, &Form::height, &Form::set_height>(Prop::Height),
    property<Integer, &Form::client_width>(Prop::ScaleWidth),
    property<Integer, &Form::client_height>(Prop::ScaleHeight),
    property<Text, &Form::tag, &Form::set_tag>(Prop::Tag),
    property<Border, &Form::border_style>(Prop::BorderStyle),
};

}  // namespace

Form::Form(Runtime& runtime, std::string name) : m_runtime(runtime), m_name(std::move(name)) {}

Form::~Form() = default;

// Closing from the title bar asks the runtime to close the form by its name.
void Form::title_bar_close() { m_runtime.close(m_name); }

// A negative Top becomes 0.
void Form::set_top(int v) { assign(m_top, std::max(0, v), Prop::Top); }

void Form::set_left(int v) {
    // Left of the edge by less than half the window's width, more than half of it is on the
    // work area. Widths are whole twips, so 2 * v + width > 0 says it without rounding.
    bool const title_bar_in_reach = v >= 0 || 2 * static_cast<long long>(v) + width() > 0;
    // With width 4000, Left -1999 is kept since -3998 + 4000 > 0, while -2000 becomes 0; long long
    // keeps 2 * v from overflowing.
    assign(m_left, title_bar_in_reach ? v : 0, Prop::Left);
}

void Form::move_by_user(int top, int left) {
    // One place: observers told of the new Top already read the new Left too, so none of
    // them sees a place with only one of the two, where the user never put the window.
    bool const lower = top != m_top;
    bool const across = left != m_left;
    // Both are stored before either is reported, and neither is clamped as set_top and set_left
    // do.
    m_top = top;
    m_left = left;
    if (lower) changed(Prop::Top);
    if (across) changed(Prop::Left);
}

void Form::set_width(int v) {
    // Width includes the frame but only the client width is stored: with 120 twips of frame, 4920
    // gives 4800, and Resize runs only when the client width changes.
    int client = std::max(0, v - frame().extra_width());
    if (client == m_client_width) return;
    m_client_width = client;
    changed(Prop::Width);
    m_runtime.run_event([this] { Form_Resize(); });
}

void Form::set_height(int v) {
    int client = std::max(0, v - frame().extra_height());
    if (client == m_client_height) return;
    m_client_height = client;
    changed(Prop::Height);
    m_runtime.run_event([this] { Form_Resize(); });
}

// Sets the client size without running Form_Resize, reporting each side that changed.
void Form::set_client_size(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    bool wider = width != m_client_width;
    bool taller = height != m_client_height;
    m_client_width = width;
    m_client_height = height;
    if (wider) changed(Prop::Width);
    if (taller) changed(Prop::Height);
}

void Form::set_caption(std::string text) { assign(m_caption, std::move(text), Prop::Caption); }

void Form::set_back_color(Color c) { assign(m_back, c, Prop::BackColor); }

void Form::show() {
    if (m_visible) return;
    m_visible = true;
    // m_has_been_shown stays true after a later hide.
    m_has_been_shown = true;
    changed(Prop::Visible);
    // A control focused anywhere in the runtime keeps focus; otherwise the first control in tab
    // order that can take focus now gets it, or none does.
    if (m_runtime.focused()) return;
    for (Control* c : tab_order())
        if (c->focusable_now()) return m_runtime.set_focus(*c);
}

void Form::hide() {
    if (!m_visible) return;
    m_visible = false;
    // Focus inside the form is dropped before Visible is reported.
    m_runtime.forget_focus_in(*this);
    changed(Prop::Visible);
}

Control* Form::find_control(std::string_view name) const {
    for (auto const& c : m_controls)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    out.reserve(m_controls.size());
    for (auto const& c : m_controls) out.push_back(c.get());
    return out;
}

std::vector<Control*> Form::tab_order() const {
    std::vector<Control*> order = controls();
    // stable_sort keeps the order of adding among controls with the same tab index.
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tab_index() < b->tab_index(); });
    return order;
}

void Form::throw_no_control(std::string_view name) const {
    std::string const where = m_name + "." + std::string(name);
    // A name that exists but failed the caller's kind check gets a different message from an
    // unknown name.
    throw std::invalid_argument(find_control(name) ? where + " is a control of another kind" : "unknown control " + where);
}

PropertyTable<Form> const& Form::properties() {
    static constexpr PropertyTable<Form> kTable{kFormRows};
    return kTable;
}

void Form::control_changed(Control& control, Prop property) {
    m_runtime.notify_changed(*this, &control, property);
}

// The form's own properties are reported with a null control.
void Form::changed(Prop property) { m_runtime.notify_changed(*this, nullptr, property); }

DesignRow const& design_row(std::span<DesignRow const> table, std::string_view name) {
    for (DesignRow const& row : table)
        if (row.name == name) return row;
    // A name missing from the table throws instead of answering a default row.
    throw std::invalid_argument("no design row " + std::string(name));
}

void Form::add_rows(std::span<DesignRow const> rows) {
    for (DesignRow const& row : rows) add_row(row);
}

// A Timer returns right after creation, skipping container, colours, font and tooltip; kinds
// without a case throw.
Control& Form::add_row(DesignRow const& row) {
    std::string name(row.name);
    std::string text(row.text);
    Control* control = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto& label = add<Label>(std::move(name), row.rect);
        label.set_caption(std::move(text));
        label.set_alignment(row.align);
        label.set_transparent(!row.opaque);
        label.set_border(row.border);
        control = &label;
        break;
    }
    case Kind::TextBox: {
        auto& box = add<TextBox>(std::move(name), row.rect);
        box.set_text(std::move(text));
        box.set_alignment(row.align);
        box.set_max_length(row.max_length);
        box.set_input_method_off(!row.words);
        control = &box;
        break;
    }
    case Kind::CommandButton: {
        auto& button = add<CommandButton>(std::move(name), row.rect);
        if (row.plain) button.set_caption(std::move(text));
        else button.set_face({std::move(text), row.fore, row.ground.value_or(row.back)});
        control = &button;
        break;
    }
    case Kind::OptionButton: {
        auto& option = add<OptionButton>(std::move(name), row.rect);
        option.set_caption(std::move(text));
        option.set_value_silently(row.on);
        control = &option;
        break;
    }
    case Kind::Frame: {
        auto& frame = add<Frame>(std::move(name), row.rect);
        frame.set_caption(std::move(text));
        control = &frame;
        break;
    }
    case Kind::ListBox: control = &add<ListBox>(std::move(name), row.rect); break;
    case Kind::PictureBox: {
        auto& picture = add<PictureBox>(std::move(name), row.rect);
        picture.set_picture(std::move(text));
        picture.set_border(row.border);
        control = &picture;
        break;
    }
    case Kind::Timer: return add<Timer>(std::move(name), row.interval, row.on);
    default: throw std::invalid_argument(m_name + "." + name + ": a design row cannot make this kind");
    }
    // Every kind that reaches here, all but Timer, gets its container, colours, font and tooltip
    // after its own values.
    control->set_container(std::string(row.container));
    // A picture button's own letters are its picture's; the row's colour is for those.
    if (row.kind != Kind::CommandButton || row.plain) control->set_fore_color(row.fore);
    control->set_back_color(row.back);
    control->set_design_font(row.font.font());
    control->set_tooltip(std::string(row.tooltip));
    return *control;
}

}  // namespace ui
