/*
 * Builds the one-line text a failed step reports: the caller's name for the thing, a full-width
 * colon, and a reason chosen by the status code.
 */
#include "shell/failure_line.hpp"

namespace shell {
namespace {

// Io and Ok have no words of their own and fall through to the generic reason.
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
    return std::string(what) + "：" + std::string(reason(status.code));
}

}  // namespace shell
