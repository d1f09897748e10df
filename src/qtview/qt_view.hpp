#pragma once
// The Qt view: every shown window of the runtime as a top-level widget, every control as a
// child widget. It mirrors the model on every change and sends the user's input back into
// the runtime; the widgets never change the model's state on their own.

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qtview/form_widget.hpp"
#include "ui/runtime.hpp"

namespace qtview {

class QtView final : public QObject, public ui::Observer, private ViewLink {
public:
    // Becomes the runtime's observer and shows the windows that are already shown.
    explicit QtView(ui::Runtime& runtime);
    ~QtView() override;
    QtView(QtView const&) = delete;
    QtView& operator=(QtView const&) = delete;

    // Starts feeding real elapsed time into the runtime's clock every `period_ms`.
    void start_clock(int period_ms = 15);

    // The top-level widget of a window, and of one of its controls; null when there is none.
    QWidget* window_widget(std::string_view form) const;
    QWidget* control_widget(std::string_view form, std::string_view control) const;

    // ui::Observer
    void form_created(ui::Form& form) override;
    void form_destroyed(std::string const& name) override;
    void changed(ui::Form& form, ui::Control* control, ui::Prop property) override;
    void focus_changed() override;
    void beeped() override;
    void pointer_changed() override;
    void program_ended() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where an event landed: a window, and within it a control (null for the surface).
    struct Target {
        ui::Form* form = nullptr;
        ui::Control* control = nullptr;
        QWidget* widget = nullptr;  // the control's widget, or the window's
    };

    // ViewLink
    ui::Runtime& runtime() override { return m_runtime; }
    void listen(QWidget& widget) override { widget.installEventFilter(this); }
    QObject* context() override { return this; }
    ui::Control* find(std::string const& form, std::string const& control) override;
    void resync(std::string const& form, std::string const& control) override;

    void sync_form(ui::Form& form, Changed what = Changed::all());
    void drop_form(std::string const& name);
    Target target_of(QObject* watched) const;
    // Where an event on a target goes: the window's own surface always takes it.
    static Route route(Target const& target, QObject* watched, QEvent const& event);
    FormWidget* form_widget(std::string_view name) const;

    bool mouse_press(QObject* watched, QMouseEvent& event);
    bool mouse_release(QObject* watched, QMouseEvent& event);
    bool mouse_move(QObject* watched, QMouseEvent& event);
    bool key_press(QObject* watched, QKeyEvent& event);
    bool input_method(QObject* watched, QInputMethodEvent& event);
    void window_moved(FormWidget& widget);
    void window_resized(FormWidget& widget);
    void tick();

    ui::Runtime& m_runtime;
    std::map<std::string, FormWidget*, std::less<>> m_windows;
    // Windows shown during the event that is running, which the desktop has not framed yet.
    std::vector<QPointer<FormWidget>> m_just_shown;
    std::vector<QPointer<FormWidget>> m_placing;  // placed once framed; their moves are not the user's
    // Gives a window shown in this event its size and place once the desktop has framed it,
    // so that its frame lands at its place; waits kFrameWaitMs at a time, at most kFrameTries
    // times (a desktop that draws no frames).
    void place_when_framed(QPointer<FormWidget> window, int tries);
    static constexpr int kFrameWaitMs = 20, kFrameTries = 100;
    // Widgets of closed windows, deleted once the event that closed them has ended.
    std::vector<QPointer<FormWidget>> m_dropped;
    // While the view hands a composition on to its widget, which is no input of the user's.
    bool m_passing_composition = false;
    // The widget a left press went to, so that a release there completes a click.
    QPointer<QWidget> m_pressed;
    QTimer m_clock_timer;
    QElapsedTimer m_elapsed;
    qint64 m_fed_ms = 0;
};

}  // namespace qtview
