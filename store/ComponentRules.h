#pragma once

#include <cstddef>
#include <string_view>

namespace store {

// A lower-case full path that the Unrecognized kind leaves out: its ending belongs to one
// of the other kinds, whether or not the file meets that kind's rule.
bool HasRecognizedEnding(std::string_view lowerPath);

// The length of the document or picture extension the path ends in (".html" 5, ".txt" 4,
// ...), or 0 when it ends in none.
std::size_t DocumentOrPictureExtensionLength(std::string_view lowerPath);

} // namespace store
