#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Wine's DOS attribute of a host file: the extended attribute user.DOSATTRIB in its simple
// form, the text "0x" followed by the FAT bits in hexadecimal. Links are followed.

// Empty when the file has none, the file system keeps none, or the value is another form.
std::optional<std::uint32_t> ReadDosAttribute(const std::string& hostPath);

// Stores the hidden, system and archive bits. A file system without extended attributes
// only refuses (returns the errno) when a hidden or system bit would be lost; 0 on success.
int WriteDosAttribute(const std::string& hostPath, std::uint32_t attributes);

} // namespace platform
