#include "store/DirectoryWalks.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/SearchMatch.h"

#include <set>
#include <vector>

namespace store {

namespace {

// Sub-directories of one directory that a walk enters; later ones are never walked.
constexpr std::size_t kMaxEnteredSubdirectories = 1000;

constexpr std::string_view kCompressionMarkerName = "sx_compression.txt";

// The first field of a line as a sequential read takes it: leading blanks skipped, a
// quoted field up to its closing quote, any other up to the first comma.
std::string FirstField(const std::string& line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {};
    }
    if (line[start] == '"') {
        std::size_t close = line.find('"', start + 1);
        return line.substr(start + 1,
                           close == std::string::npos ? std::string::npos : close - start - 1);
    }
    return line.substr(start, line.find(',', start) - start);
}

} // namespace

struct DirectoryWalks::Walk {
    bool collectFiles = false;
    std::string pattern;
    SearchMode mode = kAllFiles;
    bool bmpPanelFlag = false;
    bool noParse = false;

    bool collectDirectories = false;
    bool topLevelOnly = false;
    bool enterLinks = true;
    bool hiddenToo = false;

    // Set when the walk only lists the files it meets.
    std::vector<ListedFile>* listing = nullptr;

    std::set<platform::DirectoryId> entered;
};

DirectoryWalks::DirectoryWalks(platform::FileSystem& fileSystem, StoreState& state,
                               ConfigReaders& readers, CompressionTest& compressionTest,
                               PictureTest& pictureTest, MainWindowLink& mainWindow)
    : fileSystem_(fileSystem), state_(state), readers_(readers), compressionTest_(compressionTest),
      pictureTest_(pictureTest), mainWindow_(mainWindow) {}

void DirectoryWalks::FindPackageFiles(const std::string& dir, const std::string& pattern,
                                      SearchMode mode, bool bmpPanelFlag, bool noParse) {
    Walk walk;
    walk.collectFiles = true;
    walk.pattern = pattern;
    walk.mode = mode;
    walk.bmpPanelFlag = bmpPanelFlag;
    walk.noParse = noParse;
    Enter(dir, dir, walk);
}

void DirectoryWalks::ListSubdirectories(const std::string& dir, bool topLevelOnly) {
    Walk walk;
    walk.collectDirectories = true;
    walk.topLevelOnly = topLevelOnly;
    Enter(dir, dir, walk);
}

void DirectoryWalks::ListTreeForRemoval(const std::string& dir, bool hiddenToo) {
    Walk walk;
    walk.collectFiles = true;
    walk.collectDirectories = true;
    walk.enterLinks = false;
    walk.hiddenToo = hiddenToo;
    Enter(dir, dir, walk);
}

std::vector<ListedFile> DirectoryWalks::ListPackageFiles(const std::string& dir) {
    std::vector<ListedFile> files;
    Walk walk;
    walk.collectFiles = true;
    walk.listing = &files;
    Enter(dir, dir, walk);
    return files;
}

std::vector<ListedFile> DirectoryWalks::ListDirectoryFiles(const std::string& dir,
                                                           const std::string& spelledDir) {
    std::vector<ListedFile> files;
    std::vector<platform::DirEntry> entries;
    try {
        entries = fileSystem_.ListDirectory(spelledDir);
    } catch (const platform::FileError&) {
        return files;
    }
    const std::string lowerDir = platform::LowerCase(dir);
    for (const platform::DirEntry& entry : entries) {
        if (!entry.isDirectory) {
            std::string f = platform::LowerCase(entry.name);
            files.push_back({dir + f, lowerDir + f, f, spelledDir + entry.name, entry.size});
        }
    }
    return files;
}

void DirectoryWalks::SearchListedFiles(std::span<const ListedFile> files,
                                       const std::string& pattern, SearchMode mode,
                                       bool bmpPanelFlag, bool noParse) {
    Walk walk;
    walk.collectFiles = true;
    walk.pattern = pattern;
    walk.mode = mode;
    walk.bmpPanelFlag = bmpPanelFlag;
    walk.noParse = noParse;
    for (const ListedFile& file : files) {
        ExamineFile(file, walk);
    }
}

