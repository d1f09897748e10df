#include "ui/browser.hpp"

#include "ui/detail.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace ui {

Browser::Browser(Form& form, std::string name, Rect geometry, std::unique_ptr<BrowserEngine> engine)
    : Control(form, std::move(name), Kind::Browser, geometry),
      m_engine(engine ? std::move(engine) : std::make_unique<QuietBrowserEngine>()) {
    // The engine may report after its window has closed; by then nothing must run.
    m_engine->on_loaded = [this] {
        if (this->form().runtime().alive(this->form())) detail::fire(*this, on_document_complete);
    };
}

void Browser::navigate(std::string address) {
    if (address != m_location_url) {
        m_location_url = address;
        changed("LocationURL");
    }
    m_engine->navigate(m_location_url);
}

std::optional<std::string> Browser::property(std::string_view name) const {
    if (detail::iequals(name, "LocationName")) return location_name();
    if (detail::iequals(name, "LocationURL")) return m_location_url;
    if (detail::iequals(name, "Busy")) return std::string(bool_text(busy()));
    return Control::property(name);
}

}  // namespace ui
