#include "prediction/history_window.hpp"

#include "prediction/record_file.hpp"
#include "shell/text_format.hpp"
#include "ui/palette.hpp"
#include "ui/runtime.hpp"

namespace prediction {
namespace {

using namespace ui::palette;

// The column headings over the printed rows.
constexpr ui::FontRow kHeaderFont{"ＭＳ ゴシック", 9, true};
constexpr ui::DesignRow header(std::string_view name, std::string_view caption, int left, int width) {
    return {name, caption, {left, 720, width, 255}, kBlue, ui::Align::Left, kHeaderFont};
}
constexpr ui::FontRow kNumberFont{"ＭＳ Ｐゴシック", 9, true};

// The window above its pager: the title, the column headings, and the printed rows.
constexpr ui::DesignRow kTop[] = {
    ui::logo_row("Picture2", {120, 120, 390, 390}, kWhite),
    {"Label1", "ＬＯＴＯ予 想 歴", {720, 120, 2295, 255}, kDarkBlue, ui::Align::Center, {"ＭＳ 明朝", 9.75, true}},
    header("Label5", "1", 480, 255),   header("Label6", "2", 960, 255),   header("Label7", "3", 1440, 255),
    header("Label8", "4", 1800, 255),  header("Label9", "5", 2160, 255),  header("Label10", "**", 2520, 495),
    header("Label11", "**", 3000, 375),
    {.name = "Picture1", .rect = {120, 960, 3255, 1815}, .fore = kDarkBlue, .font = {"ＭＳ ゴシック", 9.75, false},
     .kind = ui::Kind::PictureBox, .back = kLightYellow, .border = true},
};
// Below the pager: the record's number on either side of the shared-screen note, and the buttons.
constexpr ui::DesignRow kBottom[] = {
    {.name = "Label2", .rect = {120, 2880, 495, 255}, .fore = kRed, .align = ui::Align::Center, .font = kNumberFont,
     .opaque = true, .border = true},
    {"Label4", "画面共有", {1440, 2880, 735, 180}, kGrey, ui::Align::Left, {"ＭＳ Ｐゴシック", 8.25, false}},
    {.name = "Label3", .rect = {3120, 2880, 495, 255}, .fore = kDarkBlue, .align = ui::Align::Center,
     .font = kNumberFont, .opaque = true, .border = true},
    {.name = "Command3", .text = "全削除", .rect = {600, 3240, 855, 375}, .kind = ui::Kind::CommandButton,
     .back = kPink, .plain = true},
    {.name = "Command1", .text = "戻 る", .rect = {2280, 3240, 855, 375}, .kind = ui::Kind::CommandButton,
     .back = kPink, .plain = true},
};

// The record display's rows go by the game's code as GameMarker holds it.
std::optional<shell::Game> game_of_marker(int marker) {
    for (shell::Game g : shell::kGames)
        if (shell::profile(g).game_marker == marker) return g;
    return std::nullopt;
}

}  // namespace

PredictionHistoryWindow::PredictionHistoryWindow(ui::Runtime& runtime, shell::ProgramState& state)
    : ui::Form(runtime, std::string(kHistoryForm)), m_state(state) {
    set_client_size(3765, 3750);
    set_back_color(kLightPink);
    add_rows(kTop);
    auto& pager = add<ui::VScrollBar>("VScroll1", ui::Rect{3360, 960, 255, 1815});
    pager.set_small_change(1);
    pager.set_large_change(1);
    pager.on_change = [this] { VScroll1_Change(); };
    add_rows(kBottom);
    control<ui::CommandButton>("Command3").on_click = [this] { Command3_Click(); };
    control<ui::CommandButton>("Command1").on_click = [this] { Command1_Click(); };
}

void PredictionHistoryWindow::open_on(shell::GameProfile const& game, int k) {
    m_game = game.game;
    std::string const number = shell::format_2(k);
    control<ui::Label>("Label2").set_caption(number);
    control<ui::Label>("Label3").set_caption(number);
    if (game.main_count >= 6) control<ui::Label>("Label10").set_caption("6");
    if (game.main_count >= 7) control<ui::Label>("Label11").set_caption("7");
    show_record(k);
    auto& pager = control<ui::VScrollBar>("VScroll1");
    pager.set_max(k);
    pager.set_min(1);
    pager.set_value(k);
}

void PredictionHistoryWindow::show_record(int n) {
    if (!m_game) return print_lines();
    shell::GameProfile const& game = shell::profile(*m_game);
    auto const& list = m_state.prediction_record_list;
    std::string const text = n >= 1 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)]
                                                                                   : std::string();
    auto const rows = record_rows(text, game.main_count);
    m_state.record_rows.assign(6, std::string());
    for (std::size_t r = 0; r < 5; ++r) {
        m_state.record_rows[r + 1] = rows[r];
        m_history_lines[r] = printed_row(rows[r], game.main_count);
    }
    print_lines();
}

void PredictionHistoryWindow::print_lines() {
    auto& picture = control<ui::PictureBox>("Picture1");
    picture.cls();
    for (std::string const& line : printed_lines(m_history_lines)) picture.print(line);
}

void PredictionHistoryWindow::VScroll1_Change() {
    int const n = control<ui::VScrollBar>("VScroll1").value();
    control<ui::Label>("Label3").set_caption(shell::format_2(n));
    show_record(n);
}

void PredictionHistoryWindow::Command1_Click() {
    runtime().beep();
    if (auto g = game_of_marker(m_state.game_marker)) runtime().form(shell::profile(*g).prediction_form).show();
    runtime().close(name());
}

void PredictionHistoryWindow::Command3_Click() {
    if (auto g = game_of_marker(m_state.game_marker)) {
        shell::GameProfile const& game = shell::profile(*g);
        // Every press resets the count, not only the first after an END that saved one: a
        // delete-all that leaves the count going on would report a deletion that never was.
        // The records stay in the file and are written over from record 1.
        m_state.slot_top[static_cast<std::size_t>(game.slot_prediction_count)] = 0;
        m_state.setting(game.settings_prediction_count).assign(1, '0');  // "0": a reset count has no leading blank
    }
    runtime().close(name());
}

}  // namespace prediction
