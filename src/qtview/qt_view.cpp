#include "qtview/qt_view.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "qtview/convert.hpp"

namespace qtview {

namespace {

std::optional<ui::MouseButton> to_button(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return ui::MouseButton::Left;
        case Qt::RightButton: return ui::MouseButton::Right;
        case Qt::MiddleButton: return ui::MouseButton::Middle;
        default: return std::nullopt;
    }
}

// The shift argument of the model's mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int shift_of(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

std::optional<ui::Key> to_key(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ui::Key::Enter;
        // Shift+Tab comes as Backtab, or from some keyboards as Tab with Shift held.
        case Qt::Key_Tab: return modifiers & Qt::ShiftModifier ? ui::Key::BackTab : ui::Key::Tab;
        case Qt::Key_Backtab: return ui::Key::BackTab;
        case Qt::Key_Escape: return ui::Key::Escape;
        case Qt::Key_Backspace: return ui::Key::Backspace;
        case Qt::Key_Delete: return ui::Key::Delete;
        case Qt::Key_Left: return ui::Key::Left;
        case Qt::Key_Right: return ui::Key::Right;
        case Qt::Key_Home: return ui::Key::Home;
        case Qt::Key_End: return ui::Key::End;
        case Qt::Key_Space: return ui::Key::Space;
        default: return std::nullopt;
    }
}

// Top and Left count from the top-left of the screen's work area, the desktop's panels
// left out.
QPoint work_area_origin() {
    QScreen const* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().topLeft() : QPoint();
}

// Where the window's frame goes on the screen.
QPoint screen_place(ui::Form const& form) { return work_area_origin() + QPoint(px(form.left()), px(form.top())); }

bool printable(QString const& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

}  // namespace

QtView::QtView(ui::Runtime& runtime) : m_runtime(runtime) {
    m_runtime.set_observer(this);
    for (ui::Form* form : m_runtime.forms()) sync_form(*form);
    focus_changed();
    pointer_changed();
    connect(&m_clock_timer, &QTimer::timeout, this, [this] { tick(); });
}

