#pragma once
// The drawings of drawings.hpp as the build drew them: premultiplied ARGB pixels, one 32-bit
// value a pixel, row by row. The build writes the table's definition (src/bake).

#include <cstdint>
#include <span>
#include <string_view>

namespace qtview {

struct BakedPicture {
    std::string_view name;
    int width;
    int height;
    std::uint32_t const* pixels;
};

std::span<BakedPicture const> baked_pictures();

}  // namespace qtview
