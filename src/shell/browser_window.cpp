#include "shell/browser_window.hpp"

#include "ui/palette.hpp"

namespace shell {
namespace {

using namespace ui::palette;
constexpr ui::Rect kBrowserPlace{0, 840, 5400, 3735};

// How far the controls keep from the window's right and bottom edges.
constexpr int kComboMargin = 140;
constexpr int kBrowserMargin = 100;

}  // namespace

void close_browser(ui::Runtime& runtime) {
    runtime.close("frmBrowser");
    runtime.close("MDIForm1");
}

BrowserWindow::BrowserWindow(ui::Runtime& runtime, ui::BrowserEngineFactory const& engines)
    : ui::Form(runtime, "frmBrowser"),
      brwWebBrowser(add<ui::Browser>("brwWebBrowser", kBrowserPlace, engines ? engines() : nullptr)) {
    set_back_color(kWhite);
    set_client_size(6615, 4815);
    // The one window the user may resize; Form_Resize lays it out again.
    set_border_style(ui::FormBorder::Sizable);

    picAddress.set_border(false);
    // The address bar holds the label and the address box.
    lblAddress.set_container("picAddress");
    cboAddress.set_container("picAddress");
    lblAddress.set_caption("ｱﾄﾞﾚｽ(&A):");
    lblAddress.set_back_color(picAddress.back_color());
    for (std::string_view address : kPresetAddresses) cboAddress.add_item(std::string(address));

    cboAddress.on_click = [this] { cboAddress_Click(); };
    cboAddress.on_key_press = [this](int& key) { cboAddress_KeyPress(key); };
    timTimer.on_timer = [this] { timTimer_Timer(); };
    brwWebBrowser.on_document_complete = [this] { brwWebBrowser_DocumentComplete(); };
}

void BrowserWindow::cboAddress_Click() {
    timTimer.set_enabled_timer(true);
    brwWebBrowser.navigate(cboAddress.text());
}

void BrowserWindow::cboAddress_KeyPress(int& key_ascii) {
    if (key_ascii == ui::kKeyEnter) cboAddress_Click();
}

void BrowserWindow::timTimer_Timer() {
    if (brwWebBrowser.busy()) {
        set_caption(std::string(kBusyCaption));
        return;
    }
    timTimer.set_enabled_timer(false);
    set_caption(brwWebBrowser.location_name());
}

void BrowserWindow::brwWebBrowser_DocumentComplete() { set_caption(brwWebBrowser.location_name()); }

void BrowserWindow::Form_Resize() {
    int const width = client_width();
    int const height = client_height();
    ui::Rect const bar = picAddress.geometry();
    // A size below zero (a window too small, or minimised) is left as it was.
    if (width - kComboMargin >= 0) cboAddress.set_width(width - kComboMargin);
    if (width - kBrowserMargin >= 0) brwWebBrowser.set_width(width - kBrowserMargin);
    if (int h = height - (bar.top + bar.height) - kBrowserMargin; h >= 0) brwWebBrowser.set_height(h);
}

BrowserFrameWindow::BrowserFrameWindow(ui::Runtime& runtime) : ui::Form(runtime, "MDIForm1") {
    set_back_color(kLightGrey);
}

}  // namespace shell
