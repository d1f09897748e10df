#pragma once
// The draw store as one transaction over the files and the program state, free of any
// window: the game menu reads its boxes, calls it, and shows what it answers.

#include <span>
#include <string>

#include "platform/clock.hpp"
#include "platform/drive.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"

namespace history {

enum class StoreOutcome {
    Stored,           // the new-draw path: stamped, written with the settings, counted when next
    Corrected,        // a stored draw's record rewritten in place
    Refused,          // a number fails the store's tests: nothing written
    WrongDrawNumber,  // no draw the store can take has this number: nothing written
    NotSaved,         // the files refused it, or the settings were not loaded: every file as before
    DrawFileShort,    // the draw file ends before this draw's record: nothing written
};

// What a store came to, and the first counted draw that the draw file lacks after it (0: none),
// known once the numbers have passed the tests: the menu names it. A store refused as
// DrawFileShort names the draw at the file's end, which it waits for.
struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Refused;
    int first_missing = 0;
};

// Stores draw n with the K + B values of the boxes (field order) into the game's draw file and,
// on the new-draw path, the settings file; `now` stamps a new draw. Whatever fails, every file
// is as it was before and the history holds what the files hold; the columns of a draw that
// was not stored go back to its record.
StoreResult store_draw(platform::Drive& drive, shell::ProgramState& state, shell::GameProfile const& game, int n,
                       std::span<int const> values, platform::DateTime const& now);

// What the menu says when a draw number is refused: the number the store takes next,
// "次は0001回です" with no draw stored.
std::string next_draw_text(int draw_count);

}  // namespace history
