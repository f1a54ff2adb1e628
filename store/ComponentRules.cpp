/*
 * Judges a path by its ending alone, against two separate fixed tables: one tells whether the
 * ending is recognized, the other gives the length of a document or picture extension. Comparisons
 * are exact, so a path must be lower-cased beforehand or its ending is missed.
 */
#include "store/ComponentRules.h"

#include <array>

namespace store {

namespace {

// Entries without a leading dot also match the tail of a longer name: "mypanel.cfg" counts through
// "panel.cfg".
constexpr std::array<std::string_view, 38> kRecognizedEndings = {
    ".jpg", ".bmp", ".gif", ".air",      ".dp",        ".cdp",          ".diz",      ".mdl",
    ".mpi", ".nmp", ".wav", ".r8",       ".txr",       ".bm6",          ".gau",      ".cab",
    ".txt", ".1st", ".doc", ".hlp",      ".html",      ".fx",           ".dll",      ".dat",
    ".htm", ".pdf", ".rtf", ".wri",      ".xls",       "aircraft.cfg",  "model.cfg", "panel.cfg",
    ".adl", ".clk", ".nel", "sound.cfg", "_check.cfg", "_checklist.cfg"};

constexpr std::array<std::string_view, 13> kDocumentAndPictureExtensions = {
    ".diz", ".doc", ".hlp", ".htm", ".html", ".pdf", ".txt",
    ".1st", ".rtf", ".wri", ".xls", ".jpg",  ".gif"};

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text without its last UTF-8 character.
std::string_view WithoutLastCharacter(std::string_view s) {
    if (s.empty()) {
        return s;
    }
    std::size_t start = s.size() - 1;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte; start > 0 keeps
    // malformed text from running past the front.
    while (start > 0 && IsContinuationByte(s[start])) {
        --start;
    }
    return s.substr(0, start);
}

// "." and any one character before "af" or "cf"; ".tx" and any one character.
bool HasWildcardEnding(std::string_view path) {
    // "x.baf" loses "af", then "b", and the "x." left over matches; "x.af" leaves "x" and does
    // not.
    if ((path.ends_with("af") || path.ends_with("cf")) &&
        WithoutLastCharacter(path.substr(0, path.size() - 2)).ends_with('.')) {
        return true;
    }
    return WithoutLastCharacter(path).ends_with(".tx");
}

} // namespace

bool HasRecognizedEnding(std::string_view lowerPath) {
    if (HasWildcardEnding(lowerPath)) {
        return true;
    }
    for (std::string_view ending : kRecognizedEndings) {
        if (lowerPath.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

std::size_t DocumentOrPictureExtensionLength(std::string_view lowerPath) {
    // No entry is the tail of another, so the table's order can't change the answer.
    for (std::string_view extension : kDocumentAndPictureExtensions) {
        if (lowerPath.ends_with(extension)) {
            return extension.size();
        }
    }
    return 0;
}

} // namespace store
