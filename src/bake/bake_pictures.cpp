// Draws our own drawings (qtview/drawings.hpp) once, when the program is built, and writes them
// as a C++ source of premultiplied ARGB pixels that the program links (qtview/baked_pictures.hpp):
// the program then shows them without drawing or decoding anything at start.
// Usage: numyoso_bake_pictures OUT.cpp

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "qtview/drawings.hpp"

namespace {

// Starts fully transparent because a new QImage holds unset pixels; the premultiplied format is
// the one the baked arrays hold, so pixels are copied as they are.
QImage draw(qtview::NamedPicture const& picture) {
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.draw(painter);
    return image;
}

// Emits one array named kPixels plus the index, pixels row by row from the top, eight to a line; a
// scan line can be read as 32-bit words because this format stores one 32-bit value per pixel.
void write_pixels(std::ofstream& out, std::size_t index, QImage const& image) {
    out << "alignas(16) constexpr std::uint32_t kPixels" << index << "[] = {";
    char value[16];
    int on_line = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto const* row = reinterpret_cast<std::uint32_t const*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(value, sizeof value, "0x%08xu,", static_cast<unsigned>(row[x]));
            out << (on_line++ % 8 == 0 ? "\n    " : " ") << value;
        }
    }
    out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    // Made before any drawing, since Qt painting and fonts need a gui application.
    QGuiApplication application(argc, argv);
    std::filesystem::path const target = argv[1];
    // Output goes to a side file that is renamed over the target only once it is complete, so a
    // failed run never leaves a half-written source for the build.
    std::filesystem::path const partial = target.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << "// Written by the build (src/bake/bake_pictures.cpp) from qtview/drawings.cpp.\n"
               "#include \"qtview/baked_pictures.hpp\"\n\n#include <array>\n\nnamespace qtview {\n\nnamespace {\n\n";
        auto const pictures = qtview::drawings();
        for (std::size_t i = 0; i < pictures.size(); ++i) write_pixels(out, i, draw(pictures[i]));
        // Entry i points at kPixels i written above, so both loops must walk the pictures in the
        // same order.
        out << "constexpr std::array kBaked = {\n";
        for (std::size_t i = 0; i < pictures.size(); ++i)
            out << "    BakedPicture{\"" << pictures[i].name << "\", " << pictures[i].size.width() << ", "
                << pictures[i].size.height() << ", kPixels" << i << "},\n";
        out << "};\n\n}  // namespace\n\nstd::span<BakedPicture const> baked_pictures() { return kBaked; }\n\n"
               "}  // namespace qtview\n";
        // Flushed before the check so that errors in buffered output show in the stream state.
        out.flush();
        if (!out) {
            std::fprintf(stderr, "%s: could not write %s\n", argv[0], partial.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "%s: could not write %s: %s\n", argv[0], target.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
