/*
 * Binds a Browser control to its engine, using the quiet engine when none is given, and turns the
 * engine's load callback into the control's document-complete event.
 */
#include "ui/browser.hpp"

#include "ui/detail.hpp"
#include "ui/form.hpp"
#include "ui/property_rows.hpp"
#include "ui/runtime.hpp"

namespace ui {

namespace {

using namespace rows;

constexpr PropertyRow<Control> kBrowserRows[] = {
    property<Text, &Browser::location_name>(Prop::LocationName),
    property<Text, &Browser::location_url>(Prop::LocationURL),
    property<Boolean, &Browser::busy>(Prop::Busy),
};

}  // namespace

Browser::Browser(Form& form, std::string name, Rect geometry, std::unique_ptr<BrowserEngine> engine)
    : Control(form, std::move(name), Kind::Browser, geometry),
      m_engine(engine ? std::move(engine) : std::make_unique<QuietBrowserEngine>()) {
    // The engine may report after its window has closed; by then nothing must run.
    m_engine->on_loaded = [this] {
        // A report that arrives after the window is gone is dropped; otherwise the handler runs
        // through the runtime's event path.
        if (this->form().runtime().alive(this->form())) detail::fire(*this, on_document_complete);
    };
}

void Browser::navigate(std::string address) {
    // Only a new address is told as a LocationURL change, but the engine is asked to navigate
    // every time, also for the same address.
    if (address != m_location_url) {
        m_location_url = address;
        changed(Prop::LocationURL);
    }
    m_engine->navigate(m_location_url);
}

PropertyTable<Control> const& Browser::properties() const {
    static constexpr PropertyTable<Control> kTable{kBrowserRows, &detail::kControlProperties};
    return kTable;
}

}  // namespace ui
