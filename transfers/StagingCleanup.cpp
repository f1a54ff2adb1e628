/*
 * Deletes one part of the loaded package's files: the panel, the sound set or the aircraft body.
 * Each clean-up describes its files in a selection function, and DeleteEach applies it to the
 * package file list. Wave files and bitmaps can belong to more than one part, so sound.cfg and the
 * panel files decide whose they are. Those files are therefore probed for readability before
 * anything that depends on them is deleted; if the probe fails, the files in doubt are kept and
 * the user is told why.
 */
#include "transfers/StagingCleanup.h"

#include "platform/FileError.h"
#include "store/ComponentKind.h"
#include "store/PathHelpers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace transfers {

namespace {

// Endings are compared exactly, with no case folding, so a new entry must be in lower case like
// the rest and like the names tested below.
constexpr std::array<std::string_view, 5> kPanelEndings = {".gau", ".cab", ".adl", ".clk", ".nel"};
constexpr std::array<std::string_view, 10> kAircraftBodyEndings = {
    ".air", ".dp", ".cdp", ".diz", ".mdl", ".mpi", ".nmp", ".r8", ".txr", ".bm6"};
// These match the end of the whole path, so any prefix is accepted: "c172_check.txt" is chosen,
// "check.txt" is not.
constexpr std::array<std::string_view, 6> kKneeboardEndings = {
    "_check.txt", "_keys.txt", "_notes.txt", "_ref.txt", "_check.cfg", "_checklist.cfg"};

template <std::size_t N>
bool EndsWithAny(std::string_view path, const std::array<std::string_view, N>& endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [path](std::string_view ending) { return path.ends_with(ending); });
}

// UTF-8 bytes after the first of a sequence have the top bits 10. In "é", stored as C3 A9, A9
// masked with C0 gives 80 and is a continuation, while C3 gives C0 and is not.
bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The text without its last character (a whole UTF-8 sequence); empty stays empty.
std::string_view WithoutLastCharacter(std::string_view text) {
    // Drops bytes from the end up to and including the first that is not a continuation byte, so
    // "é" loses both its bytes and "a" its one.
    while (!text.empty()) {
        const char last = text.back();
        text.remove_suffix(1);
        if (!IsUtf8Continuation(last)) {
            break;
        }
    }
    return text;
}

// ".", any one character, then "af" or "cf": flight dynamics and aircraft configuration.
bool HasAfOrCfExtension(std::string_view path) {
    if (!path.ends_with("af") && !path.ends_with("cf")) {
        return false;
    }
    path.remove_suffix(2);
    // For "plane.baf" the rest is "plane.b", and without its last character it ends in a dot, so
    // it matches. The second test rejects "plane..af", where the character between would itself be
    // a dot.
    return WithoutLastCharacter(path).ends_with('.') && !path.ends_with('.');
}

// ".tx" and any one character other than "t": textures, not text files.
bool HasTextureTxExtension(std::string_view path) {
    if (path.ends_with(".txt") || path.ends_with(".tx")) {
        return false;
    }
    // "wing.tx1" loses its last character and ends in ".tx", so it matches; "wing.tx10" leaves
    // "wing.tx1" and does not.
    return WithoutLastCharacter(path).ends_with(".tx");
}

bool IsWav(std::string_view path) {
    return path.ends_with(".wav");
}

} // namespace

std::string PanelSoundsKeptMessage(const std::string& soundCfgPath, const std::string& reason) {
    return "The sound.cfg file " + soundCfgPath + " cannot be read (" + reason +
           ").  No .wav file was removed: without it the panel's sounds cannot be told from "
           "those of the sound set.";
}

std::string SoundSetKeptMessage(const std::string& soundCfgPath, const std::string& reason) {
    return "The sound.cfg file " + soundCfgPath + " cannot be read (" + reason +
           ").  Nothing was removed: without it the sounds of the sound set cannot be told from "
           "the panel's.";
}

std::string BitmapsKeptMessage(const std::string& panelCfgPath, const std::string& reason) {
    return "The panel file " + panelCfgPath + " cannot be read (" + reason +
           ").  No .bmp file was removed: without it the panel's bitmaps cannot be told from "
           "the textures.";
}

StagingCleanup::StagingCleanup(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                               store::PackageStore& packages)
    : fileSystem_(fileSystem), prompter_(prompter), packages_(packages) {}

