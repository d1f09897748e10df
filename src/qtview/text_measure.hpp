#pragma once
// The window layer's text measure, answered as the view draws: the fonts the view maps the
// windows' fonts to, and the room its widgets really leave inside their frames and margins.

#include <memory>

#include "ui/text_fit.hpp"

class QWidget;

namespace qtview {

// Needs a QApplication for as long as it lives.
class ViewTextMeasure final : public ui::TextMeasure {
public:
    ViewTextMeasure();
    ~ViewTextMeasure() override;
    ViewTextMeasure(ViewTextMeasure const&) = delete;
    ViewTextMeasure& operator=(ViewTextMeasure const&) = delete;

    ui::TextSize text_size(ui::Font const& font, std::string_view text, int wrap_width) const override;
    ui::TextSize text_room(ui::Control const& control) const override;

private:
    std::unique_ptr<QWidget> m_parent;  // holds each widget built to be measured
};

}  // namespace qtview
