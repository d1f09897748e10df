#pragma once
// Registration of the short-explanation, help and browser windows.

#include "shell/program_state.hpp"
#include "ui/browser.hpp"
#include "ui/runtime.hpp"

namespace shell {

// Registers Form17, Form20, frmBrowser and MDIForm1. `engines` makes the browser control's
// engine (tests pass a scripted one); an empty factory gives the engine that fetches nothing.
void register_help_windows(ui::Runtime& runtime, ProgramState& state, ui::BrowserEngineFactory engines = {});

}  // namespace shell
