#include "aircraftcfg/EscapeText.h"

#include <string_view>

namespace aircraftcfg {

namespace {

// Replaces from the start until none is left. A replacement can only make a new occurrence
// that begins inside the text just before it, so the search goes on from there.
void ReplaceUntilNoneLeft(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at >= from.size() - 1 ? at - (from.size() - 1) : 0);
    }
}

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == ';') {
            out += "\\s";
        } else if (c == '/') {
            out += "\\/";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string EscapeText(std::string& text, bool decode) {
    if (decode) {
        ReplaceUntilNoneLeft(text, "\\n", "\r\n");
        ReplaceUntilNoneLeft(text, "\\t", "\t");
        ReplaceUntilNoneLeft(text, "\\s", ";");
        ReplaceUntilNoneLeft(text, "\\/", "/");
    } else {
        text = Escaped(text);
    }
    return text;
}

} // namespace aircraftcfg
