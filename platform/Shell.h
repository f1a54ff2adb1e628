#pragma once

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// How a started program's window is shown.
enum class WindowState { NormalFocus, MinimizedNoFocus, MaximizedFocus };

// WineMissing: a Windows program was not started because no wine program is on the PATH.
enum class ShellOutcome { Started, NeedsConfirmation, Failed, WineMissing };

// Codes as the shell's "Open" verb answers them: above 32 when started, 32 or less when not.
inline constexpr int kShellStarted = 42;
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellAccessDenied = 5;
inline constexpr int kShellNoAssociation = 31;

struct ShellResult {
    ShellOutcome outcome = ShellOutcome::Failed;
    int code = kShellNoAssociation;

    bool Started() const { return outcome == ShellOutcome::Started; }
};

// The Windows shell: documents, folders and addresses opened with their programs, and
// programs started. Paths are Windows paths; arguments are passed as a list, never as one
// command line.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a document or folder with its associated program. A program file (.exe, .bat,
    // .lnk, .sh and the like) is not started: the answer is NeedsConfirmation (code 5), and
    // the caller asks the user before it calls StartProgram.
    virtual ShellResult OpenDocument(const std::string& path) = 0;
    // A file window on the directory (Explorer).
    virtual ShellResult OpenFolder(const std::string& dir) = 0;
    // A text file in a text editor (Notepad); a program file is refused as by OpenDocument.
    virtual ShellResult OpenInTextEditor(const std::string& path) = 0;
    // Starts a program. A Windows program (a drive path or a bare name such as
    // "msinfo32.exe") runs under Wine in its own directory; without wine on the PATH the
    // answer is WineMissing.
    virtual ShellResult StartProgram(const std::string& programPath,
                                     const std::vector<std::string>& arguments,
                                     WindowState windowState) = 0;
    // Opens an http, https or mailto address in the user's browser or mail program.
    virtual ShellResult OpenUrl(const std::string& url) = 0;
};

// A file that runs something when opened: programs, scripts, installers, shortcuts.
bool IsProgramFile(std::string_view path);

// Starts a process without waiting for it.
class ProcessLauncher {
public:
    struct Request {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingDirectory;                                 // empty: the current one
        std::vector<std::pair<std::string, std::string>> environment; // added to ours
    };

    virtual ~ProcessLauncher() = default;
    virtual bool StartDetached(const Request& request) = 0;
    // Whether a bare program name is found as an executable file on the PATH.
    virtual bool IsOnPath(const std::string& program) const = 0;
};

// The Linux shell: xdg-open for documents, folders and addresses, and wine, with the drive
// map's prefix, for Windows programs. The file system and drive map must outlive it.
class HostShell : public Shell {
public:
    HostShell(FileSystem& fileSystem, const DriveMap& drives, ProcessLauncher& launcher)
        : fileSystem_(fileSystem), drives_(drives), launcher_(launcher) {}

    ShellResult OpenDocument(const std::string& path) override;
    ShellResult OpenFolder(const std::string& dir) override;
    ShellResult OpenInTextEditor(const std::string& path) override;
    ShellResult StartProgram(const std::string& programPath,
                             const std::vector<std::string>& arguments,
                             WindowState windowState) override;
    ShellResult OpenUrl(const std::string& url) override;

private:
    ShellResult Open(const std::string& path, bool folderOnly);
    ShellResult Launch(ProcessLauncher::Request request);
    std::vector<std::pair<std::string, std::string>> WineEnvironment() const;

    FileSystem& fileSystem_;
    const DriveMap& drives_;
    ProcessLauncher& launcher_;
};

} // namespace platform
