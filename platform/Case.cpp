/*
 * Changes the case of UTF-8 text and builds equality and ordering on the result. Both mappings go
 * through MapCase, which handles pure ASCII byte by byte and decodes other text into code points.
 * Comparisons fold to upper case, so LowerCase results are not a substitute for them.
 */
#include "platform/Case.h"

#include "platform/Encoding.h"

#include <QChar>

namespace platform {

namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

template <typename Mapping> std::string MapCase(std::string_view text, Mapping map) {
    if (IsAscii(text)) {
        std::string out(text);
        for (char& c : out) {
            c = static_cast<char>(map(static_cast<char32_t>(c)));
        }
        return out;
    }
    std::string out;
    // Just a first guess: a mapped code point can need more or fewer bytes than the original.
    out.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t codePoint) { AppendUtf8(out, map(codePoint)); });
    return out;
}

} // namespace

std::string FoldCase(std::string_view text) {
    return MapCase(text, [](char32_t codePoint) -> char32_t {
        if (codePoint < 0x80) {
            return (codePoint >= 'a' && codePoint <= 'z') ? codePoint - 0x20 : codePoint;
        }
        return QChar::toUpper(codePoint);
    });
}

std::string LowerCase(std::string_view text) {
    return MapCase(text, [](char32_t codePoint) -> char32_t {
        if (codePoint < 0x80) {
            return (codePoint >= 'A' && codePoint <= 'Z') ? codePoint + 0x20 : codePoint;
        }
        return QChar::toLower(codePoint);
    });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return FoldCase(a) == FoldCase(b);
}

bool CollateLess(std::string_view a, std::string_view b) {
    const std::string foldedA = FoldCase(a);
    const std::string foldedB = FoldCase(b);
    if (foldedA != foldedB) {
        // Upper-case folding affects the order: "ab" comes before "a_", since B is 0x42 and the
        // underscore 0x5F.
        return foldedA < foldedB;
    }
    // Keeps names that differ only in case distinct and in a fixed order: "A" before "a".
    return a < b;
}

} // namespace platform
