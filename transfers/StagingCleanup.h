#pragma once

#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/Prompter.h"

#include <functional>
#include <optional>
#include <string>

namespace transfers {

inline constexpr const char* kCleanupDoneMessage = "Done.";

// "The sound.cfg file <path> cannot be read (<reason>).  No .wav file was removed: ..."
std::string PanelSoundsKeptMessage(const std::string& soundCfgPath, const std::string& reason);
// "The sound.cfg file <path> cannot be read (<reason>).  Nothing was removed: ..."
std::string SoundSetKeptMessage(const std::string& soundCfgPath, const std::string& reason);
// "The panel file <path> cannot be read (<reason>).  No .bmp file was removed: ..."
std::string BitmapsKeptMessage(const std::string& panelCfgPath, const std::string& reason);

// Deletes one group of components from the package loaded from Staging, so that the rest can
// be accepted on its own. Only files are deleted, never directories. Each ends with "Done."
// only when it removed all it chose; otherwise its last message says what stayed. The package list
// and the component table are stale afterwards: the caller shows the Staging view again.
class StagingCleanup {
public:
    StagingCleanup(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                   store::PackageStore& packages);

    // The panel: panel.cfg, oldpanel.cfg, gauges, panel bitmaps, then the sounds that the
    // package's sound.cfg does not name. When that sound.cfg cannot be read, every .wav stays.
    void RemovePanelFiles();
    // The sound set: the sounds that sound.cfg names, then sound.cfg and oldsound.cfg. When
    // that sound.cfg cannot be read, nothing is deleted.
    void RemoveSoundFiles();
    // The aircraft body: configuration, flight and visual models, textures, kneeboard texts.
    // When a panel.cfg or oldpanel.cfg cannot be read, every .bmp stays (it may be the panel's).
    void RemoveAircraftFiles();

private:
    struct Unreadable {
        std::string path;
        std::string reason;
    };
    // The sound.cfg that tells the sound set's waves from the others, when it exists and
    // cannot be read.
    std::optional<Unreadable> UnreadableSoundCfg();
    // The first panel.cfg or oldpanel.cfg of the package that cannot be read.
    std::optional<Unreadable> UnreadablePanelCfg();
    std::optional<Unreadable> ReadFailure(const std::string& path);
    bool IsWavInSoundCfg(const std::string& name);
    // Deletes every file of the package list that selects(path, name) picks; false when one
    // stayed.
    bool DeleteEach(const std::function<bool(const std::string&, const std::string&)>& selects);
    void ReportDone(bool complete);

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    store::PackageStore& packages_;
};

} // namespace transfers
