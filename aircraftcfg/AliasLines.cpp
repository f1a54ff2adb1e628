/*
 * Points the alias lines of a cfg file at another folder. The new text is built completely in
 * memory, and the file is replaced only after every line has been read.
 */
#include "aircraftcfg/AliasLines.h"

#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "store/CfgKeyRule.h"

#include <string_view>

namespace aircraftcfg {

namespace {

constexpr std::string_view kAliasKey = "alias";

} // namespace

std::string AliasRewriteProblemMessage(const std::string& cfgPath, const std::string& newAlias,
                                       const std::string& reason) {
    return "The file " + cfgPath + " could not be rewritten (" + reason +
           ").  Its alias= lines still name the alias as stored, not " + newAlias + ".";
}

bool RewriteAliasLines(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                       const std::string& newAlias, const std::string& cfgPath) {
    // The alias is a folder name; the simulator reads its files in Windows-1252.
    const std::string aliasBytes = platform::EncodeCp1252(newAlias).value_or(newAlias);
    // Reading and replacing share one try block, so a failure of either gives the same message and
    // false.
    try {
        std::string rewritten;
        for (const platform::LineRecord& record : fileSystem.ReadLines(cfgPath)) {
            const std::string_view line = store::WithoutLeadingSpaces(record.bytes);
            // Only the presence of the key matters; its old value is dropped, even when it is
            // empty.
            if (store::CfgKeyValue(line, kAliasKey)) {
                rewritten.append(kAliasKey).append("=").append(aliasBytes);
            } else {
                rewritten.append(line);
            }
            rewritten.append("\r\n");
        }
        // The replacement also happens when no alias line was found, and true then means only that
        // the file was written.
        fileSystem.ReplaceFile(cfgPath, rewritten);
    } catch (const platform::FileError& error) {
        prompter.MsgBox(AliasRewriteProblemMessage(cfgPath, newAlias, error.Description()),
                        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace aircraftcfg
