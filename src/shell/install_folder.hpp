#pragma once
// Where the data lives: the install folder and the backup folder beside it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.hpp"
#include "shell/program_state.hpp"

namespace shell {

inline constexpr std::string_view kFolderX86 = "C:\\Program Files (x86)\\NUMYOSO\\";
inline constexpr std::string_view kFolderPlain = "C:\\Program Files\\NUMYOSO\\";
inline constexpr std::string_view kBackupX86 = "C:\\Program Files (x86)\\LOTOTMP\\";
inline constexpr std::string_view kBackupPlain = "C:\\Program Files\\LOTOTMP\\";

// Whether `folder` holds a file stored exactly as `name` (letter case included).
bool holds_exactly(platform::Drive& drive, std::string_view folder, std::string_view name);

// The three forms of the probe for the settings file "LOTOPSW.dat":
// A takes the (x86) folder when it holds the file and the other one otherwise;
// B and C take the first folder that holds it and leave the folders as they were when
// neither does (B's caller then gives up, C's carries on).
enum class Probe { A, B, C };
// Sets the install and backup folders; answers whether a folder holding the file was found
// (form A always answers true).
bool probe_install_folder(platform::Drive& drive, ProgramState& state, Probe form);

// The stamp of the settings copy among the update copies `weighed`; null when it was not weighed.
platform::FileStamp const* weighed_settings_copy(std::vector<platform::FileStamp> const& weighed);

// The draw copies among `weighed` that hold more draws than the settings copy `update` counts
// for their game: an installer that writes the draw copy before its settings copy left them for
// a settings copy still to come, so they wait for it, and neither start-up nor END removes them.
// Start-up weighs them once, and hands them to the merge and to END as copies kept.
std::vector<std::string> waiting_draw_copies(std::vector<std::string> const& update,
                                             std::vector<platform::FileStamp> const& weighed);

// Takes over the update copies an installer left in the install folder: a newer version
// text, and for each game a larger draw count together with its draw file. A game is taken
// only when its copy holds at least the draws its count names and every draw the draw file holds
// (weigh_replacement), weighed on the bytes that are then written; the draw file is replaced
// first, and only when that worked is its count taken. What was taken is written to the
// settings file at once, so that the count on disk always matches the draw file, and only when
// that worked are the copies taken deleted: each only while it stands as `weighed` stamped it
// before start-up read it, only while the settings copy does too (the update is one set), the
// draw copies first and the settings copy last, and never a copy among `waiting` (the draw copies
// that wait for a later settings copy, waiting_draw_copies). A game that is refused keeps its copy
// and the settings copy beside it, for a later start to take once the copy is whole.
struct MergeOutcome {
    bool taken = false;    // something was taken over
    bool refused = false;  // a game's larger count could not be taken; its copy stays
    std::vector<std::string> kept;  // the copies that must stay: the refused ones and the settings copy
};
MergeOutcome update_merge(platform::Drive& drive, ProgramState& state, std::vector<std::string> const& update,
                          std::vector<platform::FileStamp> const& weighed, std::vector<std::string> const& waiting);

}  // namespace shell
