/*
 * Edits a fixed set of aircraft.cfg values in a two-tab form. Loading finds the file, fills the
 * suggestion lists and shows the values, remembering for the boxes both the file's bytes and the
 * text shown. Applying finds and reads the file again, builds one block of values from the
 * controls, rewrites the lines with it and replaces the file. Only after a successful write are
 * the new lines put into the reader results shared through the package store. Two arrays indexed
 * by InformationKey link keys to their boxes; the two check boxes are handled separately.
 */
#include "aircraftcfg/frmInfo.h"

#include "aircraftcfg/AircraftConfigReduction.h"
#include "aircraftcfg/EscapeText.h"
#include "aircraftcfg/FltsimConfigTable.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "store/ReaderState.h"

#include <algorithm>

namespace aircraftcfg {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};

// Covers 0x00 to 0x1F and 0x7F to 0x9F, so tab, carriage return and line feed count as well as the
// upper control range.
bool IsControlCharacter(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Typed text as the file holds it: Windows-1252, a character without a Windows-1252 form as
// "?", and a blank for every control character, so that a value stays on its line.
std::string TypedValueBytes(const std::string& typed) {
    std::string bytes;
    bytes.reserve(typed.size());
    // Encoding one character at a time limits the "?" to the character that has no Windows-1252
    // form, instead of failing the whole text. Each control character gives its own blank: "A",
    // carriage return, line feed, "B" becomes "A", two blanks, "B".
    platform::ForEachCodePoint(typed, [&bytes](char32_t codePoint) {
        if (IsControlCharacter(codePoint)) {
            bytes += ' ';
            return;
        }
        std::string character;
        platform::AppendUtf8(character, codePoint);
        bytes += platform::EncodeCp1252(character).value_or("?");
    });
    return bytes;
}

// These two values are the ones edited in multi-line boxes, and they pass through EscapeText both
// when shown and when written.
bool IsFreeText(InformationKey key) {
    return key == kDescription || key == kPerformance;
}

} // namespace

std::string MissingListFileMessage(const std::string& fileName) {
    return "You're missing the " + fileName + " file in the Stowhold Manager directory.";
}

std::string ReadProblemMessage(const std::string& path, const std::string& reason) {
    return "The file " + path + " could not be read (" + reason + ").";
}

