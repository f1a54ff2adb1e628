#include "store/FileRemoval.h"

#include "platform/FileError.h"

#include <string_view>
#include <vector>

namespace store {

namespace {

// A part made of nothing but dots and blanks names no directory of its own on Windows
// ("", ".", "..", "..."), so a tree path holding one may mean its parent or the drive root.
bool IsPlainPart(std::string_view part) {
    return part.find_first_not_of(". ") != std::string_view::npos;
}

// c:\a\ and deeper: a drive path ending in "\", not the drive root, every part a name.
bool MayBeEmptied(const std::string& dir) {
    if (dir.size() < 5 || dir[1] != ':' || dir[2] != '\\' || dir.back() != '\\' || dir[3] == '\\' ||
        dir[3] == ' ') {
        return false;
    }
    std::string_view parts(dir);
    parts = parts.substr(3, parts.size() - 4);
    for (;;) {
        std::size_t cut = parts.find_first_of("\\/");
        if (!IsPlainPart(parts.substr(0, cut))) {
            return false;
        }
        if (cut == std::string_view::npos) {
            return true;
        }
        parts.remove_prefix(cut + 1);
    }
}

bool MeansNoSuchFile(const platform::FileError& error) {
    return error.Number() == platform::kFileNotFound || error.Number() == platform::kPathNotFound;
}

} // namespace

std::string RemoveFileProblemMessage(const std::string& path) {
    return "There was a problem removing file " + path +
           " - It may be set to READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  "
           "Check the file properties.";
}

FileRemoval::FileRemoval(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                         MainWindowLink& mainWindow, DirectoryWalks& walks, ui::EventPump& pump)
    : fileSystem_(fileSystem), prompter_(prompter), mainWindow_(mainWindow), walks_(walks),
      pump_(pump) {}

bool FileRemoval::EmptyDirTree(const std::string& dir, HiddenEntries hidden) {
    if (!MayBeEmptied(dir)) {
        prompter_.MsgBox(kCriticalLocationsMessage, ui::MsgButtons::OK, ui::MsgIcon::Critical);
        mainWindow_.EndProgram();
        return false;
    }
    const ui::EventPump::BusyScope busy(pump_);
    const TreeContents tree = walks_.ListTreeForRemoval(dir, hidden == HiddenEntries::kRemoved);

    bool removed = true;
    for (const std::string& file : tree.files.paths) {
        pump_.KeepWindowLive();
        removed = DeleteFileForced(file) && removed;
    }
    const std::vector<std::string>& directories = tree.directories.paths;
    for (auto directory = directories.rbegin(); directory != directories.rend(); ++directory) {
        pump_.KeepWindowLive();
        try {
            fileSystem_.RemoveDirectory(*directory);
        } catch (const platform::FileError&) {
            prompter_.MsgBox(kRemoveDirectoryProblemMessage, ui::MsgButtons::OK,
                             ui::MsgIcon::Exclamation);
            removed = false;
        }
    }
    return removed;
}

bool FileRemoval::DeleteFileForced(const std::string& path) {
    try {
        // A link has no attributes of its own; clearing them would change its target.
        if (!fileSystem_.IsLink(path)) {
            fileSystem_.SetAttributes(path, platform::kAttrNormal);
        }
        fileSystem_.DeleteFile(path);
    } catch (const platform::FileError& error) {
        if (!MeansNoSuchFile(error)) {
            prompter_.MsgBox(RemoveFileProblemMessage(path), ui::MsgButtons::OK,
                             ui::MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

} // namespace store
