#pragma once

#include "platform/Shell.h"

namespace platform {

// Starts processes with QProcess: program and argument list, no shell in between.
class QtProcessLauncher : public ProcessLauncher {
public:
    bool StartDetached(const Request& request) override;
    bool IsOnPath(const std::string& program) const override;
};

} // namespace platform
