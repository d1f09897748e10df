#pragma once
// The game menu window of one game: Form5 (Mini), Form9 (LOTO6) or Form24 (LOTO7). It opens
// the game's other windows and is the one place where winning numbers are typed, checked,
// stored in the draw file and corrected.
//
// Field k of a draw (main numbers first, then the bonus numbers) lives in box Text(k + 1)
// and in the last-draw label Label(k + 1); Text1 and Label1 hold the draw number.

#include <array>
#include <cstdint>

#include "history/menu_layout.hpp"
#include "shell/game_profile.hpp"
#include "shell/game_switch.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"

namespace history {

class GameMenuWindow final : public ui::Form, public shell::GameMenu {
public:
    GameMenuWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    void Form_Load() override;        // finds the install folder again (probe C)
    void title_bar_close() override;  // an unfinished correction goes with the window
    void show_after_switch(int n, shell::HistoryLoaded const& loaded) override;

    // What the history list asks of the menu's boxes.
    // Back to a new draw: the next draw number, empty number boxes, the entry look, and every
    // stored draw as its record holds it.
    void show_new_entry();
    // The same without emptying the number boxes: the list hands a draw to the ticket check.
    void give_up_correction();
    void show_draw_number(int d);  // the draw-number box only
    bool shows_correction() const; // the boxes have the correction look
    // Draw d of the history in the number boxes with the correction look; each write runs the
    // box's two-digit check, as typing would. The focus goes to the end of the last box.
    void show_correction(int d);

private:
    // The bottom row. 入力 and 入終 close this window and create it anew; the steps after
    // the close run on the new window (static, so nothing touches the closed one).
    void Command6_Click();  // 入力
    void clear_click();     // 取消: Mini Command9, LOTO6 and LOTO7 Command8
    void finish_click();    // 入終: Mini Command8, LOTO6 and LOTO7 Command7
    static void enter_entry_mode(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);
    static void leave_entry_mode(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    // The draw-number box.
    void fit_draw_box();                  // Text1 changed: five digits (draws from 10000 on) show whole
    void Text1_KeyPress(int& key_ascii);  // Enter loads a stored draw by its number
    void Text1_MouseDown();               // starts a correction
    void Text1_MouseMove();

    // The number and bonus boxes, by field.
    void box_change(int field);
    void box_key_press(int field, int& key_ascii);
    void box_mouse_down(int field);
    void Text2_MouseMove();

    void number_check(int k);        // two-digit check of main number k
    void bonus_check(int field);     // two-digit check of a bonus box
    void number_enter(int k);        // Enter in main number box k
    void bonus_enter(int field);     // Enter in LOTO7's first bonus box
    void accept(int field, int value);
    void refuse(int field, Message const& message);

    // The draw store: Enter in the last box. The store itself is history::store_draw; the
    // window reads its boxes and shows the outcome.
    void store_draw();
    void refuse_store(std::string const& message);  // the draw is refused: the last box is emptied
    // A message of the store or the draw-number box in the message line, where the rejection
    // text stands.
    std::string store_message(std::string_view text) const;
    void list_refill();

    // 予想: opens the prediction window in mode A, placed and with the record count, or
    // closes it.
    void Command2_Click();
    // 当番号: opens the history list filled with every stored draw, or closes it.
    void Command3_Click();
    // 検索: opens the search window with its help lines, or closes it (Mini: only hides it).
    void Command1_Click();
    // 出現数: opens the appearance count window over all draws for 01, or closes it.
    void Command5_Click();
    // 統計: shows or hides the statistics window by MenuMode, not by whether it is shown.
    void Command4_Click();

    // Building the design.
    void build_design();
    ui::DesignRow button_row(std::string_view name, ui::Rect rect) const;
    void add_draw_row();
    void add_entry_row();
    int field_left(int field) const;

    // Helpers.
    ui::TextBox& box(int field) const { return *m_boxes[static_cast<std::size_t>(field)]; }
    int last_field() const { return m_game.fields(); }
    int count() const { return m_state.count(m_game.game); }
    std::int16_t& edit_draw_number();
    bool holds_current_game() const;
    void take_draw_number();                // EditDrawNumber := the value of Text1
    // EditDrawNumber := n. The boxes now write into draw n only: every other draw that they
    // wrote into is left, and its columns come back from its record.
    void set_edit_draw(int n);
    void write_column(int field, std::string const& cell);
    void show_status(std::string text);
    // Writes the draw-number label and the number labels (Label1, Label2 onward) with draw d
    // of the current history.
    void show_draw(int d);
    void empty_boxes();                      // Text1 first, then every field
    void new_entry_look();
    void restore_stored_draws();

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    MenuLayout const& m_layout;

    std::array<ui::TextBox*, 10> m_boxes{};          // Text1 .. Text10
    std::array<ui::CommandButton*, 5> m_tools{};     // Command1 .. Command5
    ui::Label* m_status = nullptr;                    // the MenuStatusLine
    ui::Timer* m_timer2 = nullptr;
    // EnteredNumbers[1..9]: the value each field's box tested last.
    std::array<int, 10> m_entered{};
};

}  // namespace history
