#include "prediction/history_window.hpp"

#include "prediction/record_file.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace prediction {
namespace {

constexpr ui::Color kBack = 0x00FFC0FF;
constexpr ui::Color kDarkBlue = 0x00C00000;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kButtonBack = 0x00FF80FF;

// The column headings over the printed rows.
constexpr ui::FontRow kHeaderFont{"ＭＳ ゴシック", 9, true};
constexpr ui::DesignRow header(std::string_view name, std::string_view caption, int left, int width) {
    return {name, caption, {left, 720, width, 255}, kBlue, ui::Align::Left, kHeaderFont};
}
constexpr ui::DesignRow kHeaders[] = {
    header("Label5", "1", 480, 255),   header("Label6", "2", 960, 255),   header("Label7", "3", 1440, 255),
    header("Label8", "4", 1800, 255),  header("Label9", "5", 2160, 255),  header("Label10", "**", 2520, 495),
    header("Label11", "**", 3000, 375),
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
    set_back_color(kBack);

    auto& picture = add<ui::PictureBox>("Picture2", ui::Rect{120, 120, 390, 390});
    picture.set_picture("icon");
    picture.set_border(false);
    auto& title = add<ui::Label>("Label1", ui::Rect{720, 120, 2295, 255});
    title.set_caption("ＬＯＴＯ予 想 歴");
    title.set_font({"ＭＳ 明朝", 9.75, true});
    title.set_fore_color(kDarkBlue);
    title.set_alignment(ui::Align::Center);
    title.set_transparent(true);
    add_rows(kHeaders);
    auto& lines = add<ui::PictureBox>("Picture1", ui::Rect{120, 960, 3255, 1815});
    lines.set_back_color(0x00C0FFFF);
    lines.set_fore_color(kDarkBlue);
    lines.set_font({"ＭＳ ゴシック", 9.75, false});
    auto& pager = add<ui::VScrollBar>("VScroll1", ui::Rect{3360, 960, 255, 1815});
    pager.set_small_change(1);
    pager.set_large_change(1);
    pager.on_change = [this] { VScroll1_Change(); };

    auto number_label = [this](std::string name, int left, ui::Color fore) {
        auto& label = add<ui::Label>(std::move(name), ui::Rect{left, 2880, 495, 255});
        label.set_border(true);
        label.set_fore_color(fore);
        label.set_alignment(ui::Align::Center);
        label.set_font({"ＭＳ Ｐゴシック", 9, true});
    };
    number_label("Label2", 120, 0x000000FF);
    auto& shared = add<ui::Label>("Label4", ui::Rect{1440, 2880, 735, 180});
    shared.set_caption("画面共有");
    shared.set_fore_color(0x00808080);
    shared.set_font({"ＭＳ Ｐゴシック", 8.25, false});
    shared.set_transparent(true);
    number_label("Label3", 3120, kDarkBlue);

    auto button = [this](std::string name, int left, std::string caption) -> ui::CommandButton& {
        auto& b = add<ui::CommandButton>(std::move(name), ui::Rect{left, 3240, 855, 375});
        b.set_caption(std::move(caption));
        b.set_back_color(kButtonBack);
        return b;
    };
    button("Command3", 600, "全削除").on_click = [this] { Command3_Click(); };
    button("Command1", 2280, "戻 る").on_click = [this] { Command1_Click(); };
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
