/*
 * Unpacks an archive the user picks into a folder of its own in Staging, then keeps searching that
 * folder for further archives until none is left to offer. A failed unpacking is reported in a
 * message and does not stop the rest.
 */
#include "archives/ZipProcessing.h"

#include "archives/UnzipCodes.h"
#include "platform/Case.h"
#include "store/PathHelpers.h"

#include <set>

namespace archives {

std::string ZipFileProblemMessage(const std::string& path, int code) {
    return "There was a problem with the zip file(" + path + ").  It may be corrupt. (code " +
           std::to_string(code) + ")";
}

std::string NestedZipQuestion(const std::string& name) {
    return "Found another ZIP file called " + name +
           ".  Should I unzip it as well?  (Usually pick 'Yes')";
}

bool ZipProcessing::ProcessZipIntoStaging() {
    const std::optional<std::string> chosen =
        prompter_.ChooseOpenFile(kProcessZipTitle, kZipFilter, gLastZipDir_, kZipExtension);
    if (!chosen || chosen->empty()) {
        return false;
    }
    const std::string name = store::GetLastPathPart(*chosen, false);
    // Cuts by length alone, so name must be the very end of the path. It is stored before
    // unpacking and stays even if that fails.
    gLastZipDir_ = chosen->substr(0, chosen->size() - name.size());

    const std::string zipDir = store_.GetLocations().gStagingDir + "ZIP_" + name + "\\";
    Unpack(*chosen, zipDir);
    // Runs after a failed unpacking too, on whatever is there.
    UnpackNestedArchives(zipDir, *chosen);
    return true;
}

void ZipProcessing::Unpack(const std::string& archive, const std::string& target) {
    const int code = unzip_.RunUnzip(archive, target, kIntoStaging);
    if (code != kUnzipOk) {
        prompter_.MsgBox(ZipFileProblemMessage(archive, code), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
    }
}

void ZipProcessing::UnpackNestedArchives(const std::string& zipDir, const std::string& chosen) {
    // Archives never offered (again): the chosen one, and those that could not be deleted.
    std::set<std::string> passedOver{platform::FoldCase(chosen)};
    int k = 1;
    for (;;) {
        // Searched afresh in each round, because an unpacked archive may have brought new ones.
        std::string nested;
        for (const std::string& found :
             store_.Walks().FindPackageFiles(zipDir, {"zip", store::kByExtension}).paths) {
            if (passedOver.count(platform::FoldCase(found)) == 0) {
                nested = found;
                break;
            }
        }
        if (nested.empty()) {
            return;
        }
        const std::string name = store::GetLastPathPart(nested, false);
        if (prompter_.MsgBox(NestedZipQuestion(name), ui::MsgButtons::YesNo, ui::MsgIcon::None) ==
            ui::MsgAnswer::Yes) {
            Unpack(nested, zipDir + "NestedZIP" + std::to_string(k) + "_" + name + "\\");
            ++k;
        }
        // Deleted whether the answer was yes or no. Noting it as well ends the loop when the file
        // survives the deletion.
        store_.Removal().DeleteFileForced(nested);
        passedOver.insert(platform::FoldCase(nested));
    }
}

} // namespace archives
