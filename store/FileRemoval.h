#pragma once

#include "platform/FileSystem.h"
#include "store/DirectoryWalks.h"
#include "store/MainWindowLink.h"
#include "ui/EventPump.h"
#include "ui/Prompter.h"

#include <string>

namespace store {

inline constexpr const char* kCriticalLocationsMessage =
    "Critical error.  Please restart Stowhold Manager and verify that your Staging, Stowhold "
    "and MSFS directory locations are set up correctly.";
inline constexpr const char* kRemoveDirectoryProblemMessage =
    "There was a problem removing a directory.  The directory or files contained in it may be "
    "set to READ ONLY mode (i.e. they're on a CD ROM).";

// "There was a problem removing file <path> - It may be set to READ-ONLY mode ..."
std::string RemoveFileProblemMessage(const std::string& path);

// Whether emptying a tree removes hidden and system entries too: in Staging, the program's
// own working area, where archives made on macOS leave __MACOSX folders and dot files.
enum class HiddenEntries { kLeft, kRemoved };

// Deleting files and emptying directory trees. Nothing is ever deleted through a link: a
// link inside a tree is removed as a link, and what it points to stays.
class FileRemoval {
public:
    FileRemoval(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                MainWindowLink& mainWindow, DirectoryWalks& walks, ui::EventPump& pump);

    // Deletes every file and sub-directory below dir, deepest first; dir itself stays. dir
    // must be an absolute drive path ending in "\" below a drive root, every part of it a
    // plain name; any other path is a fatal inconsistency that ends the program.
    // Only what its listing of the tree holds is removed: files and directories beyond the
    // limits stay. False when a file or directory could not be removed (each was reported).
    // Keeps the window live at each entry removed, with the busy flag set.
    bool EmptyDirTree(const std::string& dir, HiddenEntries hidden = HiddenEntries::kLeft);

    // Clears the file's attributes, then deletes it. A file that does not exist is no
    // error; any other failure is reported, the file stays and the answer is false.
    bool DeleteFileForced(const std::string& path);

private:
    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    MainWindowLink& mainWindow_;
    DirectoryWalks& walks_;
    ui::EventPump& pump_;
};

} // namespace store
