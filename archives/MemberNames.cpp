/*
 * Turns a member name from an archive into a path below the target directory. MapMemberName splits
 * the name at both kinds of slash, drops the parts that could lead elsewhere and passes the rest
 * through Cleaned; MemberTarget joins what is left with backslashes.
 */
#include "archives/MemberNames.h"

#include <string_view>

namespace archives {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsDrive(std::string_view part) {
    return part.size() == 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

bool WindowsCannotHold(char c) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed
    // and pass for control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' ||
           c == '*';
}

std::string Cleaned(std::string_view part) {
    std::string out(part);
    for (char& c : out) {
        if (WindowsCannotHold(c)) {
            c = '_';
        }
    }
    // Windows strips trailing blanks and dots; a name made of them alone would vanish.
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) {
        out.pop_back();
    }
    return out;
}

} // namespace

MemberPath MapMemberName(const std::string& name) {
    MemberPath member;
    member.isDirectory = !name.empty() && IsSeparator(name.back());
    member.partsDropped = !name.empty() && IsSeparator(name.front());

    std::size_t start = 0;
    bool first = true;
    // With <= an empty name or a trailing separator gives one last empty part, which is skipped
    // below.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        const std::string_view part(name.data() + start, end - start);
        // Only the first part can be a drive. "C:\a\..\D:\b?.txt" gives the parts "a", "D_" and
        // "b_.txt" with partsDropped set; the ".." is left out and does not take "a" away.
        const bool drive = first && IsDrive(part);
        first = false;
        if (drive) {
            member.partsDropped = true;
        } else if (part == "..") {
            member.partsDropped = true;
        } else if (!part.empty() && part != ".") {
            std::string cleaned = Cleaned(part);
            // A part such as ". ." is trimmed to nothing and would otherwise leave an empty step
            // in the path.
            if (!cleaned.empty()) {
                member.parts.push_back(std::move(cleaned));
            }
        }
        start = end + 1;
    }
    return member;
}

std::string MemberTarget(const std::string& dir, const MemberPath& member) {
    std::string path = dir;
    for (std::size_t i = 0; i < member.parts.size(); ++i) {
        if (i > 0) {
            path += '\\';
        }
        path += member.parts[i];
    }
    return path;
}

} // namespace archives
