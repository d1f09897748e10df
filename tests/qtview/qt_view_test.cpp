// The Qt view, offscreen: user input on the widgets reaches the model only, and model changes
// reach the widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/drive.hpp"
#include "scratch_folder.hpp"
#include "qtview/application.hpp"
#include "qtview/control_widgets.hpp"
#include "qtview/qt_view.hpp"
#include "qtview/snapshot.hpp"
#include "ui/runtime.hpp"

namespace {

using Log = std::vector<std::string>;

class ViewWindow final : public ui::Form {
public:
    ViewWindow(ui::Runtime& runtime, Log& log, std::string name = "Form1") : Form(runtime, std::move(name)), m_log(log) {
        set_caption("View test");
        set_client_size(4500, 3000);
        Command1.set_caption("OK");
        Command1.on_mouse_down = [this](ui::MouseButton b, int, int, int) {
            m_log.push_back(b == ui::MouseButton::Left ? "Command1.MouseDown" : "Command1.RightDown");
        };
        Command1.on_click = [this] { m_log.push_back("Command1.Click"); };
        Text1.set_max_length(3);
        Text1.on_key_press = [this](int& key) {
            m_log.push_back("Text1.KeyPress(" + std::to_string(key) + ")");
            if (key == 'x') key = 0;
        };
        List1.on_click = [this] { m_log.push_back("List1.Click(" + std::to_string(List1.list_index()) + ")"); };
        for (auto* line : {"one", "two", "three"}) List1.add_item(line);
        Option1.set_caption("A");
        Option2.set_caption("B");
        Option2.on_click = [this] { m_log.push_back("Option2.Click"); };
        VScroll1.set_min(100);
        VScroll1.set_max(0);
        VScroll1.set_value(80);
        VScroll1.on_change = [this] { m_log.push_back("VScroll1.Change(" + std::to_string(VScroll1.value()) + ")"); };
    }

    ui::CommandButton& Command1 = add<ui::CommandButton>("Command1", {120, 120, 1200, 375});
    ui::Label& Label1 = add<ui::Label>("Label1", {120, 600, 1500, 255});
    ui::TextBox& Text1 = add<ui::TextBox>("Text1", {120, 900, 1500, 315});
    ui::ListBox& List1 = add<ui::ListBox>("List1", {1800, 120, 1500, 1500});
    ui::OptionButton& Option1 = add<ui::OptionButton>("Option1", {120, 1400, 900, 255});
    ui::OptionButton& Option2 = add<ui::OptionButton>("Option2", {120, 1700, 900, 255});
    ui::VScrollBar& VScroll1 = add<ui::VScrollBar>("VScroll1", {3500, 120, 255, 1500});
    ui::PictureBox& Picture1 = add<ui::PictureBox>("Picture1", {120, 2100, 1500, 600});

private:
    Log& m_log;
};

// The places a window is at as each of its moves arrives.
class MoveLog final : public QObject {
public:
    std::vector<std::pair<int, int>> places;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move) {
            QPoint const at = static_cast<QWidget*>(watched)->pos();
            places.emplace_back(at.x(), at.y());
        }
        return false;
    }
};

class QtViewTest : public ::testing::Test {
protected:
    QtViewTest() {
        runtime.register_form("Form1", [this](ui::Runtime& rt) { return std::make_unique<ViewWindow>(rt, log); });
        window().show();
    }

    ViewWindow& window() { return runtime.form_as<ViewWindow>("Form1"); }
    QWidget* widget(char const* control) { return view.control_widget("Form1", control); }

    static void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void click(QWidget* target, QPoint at) {
        send_mouse(target, QEvent::MouseButtonPress, Qt::LeftButton, at);
        send_mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }
    static void send_key(QWidget* target, int key, QString const& text = {},
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }

