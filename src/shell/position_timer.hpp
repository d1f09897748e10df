#pragma once
// The one step of every window's PositionTimer: the window's place goes into its WindowSlot.

namespace ui {
class Form;
}

namespace shell {

struct ProgramState;

// Copies the window's Top and Left into the slot, as 16-bit twips. A window that has not been
// shown since it was created (one made hidden only to read its size) leaves the slot as it is,
// so the place the user last gave the window survives; a window shown and then hidden by the
// program goes on recording.
void record_place(ProgramState& state, int slot, ui::Form const& window);

}  // namespace shell
