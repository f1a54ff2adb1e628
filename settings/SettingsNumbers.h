#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// A decimal number as sx.ini holds one: an optional sign, digits and an optional fraction,
// nothing else. Empty when the text is not such a number or does not fit.
std::optional<int> ParseWholeNumber(std::string_view text); // rounded to the nearest integer
std::optional<float> ParseSingle(std::string_view text);

// The shortest decimal form that reads back as the same single-precision value, without an
// exponent: 1440, -60, 1440.5.
std::string FormatSingle(float value);

} // namespace settings