    // What the screen shows of a widget once the event loop has run: its part of the window's
    // backing store; a null image where there is none.
    static QImage on_screen(QWidget* widget) {
        QApplication::processEvents();
        auto const* shown = dynamic_cast<QImage const*>(widget->window()->backingStore()->paintDevice());
        if (!shown) return QImage();
        QRect const area(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
        return shown->copy(QRect(area.topLeft() * shown->devicePixelRatio(), area.size() * shown->devicePixelRatio()));
    }

    // List1 with 32,767 lines made by a function, which notes each line it is asked for.
    ui::ListBox& long_list(std::set<int>& read) {
        ui::ListBox& model = window().List1;
        model.set_lines(32767, [&read](int i) {
            read.insert(i);
            return "draw " + std::to_string(i + 1);
        });
        return model;
    }

    std::unique_ptr<qtview::OwnedApplication> app = qtview::ensure_application();
    testing_support::ScratchFolder drive_folder{"drive"};
    platform::Drive drive{drive_folder.path};
    ui::Runtime runtime{drive, platform::DateTime{2024, 6, 14, 19, 5, 33}};
    Log log;
    qtview::QtView view{runtime};
};

TEST_F(QtViewTest, ShownWindowTakesTheModelsPlaceSizeAndNames) {
    window().set_left(1500);
    window().set_top(750);
    QWidget* top = view.window_widget("Form1");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->objectName(), "Form1");
    EXPECT_EQ(top->windowTitle(), "View test");
    EXPECT_EQ(top->pos(), QPoint(100, 50));
    EXPECT_EQ(top->size(), QSize(300, 200));
    ASSERT_NE(widget("Text1"), nullptr);
    EXPECT_EQ(widget("Text1")->objectName(), "Text1");
    EXPECT_EQ(widget("Text1")->geometry(), QRect(8, 60, 100, 21));
}

TEST_F(QtViewTest, ButtonClickRunsMouseDownThenClickOnce) {
    QWidget* button = widget("Command1");
    click(button, QPoint(5, 5));
    EXPECT_EQ(log, (Log{"Command1.MouseDown", "Command1.Click"}));

    // A press released outside the button is no click; a right press is a MouseDown only.
    log.clear();
    send_mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    send_mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(500, 5));
    send_mouse(button, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(log, (Log{"Command1.RightDown"}));

    // A disabled button gets nothing.
    log.clear();
    window().Command1.set_enabled(false);
    EXPECT_FALSE(button->isEnabled());
    click(button, QPoint(5, 5));
    EXPECT_TRUE(log.empty());
}

TEST_F(QtViewTest, ModelChangesReachTheWidgets) {
    window().Label1.set_caption("登録者名");
    window().Label1.set_back_color(0x00FF8000);  // &H00BBGGRR: blue FF, green 80, red 00
    window().Text1.set_text("abc");
    window().Command1.set_visible(false);
    auto* label = static_cast<QLabel*>(widget("Label1"));
    EXPECT_EQ(label->text(), "登録者名");
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(static_cast<QLineEdit*>(widget("Text1"))->text(), "abc");
    EXPECT_TRUE(widget("Command1")->isHidden());

    window().List1.set_list_index(2);
    EXPECT_EQ(static_cast<qtview::ListWidget*>(widget("List1"))->current_row(), 2);
    window().Option2.set_value(true);
    EXPECT_TRUE(static_cast<QRadioButton*>(widget("Option2"))->isChecked());

    window().hide();
    EXPECT_FALSE(view.window_widget("Form1")->isVisible());
    window().show();
    EXPECT_TRUE(view.window_widget("Form1")->isVisible());
}

// A list refilled while shown, or while hidden with as many lines as before, shows the new lines
// (lines change only by being added or all cleared; the view follows the clears, not the texts).
TEST_F(QtViewTest, ARefilledListShowsItsNewLines) {
    auto lines = [this] {
        auto* list = static_cast<qtview::ListWidget*>(widget("List1"));
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->line_text(row);
        return shown;
    };
    auto refill = [this](std::initializer_list<char const*> texts) {
        window().List1.clear();
        for (char const* text : texts) window().List1.add_item(text);
    };
    refill({"four", "five"});
    EXPECT_EQ(lines(), (QStringList{"four", "five"}));
    window().List1.add_item("six");
    EXPECT_EQ(lines(), (QStringList{"four", "five", "six"}));

    window().hide();
    refill({"seven", "eight", "nine"});
    window().show();
    EXPECT_EQ(lines(), (QStringList{"seven", "eight", "nine"}));
}

