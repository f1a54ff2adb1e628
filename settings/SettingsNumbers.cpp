/*
 * Converts between the decimal text of the settings file and numbers. Both parsers go through
 * ParseDecimal, which checks the form first and converts second, and then apply the range of their
 * own type. Text that fails at either stage gives an empty result, so the caller can keep the
 * value it has.
 */
#include "settings/SettingsNumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace settings {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Sign, digits, optionally "." and more digits; at least one digit.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) {
        digits = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits = true;
            ++i;
        }
    }
    // Accepts "5." and ".5"; rejects "", "-", ".", "1e3" and text with blanks, because i must
    // reach the end.
    return digits && i == text.size();
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (!IsDecimalNumber(text)) {
        return std::nullopt;
    }
    // std::from_chars takes a minus sign but no plus. front() is valid here, since the check above
    // requires at least one digit.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The
    // range test must precede the cast, which is undefined for values outside int.
    const double rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::optional<float> ParseSingle(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::string FormatSingle(float value) {
    // The longest fixed form of a float stays below 64 characters, so the result is not checked
    // for an error.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

} // namespace settings
