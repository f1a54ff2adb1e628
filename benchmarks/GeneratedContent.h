#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace benchmarks {

// A xorshift step: the same content in every run.
inline std::uint32_t Next(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// 24-bit pixels in rows: flat areas of a few colours, as panels and textures have, and some
// areas of fine detail.
inline std::string BitmapLike(std::size_t bytes, std::uint32_t seed) {
    std::string out(bytes, '\0');
    const std::uint32_t palette[] = {0x202020, 0x3a3a40, 0x808890, 0xc0c0c0, 0x1040a0, 0xf0f0e0};
    std::size_t at = 0;
    while (at + 3 <= bytes) {
        const std::size_t pixels = 8 + Next(seed) % 400;
        const std::uint32_t colour = palette[Next(seed) % std::size(palette)];
        const bool detailed = Next(seed) % 5 == 0;
        for (std::size_t i = 0; i < pixels && at + 3 <= bytes; ++i, at += 3) {
            const std::uint32_t noise = detailed ? Next(seed) & 0x0f0f0f : 0;
            const std::uint32_t pixel = colour ^ noise;
            out[at] = static_cast<char>(pixel & 0xff);
            out[at + 1] = static_cast<char>((pixel >> 8) & 0xff);
            out[at + 2] = static_cast<char>((pixel >> 16) & 0xff);
        }
    }
    return out;
}

// Code-like bytes: a small vocabulary of instruction words with random operands.
inline std::string GaugeLike(std::size_t bytes, std::uint32_t seed) {
    std::string out(bytes, '\0');
    for (std::size_t at = 0; at < bytes; ++at) {
        const std::uint32_t r = Next(seed);
        out[at] = (r & 3) == 0 ? static_cast<char>(r >> 8)
                               : static_cast<char>("\x8b\x45\x08\x89\xe5\x55\xc3\x90"[r % 8]);
    }
    return out;
}

} // namespace benchmarks