// Works in two passes so that an unreadable sound.cfg holds back only the wave files; the panel's
// other files are removed either way.
void StagingCleanup::RemovePanelFiles() {
    store::PackageConfigReaders& readers = packages_.Readers();
    bool complete = DeleteEach([&](const std::string& path, const std::string& name) {
        return name == "panel.cfg" || name == "oldpanel.cfg" || EndsWithAny(path, kPanelEndings) ||
               readers.IsPanelBitmap(name);
    });
    if (const auto unreadable = UnreadableSoundCfg()) {
        prompter_.MsgBox(PanelSoundsKeptMessage(unreadable->path, unreadable->reason),
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        complete = false;
    } else {
        complete = DeleteEach([this](const std::string& path, const std::string& name) {
                       // A wave file that sound.cfg does not name is taken to belong to the panel.
                       // RemoveSoundFiles uses the opposite test, so the two divide the wave files
                       // between them.
                       return IsWav(path) && !IsWavInSoundCfg(name);
                   }) &&
                   complete;
    }
    ReportDone(complete);
}

void StagingCleanup::RemoveSoundFiles() {
    // Checked before the first delete and ends the whole clean-up: going on would delete the
    // sound.cfg that tells the two groups of wave files apart.
    if (const auto unreadable = UnreadableSoundCfg()) {
        prompter_.MsgBox(SoundSetKeptMessage(unreadable->path, unreadable->reason),
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    // The wave files go first: the test reads the sound.cfg that the second pass deletes.
    const bool wavesRemoved = DeleteEach([this](const std::string& path, const std::string& name) {
        return IsWav(path) && IsWavInSoundCfg(name);
    });
    // Runs even if a wave file could not be deleted; both results are combined only for the final
    // message.
    const bool cfgRemoved = DeleteEach([](const std::string&, const std::string& name) {
        return name == "sound.cfg" || name == "oldsound.cfg";
    });
    ReportDone(wavesRemoved && cfgRemoved);
}

// An unreadable panel file holds back only the .bmp files. The other aircraft files are recognised
// by name or ending and are still removed.
void StagingCleanup::RemoveAircraftFiles() {
    const auto unreadablePanel = UnreadablePanelCfg();
    if (unreadablePanel) {
        prompter_.MsgBox(BitmapsKeptMessage(unreadablePanel->path, unreadablePanel->reason),
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    const bool bitmapsKnown = !unreadablePanel;
    store::PackageConfigReaders& readers = packages_.Readers();
    const bool removed = DeleteEach([&](const std::string& path, const std::string& name) {
        // A .bmp is chosen only when the panel does not use it. The bitmapsKnown test comes first,
        // so the panel's bitmaps are not consulted when a panel file could not be read.
        return name == "aircraft.cfg" || name == "model.cfg" ||
               EndsWithAny(path, kAircraftBodyEndings) ||
               (bitmapsKnown && path.ends_with(".bmp") && !readers.IsPanelBitmap(name)) ||
               HasAfOrCfExtension(path) || HasTextureTxExtension(path) ||
               EndsWithAny(path, kKneeboardEndings);
    });
    // Bitmaps held back count as incomplete, so the closing message does not follow the one that
    // explained why they were kept.
    ReportDone(removed && bitmapsKnown);
}

// Only a clean-up that removed everything it chose says so; any other has said what failed.
void StagingCleanup::ReportDone(bool complete) {
    if (complete) {
        prompter_.MsgBox(kCleanupDoneMessage, ui::MsgButtons::OK, ui::MsgIcon::None);
    }
}

// Passes each listed path and its last part to selects and deletes the chosen files, going on
// after a failure. False means that at least one delete failed; true also covers the case where
// nothing was chosen.
bool StagingCleanup::DeleteEach(
    const std::function<bool(const std::string&, const std::string&)>& selects) {
    // A copy: a message shown by a failed delete hands control to the user meanwhile.
    const auto filled = packages_.State().packageFileList.gPackageFiles.Filled();
    const std::vector<std::string> files(filled.begin(), filled.end());
    bool removed = true;
    for (const std::string& path : files) {
        // The choice is made just before each delete, not for the whole list beforehand, so a
        // selection that reads a package file must not depend on one deleted earlier in the same
        // pass.
        if (selects(path, store::GetLastPathPart(path, false))) {
            // The delete comes before && removed; the other way round, the first failure would
            // stop the later deletes.
            removed = packages_.Removal().DeleteFileForced(path) && removed;
        }
    }
    return removed;
}

bool StagingCleanup::IsWavInSoundCfg(const std::string& name) {
    return packages_.Readers().IsWavInSoundCfg(
        name, packages_.Package().gComponentFiles[store::kSound].Filled());
}

// Returns the path and reason when that sound.cfg cannot be read, and nothing otherwise. An empty
// result thus also covers a column with no sound.cfg, or one holding a single file, where no read
// is tried.
std::optional<StagingCleanup::Unreadable> StagingCleanup::UnreadableSoundCfg() {
    // The sound.cfg the wave test reads: the first one of the Sound column, which it only
    // consults when the column holds more than that one file.
    const auto sounds = packages_.Package().gComponentFiles[store::kSound].Filled();
    if (sounds.size() < 2) {
        return std::nullopt;
    }
    const auto soundCfg = std::find_if(sounds.begin(), sounds.end(), [](const std::string& path) {
        return store::GetLastPathPart(path, false) == "sound.cfg";
    });
    if (soundCfg == sounds.end()) {
        return std::nullopt;
    }
    return ReadFailure(*soundCfg);
}

// Probes each panel.cfg and oldpanel.cfg in the package and returns the first that fails. One
// unreadable file is enough, as it may name bitmaps that would otherwise pass for textures.
std::optional<StagingCleanup::Unreadable> StagingCleanup::UnreadablePanelCfg() {
    for (const std::string& path : packages_.State().packageFileList.gPackageFiles.Filled()) {
        const std::string name = store::GetLastPathPart(path, false);
        if (name == "panel.cfg" || name == "oldpanel.cfg") {
            if (auto failure = ReadFailure(path)) {
                return failure;
            }
        }
    }
    return std::nullopt;
}

// Reads the file only to learn whether it can be read; the lines are discarded, and the error's
// description becomes the reason shown to the user.
std::optional<StagingCleanup::Unreadable> StagingCleanup::ReadFailure(const std::string& path) {
    try {
        fileSystem_.ReadLines(path);
    } catch (const platform::FileError& error) {
        return Unreadable{path, error.Description()};
    }
    return std::nullopt;
}

} // namespace transfers
