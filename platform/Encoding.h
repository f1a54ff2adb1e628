#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text as valid UTF-8: well-formed UTF-8 sequences are kept, every other byte is read as
// Windows-1252. Host file names and file contents reach the program through this.
std::string DecodeText(std::string_view bytes);

// Calls visit(codePoint) for each character of DecodeText(bytes), without building it.
template <typename Visitor> void ForEachCodePoint(std::string_view bytes, Visitor&& visit);

// The Windows-1252 bytes of UTF-8 text; empty when a character has no Windows-1252 form.
std::optional<std::string> EncodeCp1252(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t codePoint);

namespace detail {
char32_t Cp1252ToCodePoint(unsigned char byte);
// Length of the well-formed UTF-8 sequence at the start of bytes, 0 when there is none;
// its code point goes to codePoint.
std::size_t Utf8SequenceAt(std::string_view bytes, char32_t& codePoint);
} // namespace detail

template <typename Visitor> void ForEachCodePoint(std::string_view bytes, Visitor&& visit) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            visit(static_cast<char32_t>(byte));
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = detail::Utf8SequenceAt(bytes.substr(i), codePoint);
        if (length == 0) {
            visit(detail::Cp1252ToCodePoint(byte));
            ++i;
        } else {
            visit(codePoint);
            i += length;
        }
    }
}

} // namespace platform
