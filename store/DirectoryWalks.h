#pragma once

#include "platform/FileSystem.h"
#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/MainWindowLink.h"
#include "store/PictureTest.h"
#include "store/StoreState.h"

#include <cstdint>
#include <string>

namespace store {

// What a file must be to be found by FindPackageFiles.
enum SearchMode : std::int32_t {
    kByExtension = 0, // carries the extension pattern
    kByName = 1,      // is named pattern
    kAllFiles = 2,
    kCheckText = 3,    // *_check.txt
    kKeysText = 4,     // *_keys.txt
    kNotesText = 5,    // *_notes.txt
    kRefText = 6,      // *_ref.txt
    kChecklistCfg = 7, // *_check.cfg, *_checklist.cfg
};

// The recursive searches every subsystem uses to see what lies on disk. A directory's
// entries are all read before any of its sub-directories is entered, at most 1000
// sub-directories of one directory are entered, and each real directory is entered once
// however many links lead to it. Nothing that fails is reported: the walk goes on.
class DirectoryWalks {
public:
    DirectoryWalks(platform::FileSystem& fileSystem, StoreState& state, ConfigReaders& readers,
                   CompressionTest& compressionTest, PictureTest& pictureTest,
                   MainWindowLink& mainWindow);

    // Appends the matching files below dir (ending "\") to FoundFileList, the files of a
    // directory before those of its sub-directories. Probes the first .bmp or .gau file
    // while gCompressProbe is kNotProbed; in kByName mode reads the compression marker and
    // hands configuration files to the readers unless noParse.
    void FindPackageFiles(const std::string& dir, const std::string& pattern, SearchMode mode,
                          bool bmpPanelFlag, bool noParse);

    // Appends the sub-directories of dir (ending "\") to DirectoryList, all those of one
    // directory before any of them is entered; the whole tree unless topLevelOnly.
    void ListSubdirectories(const std::string& dir, bool topLevelOnly);

    // Fills DirectoryList and FoundFileList exactly as ListSubdirectories(dir, false) and
    // FindPackageFiles(dir, "", kAllFiles, false, false) would, in one walk that lists a
    // directory link as an entry and never enters it: what a removal may touch.
    void ListTreeForRemoval(const std::string& dir);

private:
    struct Walk;
    void Enter(const std::string& dir, Walk& walk);
    void ExamineFile(const std::string& dir, const std::string& lowerDir, const std::string& f,
                     const Walk& walk);
    void ProbeCompression(const std::string& path, const std::string& f);
    void AppendByExtension(const std::string& path, const std::string& lowerPath,
                           const std::string& f, const Walk& walk);
    void AppendByName(const std::string& path, const std::string& lowerPath, const Walk& walk);
    void ReadCompressionMarker(const std::string& path);
    void RunConfigReader(const std::string& path, const std::string& pattern);

    platform::FileSystem& fileSystem_;
    StoreState& state_;
    ConfigReaders& readers_;
    CompressionTest& compressionTest_;
    PictureTest& pictureTest_;
    MainWindowLink& mainWindow_;
};

} // namespace store
