/*
 * Trims and matches configuration lines by narrowing views into the caller's text, so a result is
 * valid only as long as that text lives.
 */
#include "store/CfgKeyRule.h"

#include "platform/Case.h"

namespace store {

namespace {

constexpr std::string_view kCfgBlanks = " \t";

} // namespace

std::string_view WithoutLeadingSpaces(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

std::string_view WithoutLeadingCfgBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(kCfgBlanks);
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

std::string_view TrimCfgValue(std::string_view value) {
    value = WithoutLeadingCfgBlanks(value);
    const auto last = value.find_last_not_of(kCfgBlanks);
    return last == std::string_view::npos ? std::string_view() : value.substr(0, last + 1);
}

std::optional<std::string_view> CfgKeyValue(std::string_view line, std::string_view key) {
    line = WithoutLeadingCfgBlanks(line);
    // A line no longer than the key has no room for the "=" and can't match; an empty key never
    // does.
    if (key.empty() || line.size() <= key.size() ||
        platform::LowerCase(line.substr(0, key.size())) != platform::LowerCase(key)) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(key.size());
    const auto equals = rest.find_first_not_of(kCfgBlanks);
    // For the key "title", the line "title = X" leaves " = X": the "=" is found at 1, and the
    // value returned is " X".
    if (equals == std::string_view::npos || rest[equals] != '=') {
        return std::nullopt;
    }
    return rest.substr(equals + 1);
}

} // namespace store