TEST_F(QtViewTest, AChangeUpdatesOnlyThePropertyThatChanged) {
    // Marks set on the widget behind the model's back show what the view touched.
    auto* list = static_cast<qtview::ListWidget*>(widget("List1"));
    list->setToolTip("mark");
    list->move(0, 0);
    window().List1.set_list_index(2);
    EXPECT_EQ(list->current_row(), 2);
    EXPECT_EQ(list->toolTip(), "mark");
    EXPECT_EQ(list->pos(), QPoint(0, 0));
    window().List1.set_tooltip("lines");
    EXPECT_EQ(list->toolTip(), "lines");
    EXPECT_EQ(list->pos(), QPoint(0, 0));

    // A window that appears again is brought up to date whole.
    window().hide();
    window().show();
    EXPECT_EQ(list->pos(), QPoint(120, 8));
}

TEST_F(QtViewTest, KeysAndCommittedInputAreTypedThroughTheModel) {
    runtime.user_focus(window().Text1);
    auto* edit = static_cast<QLineEdit*>(widget("Text1"));
    EXPECT_EQ(view.window_widget("Form1")->focusWidget(), edit);

    send_key(edit, Qt::Key_A, "a");
    send_key(edit, Qt::Key_X, "x");  // swallowed by KeyPress
    QInputMethodEvent commit;
    commit.setCommitString("日本");  // Japanese input arrives committed, not as keys
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(window().Text1.text(), "a日本");
    EXPECT_EQ(edit->text(), "a日本");
    EXPECT_EQ(log, (Log{"Text1.KeyPress(97)", "Text1.KeyPress(120)", "Text1.KeyPress(26085)",
                        "Text1.KeyPress(26412)"}));

    // MaxLength holds against typing, and editing keys go to the model too.
    send_key(edit, Qt::Key_B, "b");
    EXPECT_EQ(window().Text1.text(), "a日本");
    send_key(edit, Qt::Key_Home);
    send_key(edit, Qt::Key_Delete);
    EXPECT_EQ(window().Text1.text(), "日本");
    EXPECT_EQ(edit->text(), "日本");
    EXPECT_EQ(edit->cursorPosition(), 0);
}

// A box's selected text shows selected; a composition shows in its place, and the text the input
// method then commits replaces it in the model. A composition given up shows the model's text again.
TEST_F(QtViewTest, ASelectionShowsAndCommittedInputReplacesIt) {
    runtime.user_focus(window().Text1);
    auto* edit = static_cast<QLineEdit*>(widget("Text1"));
    window().Text1.set_text("abc");
    window().Text1.select_all();
    EXPECT_EQ(edit->selectedText(), "abc");

    QInputMethodEvent composing("やま", {});
    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent given_up;
    QApplication::sendEvent(edit, &given_up);
    EXPECT_EQ(window().Text1.text(), "abc");
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_EQ(edit->selectedText(), "abc");

    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString("山");
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(window().Text1.text(), "山");
    EXPECT_EQ(edit->text(), "山");
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 1);

    // A key typed onto a selection replaces it as well.
    window().Text1.select_all();
    send_key(edit, Qt::Key_B, "b");
    EXPECT_EQ(window().Text1.text(), "b");
    EXPECT_EQ(edit->text(), "b");
}

