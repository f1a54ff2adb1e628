#pragma once

#include "platform/FileError.h"

namespace platformtest {

// The number of the FileError that action throws; 0 when it throws none.
template <typename Action> int FileErrorNumber(Action&& action) {
    try {
        action();
    } catch (const platform::FileError& error) {
        return error.Number();
    }
    return 0;
}

} // namespace platformtest
