/*
 * Converts byte strings of uncertain encoding to UTF-8, and UTF-8 text to Windows-1252. Decoding
 * walks the bytes once: at a byte of 0x80 or more the strict UTF-8 matcher is tried first, and
 * when it finds no sequence that single byte is looked up in the Windows-1252 table, so mixed
 * input still decodes and the walk moves on. Encoding uses the same walk and searches the same
 * table backwards.
 */
#include "platform/Encoding.h"

#include <array>

namespace platform {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes stand for the C1 controls of the same
// value, as Windows converts them.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

namespace detail {

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kCp1252High[byte - 0x80];
    }
    return static_cast<char32_t>(byte);
}

// bytes must not be empty, as the lead byte is read unchecked; codePoint is written only on
// success. For E2 82 AC the value goes 0x2, 0x82, 0x20AC and the length is 3.
std::size_t Utf8SequenceAt(std::string_view bytes, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // C0 and C1 could only begin overlong forms of ASCII, so no branch accepts them.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    // The lead byte alone does not rule these out: E0 80 80 comes to 0, below the minimum 0x800,
    // ED A0 80 to the surrogate 0xD800, and F4 90 80 80 to 0x110000.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

} // namespace detail

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string DecodeText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    ForEachCodePoint(bytes, [&out](char32_t codePoint) { AppendUtf8(out, codePoint); });
    return out;
}

std::optional<std::string> EncodeCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool representable = true;
    ForEachCodePoint(utf8, [&](char32_t codePoint) {
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
            out += static_cast<char>(codePoint);
            return;
        }
        // The index gives the byte: 0x20AC sits at 0 and becomes 0x80, 0x0178 sits at 31 and
        // becomes 0x9F.
        for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
            if (kCp1252High[i] == codePoint) {
                out += static_cast<char>(0x80 + i);
                return;
            }
        }
        // The walk cannot be stopped from inside the visitor, so the failure is noted and the
        // partial output dropped afterwards.
        representable = false;
    });
    if (!representable) {
        return std::nullopt;
    }
    return out;
}

} // namespace platform
