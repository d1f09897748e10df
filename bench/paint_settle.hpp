#pragma once
// The end of a press as a user sees it: the event loop run until nothing is left to paint.
// A window shown offscreen is exposed, laid out and painted on the loop's next passes, after
// the handler has returned; a clock stopped at the handler's end misses all of that.

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <benchmark/benchmark.h>

namespace bench_support {

// Sees every event the application delivers and notes the ones that lay out or paint.
class PaintWatch final : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintWatch(PaintWatch const&) = delete;
    PaintWatch& operator=(PaintWatch const&) = delete;

    bool busy = false;

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
            case QEvent::UpdateRequest:
            case QEvent::UpdateLater:
            case QEvent::Expose:
            case QEvent::LayoutRequest:
            case QEvent::Timer:
            case QEvent::DeferredDelete: busy = true; break;
            default: break;
        }
        return false;
    }
};

// Runs the event loop, pass after pass, until a pass brings no layout, paint or deletion.
inline void settle() {
    PaintWatch watch;
    for (int pass = 0; pass < 50; ++pass) {
        watch.busy = false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!watch.busy) return;
    }
}

// Runs a step between two timed presses (closing what the press opened, dropping a baseline's
// window) with the clock stopped, and lets its paints and deletions finish before the clock
// goes on, so the next press starts from a quiet loop.
template <class Step>
void untimed(benchmark::State& st, Step&& step) {
    st.PauseTiming();
    step();
    settle();
    st.ResumeTiming();
}

}  // namespace bench_support
