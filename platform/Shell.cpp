/*
 * Opens documents, folders and addresses through xdg-open and starts programs directly or under
 * wine. Each request is checked first, and a refusal comes back as an outcome with a code before
 * any process is started. Accepted requests meet in Launch, which turns the launcher's yes or no
 * into a ShellResult. Windows paths are translated to host paths only once they have passed the
 * checks.
 */
#include "platform/Shell.h"

#include "platform/Case.h"

#include <array>

namespace platform {

namespace {

// Entries here and in the next table must be lower case and start with the dot, because they are
// compared exactly with what ExtensionOf returns.
constexpr std::array<std::string_view, 32> kProgramExtensions = {
    ".exe", ".com", ".bat", ".cmd", ".pif", ".scr",     ".vbs",      ".vbe",
    ".js",  ".jse", ".wsf", ".wsh", ".msi", ".msp",     ".lnk",      ".hta",
    ".cpl", ".jar", ".ps1", ".reg", ".scf", ".sh",      ".bash",     ".csh",
    ".ksh", ".run", ".py",  ".pl",  ".rb",  ".desktop", ".appimage", ".command"};

// The programs that StartProgram hands to wine; a drive path with another extension is started as
// a host program.
constexpr std::array<std::string_view, 6> kWindowsProgramExtensions = {".exe", ".com", ".bat",
                                                                       ".cmd", ".pif", ".msi"};

// The extension of the last path component, lower-cased, with its dot.
std::string ExtensionOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    const std::string_view name =
        separator == std::string_view::npos ? path : path.substr(separator + 1);
    // The last dot counts, so "a.txt.exe" gives ".exe"; a dot in a directory name was already cut
    // off with the directory.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    return LowerCase(name.substr(dot));
}

template <std::size_t N>
bool HasExtension(std::string_view path, const std::array<std::string_view, N>& extensions) {
    const std::string extension = ExtensionOf(path);
    for (const std::string_view candidate : extensions) {
        if (extension == candidate) {
            return true;
        }
    }
    return false;
}

bool IsDrivePath(std::string_view path) {
    return path.size() >= 3 && path[1] == ':' && path[2] == '\\';
}

ShellResult Failed(int code) {
    return {ShellOutcome::Failed, code};
}

// The prefix must be given in lower case, since only the text is lowered before the comparison.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && LowerCase(text.substr(0, prefix.size())) == prefix;
}

} // namespace

bool IsProgramFile(std::string_view path) {
    std::string_view trimmed = path;
    // Windows drops trailing blanks and dots from a name, so "setup.exe. " must be judged as
    // "setup.exe"; untrimmed, its extension would be ". " and match nothing.
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '.')) {
        trimmed.remove_suffix(1);
    }
    return HasExtension(trimmed, kProgramExtensions);
}

ShellResult HostShell::OpenDocument(const std::string& path) {
    return Open(path, false);
}

ShellResult HostShell::OpenFolder(const std::string& dir) {
    return Open(dir, true);
}

ShellResult HostShell::OpenInTextEditor(const std::string& path) {
    // A directory exists too but is no text file, so it is answered as not found here, before Open
    // would accept it.
    if (!fileSystem_.IsFile(path)) {
        return Failed(kShellFileNotFound);
    }
    return Open(path, false);
}

ShellResult HostShell::Open(const std::string& path, bool folderOnly) {
    const bool isDirectory = fileSystem_.IsDirectory(path);
    // With folderOnly a plain file counts as not found; without it, files and directories both
    // pass.
    if (folderOnly ? !isDirectory : !fileSystem_.Exists(path)) {
        return Failed(kShellFileNotFound);
    }
    // A directory named "tools.exe" runs nothing when opened, so the name test applies to
    // non-directories only.
    if (!isDirectory && IsProgramFile(path)) {
        return {ShellOutcome::NeedsConfirmation, kShellAccessDenied};
    }
    return Launch({"xdg-open", {fileSystem_.HostPath(path)}, {}, {}});
}

ShellResult HostShell::StartProgram(const std::string& programPath,
                                    const std::vector<std::string>& arguments,
                                    WindowState windowState) {
    static_cast<void>(windowState); // neither xdg-open nor wine takes a window state
    const bool windowsProgram = HasExtension(programPath, kWindowsProgramExtensions);
    ProcessLauncher::Request request;
    if (IsDrivePath(programPath)) {
        if (!fileSystem_.IsFile(programPath)) {
            return Failed(kShellFileNotFound);
        }
        const std::string host = fileSystem_.HostPath(programPath);
        // Keeps the text up to and including the last slash: "/a/b/x.exe" gives "/a/b/". Without a
        // slash, npos + 1 wraps to 0 and the directory stays empty, which means the current one.
        request.workingDirectory = host.substr(0, host.find_last_of('/') + 1);
        request.program = host;
    } else if (windowsProgram && programPath.find_first_of("\\/") == std::string::npos) {
        request.program = programPath;
    } else {
        return Failed(kShellFileNotFound);
    }
    if (windowsProgram) {
        if (!launcher_.IsOnPath("wine")) {
            return {ShellOutcome::WineMissing, kShellFileNotFound};
        }
        // The program becomes wine's first argument before its field is overwritten, and the
        // caller's arguments follow it below.
        request.arguments.push_back(request.program);
        request.program = "wine";
        request.environment = WineEnvironment();
    }
    request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
    return Launch(std::move(request));
}

ShellResult HostShell::OpenUrl(const std::string& url) {
    // Only these three schemes reach xdg-open, which would also accept local file paths.
    if (!StartsWithIgnoringCase(url, "http://") && !StartsWithIgnoringCase(url, "https://") &&
        !StartsWithIgnoringCase(url, "mailto:")) {
        return Failed(kShellNoAssociation);
    }
    return Launch({"xdg-open", {url}, {}, {}});
}

ShellResult HostShell::Launch(ProcessLauncher::Request request) {
    if (!launcher_.StartDetached(request)) {
        return Failed(kShellNoAssociation);
    }
    return {ShellOutcome::Started, kShellStarted};
}

std::vector<std::pair<std::string, std::string>> HostShell::WineEnvironment() const {
    // Without a prefix in the drive map nothing is added, and wine falls back on the inherited
    // environment or its default.
    if (!drives_.WinePrefix()) {
        return {};
    }
    return {{"WINEPREFIX", drives_.WinePrefix()->string()}};
}

} // namespace platform
