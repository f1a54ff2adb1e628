#pragma once

#include "platform/FileSystem.h"
#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/FileSearch.h"
#include "store/MainWindowLink.h"
#include "store/PictureTest.h"
#include "store/StoreState.h"

namespace store {

// Probes the first .bmp or .gau file met while gCompressProbe is kNotProbed, whatever the
// search looks for.
class CompressionProbe {
public:
    CompressionProbe(CompressionTest& compressionTest, StoreState& state)
        : compressionTest_(compressionTest), state_(state) {}
    // Met by every search for every file: once probed, it costs one test.
    void FileMet(const ListedFile& file) {
        if (state_.gCompressProbe == kNotProbed) {
            Probe(file);
        }
    }

private:
    void Probe(const ListedFile& file);

    CompressionTest& compressionTest_;
    StoreState& state_;
};

// In the Staging view, loads every .jpg or .gif found by extension as the image box's
// picture; one the picture loader rejects is left out of what the search found.
class PictureCheck {
public:
    PictureCheck(PictureTest& pictureTest, MainWindowLink& mainWindow)
        : pictureTest_(pictureTest), mainWindow_(mainWindow) {}
    static bool Watches(const FileSearch& search);
    bool Accepts(const ListedFile& file, const FileSearch& search);

private:
    PictureTest& pictureTest_;
    MainWindowLink& mainWindow_;
};

// Keeps the first word of the first field of the first compression marker found by name in
// gCompressedSizeMb while that is empty; a marker that can't be read changes nothing.
class CompressionMarkerRead {
public:
    CompressionMarkerRead(platform::FileSystem& fileSystem, StoreState& state)
        : fileSystem_(fileSystem), state_(state) {}
    static bool Watches(const FileSearch& search);
    void FileFound(const ListedFile& file, const FileSearch& search);

private:
    platform::FileSystem& fileSystem_;
    StoreState& state_;
};

// Hands every panel.cfg, oldpanel.cfg, sound.cfg, oldsound.cfg and aircraft.cfg found by
// name to its reader as it is found; a reader that fails keeps what it read so far.
class ConfigFileReading {
public:
    explicit ConfigFileReading(ConfigReaders& readers) : readers_(readers) {}
    static bool Watches(const FileSearch& search);
    void FileFound(const ListedFile& file, const FileSearch& search);

private:
    ConfigReaders& readers_;
};

// The work a search does beside finding files, each part only when given: the package
// load asks for all of it, and a search given none only finds.
struct SearchObservers {
    CompressionProbe* compressionProbe = nullptr;
    PictureCheck* pictureCheck = nullptr;
    CompressionMarkerRead* compressionMarkerRead = nullptr;
    ConfigFileReading* configFileReading = nullptr;

    // Those that have work in search; a search takes them once, as it begins.
    SearchObservers For(const FileSearch& search) const;
    bool WatchMatches() const {
        return pictureCheck != nullptr || compressionMarkerRead != nullptr ||
               configFileReading != nullptr;
    }
    // Every file the search meets, before it is matched.
    void FileMet(const ListedFile& file) const {
        if (compressionProbe != nullptr) {
            compressionProbe->FileMet(file);
        }
    }
    // A file that matched the search; false leaves it out of what the search found.
    bool FileMatched(const ListedFile& file, const FileSearch& search) const;
};

} // namespace store
