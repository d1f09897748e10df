#pragma once
// A registration as one transaction over the files and the program state, free of any
// window: record k of the game's record file, then its count in the settings file. The
// prediction window reads its grid, calls it, and shows what it answers.

#include <string>

#include "platform/drive.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"

namespace prediction {

enum class RegisterOutcome {
    Registered,  // record k written and counted; the record list holds records 1..k
    AtLimit,     // the game holds its 200 records: nothing written
    NotSaved,    // a write failed, or the settings were not loaded: every file as before
    NotRead,     // the record file could not be read back: every file as before
};

struct Registered {
    RegisterOutcome outcome;
    int record = 0;  // k, the record written
};

// Registers the record text `text` as the record after the game's count. Whatever fails,
// every file is byte for byte as before (a record rewritten gets its old bytes, a record
// appended is cut off, a file created is removed) and the count is unchanged.
Registered register_prediction(platform::Drive& drive, shell::ProgramState& state, shell::GameProfile const& game,
                               std::string const& text);

}  // namespace prediction
