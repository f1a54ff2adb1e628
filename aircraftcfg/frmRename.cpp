/*
 * Renames a package folder in the collection and changes the title in its aircraft.cfg, from one
 * small form. Loading fills both boxes and disables the title box when the package has no title.
 * Accepting checks the entries, settles the new folder name, rewrites the title and then renames
 * the folder, skipping whichever did not change. A FileError from either step is reported and
 * leaves the form open, and renamedTo_ is set only once the folder has its new name.
 */
#include "aircraftcfg/frmRename.h"

#include "aircraftcfg/FltsimConfigTable.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "store/CfgKeyRule.h"
#include "store/ReaderState.h"

#include <string_view>
#include <vector>

namespace aircraftcfg {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};
constexpr std::string_view kTitleKey = "title";

// Only spaces are removed, not tabs: "  Cub J3 " becomes "Cub J3", and a text of nothing but
// spaces becomes empty.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool BeginsWithBlank(const std::string& text) {
    return !text.empty() && text.front() == ' ';
}

} // namespace

frmRename::frmRename(Services services)
    : Form("frmRename", ui::BorderStyle::FixedDialog, {5910, 2100},
           "Rename Package and or Title in MSFS"),
      s_(std::move(services)) {
    txtRenamePackageName.SetBackColor(kLightYellow);
    txtRenameAircraftTitle.SetBackColor(kLightYellow);
    cmdAccept.SetDefault(true);
    cmdCancel.SetCancel(true);
    cmdAccept.OnClick = [this] { cmdAccept_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void frmRename::Form_Load() {
    s_.centerForm(*this);
    // Emptied at each load, so a name from an earlier showing cannot be taken for a new rename.
    renamedTo_.clear();
    txtRenamePackageName.SetText(s_.shownPackageName());
    const std::string& title = s_.packages.ReadResults().gAircraftTitle;
    // The enabled state of the title box doubles as the record that a title exists: the checks and
    // the rewrite both test it later.
    const bool titled = !title.empty();
    lblRenameAircraftTitle.SetEnabled(titled);
    txtRenameAircraftTitle.SetEnabled(titled);
    if (titled) {
        txtRenameAircraftTitle.SetText(platform::DecodeText(title));
    }
}

void frmRename::cmdCancel_Click() {
    s_.forms.Unload(*this);
}

bool frmRename::NamesAcceptable() {
    // Gives false in every case, so a check can report and refuse in one return statement.
    const auto refuse = [this](const char* text) {
        s_.prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    };
    if (txtRenamePackageName.Text().empty()) {
        return refuse(kEnterPackageNameMessage);
    }
    // Only a leading space is refused here. The box is emptied after the message, so the user
    // still sees the entry while reading it.
    if (BeginsWithBlank(txtRenamePackageName.Text())) {
        refuse(kInvalidPackageNameMessage);
        txtRenamePackageName.SetText("");
        return false;
    }
    if (!txtRenameAircraftTitle.Enabled()) {
        return true;
    }
    if (txtRenameAircraftTitle.Text().empty()) {
        return refuse(kEnterAircraftNameMessage);
    }
    if (BeginsWithBlank(txtRenameAircraftTitle.Text())) {
        refuse(kInvalidAircraftNameMessage);
        txtRenameAircraftTitle.SetText("");
        return false;
    }
    return true;
}

// The new name is checked before anything is written, so a refused name leaves the package
// as it was. A change of letter case alone renames the folder.
void frmRename::cmdAccept_Click() {
    if (!NamesAcceptable()) {
        return;
    }
    const std::string categoryDir =
        s_.packages.GetLocations().gStowholdDir + s_.shownCategory() + "\\";
    const std::string packageFolder = categoryDir + s_.shownPackageName();
    // Spaces at the ends do not count as a change: "Cub " against "Cub" leaves the folder alone.
    const bool renaming =
        TrimBlanks(txtRenamePackageName.Text()) != TrimBlanks(s_.shownPackageName());
    std::string newName;
    if (renaming) {
        newName = s_.cleanPackageName(txtRenamePackageName.Text());
        // Shows the cleaned name, so if it is taken the user sees the name that was actually
        // tested.
        txtRenamePackageName.SetText(newName);
        if (s_.packages.Queries().PackageNameTaken(newName, packageFolder)) {
            return;
        }
    }
    try {
        const std::string title = platform::DecodeText(s_.packages.ReadResults().gAircraftTitle);
        if (txtRenameAircraftTitle.Enabled() &&
            TrimBlanks(txtRenameAircraftTitle.Text()) != TrimBlanks(title)) {
            // The title has to be written before the folder is renamed, because this path still
            // uses the old folder name.
            RewriteTitle(packageFolder + "\\aircraft.cfg");
        }
        if (renaming) {
            s_.fileSystem.Rename(packageFolder, categoryDir + newName);
            // Reached only when Rename has not thrown.
            renamedTo_ = newName;
        }
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(kRenameProblemMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    s_.forms.Unload(*this);
}

// The file is replaced whole, so it is never left half-written; one longer than the
// configuration readers hold is refused before anything changes.
void frmRename::RewriteTitle(const std::string& cfgPath) {
    const std::vector<platform::LineRecord> records = s_.fileSystem.ReadLines(cfgPath);
    // A file of exactly kMaxCfgLines lines still passes. The exception is caught in
    // cmdAccept_Click, which then skips the folder rename too.
    if (records.size() > static_cast<std::size_t>(store::kMaxCfgLines)) {
        throw platform::FileError(platform::kPathFileAccessError, "too many lines", cfgPath);
    }
    const std::string typed = txtRenameAircraftTitle.Text();
    // A title without a Windows-1252 form is written with the bytes it was typed in.
    const std::string titleLine =
        std::string(kTitleKey) + "=" + platform::EncodeCp1252(typed).value_or(typed);
    std::vector<std::string> lines;
    for (const platform::LineRecord& record : records) {
        const std::string_view line = store::WithoutLeadingSpaces(record.bytes);
        // Every line with the title key gets the new title, so a file with several configurations
        // ends up with the same one in each. The other lines keep their text but lose their
        // leading spaces.
        lines.push_back(store::CfgKeyValue(line, kTitleKey) ? titleLine : std::string(line));
    }
    // Done after the length check, so a refused file keeps its attributes.
    s_.fileSystem.SetAttributes(cfgPath, platform::kAttrNormal);
    s_.fileSystem.ReplaceFile(cfgPath, JoinCfgLines(lines));
}

} // namespace aircraftcfg
