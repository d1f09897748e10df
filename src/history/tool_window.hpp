#pragma once
// What the game menu and the history list ask of the windows they open that belong to a
// later subsystem: prediction, search, appearance count, statistics and ticket check. Each
// of those windows implements these verbs, so that only it writes its own controls and only
// its own layout holds what differs between the games.

#include "history/tool_placement.hpp"

namespace history {

class ToolWindow {
public:
    // Puts the window at `place`, shows it ready for its first use and starts whatever keeps
    // its place in its slot.
    virtual void open_at(Place place) = 0;

protected:
    ~ToolWindow() = default;
};

// The statistics window, which the menu's 統計 also puts away.
class StatisticsTool : public ToolWindow {
public:
    // Hides the window with its table and stops keeping its place.
    virtual void put_away() = 0;

protected:
    ~StatisticsTool() = default;
};

// The ticket check window, to which the history list hands a stored draw while it is shown.
class TicketCheck : public ToolWindow {
public:
    // Shows draw d of the history as the draw the tickets are checked against, and moves the
    // focus to the first ticket cell; the tickets typed so far stay.
    virtual void take_draw(int d) = 0;

protected:
    ~TicketCheck() = default;
};

}  // namespace history