frmInfo::frmInfo(Services services)
    : Form("frmInfo", ui::BorderStyle::FixedDialog, {8370, 5835}, "FS2002 Information"),
      s_(std::move(services)) {
    // The second argument of SetContainer is the zero-based tab: 0 is the user interface page, 1
    // the ATC page.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &lblUIManufacturer, &cboUIManufacturer, &lblUIType, &txtUIType, &lblUIVariation,
             &txtUIVariation, &lblUIDescription, &txtUIDescription, &lblUIPerformance,
             &txtUIPerformance, &lblInfo}) {
        control->SetContainer(SSTab1, 0);
    }
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &lblAtcID, &txtAtcID, &lblFlightNumber, &txtAtcFlightNumber, &lblAtcAirline,
             &cboAtcAirline, &chkAtcHeavy, &lblType, &cboAtcType, &lblAtcModel, &cboAtcModel,
             &chkHiddenEditable, &Label1}) {
        control->SetContainer(SSTab1, 1);
    }
    for (ui::TextBox* box : {&txtUIDescription, &txtUIPerformance}) {
        box->SetMultiLine(true);
        box->SetScrollBars(ui::ScrollBars::Vertical);
    }
    // A key is entered in at most one of the two arrays, and a null entry means "look in the
    // other". kAtcHeavy and kEditable are in neither, so code that loops over the keys must allow
    // for two nulls. A new key with a box needs its entry here to be shown and written.
    textBoxes_[kAtcId] = &txtAtcID;
    textBoxes_[kAtcFlightNumber] = &txtAtcFlightNumber;
    textBoxes_[kUiType] = &txtUIType;
    textBoxes_[kUiVariation] = &txtUIVariation;
    textBoxes_[kDescription] = &txtUIDescription;
    textBoxes_[kPerformance] = &txtUIPerformance;
    comboBoxes_[kAtcAirline] = &cboAtcAirline;
    comboBoxes_[kUiManufacturer] = &cboUIManufacturer;
    comboBoxes_[kAtcType] = &cboAtcType;
    comboBoxes_[kAtcModel] = &cboAtcModel;
    for (std::size_t key = 0; key < kInformationKeyCount; ++key) {
        if (textBoxes_[key] != nullptr) {
            textBoxes_[key]->SetBackColor(kLightYellow);
        } else if (comboBoxes_[key] != nullptr) {
            comboBoxes_[key]->SetBackColor(kLightYellow);
        }
    }
    txtAtcID.SetMaxLength(8);
    txtAtcFlightNumber.SetMaxLength(5);
    cmdCancel.SetCancel(true);
    cmdApply.OnClick = [this] { cmdApply_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

// Without a readable aircraft.cfg there is nothing to edit, so the form unloads itself after the
// message. Problems with the list files are not fatal: each is reported and loading goes on.
void frmInfo::Form_Load() {
    s_.centerForm(*this);
    const std::string cfgPath = FindAircraftCfg();
    if (cfgPath.empty()) {
        s_.prompter.MsgBox(kAircraftCfgNotFoundMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        s_.forms.Unload(*this);
        return;
    }
    const auto lines = ReadCfgLines(cfgPath, ReadProblemMessage);
    if (!lines) {
        s_.forms.Unload(*this);
        return;
    }
    // Manufacturer and ATC type draw on the same list, so the file is read once for both boxes.
    FillFromListFile("ATC_Types.txt", {&cboUIManufacturer, &cboAtcType});
    FillFromListFile("ATC_Models.txt", {&cboAtcModel});
    FillFromListFile("ATC_Airlines.txt", {&cboAtcAirline});
    ShowValues(*lines);
}

std::string frmInfo::FindAircraftCfg() {
    const store::Locations& locations = s_.packages.GetLocations();
    // In this view the path is put together without checking that the file exists, so a missing
    // one shows up only when it is read. The search of Staging below gives an empty path instead.
    if (s_.stowholdViewShown()) {
        return locations.gStowholdDir + s_.shownCategory() + "\\" + s_.selectedPackageName() +
               "\\aircraft.cfg";
    }
    // The package's readers read what is found again, as the load does.
    return s_.packages.Walks()
        .FindPackageFiles(locations.gStagingDir, {"aircraft.cfg", store::kByName},
                          {.configFileReading = &s_.packages.ConfigReading()})
        .First();
}

// The caller supplies the wording, so loading and applying can report the same failure
// differently. An empty result means the user has already been told.
std::optional<std::vector<std::string>> frmInfo::ReadCfgLines(
    const std::string& path,
    const std::function<std::string(const std::string&, const std::string&)>& problemMessage) {
    try {
        return PreparedCfgLines(s_.fileSystem.ReadLines(path));
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(problemMessage(path, error.Description()), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return std::nullopt;
    }
}

// Each line is one suggestion, an empty one too. A missing file is reported once and leaves
// its boxes without suggestions.
void frmInfo::FillFromListFile(const char* fileName, const std::vector<ui::ComboBox*>& boxes) {
    // The file name is joined on directly, so gAppDir has to end in a separator.
    const std::string path = s_.packages.GetLocations().gAppDir + fileName;
    if (!s_.fileSystem.IsFile(path)) {
        s_.prompter.MsgBox(MissingListFileMessage(fileName), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    // All lines are read before the first one is added, so a read failure leaves no box with half
    // a list.
    std::vector<platform::LineRecord> records;
    try {
        records = s_.fileSystem.ReadLines(path);
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(ReadProblemMessage(path, error.Description()), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    for (ui::ComboBox* box : boxes) {
        for (const platform::LineRecord& record : records) {
            box->AddItem(platform::DecodeText(record.bytes));
        }
    }
}

void frmInfo::ShowValues(const std::vector<std::string>& lines) {
    // Keeps the values as the file's own bytes, which BlockOfBoxes returns for boxes left alone.
    loaded_ = ReadInformationValues(lines);
    for (std::size_t k = 0; k < kInformationKeyCount; ++k) {
        const auto key = static_cast<InformationKey>(k);
        if (key == kAtcHeavy || key == kEditable) {
            continue;
        }
        std::string bytes = loaded_.values[key].value_or("");
        // The flag gives the direction: true turns the file's form into display text, false turns
        // typed text back. This works on the bytes, before they are decoded.
        if (IsFreeText(key)) {
            EscapeText(bytes, true);
        }
        SetBoxText(key, platform::DecodeText(bytes));
        // The text is read back from the control, not taken from the value just set, so a change
        // made by the control itself, such as a length limit, does not pass for an edit.
        shown_[key] = BoxText(key);
    }
    chkAtcHeavy.SetChecked(loaded_.atcHeavy);
    chkHiddenEditable.SetChecked(loaded_.editable);
}

// A key with neither kind of box gives an empty text.
std::string frmInfo::BoxText(InformationKey key) const {
    if (textBoxes_[key] != nullptr) {
        return textBoxes_[key]->Text();
    }
    return comboBoxes_[key] != nullptr ? comboBoxes_[key]->Text() : std::string();
}

void frmInfo::SetBoxText(InformationKey key, const std::string& text) {
    if (textBoxes_[key] != nullptr) {
        textBoxes_[key]->SetText(text);
    } else if (comboBoxes_[key] != nullptr) {
        comboBoxes_[key]->SetText(text);
    }
}

// A box the user left as Load filled it gives the file's own bytes back; a changed one its
// text in Windows-1252, the free texts escaped.
std::array<std::string, kInformationKeyCount> frmInfo::BlockOfBoxes() const {
    std::array<std::string, kInformationKeyCount> block;
    for (std::size_t k = 0; k < kInformationKeyCount; ++k) {
        const auto key = static_cast<InformationKey>(k);
        if (key == kAtcHeavy || key == kEditable) {
            continue;
        }
        std::string text = BoxText(key);
        // The comparison is with the text shown, so an edit that was undone counts as untouched.
        // Returning the original bytes spares the value a decode and encode that might alter it. A
        // key absent from the file was shown empty and comes back empty.
        if (text == shown_[key]) {
            block[key] = loaded_.values[key].value_or("");
            continue;
        }
        // Escaping has to come before TypedValueBytes, which turns any line break still in the
        // text into blanks.
        if (IsFreeText(key)) {
            EscapeText(text, false);
        }
        block[key] = TypedValueBytes(text);
    }
    // The unchecked forms differ: atc_heavy gives an empty value, editable an explicit "0".
    block[kAtcHeavy] = chkAtcHeavy.Checked() ? "1" : "";
    block[kEditable] = chkHiddenEditable.Checked() ? "1" : "0";
    return block;
}

void frmInfo::cmdApply_Click() {
    const std::string cfgPath = FindAircraftCfg();
    if (cfgPath.empty()) {
        s_.prompter.MsgBox(kAircraftCfgNotFoundMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    // The file is read afresh and not taken from loading, so changes made to its other lines in
    // the meantime are not overwritten with old text.
    const auto lines = ReadCfgLines(cfgPath, DefaultsProblemMessage);
    if (!lines) {
        return;
    }
    const std::vector<std::string> written = RewriteInformationLines(*lines, BlockOfBoxes());
    try {
        s_.fileSystem.ReplaceFile(cfgPath, JoinCfgLines(written));
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(DefaultsProblemMessage(cfgPath, error.Description()), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        // The form stays open, so the typed values are still there for another try.
        return;
    }
    KeepWrittenLines(written);
    s_.forms.Unload(*this);
}

// The configuration lines now hold the file as written, as far as they reach.
void frmInfo::KeepWrittenLines(const std::vector<std::string>& lines) {
    store::ReaderState& read = s_.packages.ReadResults();
    read.gCfgLines.Reset(store::kMaxCfgLines);
    // Lines beyond kMaxCfgLines are left out here, though the file on disk has them all.
    read.gCfgLineCount = static_cast<std::int32_t>(
        std::min(lines.size(), static_cast<std::size_t>(store::kMaxCfgLines)));
    for (std::int32_t i = 1; i <= read.gCfgLineCount; ++i) {
        // The stored lines count from 1 and the vector from 0: lines[0] goes to entry 1.
        read.gCfgLines.Set(i, lines[static_cast<std::size_t>(i - 1)]);
    }
}

void frmInfo::cmdCancel_Click() {
    s_.forms.Unload(*this);
}

} // namespace aircraftcfg
