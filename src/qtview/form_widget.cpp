#include "qtview/form_widget.hpp"

#include <QWindow>

#include "qtview/convert.hpp"

namespace qtview {

using ui::Prop;

namespace {

// The frame the desktop draws for a window of each border style. A window of fixed size
// offers no maximize: its layout holds at its size only.
Qt::WindowFlags window_flags(ui::FormBorder style) {
    switch (style) {
        case ui::FormBorder::Sizable: return Qt::Window;
        case ui::FormBorder::FixedToolWindow:
            return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        case ui::FormBorder::FixedNoTitle: return Qt::Window | Qt::CustomizeWindowHint;
        case ui::FormBorder::FixedSingle: break;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

}  // namespace

FormWidget::FormWidget(ui::Form const& form, ViewLink* view)
    : QWidget(nullptr, window_flags(form.border_style())), m_view(view), m_sizable(form.border_style() == ui::FormBorder::Sizable) {
    setObjectName(qstr(form.name()));
    // The desktop knows each window by its name, as its role.
    setWindowRole(qstr(form.name()));
    setAutoFillBackground(true);
}

void FormWidget::sync(ui::Form const& form, Changed what) {
    if (what.any({Prop::Caption})) {
        QString title = qstr(form.caption());
        if (windowTitle() != title) setWindowTitle(title);
    }
    if (what.any({Prop::BackColor})) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, to_qcolor(form.back_color()));
        if (palette != this->palette()) setPalette(palette);
    }
    if (what.any({Prop::Width, Prop::Height})) {
        QSize const size = client_size(form);
        fix_size(size);
        if (this->size() != size) resize(size);
    }
    if (!what.everything()) return;
    build_missing(form);
    for (ui::Control* control : form.controls()) sync_control(*control, Changed::all());
}

void FormWidget::set_frame_geometry(QPoint frame_place, ui::Form const& form) {
    QSize const size = client_size(form);
    // The sizes a fixed window allows make way for its new size first, or Qt would hold the
    // new geometry to the old size; they only widen, so nothing is resized by it.
    if (!m_sizable && this->size() != size) {
        setMinimumSize(minimumSize().boundedTo(size));
        setMaximumSize(maximumSize().expandedTo(size));
    }
    QMargins const frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(QRect(frame_place + QPoint(frame.left(), frame.top()), size));
    fix_size(size);
}

QSize FormWidget::client_size(ui::Form const& form) { return {px(form.client_width()), px(form.client_height())}; }

// A window of fixed size tells the desktop so; then it cannot be resized or maximized.
void FormWidget::fix_size(QSize size) {
    if (!m_sizable && (minimumSize() != size || maximumSize() != size)) setFixedSize(size);
}

void FormWidget::build_missing(ui::Form const& form) {
    bool built = false;
    for (ui::Control* control : form.controls()) {
        if (m_widgets.contains(control->name())) continue;
        ControlAdapter const* adapter = adapter_for(control->kind());
        if (!adapter) continue;
        QWidget* widget = adapter->create(this);
        widget->setObjectName(qstr(control->name()));
        widget->setProperty(kControlNameProperty, qstr(control->name()));
        // The model owns the focus; Qt moves it only when the model says so.
        widget->setFocusPolicy(Qt::NoFocus);
        m_widgets.emplace(control->name(), Built{widget, adapter});
        if (m_view) adapter->hook(*widget, *control, *m_view);
        built = true;
    }
    if (!built) return;
    // Put every control into its frame first, so the stacking below holds within each parent.
    auto const controls = form.controls();
    for (ui::Control* control : controls)
        if (QWidget* widget = control_widget(control->name())) place(*widget, *control);
    // Later controls lie on top of earlier ones; labels and lines lie under all others.
    auto under = [&](ui::Control const* control) { return m_widgets.at(control->name()).adapter->drawn_under(); };
    for (ui::Control* control : controls)
        if (QWidget* widget = control_widget(control->name()); widget && !under(control)) widget->raise();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (QWidget* widget = control_widget((*it)->name()); widget && under(*it)) widget->lower();
}

bool FormWidget::place(QWidget& widget, ui::Control const& control) {
    QWidget* parent = this;
    if (!control.container().empty())
        if (QWidget* frame = control_widget(control.container())) parent = frame;
    if (widget.parentWidget() == parent) return false;
    widget.setParent(parent);
    return true;
}

void FormWidget::sync_control(ui::Control const& control, Changed what) {
    auto it = m_widgets.find(control.name());
    if (it == m_widgets.end()) return;
    auto const& [widget, adapter] = it->second;
    // A widget taken into another parent is hidden by Qt and needs all of its state again.
    if (place(*widget, control)) what = Changed::all();
    adapter->sync(*widget, control, what);
}

QWidget* FormWidget::control_widget(std::string_view name) const {
    auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : it->second.widget;
}

QWidget* FormWidget::focus_widget(std::string_view name) const {
    auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : &it->second.adapter->keyboard_widget(*it->second.widget);
}

}  // namespace qtview