// A box that Tab or Shift+Tab gives the focus shows its whole text selected, whichever way Qt
// delivers Shift+Tab (Backtab, or Tab with Shift held); the keys reach no KeyPress, and the
// first key typed then replaces the text.
TEST_F(QtViewTest, TabAndShiftTabShowTheBoxTheyReachWithItsTextSelected) {
    auto* edit = static_cast<QLineEdit*>(widget("Text1"));
    window().Text1.set_text("abc");
    struct Press {
        char const* name;
        ui::Control* from;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    Press const presses[] = {
        {"tab", &window().Command1, Qt::Key_Tab, Qt::NoModifier},
        {"backtab", &window().List1, Qt::Key_Backtab, Qt::ShiftModifier},
        {"shift_tab", &window().List1, Qt::Key_Tab, Qt::ShiftModifier},
    };
    for (Press const& p : presses) {
        runtime.user_focus(*p.from);
        window().Text1.set_sel_start(3);
        send_key(widget(p.from->name().c_str()), p.key, "\t", p.modifiers);
        EXPECT_EQ(runtime.focused(), &window().Text1) << p.name;
        EXPECT_EQ(edit->selectedText(), "abc") << p.name;
    }
    EXPECT_EQ(log, Log{});
    send_key(edit, Qt::Key_B, "b");
    EXPECT_EQ(window().Text1.text(), "b");
    EXPECT_EQ(edit->text(), "b");
}

TEST_F(QtViewTest, SpaceOnAFocusedButtonPressesIt) {
    runtime.user_focus(window().Command1);
    send_key(widget("Command1"), Qt::Key_Space, " ");
    EXPECT_EQ(log, (Log{"Command1.Click"}));
}

// Ctrl+Space toggles the input method; Space with any modifier presses nothing and turns no
// option on, and in a text box only Shift+Space types its blank.
TEST_F(QtViewTest, SpaceWithAModifierPressesNothing) {
    for (Qt::KeyboardModifiers modifiers : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier}) {
        runtime.user_focus(window().Command1);
        send_key(widget("Command1"), Qt::Key_Space, " ", modifiers);
        runtime.user_focus(window().Option2);
        send_key(widget("Option2"), Qt::Key_Space, " ", modifiers);
    }
    EXPECT_FALSE(window().Option2.value());
    runtime.user_focus(window().Text1);
    send_key(widget("Text1"), Qt::Key_Space, " ", Qt::ControlModifier);
    send_key(widget("Text1"), Qt::Key_Space, " ", Qt::ShiftModifier);
    EXPECT_EQ(window().Text1.text(), " ");
    EXPECT_EQ(log, (Log{"Text1.KeyPress(32)"}));

    runtime.user_focus(window().Option2);
    send_key(widget("Option2"), Qt::Key_Space, " ");
    EXPECT_TRUE(window().Option2.value());
}

