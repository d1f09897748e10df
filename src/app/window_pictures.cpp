/*
 * Builds each help picture by running a separate copy of the program on a fresh folder in the
 * temporary folder. That folder gets the installed files and kFixedDraws draws for every game, and
 * the clock is pinned to kFixedNow, so a picture comes out the same on every run. The program then
 * starts, the listed controls are clicked in order, and the named window is drawn if it is shown.
 * Any failure along the way gives an empty image instead of an error.
 */
#include "app/window_pictures.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/program.hpp"
#include "qtview/help_pictures.hpp"
#include "qtview/snapshot.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "shell/game_profile.hpp"
#include "shell/install_folder.hpp"
#include "ui/runtime.hpp"

namespace app {
namespace {

constexpr int kFixedDraws = 12;
constexpr char kFixedNow[] = "2024-06-14 19:05:33";
constexpr char kFixedLastEntry[] = "06-13-2024 20:00:00";

// A folder of its own in the temporary folder, removed with everything in it.
struct ScratchDrive {
    std::filesystem::path root;
    bool made = false;

    ScratchDrive() {
        // Shared by every thread, so two drives made by one process get different names; the
        // process id keeps separate processes apart.
        static std::atomic<int> made_so_far{0};
        std::error_code ec;
        auto const temp = std::filesystem::temp_directory_path(ec);
        if (ec) return;
        root = temp / ("numyoso-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(++made_so_far));
        // Clears anything left under the same name, so the drive starts empty; made stays false
        // when the temporary folder is unknown or the folder cannot be made.
        std::filesystem::remove_all(root, ec);
        made = std::filesystem::create_directories(root, ec);
    }
    ~ScratchDrive() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    ScratchDrive(ScratchDrive const&) = delete;
    ScratchDrive& operator=(ScratchDrive const&) = delete;
};

// The digits of draw d of a game: distinct numbers of its range, the main numbers ascending,
// then the bonus numbers; the same every time.
std::string fixed_draw(shell::GameProfile const& game, int d) {
    // The seed mixes the draw number and the game's index, and x then advances by a fixed
    // multiply-and-add step; a value already drawn is skipped, so the numbers stay distinct.
    std::uint32_t x = static_cast<std::uint32_t>(d * 131 + game.index() * 7919);
    std::vector<int> numbers;
    while (static_cast<int>(numbers.size()) < game.fields()) {
        x = x * 1103515245u + 12345u;
        int const n = static_cast<int>((x >> 16) % static_cast<std::uint32_t>(game.highest)) + 1;
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    // Only the main numbers are sorted; the bonus numbers keep the order they were drawn in.
    std::sort(numbers.begin(), numbers.begin() + game.main_count);
    std::string digits;
    // Each number becomes two decimal digits: 7 gives "07", 23 gives "23".
    for (int n : numbers) digits += static_cast<char>('0' + n / 10), digits += static_cast<char>('0' + n % 10);
    return digits;
}

// The installed files with kFixedDraws draws of every game, entered the day before.
bool lay_out_history(Program& program) {
    // Installing first makes the settings file exist to be read; without it the whole layout
    // fails.
    program.install_if_new();
    platform::Drive& drive = program.drive();
    std::string const folder(shell::kFolderX86);
    auto const settings = drive.read_file(folder + std::string(shell::kSettingsName));
    if (!settings.ok()) return false;
    std::vector<std::string> entries = shell::parse_settings(settings.value).entries;
    for (shell::Game g : shell::kGames) {
        shell::GameProfile const& game = shell::profile(g);
        entries[static_cast<std::size_t>(game.settings_draw_count)] = " " + std::to_string(kFixedDraws);
        entries[static_cast<std::size_t>(game.settings_last_entry)] = kFixedLastEntry;
        std::string records;
        for (int d = 1; d <= kFixedDraws; ++d)
            records += shell::encode_draw_record(game, static_cast<std::int16_t>(d), fixed_draw(game, d));
        if (!drive.write_file(folder + std::string(game.draw_file), records).ok()) return false;
    }
    return drive.write_file(folder + std::string(shell::kSettingsName), shell::format_settings(entries)).ok();
}

QImage build_and_render(std::string_view window, std::string_view opened_by) {
    // Declared before program, so the folder is removed only after the program that uses it is
    // destroyed.
    ScratchDrive scratch;
    if (!scratch.made) return {};
    Options options;
    options.drive_c = scratch.root;
    options.now.emplace();
    options.now->parse(kFixedNow);
    Program program(options);
    ui::Runtime& runtime = program.runtime();
    if (!lay_out_history(program)) return {};
    program.start();
    std::istringstream clicks{std::string(opened_by)};
    // Each blank-separated token must be "Form.Control"; a token with no dot, an unknown or hidden
    // form, or an unknown control gives up with an empty image.
    for (std::string target; clicks >> target;) {
        auto const dot = target.find('.');
        ui::Form* form = dot == std::string::npos ? nullptr : runtime.find(target.substr(0, dot));
        ui::Control* control = form && form->visible() ? form->find_control(target.substr(dot + 1)) : nullptr;
        if (!control) return {};
        runtime.user_click(*control);
    }
    ui::Form* form = runtime.find(window);
    return form && form->visible() ? qtview::render_form_image(*form) : QImage();
}

}  // namespace

QImage render_window_picture(std::string_view window, std::string_view opened_by) {
    // The picture is wanted while a help page is painted: a window that cannot be built leaves
    // its picture empty instead of ending the program.
    try {
        return build_and_render(window, opened_by);
    } catch (std::exception const&) {
        return {};
    }
}

void register_window_pictures() { qtview::set_window_renderer(render_window_picture); }

}  // namespace app
