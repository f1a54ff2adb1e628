#pragma once

#include "platform/FileSystem.h"
#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/MainWindowLink.h"
#include "store/PictureTest.h"
#include "store/StoreState.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// A file as a search meets it: path is the walked directory followed by the lower-cased
// name f, lowerPath the whole path lower-cased (what the result lists hold), spelledPath
// the path as the directories were enumerated (the quickest to look up), size its length
// when it was listed.
struct ListedFile {
    std::string path;
    std::string lowerPath;
    std::string f;
    std::string spelledPath;
    std::uint64_t size = 0;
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
    // Hidden and system entries are listed too when hiddenToo is set.
    void ListTreeForRemoval(const std::string& dir, bool hiddenToo);

    // Every file below dir in the order FindPackageFiles meets them, without examining any.
    std::vector<ListedFile> ListPackageFiles(const std::string& dir);
    // The files of dir alone (ending "\"; as the walk spells it and as it was enumerated),
    // in enumeration order.
    std::vector<ListedFile> ListDirectoryFiles(const std::string& dir,
                                               const std::string& spelledDir);
    // FindPackageFiles over files listed before, with all its side effects, in their order.
    void SearchListedFiles(std::span<const ListedFile> files, const std::string& pattern,
                           SearchMode mode, bool bmpPanelFlag, bool noParse);

private:
    struct Walk;
    // dir as the walk spells it; spelledDir the same directory as enumerated.
    void Enter(const std::string& dir, const std::string& spelledDir, Walk& walk);
    void ExamineFile(const ListedFile& file, const Walk& walk);
    void ProbeCompression(const std::string& path, const std::string& f);
    void AppendByExtension(const ListedFile& file, const Walk& walk);
    void AppendByName(const ListedFile& file, const Walk& walk);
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
