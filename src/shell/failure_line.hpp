#pragma once
// What a step that could not write says on standard error, once the windows are gone: the thing
// it wrote and why it failed, in the words of the windows.

#include <string>
#include <string_view>

#include "platform/drive.hpp"

namespace shell {

// "設定ファイル：ディスクがいっぱいです" for the settings file on a full disk: `what` is the thing the
// step writes or removes, in the windows' words ("設定ファイル", "インストールフォルダ") or by its
// file name.
std::string failure_line(std::string_view what, platform::Status const& status);

}  // namespace shell
