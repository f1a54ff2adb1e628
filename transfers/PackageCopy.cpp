/*
 * Copies the loaded package's component files into a new directory in the simulator, Staging or
 * the collection. CopyPackage finds out which of these dest lies in, creates the directory, lets
 * CopyKind copy one component kind after another, and then places gauges and miscellaneous files
 * in the shared directories where the location needs it. Files put into shared directories are
 * recorded in Target::placed; when a later step fails, RemovePartlyCopiedPackage deletes them
 * along with the package directory.
 */
#include "transfers/PackageCopy.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "platform/WriteBatch.h"
#include "store/PathHelpers.h"
#include "transfers/GaugeNames.h"
#include "transfers/TransferTexts.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace transfers {

namespace {

constexpr std::string_view kCompressionMarkerName = "sx_compression.txt";

// A package in the simulator gets these directories even when it has no files for them.
bool IsAlwaysCreatedInSimulator(int kind) {
    return kind == store::kPanel || kind == store::kModel || kind == store::kTexture ||
           kind == store::kSound;
}

} // namespace

struct PackageCopy::Target {
    Base base;
    std::string baseDir; // the location, with its "\"
    std::string dir;     // the new package directory, with its "\"
    // The files this copy put into the shared directories, which a failed copy takes back.
    std::vector<std::string> placed;
};

PackageCopy::PackageCopy(TransferServices services, ReferenceSearch& references,
                         SharedGauges& gauges)
    : s_(services), references_(references), gauges_(gauges) {}

PackageCopy::Base PackageCopy::RecogniseBase(const std::string& dest) const {
    const store::Locations& locations = s_.packages.GetLocations();
    std::optional<Base> base;
    // Nested locations: the collection beats Staging, Staging beats the simulator.
    for (const auto& [candidate, dir] : {std::pair{Base::Simulator, &locations.gMSFSDir},
                                         std::pair{Base::Staging, &locations.gStagingDir},
                                         std::pair{Base::Collection, &locations.gStowholdDir}}) {
        // An empty location has to be skipped, since every path starts with an empty string. The
        // comparison is exact, so dest must spell the location as GetLocations does.
        if (!dir->empty() && dest.starts_with(*dir)) {
            base = candidate;
        }
    }
    if (!base) {
        throw std::invalid_argument("package copy target below no location: " + dest);
    }
    return *base;
}

const std::string& PackageCopy::BaseDir(Base base) const {
    const store::Locations& locations = s_.packages.GetLocations();
    switch (base) {
    case Base::Simulator:
        return locations.gMSFSDir;
    case Base::Staging:
        return locations.gStagingDir;
    case Base::Collection:
        break;
    }
    return locations.gStowholdDir;
}

