#pragma once
// The event bracket of the runtime. Internal to the window layer.

#include "ui/runtime.hpp"

namespace ui {

// Marks code that runs as (part of) an event. A window closed meanwhile waits in the
// graveyard, because the code that closed it may still be running on it; the end of the
// outermost user event or clock advance destroys the waiting windows. Code run outside any
// user event (a load step, a handler run by a write from code) only defers: its closed
// windows wait for the next user event, so the caller's references stay valid meanwhile.
class Runtime::EventScope {
public:
    explicit EventScope(Runtime& runtime, bool flush_at_end = true) : m_runtime(runtime), m_flush(flush_at_end) {
        ++m_runtime.m_event_depth;
    }
    ~EventScope() {
        if (--m_runtime.m_event_depth == 0 && m_flush) m_runtime.flush_graveyard();
    }
    EventScope(EventScope const&) = delete;
    EventScope& operator=(EventScope const&) = delete;

private:
    Runtime& m_runtime;
    bool m_flush;
};

}  // namespace ui
