#include "archives/FileCompression.h"

#include "archives/CompressionTexts.h"
#include "archives/UnzipCodes.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

namespace archives {

int FileCompression::UnzipInPlace(const std::string& path, bool testOnly) {
    if (path.empty()) {
        return kUnzipOk;
    }
    if (testOnly) {
        return unzip_.RunUnzip(path, {}, kTestOfFile);
    }
    bool notArchive = false;
    return Restore(path, notArchive);
}

bool FileCompression::RestoreInPlace(const std::string& path) {
    bool notArchive = false;
    return Restore(path, notArchive) == kUnzipOk || notArchive;
}

int FileCompression::Restore(const std::string& path, bool& notArchive) {
    OnlyMember member;
    const int code = unzip_.ReadOnlyMember(path, store::GetLastPathPart(path, false), member);
    if (code == kUnzipNotAnArchive || code == kUnzipWarning) {
        notArchive = true;
        return code;
    }
    if (code != kUnzipOk) {
        prompter_.MsgBox(UnzipProblemMessage(path, code), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
        return code;
    }
    try {
        fileSystem_.ReplaceFile(path, member.bytes);
    } catch (const platform::FileError& error) {
        prompter_.MsgBox(RestoreProblemMessage(path, error.Description()), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
        return error.Number() == platform::kDiskFull ? kUnzipDiskFull : kUnzipWarning;
    }
    if (member.modified) {
        try {
            fileSystem_.SetModifiedTime(path, *member.modified);
        } catch (const platform::FileError&) {
            // The content is restored; only its time is today's.
        }
    }
    return kUnzipOk;
}

bool FileCompression::ZipInPlace(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    if (UnzipInPlace(path, true) == kUnzipOk) {
        return true;
    }
    std::string archive;
    const int code = zip_.RunZip(path, archive);
    if (code != 0) {
        prompter_.MsgBox(ZipProblemMessage(path, code), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
        return false;
    }
    try {
        fileSystem_.ReplaceFile(path, archive);
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

} // namespace archives
