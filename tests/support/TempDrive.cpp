/*
 * Builds a throwaway host directory, maps drive letters to sub-directories of it and lets tests
 * read, write and link files there. Each file helper first sends its path through HostPath, which
 * turns a drive, absolute or relative path into a host path, and then works on the host directly.
 * The destructor removes the whole tree.
 */
#include "tests/support/TempDrive.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

namespace {

std::filesystem::path MakeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stowhold-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    return pattern;
}

bool IsDrivePath(std::string_view path) {
    return path.size() >= 3 && path[1] == ':' && path[2] == '\\';
}

} // namespace

TempDrive::TempDrive() : root_(MakeTemporaryDirectory()) {
    AddDrive('C');
}

TempDrive::~TempDrive() {
    // A destructor must not throw, so the calls below report through this error code.
    std::error_code error;
    // Directories a test made read-only must not keep their contents from being removed.
    for (std::filesystem::recursive_directory_iterator it(root_, error), end; !error && it != end;
         it.increment(error)) {
        // is_directory follows links, so links are ruled out separately; otherwise permissions
        // would change on a target that may lie outside the tree.
        if (it->is_directory(error) && !it->is_symlink(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
    }
    std::filesystem::remove_all(root_, error);
}

std::filesystem::path TempDrive::AddDrive(char letter) {
    // Both 'C' and 'c' give "drive_c", while the map gets the letter as passed.
    const char lower =
        static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    const std::filesystem::path directory = root_ / (std::string("drive_") + lower);
    std::filesystem::create_directories(directory);
    drives_.Map(letter, directory);
    return directory;
}

std::filesystem::path TempDrive::HostPath(std::string_view path) const {
    if (IsDrivePath(path)) {
        const std::optional<std::filesystem::path> host = drives_.ToHost(std::string(path));
        if (!host) {
            throw std::invalid_argument("not a path of a mapped drive: " + std::string(path));
        }
        return *host;
    }
    const std::filesystem::path host(path);
    return host.is_absolute() ? host : root_ / host;
}

void TempDrive::WriteFile(std::string_view path, std::string_view bytes) {
    const std::filesystem::path host = HostPath(path);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream out(host, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this check catches that as well.
    if (!out) {
        throw std::runtime_error("cannot write " + host.string());
    }
}

std::string TempDrive::ReadFile(std::string_view path) const {
    std::ifstream in(HostPath(path), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + HostPath(path).string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempDrive::MakeDir(std::string_view path) {
    std::filesystem::create_directories(HostPath(path));
}

void TempDrive::MakeLink(std::string_view linkPath, std::string_view target) {
    const std::filesystem::path link = HostPath(linkPath);
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(HostPath(target), link);
}

bool TempDrive::HostExists(std::string_view path) const {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing still counts as
    // existing.
    return std::filesystem::symlink_status(HostPath(path), error).type() !=
           std::filesystem::file_type::not_found;
}

} // namespace testsupport
