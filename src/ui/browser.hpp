#pragma once
// The embedded web-browser control. What it shows comes from an engine behind a small
// interface, so that the window layer stays free of any page fetching: the program uses an
// engine that fetches nothing, tests use one that pretends to load.

#include <functional>
#include <memory>
#include <string>

#include "ui/controls.hpp"

namespace ui {

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    virtual void navigate(std::string const& address) = 0;
    virtual bool busy() const = 0;
    // The title of the page shown (its LocationName).
    virtual std::string location_name() const = 0;

    // Set by the control the engine serves; an engine calls it when a page has finished
    // loading, between other events.
    std::function<void()> on_loaded;
};

using BrowserEngineFactory = std::function<std::unique_ptr<BrowserEngine>()>;

// The engine of a program that shows no pages: it fetches nothing, is never busy and names
// a page by its address.
class QuietBrowserEngine final : public BrowserEngine {
public:
    void navigate(std::string const& address) override { m_address = address; }
    bool busy() const override { return false; }
    std::string location_name() const override { return m_address; }

private:
    std::string m_address;
};

class Browser final : public Control {
public:
    // A null engine stands for the quiet one.
    Browser(Form& form, std::string name, Rect geometry, std::unique_ptr<BrowserEngine> engine = nullptr);

    void navigate(std::string address);
    bool busy() const { return m_engine->busy(); }
    std::string location_name() const { return m_engine->location_name(); }
    std::string const& location_url() const { return m_location_url; }  // the address asked for last

    // The page has finished loading (the engine said so).
    std::function<void()> on_document_complete;

    PropertyTable<Control> const& properties() const override;

private:
    std::unique_ptr<BrowserEngine> m_engine;
    std::string m_location_url;
};

}  // namespace ui
