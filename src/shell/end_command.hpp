#pragma once
// END: the only orderly end of the program.

#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace shell {

// Writes the settings, removes the update copies, backs up the settings and the three draw
// files, writes the window positions, clears an unpacked installer, closes every window and
// ends the program. A failed step does not stop the later ones; each failure is noted in
// `state.end_failures`, for the program to report once its windows are gone. A backup kept on
// purpose (beside a draw file that holds less than it, or ends before its count) is no failure:
// it is noted in `state.end_notices`, to be said as well. A run that loaded no settings writes no
// file at all.
void end_command(ui::Runtime& runtime, ProgramState& state);

inline constexpr std::string_view kInstallerFolder = "C:\\TEMP\\LOTO\\";

}  // namespace shell
