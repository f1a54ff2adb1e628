#pragma once

#include <optional>
#include <string>

namespace platform {

enum class RegistryRoot { LocalMachine, CurrentUser };

// The Windows registry, read only.
class Registry {
public:
    virtual ~Registry() = default;
    // A string value; empty when the key or value cannot be read.
    virtual std::optional<std::string> ReadString(RegistryRoot root, const std::string& key,
                                                  const std::string& valueName) = 0;
};

// Linux has no registry: every read fails, so callers take their fallback.
class HostRegistry : public Registry {
public:
    std::optional<std::string> ReadString(RegistryRoot root, const std::string& key,
                                          const std::string& valueName) override;
};

} // namespace platform
