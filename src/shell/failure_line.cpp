#include "shell/failure_line.hpp"

namespace shell {

std::string failure_line(std::string_view what, platform::Status const& status) {
    std::string_view reason = "書けません";
    switch (status.code) {
        case platform::Status::Code::DiskFull: reason = "ディスクがいっぱいです"; break;
        case platform::Status::Code::NotFound: reason = "見つかりません"; break;
        case platform::Status::Code::InUse: reason = "ほかのプログラムが使っています"; break;
        case platform::Status::Code::Io:
        case platform::Status::Code::Ok: break;
    }
    return std::string(what) + "：" + std::string(reason);
}

}  // namespace shell
