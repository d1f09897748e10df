/*
 * Registers four window names with the runtime, each with a factory that builds its window on
 * demand; Form17 and Form20 capture the one shared state by reference.
 */
#include "shell/help_windows.hpp"

#include "shell/browser_window.hpp"
#include "shell/help_window.hpp"
#include "shell/short_explanation.hpp"

namespace shell {

void register_help_windows(ui::Runtime& runtime, ProgramState& state, ui::BrowserEngineFactory engines) {
    runtime.register_form("Form17", [&state](ui::Runtime& rt) { return std::make_unique<ShortExplanationWindow>(rt, state); });
    runtime.register_form("Form20", [&state](ui::Runtime& rt) { return std::make_unique<HelpWindow>(rt, state); });
    // The engine factory is moved into the lambda, which passes it to each browser window it
    // builds.
    runtime.register_form("frmBrowser", [engines = std::move(engines)](ui::Runtime& rt) {
        return std::make_unique<BrowserWindow>(rt, engines);
    });
    runtime.register_form("MDIForm1", [](ui::Runtime& rt) { return std::make_unique<BrowserFrameWindow>(rt); });
}

}  // namespace shell
