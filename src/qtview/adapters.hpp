#pragma once
// The adapters of the control kinds, and what several of them share. Internal to the view.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "qtview/control_adapter.hpp"
#include "ui/types.hpp"

namespace qtview {

extern ControlAdapter const& label_adapter;
extern ControlAdapter const& text_box_adapter;
extern ControlAdapter const& combo_box_adapter;
extern ControlAdapter const& command_button_adapter;
extern ControlAdapter const& option_button_adapter;
extern ControlAdapter const& frame_adapter;
extern ControlAdapter const& list_box_adapter;
extern ControlAdapter const& scroll_bar_adapter;
extern ControlAdapter const& picture_box_adapter;
extern ControlAdapter const& line_adapter;
extern ControlAdapter const& browser_adapter;

Qt::Alignment to_alignment(ui::Align a);

// Sets the colours a widget draws its ground and its text with, in every state but disabled
// text, which the forms model always draws grey.
void set_colors(QWidget& widget, QPalette::ColorRole ground_role, QColor ground, QPalette::ColorRole text_role,
                QColor text);

// The same for the ground and text colours of a control, when either changed.
void sync_colors(QWidget& widget, ui::Control const& control, Changed what, QPalette::ColorRole ground_role,
                 QPalette::ColorRole text_role);

}  // namespace qtview
