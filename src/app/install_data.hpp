#pragma once
// The files of data/install, built into the program (generated at build time).

#include <cstddef>
#include <string_view>

namespace app {

struct InstallFile {
    std::string_view name;
    std::string_view bytes;
};

extern InstallFile const kInstallFiles[];
extern std::size_t const kInstallFileCount;

}  // namespace app
