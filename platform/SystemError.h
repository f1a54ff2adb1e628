#pragma once

#include <string>

namespace platform {

// The stable error number of a host errno value.
int ErrorNumberFor(int errnoValue);

// A FileError with the stable number and the system's description of errnoValue.
[[noreturn]] void ThrowSystemError(int errnoValue, const std::string& path);

} // namespace platform
