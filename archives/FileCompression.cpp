/*
 * Turns a file into a ZIP archive of the same name and back. Both directions first probe the file
 * through the unzip binding; Restore then unpacks it over its own path, while ZipInPlace gets the
 * finished archive as a string from the zip binding and puts it in the file's place with one
 * replacing write.
 */
#include "archives/FileCompression.h"

#include "archives/CompressionTexts.h"
#include "archives/UnzipCodes.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

#include <optional>
#include <string>

namespace archives {

int FileCompression::UnzipInPlace(const std::string& path, bool testOnly) {
    if (path.empty()) {
        return kUnzipOk;
    }
    if (testOnly) {
        return unzip_.ProbeOnlyMember(path, store::GetLastPathPart(path, false));
    }
    bool notArchive = false;
    return Restore(path, notArchive);
}

bool FileCompression::RestoreInPlace(const std::string& path) {
    bool notArchive = false;
    return Restore(path, notArchive) == kUnzipOk || notArchive;
}

int FileCompression::Restore(const std::string& path, bool& notArchive) {
    const std::string name = store::GetLastPathPart(path, false);
    int code = unzip_.ProbeOnlyMember(path, name);
    // The probe also answers the warning for an archive without members, so such a file is left
    // alone without a message too.
    if (code == kUnzipNotAnArchive || code == kUnzipWarning) {
        notArchive = true;
        return code;
    }
    std::optional<std::string> writeFailure;
    if (code == kUnzipOk) {
        code = unzip_.RestoreOnlyMember(path, name, path, writeFailure);
    }
    // Tested before the code, because a refused write also sets a code other than kUnzipOk and
    // would otherwise be reported as a corrupt archive.
    if (writeFailure) {
        prompter_.MsgBox(RestoreProblemMessage(path, *writeFailure), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
    } else if (code != kUnzipOk) {
        prompter_.MsgBox(UnzipProblemMessage(path, code), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
    }
    return code;
}

bool FileCompression::ZipInPlace(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    // An archive whose only member bears the file's name counts as compressed already, so it is
    // not zipped twice.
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
