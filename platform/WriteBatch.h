#pragma once

#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace platform {

// A command that writes many new files holds one of these around its writes and calls End()
// before it reports success, so its files are made durable together:
//
//   platform::WriteBatch batch(fileSystem);
//   ... copy the files ...
//   batch.End(); // throws FileError when the flush fails
//
// A batch left by an exception still flushes; its failure is not reported again.
class WriteBatch {
public:
    explicit WriteBatch(FileSystem& fileSystem) : fileSystem_(fileSystem) {
        fileSystem_.BeginWriteBatch();
    }
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
    ~WriteBatch() {
        if (!ended_) {
            try {
                fileSystem_.EndWriteBatch();
            } catch (const FileError&) {
            }
        }
    }

    void End() {
        ended_ = true;
        fileSystem_.EndWriteBatch();
    }

private:
    FileSystem& fileSystem_;
    bool ended_ = false;
};

} // namespace platform