void DirectoryWalks::Enter(const std::string& dir, const std::string& spelledDir, Walk& walk) {
    std::vector<platform::DirEntry> entries;
    try {
        if (!walk.entered.insert(fileSystem_.DirectoryIdentity(spelledDir)).second) {
            return;
        }
        entries = fileSystem_.ListDirectory(spelledDir, walk.hiddenToo);
    } catch (const platform::FileError&) {
        return;
    }
    const std::string lowerDir = walk.collectFiles ? platform::LowerCase(dir) : std::string();
    std::vector<std::pair<std::string, std::string>> subdirectories;
    for (const platform::DirEntry& entry : entries) {
        if (!entry.isDirectory) {
            if (walk.collectFiles) {
                std::string f = platform::LowerCase(entry.name);
                ListedFile file{dir + f, lowerDir + f, f, spelledDir + entry.name, entry.size};
                if (walk.listing != nullptr) {
                    walk.listing->push_back(std::move(file));
                } else {
                    ExamineFile(file, walk);
                }
            }
            continue;
        }
        if (walk.collectDirectories) {
            state_.directoryList.Append(dir + entry.name);
        }
        if (walk.topLevelOnly || (entry.isLink && !walk.enterLinks) ||
            subdirectories.size() == kMaxEnteredSubdirectories) {
            continue;
        }
        // A file search walks lower-cased paths; a listing keeps the names as enumerated.
        const std::string name =
            walk.collectDirectories ? entry.name : platform::LowerCase(entry.name);
        subdirectories.emplace_back(dir + name + '\\', spelledDir + entry.name + '\\');
    }
    for (const auto& [subdirectory, spelledSubdirectory] : subdirectories) {
        Enter(subdirectory, spelledSubdirectory, walk);
    }
}

void DirectoryWalks::ExamineFile(const ListedFile& file, const Walk& walk) {
    ProbeCompression(file.path, file.f);
    if (!MatchesSearch(file.f, walk.pattern, walk.mode)) {
        return;
    }
    if (walk.mode == kByExtension) {
        AppendByExtension(file, walk);
    } else if (walk.mode == kByName) {
        AppendByName(file, walk);
    } else {
        state_.foundFileList.Append(file.lowerPath);
    }
}

void DirectoryWalks::ProbeCompression(const std::string& path, const std::string& f) {
    if (state_.gCompressProbe != kNotProbed || !(f.ends_with(".bmp") || f.ends_with(".gau"))) {
        return;
    }
    state_.gCompressProbe =
        compressionTest_.UnzipInPlaceTestOnly(path) == 0 ? kProbedCompressed : kProbedNotCompressed;
}

void DirectoryWalks::AppendByExtension(const ListedFile& file, const Walk& walk) {
    if (walk.pattern == "bmp") {
        if (readers_.IsPanelBitmap(file.f) == walk.bmpPanelFlag) {
            state_.foundFileList.Append(file.lowerPath);
        }
        return;
    }
    if ((walk.pattern == "jpg" || walk.pattern == "gif") && mainWindow_.StagingViewShown() &&
        !pictureTest_.LoadImageBoxPicture(file.path)) {
        return;
    }
    if (!IsAircraftTextFile(file.f)) {
        state_.foundFileList.Append(file.lowerPath);
    }
}

void DirectoryWalks::AppendByName(const ListedFile& file, const Walk& walk) {
    state_.foundFileList.Append(file.lowerPath);
    if (walk.pattern == kCompressionMarkerName && state_.gCompressedSizeMb.empty()) {
        ReadCompressionMarker(file.path);
    }
    if (!walk.noParse) {
        RunConfigReader(file.path, walk.pattern);
    }
}

void DirectoryWalks::ReadCompressionMarker(const std::string& path) {
    std::vector<platform::LineRecord> lines;
    try {
        lines = fileSystem_.ReadLines(path);
    } catch (const platform::FileError&) {
        return;
    }
    if (lines.empty()) {
        return;
    }
    const std::string field = FirstField(lines.front().bytes);
    state_.gCompressedSizeMb = field.substr(0, field.find(' '));
}

void DirectoryWalks::RunConfigReader(const std::string& path, const std::string& pattern) {
    try {
        if (pattern == "panel.cfg" || pattern == "oldpanel.cfg") {
            readers_.ReadPanelCfg(path);
        } else if (pattern == "sound.cfg" || pattern == "oldsound.cfg") {
            readers_.ReadSoundCfg(path);
        } else if (pattern == "aircraft.cfg") {
            readers_.ReadAircraftCfg(path);
        }
    } catch (const platform::FileError&) {
        // A reader that fails keeps what it read so far.
    }
}

} // namespace store
