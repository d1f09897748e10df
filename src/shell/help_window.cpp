/*
 * Builds and drives a help window of seven pages from the kPages table: each page has one button
 * in Frame1 and one picture box, which starts hidden. The fixed controls come from kDesign. A page
 * button beeps and draws its page, and the Top button first moves the window to its saved place.
 * Drawing shows only that page's picture, puts its title in Label2, and prints its lines into
 * Picture2 at the page's text top. The constructor must have filled m_page_pictures for every page
 * before any draw_page, because draw_page touches each entry.
 */
#include "shell/help_window.hpp"

#include "ui/palette.hpp"

#include <initializer_list>
#include <string>

namespace shell {
namespace {

using namespace ui::palette;
// Every page's text starts at this left offset; only its top differs per page.
constexpr int kTextLeft = 240;

struct PageDesign {
    HelpWindow::Page page;
    std::string_view button;     // the page button in Frame1
    std::string_view face;
    int button_top;              // within Frame1
    std::string_view title;      // into Label2
    std::string_view picture_box;
    std::string_view picture;    // the drawing the view shows in it
    ui::Rect picture_place;
    int text_top;
    bool hides_blank;            // hides Picture3
    std::initializer_list<std::string_view> lines;
};

using P = HelpWindow::Page;

// One row per page, in page order; the lines are printed one per line.
const PageDesign kPages[] = {
    {P::Top, "Command1", "トップ画面", 0, "LOTOトップ画面", "Picture4", "help_start", {120, 1200, 2775, 1590}, 3000,
     false,
     {"登録者名＆登録日", "MinLOTO&LOTO6/7の切り替えです ", "LOTO6のHELP画面各共有です", "MinLOTO抽選日＝火曜日",
      "LOTO６抽選日＝月・木曜日", "LOTO７抽選日＝金曜日", "各抽選時間は午後6:30分以降です",
      "宝くじ買い過ぎに注意しましょう"}},
    {P::Menu, "Command2", "メニュ-", 480, "メニュ-画面", "Picture5", "help_menu", {120, 1200, 2820, 1590}, 3050, false,
     {"メニュ-画面です各フオムの選択", "最終当選番号と当選番号入力です", "回数クリックで当選番の削除です",
      "コマンド入力で画面が左に移動", "右画面にインターネット画面(Hp)", "連続入力30回以内出来ます ",
      "番号入力後BN枠でCR保存です"}},
    {P::Search, "Command3", "検　索", 2880, "検　索", "Picture6", "help_search", {120, 960, 2760, 3360}, 4500, true,
     {"検索番号を２枠入力（例：02 11）", "１枠から６枠まで検索出来ます", "100,300,500,1000回と全サーチです",
      "１枠２枠飛越も出来ます（１枠3枠）", "番号入力左から〈小-大）です", "色々検索して下さい"}},
    {P::Prediction, "Command4", "番号予想", 2400, "番号予想", "Picture7", "help_prediction", {120, 960, 3075, 4005}, 5100,
     true,
     {"番号予想画面です", "--> 以下番号の予想です", "--< 番号以下での予想です", "--- 第一に表示番予想です",
      "登録は印刷用ファイル記録です", "ファイルはTABULEXから取れます"}},
    {P::DrawList, "Command5", "当選番号", 1920, "当選番号", "Picture8", "help_draw_list", {120, 960, 3030, 3990}, 5100,
     true,
     {"第一回からの当選番号表示です", "当選番号の表示スライダーで移動", "抽選番号をクリックでメニュー枠",
      "で訂正出来ます"}},
    {P::Statistics, "Command6", "統　計", 960, "統　計", "Picture9", "help_statistics", {120, 960, 2895, 3990}, 5200,
     true,
     {"統計表示で左番号が出現番号です", "右番が各出現回数です", "10,50,100,300,500回検索範囲です",
      "LOTO7は全剣にしています（データ無）"}},
    {P::Appearance, "Command7", "出現数", 1440, "出現数", "Picture10", "help_appearance", {120, 960, 2550, 3990}, 5200,
     true, {"番号＝番号で何回出現か", "右が各出現回数です", "1-39番まで確認できます"}},
};

// kPages rows must stay in the order of the Page values, since the value is the index. A row out
// of place would give a page another page's title, picture and lines.
PageDesign const& design_of(P page) { return kPages[static_cast<int>(page)]; }

// The window around its pages: the title, the page's title, the page buttons' frame, END, the
// page's text and the blank under it.
constexpr ui::DesignRow kDesign[] = {
    // The 48-pixel icon fills the box; a border would cut its edge.
    {.name = "Picture1", .text = "icon", .rect = {120, 120, 750, 750}, .kind = ui::Kind::PictureBox, .back = kYellow},
    {.name = "Label1", .text = "ＬＯＴＯ ＨＥＬＰ", .rect = {1200, 120, 2295, 255}, .fore = kRed,
     .font = {.size = 11.25, .bold = true}, .back = kLightBlue, .opaque = true},
    {.name = "Label2", .rect = {1080, 600, 1575, 255}, .fore = kDarkBlue, .align = ui::Align::Center,
     .font = {.bold = true}, .back = kLightBlue, .opaque = true},
    {.name = "Frame1", .rect = {3240, 1080, 975, 3375}, .kind = ui::Kind::Frame, .back = kLightBlue},
    {.name = "Command10", .text = "END", .rect = {3240, 4560, 975, 375}, .kind = ui::Kind::CommandButton,
     .back = kLightPink, .plain = true},
    {.name = "Picture2", .rect = {240, 3840, 2895, 2535}, .fore = kBlue, .font = {.size = 8.25},
     .kind = ui::Kind::PictureBox, .back = kLightBlue},
    {.name = "Picture3", .rect = {120, 5400, 3015, 1815}, .kind = ui::Kind::PictureBox, .back = kLightBlue},
};

}  // namespace

// Answers rows of kDesign only. The page buttons and page pictures are built in the constructor
// and have no row there.
ui::DesignRow const& HelpWindow::row(std::string_view name) { return ui::design_row(kDesign, name); }

HelpWindow::HelpWindow(ui::Runtime& runtime, ProgramState& state) : ui::Form(runtime, "Form20"), m_state(state) {
    set_back_color(kLightBlue);
    set_client_size(4350, 6390);

    Command10.on_click = [this] { Command10_Click(); };
    // Esc closes the help as its END does, wherever the focus is in it.
    cancel_button = "Command10";

    // The buttons are placed inside Frame1, so button_top is measured from the frame's top. Each
    // is 975 wide, the frame's own width.
    for (PageDesign const& design : kPages) {
        auto& button = add_row<ui::CommandButton>({.name = design.button, .text = design.face,
                                                   .rect = {0, design.button_top, 975, 375},
                                                   .kind = ui::Kind::CommandButton, .back = kLightPink, .plain = true,
                                                   .container = "Frame1"});
        // The page is captured by value, so each button keeps its own page after the loop moves
        // on.
        button.on_click = [this, page = design.page] { page_button_Click(page); };
    }

    // Each picture is stored under its page's value, so draw_page can find the one to show without
    // a search.
    for (PageDesign const& design : kPages) {
        auto& picture = add_row<ui::PictureBox>({.name = design.picture_box, .text = design.picture,
                                                 .rect = design.picture_place, .kind = ui::Kind::PictureBox,
                                                 .border = true});
        picture.set_visible(false);
        m_page_pictures[static_cast<std::size_t>(design.page)] = &picture;
    }
}

// Places the window at the caller's point and focuses the Menu page's button (Command2). It then
// draws the Top page at kTopTextFromExplanation, not at the Top row's own text top of 3000.
void HelpWindow::open_from_explanation(int top, int left) {
    set_top(top);
    set_left(left);
    show();
    control<ui::CommandButton>("Command2").set_focus();
    draw_page(Page::Top, kTopTextFromExplanation);
}

void HelpWindow::draw_page(Page page, int text_top) {
    PageDesign const& design = design_of(page);
    Label2.set_caption(std::string(design.title));
    // One pass sets every page picture, and only the chosen page's becomes visible. This hides the
    // earlier page's picture without keeping track of which page was shown.
    for (ui::PictureBox* picture : m_page_pictures) picture->set_visible(picture == m_page_pictures[static_cast<std::size_t>(page)]);
    // This only hides: a page without hides_blank leaves Picture3 as it was.
    if (design.hides_blank) Picture3.set_visible(false);
    if (page == Page::Top || page == Page::Menu) Picture2.set_visible(true);

    // Clears the earlier page's lines before the box is moved and printed into again.
    Picture2.cls();
    Picture2.set_left(kTextLeft);
    Picture2.set_top(text_top);
    std::size_t printed = 0;
    for (std::string_view line : design.lines) {
        // printed advances only on the Top page, because && stops early on other pages. Top's
        // eighth and last line is printed in red, and the colour then returns to blue, the box's
        // design colour.
        bool const warning = page == Page::Top && ++printed == design.lines.size();
        if (warning) Picture2.set_fore_color(kRed);
        Picture2.print(std::string(line));
        if (warning) Picture2.set_fore_color(kBlue);
    }
}

// Only Top moves the window, to the help slot's saved place in state, and shows it. The other
// pages redraw in place, each at its own text top.
void HelpWindow::page_button_Click(Page page) {
    runtime().beep();
    if (page == Page::Top) {
        set_top(m_state.slot_top[kHelpPlaceSlot]);
        set_left(m_state.slot_left[kHelpPlaceSlot]);
        show();
    }
    draw_page(page, design_of(page).text_top);
}

// The runtime closes this window by its own name, Form20.
void HelpWindow::Command10_Click() {
    runtime().beep();
    runtime().close(name());
}

}  // namespace shell
