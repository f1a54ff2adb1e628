#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The renderer maps names it does not have to a face of the same kind: "MS Sans Serif" to the
// system's sans face, "Impact" to a heavy face.
struct FontSpec {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// Whether a label or shape paints its background or lets what lies behind show through.
enum class BackStyle { Transparent, Opaque };

enum class Alignment { Left, Right, Center };

} // namespace ui
