/*
 * Stores a shown window's Top and Left, clamped to 16 bits, into its slot of the shared state.
 */
#include "shell/position_timer.hpp"

#include "shell/program_state.hpp"
#include "shell/text_format.hpp"
#include "ui/form.hpp"

namespace shell {

void record_place(ProgramState& state, int slot, ui::Form const& window) {
    if (!window.has_been_shown()) return;
    state.slot_top[static_cast<std::size_t>(slot)] = clamp16(window.top());
    state.slot_left[static_cast<std::size_t>(slot)] = clamp16(window.left());
}

}  // namespace shell