QtView::~QtView() {
    m_clock_timer.stop();
    if (m_runtime.observer() == this) m_runtime.set_observer(nullptr);
    if (m_runtime.pointer() != ui::Pointer::Default && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    for (auto& [name, widget] : m_windows) delete widget;
    for (auto& widget : m_dropped) delete widget.data();
}

void QtView::start_clock(int period_ms) {
    m_elapsed.start();
    m_fed_ms = 0;
    m_clock_timer.start(period_ms);
}

void QtView::tick() {
    qint64 const now = m_elapsed.elapsed();
    if (now <= m_fed_ms) return;
    qint64 const step = now - m_fed_ms;
    m_fed_ms = now;
    m_runtime.advance(step);
}

FormWidget* QtView::form_widget(std::string_view name) const {
    auto it = m_windows.find(name);
    return it == m_windows.end() ? nullptr : it->second;
}

QWidget* QtView::window_widget(std::string_view form) const { return form_widget(form); }

QWidget* QtView::control_widget(std::string_view form, std::string_view control) const {
    FormWidget* window = form_widget(form);
    return window ? window->control_widget(control) : nullptr;
}

// ---- From the model to the widgets -------------------------------------------------------

void QtView::form_created(ui::Form& form) { sync_form(form); }

void QtView::form_destroyed(std::string const& name) {
    drop_form(name);
    // With no window left the program is over; look once the current event has ended, since
    // a handler may close its last window and then open another.
    QTimer::singleShot(0, this, [this] {
        if (m_runtime.forms().empty()) QCoreApplication::exit(0);
    });
}

void QtView::drop_form(std::string const& name) {
    auto it = m_windows.find(name);
    if (it == m_windows.end()) return;
    FormWidget* widget = it->second;
    m_windows.erase(it);
    widget->hide();
    // The event that closed the window may still be running inside one of its widgets.
    widget->deleteLater();
    m_dropped.emplace_back(widget);
    std::erase_if(m_dropped, [](QPointer<FormWidget> const& w) { return w.isNull(); });
}

void QtView::changed(ui::Form& form, ui::Control* control, ui::Prop property) {
    if (!control) {
        sync_form(form, property);
        return;
    }
    if (FormWidget* window = form_widget(form.name())) window->sync_control(*control, property);
}

ui::Control* QtView::find(std::string const& form, std::string const& control) {
    ui::Form* window = m_runtime.find(form);
    return window ? window->find_control(control) : nullptr;
}

void QtView::resync(std::string const& form, std::string const& control) {
    if (FormWidget* window = form_widget(form))
        if (ui::Control* now = find(form, control)) window->sync_control(*now, Changed::all());
}

void QtView::sync_form(ui::Form& form, Changed what) {
    FormWidget* window = form_widget(form.name());
    if (!form.visible()) {
        if (window) window->hide();
        return;
    }
    bool const appearing = !window || !window->isVisible();
    if (appearing) what = Changed::all();
    if (!window) {
        window = new FormWidget(form, this);
        window->setMouseTracking(true);
        window->installEventFilter(this);
        m_windows.emplace(form.name(), window);
    }
    bool const moved = what.any({ui::Prop::Top, ui::Prop::Left});
    bool const resized = what.any({ui::Prop::Width, ui::Prop::Height});
    // A window shown earlier in this same event has no frame from the desktop yet. A move, and
    // a resize too, since the desktop takes a resize with the place of the client area in it,
    // would place its client area where its frame belongs, its title bar above the screen;
    // and the desktop may get to such a request only after it has framed the window. Its size
    // and its place wait until it is framed, and then go out together.
    bool const placing = std::find(m_placing.begin(), m_placing.end(), window) != m_placing.end();
    bool const unframed =
        !appearing && (placing || std::find(m_just_shown.begin(), m_just_shown.end(), window) != m_just_shown.end());
    if (unframed && (moved || resized)) {
        if (!placing) {
            m_placing.emplace_back(window);
            place_when_framed(window, 0);
        }
        return;
    }
    window->sync(form, what);
    QPoint const place = screen_place(form);
    // A window not yet shown reports 0,0 as its place: it is moved all the same, or the
    // desktop would choose the place of a window that belongs at the top-left.
    if (appearing || (moved && window->pos() != place)) window->move(place);
    if (!appearing) return;
    window->show();
    if (m_just_shown.empty()) QTimer::singleShot(0, this, [this] { m_just_shown.clear(); });
    m_just_shown.emplace_back(window);
    // The offscreen platform (tests, snapshots) has no stacking and says so on every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    // Lists know their scroll range only once shown.
    window->sync(form);
    focus_changed();
}

void QtView::place_when_framed(QPointer<FormWidget> window, int tries) {
    ui::Form* form = window && window->isVisible() ? m_runtime.find(window->objectName().toStdString()) : nullptr;
    if (!form) {
        std::erase(m_placing, window);
        return;
    }
    QWindow const* handle = window->windowHandle();
    bool const framed = !handle || !handle->frameMargins().isNull();
    if (framed || tries >= kFrameTries) {
        window->set_frame_geometry(screen_place(*form), *form);
        std::erase(m_placing, window);
        return;
    }
    QTimer::singleShot(kFrameWaitMs, this, [this, window, tries] { place_when_framed(window, tries + 1); });
}

void QtView::focus_changed() {
    ui::Control* control = m_runtime.focused();
    if (!control) {
        QWidget* current = QApplication::focusWidget();
        for (auto& [name, window] : m_windows)
            if (current && window->isAncestorOf(current)) current->clearFocus();
        return;
    }
    FormWidget* window = form_widget(control->form().name());
    QWidget* widget = window ? window->focus_widget(control->name()) : nullptr;
    if (!widget || !window->isVisible()) return;
    if (!window->isActiveWindow()) window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void QtView::beeped() { QApplication::beep(); }

void QtView::pointer_changed() {
    bool const question = m_runtime.pointer() == ui::Pointer::ArrowQuestion;
    if (question && !QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
    else if (!question && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void QtView::program_ended() { QCoreApplication::exit(0); }

// ---- From the user to the model ----------------------------------------------------------

QtView::Target QtView::target_of(QObject* watched) const {
    Target target;
    auto* widget = qobject_cast<QWidget*>(watched);
    QString control_name;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (!target.widget) {
            QVariant name = w->property(kControlNameProperty);
            if (name.isValid()) {
                target.widget = w;
                control_name = name.toString();
            }
        }
        if (!w->isWindow()) continue;
        auto* window = dynamic_cast<FormWidget*>(w);
        std::string const form_name = utf8(w->objectName());
        // A window that was closed may still have widgets waiting to be deleted.
        if (!window || form_widget(form_name) != window) return {};
        target.form = m_runtime.find(form_name);
        if (!target.form) return {};
        if (!target.widget) {
            target.widget = window;
            return target;
        }
        target.control = target.form->find_control(utf8(control_name));
        return target;
    }
    return {};
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return mouse_press(watched, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease: return mouse_release(watched, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: return mouse_move(watched, *static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress: return key_press(watched, *static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: return true;
        case QEvent::InputMethod: return input_method(watched, *static_cast<QInputMethodEvent*>(event));
        case QEvent::Wheel: return route(target_of(watched), watched, *event) == Route::Nowhere;
        case QEvent::Move:
            if (auto* window = dynamic_cast<FormWidget*>(watched)) window_moved(*window);
            return false;
        case QEvent::Resize:
            if (auto* window = dynamic_cast<FormWidget*>(watched)) window_resized(*window);
            return false;
        case QEvent::Close:
            if (auto* window = dynamic_cast<FormWidget*>(watched)) {
                // The model decides what the title-bar close does; Qt closes nothing itself.
                event->ignore();
                Target const target = target_of(window);
                if (target.form) m_runtime.user_close(*target.form);
                return true;
            }
            return false;
        default: return false;
    }
}

namespace {

// The event's position in twips of the control's widget.
std::pair<int, int> twips_in(QWidget* target, QObject* watched, QMouseEvent const& event) {
    QPoint point = event.position().toPoint();
    if (auto* source = qobject_cast<QWidget*>(watched); source && source != target)
        point = source->mapTo(target, point);
    return {point.x() * ui::kTwipsPerPixel, point.y() * ui::kTwipsPerPixel};
}

}  // namespace

Route QtView::route(Target const& target, QObject* watched, QEvent const& event) {
    if (!target.control) return Route::Model;
    ControlAdapter const* adapter = adapter_for(target.control->kind());
    return adapter ? adapter->route(*target.widget, watched, event) : Route::Model;
}

bool QtView::mouse_press(QObject* watched, QMouseEvent& event) {
    Target const target = target_of(watched);
    // Any press into a window makes it the active one, its surface and its controls alike.
    if (target.form) m_runtime.user_press(*target.form);
    if (!target.control) return false;
    auto const button = to_button(event.button());
    if (!button) return true;
    int const shift = shift_of(event.modifiers());
    auto const [x, y] = twips_in(target.widget, watched, event);
    if (Route const to = route(target, watched, event); to != Route::Model) return to == Route::Nowhere;
    ControlAdapter const* adapter = adapter_for(target.control->kind());
    if (!adapter) return true;
    Press const press{m_runtime, *target.control, *target.widget, watched, event.position().toPoint(),
                      *button, shift, x, y};
    if (adapter->press(press)) {
        m_pressed = target.widget;
        if (auto* pushed = qobject_cast<QAbstractButton*>(target.widget)) pushed->setDown(true);
    }
    return true;
}

bool QtView::mouse_release(QObject* watched, QMouseEvent& event) {
    Target const target = target_of(watched);
    if (!target.control) return false;
    if (Route const to = route(target, watched, event); to != Route::Model) return to == Route::Nowhere;
    if (event.button() != Qt::LeftButton) return true;
    QPointer<QWidget> const pressed = std::exchange(m_pressed, nullptr);
    if (!pressed || pressed != target.widget) return true;
    if (auto* pushed = qobject_cast<QAbstractButton*>(target.widget)) pushed->setDown(false);
    auto const [x, y] = twips_in(target.widget, watched, event);
    if (target.widget->rect().contains(x / ui::kTwipsPerPixel, y / ui::kTwipsPerPixel))
        m_runtime.user_click(*target.control);
    return true;
}

bool QtView::mouse_move(QObject* watched, QMouseEvent& event) {
    Target const target = target_of(watched);
    if (!target.form) return false;
    auto const [x, y] = twips_in(target.widget, watched, event);
    if (!target.control) {
        // Only moves over the window's own surface, not ones passed up from a control.
        if (watched == target.widget) m_runtime.user_mouse_move(*target.form, x, y);
        return false;
    }
    if (Route const to = route(target, watched, event); to != Route::Model) return to == Route::Nowhere;
    m_runtime.user_mouse_move(*target.control, x, y);
    return true;
}

bool QtView::key_press(QObject* watched, QKeyEvent& event) {
    Target const target = target_of(watched);
    if (!target.form) return false;
    int const key = event.key();
    if (Route const to = route(target, watched, event); to != Route::Model) return to == Route::Nowhere;
    bool const command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Space presses the focused button or turns the focused option on only when it comes
    // alone: Ctrl+Space toggles the input method, and with Shift it is at most a typed blank.
    bool const modified_space = key == Qt::Key_Space && (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    if (auto const mapped = to_key(key, event.modifiers()); mapped && !modified_space) {
        m_runtime.user_key(*mapped, target.form);
        return true;
    }
    if (!command && printable(event.text())) m_runtime.user_type(utf8(event.text()), target.form);
    return true;
}

bool QtView::input_method(QObject* watched, QInputMethodEvent& event) {
    if (m_passing_composition) return false;
    bool const commits = !event.commitString().isEmpty();
    if (!commits && !event.preeditString().isEmpty()) return false;  // composing: the widget shows it
    Target const target = target_of(watched);
    if (!target.form) return false;
    std::string const form = target.form->name(), control = target.control ? target.control->name() : "";
    // The committed text is typed through the model; the widget keeps only the composition.
    if (commits) m_runtime.user_type(utf8(event.commitString()), target.form);
    QInputMethodEvent rest(event.preeditString(), event.attributes());
    m_passing_composition = true;
    QCoreApplication::sendEvent(watched, &rest);
    m_passing_composition = false;
    // A composition took the selected text away in the widget alone, to make room for itself;
    // once it has ended, committed or given up, the widget shows what the model holds.
    if (event.preeditString().isEmpty() && !control.empty())
        if (FormWidget* window = form_widget(form))
            if (ui::Control* now = find(form, control)) window->sync_control(*now, ui::Prop::Text);
    return true;
}

void QtView::window_moved(FormWidget& window) {
    Target const target = target_of(&window);
    if (!target.form || !window.isVisible()) return;
    // The view's own moves land where the model says; any other place is the user's doing,
    // except while the view still waits for the desktop to frame the window.
    if (window.pos() == screen_place(*target.form)) return;
    if (std::find(m_placing.begin(), m_placing.end(), &window) != m_placing.end()) return;
    QPoint const place = window.pos() - work_area_origin();
    m_runtime.user_move(*target.form, place.y() * ui::kTwipsPerPixel, place.x() * ui::kTwipsPerPixel);
}

void QtView::window_resized(FormWidget& window) {
    Target const target = target_of(&window);
    if (!target.form || !window.isVisible()) return;
    QSize const size = window.size();
    if (size.width() != px(target.form->client_width()) || size.height() != px(target.form->client_height()))
        m_runtime.user_resize(*target.form, size.width() * ui::kTwipsPerPixel, size.height() * ui::kTwipsPerPixel);
}

}  // namespace qtview
