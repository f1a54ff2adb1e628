/*
 * Answers every read with no value, whatever root, key or name is given.
 */
#include "platform/Registry.h"

namespace platform {

std::optional<std::string> HostRegistry::ReadString(RegistryRoot, const std::string&,
                                                    const std::string&) {
    return std::nullopt;
}

} // namespace platform
