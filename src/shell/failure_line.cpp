#include "shell/failure_line.hpp"

#include <utility>

namespace shell {
namespace {

// END's steps, by the names it gives them, and what each one writes or removes.
constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
    {"settings", "設定ファイル"},
    {"update copies", "更新コピーの削除"},
    {"backup folder", "バックアップフォルダ"},
    {"draw backup", "当選番号のバックアップ"},
    {"settings backup", "設定ファイルのバックアップ"},
    {"window positions", "ウィンドウ位置ファイル"},
    {"installer files", "インストーラのファイルの削除"},
};

std::string_view reason(platform::Status::Code code) {
    switch (code) {
        case platform::Status::Code::DiskFull: return "ディスクがいっぱいです";
        case platform::Status::Code::NotFound: return "見つかりません";
        case platform::Status::Code::InUse: return "ほかのプログラムが使っています";
        case platform::Status::Code::Io:
        case platform::Status::Code::Ok: break;
    }
    return "書けません";
}

}  // namespace

std::string failure_line(std::string_view what, platform::Status const& status) {
    for (auto const& [step, words] : kSteps)
        if (what == step) what = words;
    return std::string(what) + "：" + std::string(reason(status.code));
}

}  // namespace shell
