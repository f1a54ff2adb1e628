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

bool IsAlwaysCreatedInSimulator(int kind) {
    return kind == store::kPanel || kind == store::kModel || kind == store::kTexture ||
           kind == store::kSound;
}

} // namespace

struct PackageCopy::Target {
    Base base;
    std::string baseDir; // the location, with its "\"
    std::string dir;     // the new package directory, with its "\"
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

bool PackageCopy::CopyPackage(std::string& dest) {
    const Base base = RecogniseBase(dest);
    const std::string& baseDir = BaseDir(base);
    platform::FileSystem& fs = s_.fileSystem;

    if (base == Base::Simulator) {
        dest = baseDir + store::SpacesToUnderscores(dest.substr(baseDir.size()));
        if (!fs.IsDirectory(baseDir + "gauges")) {
            s_.prompter.MsgBox(baseDir + kGaugesDirMissingMessage, ui::MsgButtons::OK,
                               ui::MsgIcon::Exclamation);
            return false;
        }
    }
    if (base == Base::Staging) {
        // A directory that cannot be made here is reported where it is first needed.
        for (const char* shared : {"aircraft", "gauges", "sound"}) {
            try {
                if (!fs.Exists(baseDir + shared)) {
                    fs.CreateDirectory(baseDir + shared);
                }
            } catch (const platform::FileError&) {
            }
        }
    }
    try {
        fs.CreateDirectory(dest);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(TargetDirectoryProblemMessage(dest), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    dest += '\\';

    const Target target{base, baseDir, dest};
    ui::ProgressBar& bar = s_.prbProgress;
    bar.SetVisible(true);
    bar.SetRange(0, 9);
    platform::WriteBatch batch(fs);
    for (int kind = 0; kind < store::kComponentKindCount; ++kind) {
        if (!CopyKind(kind, target)) {
            bar.SetVisible(false);
            RemovePartlyCopiedPackage(dest);
            return false;
        }
        bar.SetValue(kind);
    }
    bar.SetVisible(false);
    try {
        batch.End();
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(PackageFlushProblemMessage(dest), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        RemovePartlyCopiedPackage(dest);
        return false;
    }

    if (base != Base::Collection) {
        gauges_.InstallOrRemovePackageGauges(baseDir, kInstallGauges);
    }
    if (base == Base::Simulator) {
        InstallMiscFiles();
    }
    return true;
}

bool PackageCopy::CopyKind(int kind, const Target& target) {
    const auto files = s_.packages.Package().gComponentFiles[kind].Filled();
    if ((kind == store::kGauges && target.base != Base::Collection) ||
        (kind == store::kMiscellaneous && target.base == Base::Simulator)) {
        return true; // placed in the shared directories once the package's own files are in
    }
    std::string dir = target.dir;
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
        const std::string name = store::GetLastPathPart(source, false);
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
        if (platform::LowerCase(source).ends_with(".bmp")) {
            s_.compressedFiles.Restore(copy);
        }
        const std::string sharedSound = target.baseDir + "sound\\" + name;
        if (kind == store::kSound && name.ends_with(".wav") && !s_.fileSystem.Exists(sharedSound) &&
            !s_.packages.Readers().IsWavInSoundCfg(name, files)) {
            CopyIntoSharedPlace(source, sharedSound);
        }
    }
    return true;
}

bool PackageCopy::GaugeUsedByPackagePanel(const std::string& packageDir, const std::string& name) {
    const std::string key = GaugeKey(name);
    // oldpanel.cfg is the package's own panel when a pasted alias replaced panel.cfg.
    return references_.FindReferencesInFiles(packageDir, "panel.cfg", key, false, true) ||
           references_.FindReferencesInFiles(packageDir, "oldpanel.cfg", key, false, true);
}

void PackageCopy::CopyIntoSharedPlace(const std::string& from, const std::string& to) {
    try {
        s_.fileSystem.CopyFile(from, to, false);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(SharedFileCopyProblemMessage(from, to), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
}

void PackageCopy::RemovePartlyCopiedPackage(const std::string& dir) {
    s_.packages.Removal().EmptyDirTree(dir);
    try {
        s_.fileSystem.RemoveDirectory(dir.substr(0, dir.size() - 1));
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(store::kRemoveDirectoryProblemMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
}

void PackageCopy::InstallMiscFiles() {
    const std::string& msfs = s_.packages.GetLocations().gMSFSDir;
    const bool hasEffects = s_.fileSystem.IsDirectory(msfs + "effects");
    for (const std::string& source :
         s_.packages.Package().gComponentFiles[store::kMiscellaneous].Filled()) {
        const std::string name = store::GetLastPathPart(source, false);
        for (const auto& [extension, dir] :
             {std::pair{".fx", std::string("effects\\")},
              std::pair{".dll", std::string("modules\\")}, std::pair{".dat", std::string()}}) {
            const std::string target = msfs + dir + name;
            if (name.ends_with(extension) && (hasEffects || dir != "effects\\") &&
                !s_.fileSystem.Exists(target)) {
                CopyIntoSharedPlace(source, target);
            }
        }
    }
}

} // namespace transfers