TEST_F(QtViewTest, AFixedWindowKeepsItsSizeAndANumberBoxItsInputMethodOff) {
    QWidget* top = view.window_widget("Form1");
    EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(top->minimumSize(), QSize(300, 200));
    EXPECT_EQ(top->maximumSize(), QSize(300, 200));

    // An input method asks the focused widget whether it takes input-method text at all; a
    // number box says no, so the method's toggle and its composing never reach it.
    auto* edit = static_cast<QLineEdit*>(widget("Text1"));
    auto const takes_input_method = [edit] {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(edit, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    EXPECT_TRUE(takes_input_method());
    window().Text1.set_input_method_off(true);
    EXPECT_FALSE(takes_input_method());
    EXPECT_TRUE(edit->inputMethodHints() & Qt::ImhDigitsOnly);
    window().Text1.set_input_method_off(false);
    EXPECT_TRUE(takes_input_method());
}

// A press into a window the focus is not in, on its own surface or on a label, and a key the
// desktop delivers to it, give it the focus back where it last was.
TEST_F(QtViewTest, APressOrAKeyInAnotherWindowGivesItTheFocusBack) {
    runtime.register_form("Form2", [this](ui::Runtime& rt) { return std::make_unique<ViewWindow>(rt, log, "Form2"); });
    auto& other = runtime.form_as<ViewWindow>("Form2");
    other.show();
    runtime.user_focus(other.Text1);
    auto const focus_in_form1 = [this] { runtime.user_focus(window().Text1); };

    focus_in_form1();
    send_mouse(view.window_widget("Form2"), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(290, 190));
    EXPECT_EQ(runtime.focused(), &other.Text1);

    focus_in_form1();
    send_mouse(view.control_widget("Form2", "Label1"), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(runtime.focused(), &other.Text1);

    focus_in_form1();
    send_key(view.control_widget("Form2", "Command1"), Qt::Key_A, "a");
    EXPECT_EQ(runtime.focused(), &other.Text1);
    EXPECT_EQ(other.Text1.text(), "a");
    EXPECT_EQ(window().Text1.text(), "");
}

TEST_F(QtViewTest, ListPressSelectsThroughTheModel) {
    auto* list = static_cast<qtview::ListWidget*>(widget("List1"));
    QWidget* lines = list->viewport();
    click(lines, list->line_rect(1).center());
    EXPECT_EQ(window().List1.list_index(), 1);
    EXPECT_EQ(list->current_row(), 1);
    // A press below the last line keeps the selection.
    click(lines, QPoint(5, lines->height() - 2));
    EXPECT_EQ(window().List1.list_index(), 1);
    EXPECT_EQ(list->current_row(), 1);
    EXPECT_EQ(log, (Log{"List1.Click(1)", "List1.Click(1)"}));
}

// A list of 32,767 lines made by a function: the view reads only the lines it shows, shows the
// first and the last, keeps the selection while it scrolls, and a scroll step lays nothing out.
TEST_F(QtViewTest, ALongListReadsOnlyTheLinesItShows) {
    std::set<int> read;
    ui::ListBox& model = long_list(read);
    auto* list = static_cast<qtview::ListWidget*>(widget("List1"));
    QWidget* lines = list->viewport();
    int const shown = model.visible_lines();
    ASSERT_GT(shown, 2);
    auto row_at = [&](int y) { return list->line_at(QPoint(4, y)); };
    auto text_at = [&](int y) { return list->line_text(row_at(y)); };
    auto only_read_between = [&](int first, int last) {
        for (int i : read) EXPECT_TRUE(i >= first && i <= last) << "line " << i << " read, not shown";
        EXPECT_TRUE(read.count(first) && read.count(last - 1));
        read.clear();
    };

    // What the event loop has pending (the window shown to the screen, the layout), then a paint.
    auto paint = [lines] {
        QApplication::processEvents();
        lines->repaint();
    };
    paint();
    EXPECT_EQ(model.top_index(), 0);
    EXPECT_EQ(text_at(1), "draw 1");
    only_read_between(0, shown);

    model.set_list_index(3);
    int const layouts = list->layouts();
    model.set_top_index(32767);
    paint();
    EXPECT_EQ(model.top_index(), 32767 - shown);
    EXPECT_EQ(list->verticalScrollBar()->value(), 32767 - shown);
    EXPECT_EQ(row_at(1), 32767 - shown);
    EXPECT_EQ(row_at(shown * (lines->height() / shown) - 2), 32766);
    EXPECT_EQ(text_at(shown * (lines->height() / shown) - 2), "draw 32767");
    only_read_between(32767 - shown, 32767);

    // The user's scroll step goes to the model; the selection stays where it was.
    list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    paint();
    EXPECT_EQ(model.top_index(), 32767 - shown - 1);
    EXPECT_EQ(row_at(1), 32767 - shown - 1);
    only_read_between(32767 - shown - 1, 32767 - 1);
    EXPECT_EQ(model.list_index(), 3);
    EXPECT_EQ(list->current_row(), 3);
    EXPECT_TRUE(list->row_selected(3));
    EXPECT_EQ(list->layouts(), layouts);
}

// A scroll step moves the lines already painted and paints only the line that comes in: what
// the screen then shows is what painting the whole list shows, in either direction.
TEST_F(QtViewTest, AScrollStepShowsWhatAWholePaintShows) {
    window().List1.set_lines(200, [](int i) { return "line " + std::to_string(i + 1); });
    window().List1.set_list_index(5);
    auto* list = static_cast<qtview::ListWidget*>(widget("List1"));
    QWidget* lines = list->viewport();
    QApplication::processEvents();
    lines->repaint();
    for (auto step : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd,
                      QAbstractSlider::SliderSingleStepSub}) {
        int const top = window().List1.top_index();
        list->verticalScrollBar()->triggerAction(step);
        QImage const stepped = on_screen(lines);
        ASSERT_FALSE(stepped.isNull());
        EXPECT_NE(window().List1.top_index(), top);
        lines->repaint();
        EXPECT_EQ(stepped, on_screen(lines)) << "after step " << step;
    }
}

// A press on another line of a 32,767-line list paints the line that was selected and the one
// pressed, a page apart, and nothing between them: the first press, which also brings the focus
// to the list, and a later one. What the screen then shows is what painting the whole list shows.
TEST_F(QtViewTest, APressOnAnotherLinePaintsOnlyTheTwoLinesWhoseLookChanged) {
    std::set<int> painted;
    ui::ListBox& model = long_list(painted);
    model.set_list_index(32766);
    auto* list = static_cast<qtview::ListWidget*>(widget("List1"));
    QWidget* lines = list->viewport();
    on_screen(lines);
    lines->repaint();
    int const top = model.top_index();
    ASSERT_GT(32766 - top, 2);
    ASSERT_NE(runtime.focused(), &model);
    struct Press {
        int line, selected_before;
    };
    for (Press const press : {Press{top, 32766}, Press{32765, top}}) {
        painted.clear();
        click(lines, list->line_rect(press.line).center());
        QImage const pressed = on_screen(lines);
        ASSERT_FALSE(pressed.isNull());
        EXPECT_EQ(model.list_index(), press.line);
        EXPECT_EQ(runtime.focused(), &model);
        EXPECT_EQ(painted, (std::set<int>{press.line, press.selected_before})) << "press on " << press.line;
        lines->repaint();
        EXPECT_EQ(pressed, on_screen(lines)) << "press on " << press.line;
    }
}

TEST_F(QtViewTest, OptionClickTurnsItOnThroughTheModel) {
    window().Option1.set_value(true);
    click(widget("Option2"), QPoint(3, 3));
    EXPECT_TRUE(window().Option2.value());
    EXPECT_FALSE(window().Option1.value());
    EXPECT_FALSE(static_cast<QRadioButton*>(widget("Option1"))->isChecked());
    EXPECT_EQ(log, (Log{"Option2.Click"}));
}

TEST_F(QtViewTest, DownwardScrollBarIsMirrored) {
    // Min 100, Max 0: the top of the bar is 100.
    auto* bar = static_cast<QScrollBar*>(widget("VScroll1"));
    EXPECT_EQ(bar->value(), 20);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // one step down
    EXPECT_EQ(window().VScroll1.value(), 79);
    EXPECT_EQ(bar->value(), 21);
    EXPECT_EQ(log, (Log{"VScroll1.Change(79)"}));
}

TEST_F(QtViewTest, WindowMovedOrClosedByTheUserGoesToTheModel) {
    QWidget* top = view.window_widget("Form1");
    top->move(40, 30);
    EXPECT_EQ(window().left(), 600);
    EXPECT_EQ(window().top(), 450);

    top->close();
    EXPECT_EQ(runtime.find("Form1"), nullptr);
    EXPECT_EQ(view.window_widget("Form1"), nullptr);
}

// Where the desktop puts a window goes into the model as one place: the view does not move the
// window again, through a place with only one of its two coordinates.
TEST_F(QtViewTest, AWindowMovedByTheDesktopIsNotMovedAgain) {
    QApplication::processEvents();
    QWidget* top = view.window_widget("Form1");
    MoveLog moves;
    top->installEventFilter(&moves);
    top->move(40, 30);
    EXPECT_EQ(moves.places, (std::vector<std::pair<int, int>>{{40, 30}}));
    EXPECT_EQ(window().left(), 600);
    EXPECT_EQ(window().top(), 450);
}

// A window widened in the event that showed it takes its new size and its place together, its
// frame at its place and its fixed size the new one. The fixture has just shown Form1, and no
// event has run since.
TEST_F(QtViewTest, AWindowWidenedAsItIsShownTakesItsSizeAtItsPlace) {
    window().set_left(1500);
    window().set_top(750);
    window().set_width(6120);
    QApplication::processEvents();
    QWidget* top = view.window_widget("Form1");
    EXPECT_EQ(top->pos(), QPoint(100, 50));
    EXPECT_EQ(top->size(), QSize(400, 200));
    EXPECT_EQ(top->minimumSize(), QSize(400, 200));
    EXPECT_EQ(top->maximumSize(), QSize(400, 200));
}

TEST_F(QtViewTest, PointerFollowsTheModel) {
    runtime.set_pointer(ui::Pointer::ArrowQuestion);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    runtime.set_pointer(ui::Pointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtViewTest, SnapshotDrawsAHiddenWindowAtItsClientSize) {
    window().hide();
    window().Picture1.set_back_color(0x00FFFFFF);
    window().Picture1.set_fore_color(0x000000FF);  // red
    window().Picture1.print("███");
    testing_support::ScratchFolder const render("render");
    auto const file = render.path / "form1.png";
    std::string error;
    ASSERT_TRUE(qtview::render_form_png(window(), file, &error)) << error;
    EXPECT_FALSE(view.window_widget("Form1")->isVisible());

    QImage image(QString::fromStdString(file.string()));
    ASSERT_EQ(image.size(), QSize(300, 200));
    // The printed line is in the picture box (at 8, 140), in its own colour.
    bool red = false;
    for (int x = 8; x < 108 && !red; ++x)
        for (int y = 140; y < 180 && !red; ++y) red = image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);

    EXPECT_FALSE(qtview::render_form_png(window(), render.path / "missing" / "x.png", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
