#pragma once
// frmBrowser, a small web-browser window, and MDIForm1, the frame window it belongs to.
// Nothing in the program shows them; several commands close them whether they exist or not.

#include <string_view>

#include "shell/program_state.hpp"
#include "ui/browser.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace shell {

// The two addresses the address list offers. They point at no real site: this program
// fetches no pages.
inline constexpr std::string_view kPresetAddresses[] = {"http://localhost/mini-results", "http://localhost/home"};

// Closes the browser window and its frame window; either may be missing.
void close_browser(ui::Runtime& runtime);

class BrowserWindow final : public ui::Form {
public:
    // `engines` makes the engine of the browser control; an empty factory gives the quiet one.
    BrowserWindow(ui::Runtime& runtime, ui::BrowserEngineFactory const& engines);

    void Form_Resize() override;

    static constexpr std::string_view kBusyCaption = "接続中...";

private:
    void cboAddress_Click();
    void cboAddress_KeyPress(int& key_ascii);
    void timTimer_Timer();
    void brwWebBrowser_DocumentComplete();

    ui::PictureBox& picAddress = add<ui::PictureBox>("picAddress", {0, 0, 6615, 795});
    ui::Label& lblAddress = add<ui::Label>("lblAddress", {120, 120, 3075, 255});
    ui::ComboBox& cboAddress = add<ui::ComboBox>("cboAddress", {0, 360, 5390, 300});
    ui::Browser& brwWebBrowser;
    ui::Timer& timTimer = add<ui::Timer>("timTimer", 5, false);
};

// The frame window: no controls and no code of its own.
class BrowserFrameWindow final : public ui::Form {
public:
    explicit BrowserFrameWindow(ui::Runtime& runtime);
    // Its children go with it.
    void title_bar_close() override { close_browser(runtime()); }
};

}  // namespace shell
