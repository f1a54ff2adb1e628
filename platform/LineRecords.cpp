/*
 * Cuts bytes into lines, each kept with its own ending, so joining the records in order gives back
 * the input exactly.
 */
#include "platform/LineRecords.h"

namespace platform {

std::vector<LineRecord> SplitLines(std::string_view bytes) {
    std::vector<LineRecord> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        std::size_t endingLength = 1;
        // A pair counts as one ending: "a\r\n\rb" gives a with \r\n, an empty line with \r, and b
        // with none.
        if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
            endingLength = 2;
        }
        lines.push_back({std::string(bytes.substr(start, end - start)),
                         std::string(bytes.substr(end, endingLength))});
        start = end + endingLength;
    }
    return lines;
}

} // namespace platform