// dest comes in without a closing "\" and, on success, goes out with one, naming the directory
// really created.
bool PackageCopy::CopyPackage(std::string& dest) {
    const ui::EventPump::BusyScope busy(s_.pump);
    const Base base = RecogniseBase(dest);
    const std::string& baseDir = BaseDir(base);
    platform::FileSystem& fs = s_.fileSystem;

    if (base == Base::Simulator) {
        // Only the part below the location changes: "C:\My Sim\aircraft\Foo Bar" becomes "C:\My
        // Sim\aircraft\Foo_Bar", because the location itself exists under its own name.
        dest = baseDir + store::SpacesToUnderscores(dest.substr(baseDir.size()));
        if (!fs.IsDirectory(baseDir + "gauges")) {
            s_.prompter.MsgBox(baseDir + kGaugesDirMissingMessage, ui::MsgButtons::OK,
                               ui::MsgIcon::Exclamation);
            return false;
        }
    }
    if (base == Base::Staging) {
        for (const char* shared : {"aircraft", "gauges", "sound"}) {
            const std::string dir = baseDir + shared;
            try {
                if (!fs.Exists(dir)) {
                    fs.CreateDirectory(dir);
                }
            } catch (const platform::FileError&) {
                s_.prompter.MsgBox(PackageDirectoryProblemMessage(dir), ui::MsgButtons::OK,
                                   ui::MsgIcon::Exclamation);
                return false;
            }
        }
    }
    try {
        // A failure here returns before the clean-up further down, which would empty dest even if
        // this copy had not made it.
        fs.CreateDirectory(dest);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(TargetDirectoryProblemMessage(dest), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    dest += '\\';

    Target target{base, baseDir, dest, {}};
    ui::ProgressBar& bar = s_.prbProgress;
    bar.SetVisible(true);
    bar.SetRange(0, 9);
    platform::WriteBatch batch(fs);
    bool copied = true;
    for (int kind = 0; kind < store::kComponentKindCount && copied; ++kind) {
        copied = CopyKind(kind, target);
        bar.SetValue(kind);
    }
    bar.SetVisible(false);
    if (copied) {
        try {
            // The package's own files are finished here, before gauges and miscellaneous files go
            // into the shared directories; an error now fails the copy like any other.
            s_.pump.KeepWindowLiveWhile([&batch] { batch.End(); });
        } catch (const platform::FileError&) {
            s_.prompter.MsgBox(PackageFlushProblemMessage(dest), ui::MsgButtons::OK,
                               ui::MsgIcon::Exclamation);
            copied = false;
        }
    }

    if (copied && base != Base::Collection) {
        // The collection keeps gauges inside the package, so it has none to place. Passing placed
        // lets the clean-up take back gauges installed before a failure.
        copied = gauges_.InstallOrRemovePackageGauges(baseDir, kInstallGauges, &target.placed);
    }
    if (copied && base == Base::Simulator) {
        copied = InstallMiscFiles(target.placed);
    }
    if (!copied) {
        RemovePartlyCopiedPackage(target);
    }
    return copied;
}

bool PackageCopy::CopyKind(int kind, Target& target) {
    const auto files = s_.packages.Package().gComponentFiles[kind].Filled();
    if ((kind == store::kGauges && target.base != Base::Collection) ||
        (kind == store::kMiscellaneous && target.base == Base::Simulator)) {
        return true; // placed in the shared directories once the package's own files are in
    }
    std::string dir = target.dir;
    // Aircraft files lie directly in the package directory; other kinds get a sub-directory named
    // by gCategoryNames.
    if (kind != store::kAircraft) {
        dir += store::gCategoryNames[kind];
        if (!files.empty() ||
            (target.base == Base::Simulator && IsAlwaysCreatedInSimulator(kind))) {
            try {
                s_.fileSystem.CreateDirectory(dir);
            } catch (const platform::FileError&) {
                s_.prompter.MsgBox(PackageDirectoryProblemMessage(dir), ui::MsgButtons::OK,
                                   ui::MsgIcon::Exclamation);
                return false;
            }
        }
        dir += '\\';
    }
    // The gauge searches of a collection copy all read the same new panel.cfg.
    ReferenceSearch::Batch batch(references_);
    for (const std::string& source : files) {
        s_.pump.KeepWindowLive();
        const std::string name = store::GetLastPathPart(source, false);
        // The compression marker is not carried over. In a collection copy a gauge is kept only
        // when the package's new panel files name it, so these have to be in target.dir before the
        // gauges are reached.
        if (name == kCompressionMarkerName ||
            (kind == store::kGauges && !GaugeUsedByPackagePanel(target.dir, name))) {
            continue;
        }
        const std::string copy = dir + name;
        try {
            s_.fileSystem.CopyFile(source, copy, false);
        } catch (const platform::FileError&) {
            s_.prompter.MsgBox(PackageFileCopyProblemMessage(source, copy), ui::MsgButtons::OK,
                               ui::MsgIcon::Exclamation);
            return false;
        }
        if (kind == store::kAircraft || target.base == Base::Collection) {
            continue;
        }
        // Restore is handed the copy rather than the source; when it fails, the whole package copy
        // fails.
        if (platform::LowerCase(source).ends_with(".bmp") && !s_.compressedFiles.Restore(copy)) {
            return false;
        }
        const std::string sharedSound = target.baseDir + "sound\\" + name;
        // A .wav that IsWavInSoundCfg does not find also goes into the shared sound directory,
        // unless that name is there already. The Exists test thus keeps files this copy did not
        // place out of the clean-up too. CopyIntoSharedPlace stands last because it does the work
        // once the tests have passed.
        if (kind == store::kSound && name.ends_with(".wav") && !s_.fileSystem.Exists(sharedSound) &&
            !s_.packages.Readers().IsWavInSoundCfg(name, files) &&
            !CopyIntoSharedPlace(source, sharedSound, target.placed)) {
            return false;
        }
    }
    return true;
}

bool PackageCopy::GaugeUsedByPackagePanel(const std::string& packageDir, const std::string& name) {
    // The search goes by key, so for "abc.gau" it looks for "abc".
    const std::string key = GaugeKey(name);
    // oldpanel.cfg is the package's own panel when a pasted alias replaced panel.cfg.
    return references_.FindReferencesInFiles(packageDir, "panel.cfg", key, false, true) ||
           references_.FindReferencesInFiles(packageDir, "oldpanel.cfg", key, false, true);
}

bool PackageCopy::CopyIntoSharedPlace(const std::string& from, const std::string& to,
                                      std::vector<std::string>& placed) {
    try {
        s_.fileSystem.CopyFile(from, to, false);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(PackageFileCopyProblemMessage(from, to), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    // Recorded only after the copy succeeded, so the clean-up does not delete a file that stood
    // there before.
    placed.push_back(to);
    return true;
}

void PackageCopy::RemovePartlyCopiedPackage(const Target& target) {
    store::FileRemoval& removal = s_.packages.Removal();
    for (const std::string& file : target.placed) {
        removal.DeleteFileForced(file);
    }
    removal.EmptyDirTree(target.dir);
    try {
        // The closing "\" is cut off for the call. A failure is reported but changes nothing for
        // the caller, whose copy has failed already.
        s_.fileSystem.RemoveDirectory(target.dir.substr(0, target.dir.size() - 1));
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(store::kRemoveDirectoryProblemMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
}

bool PackageCopy::InstallMiscFiles(std::vector<std::string>& placed) {
    const std::string& msfs = s_.packages.GetLocations().gMSFSDir;
    const bool hasEffects = s_.fileSystem.IsDirectory(msfs + "effects");
    for (const std::string& source :
         s_.packages.Package().gComponentFiles[store::kMiscellaneous].Filled()) {
        s_.pump.KeepWindowLive();
        const std::string name = store::GetLastPathPart(source, false);
        for (const auto& [extension, dir] :
             {std::pair{".fx", std::string("effects\\")},
              std::pair{".dll", std::string("modules\\")}, std::pair{".dat", std::string()}}) {
            const std::string target = msfs + dir + name;
            if (name.ends_with(extension) && (hasEffects || dir != "effects\\") &&
                !s_.fileSystem.Exists(target) && !CopyIntoSharedPlace(source, target, placed)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace transfers
