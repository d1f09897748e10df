#pragma once
// What a step that could not write says on standard error, once the windows are gone: the thing
// it wrote and why it failed, in the words of the windows.

#include <string>
#include <string_view>

#include "platform/drive.hpp"

namespace shell {

// "設定ファイル：ディスクがいっぱいです" for END's step "settings" on a full disk. `what` is the
// name END gives its step, or the words for the thing itself (a file's name, "インストールフォルダ"),
// which stand as they are.
std::string failure_line(std::string_view what, platform::Status const& status);

}  // namespace shell
