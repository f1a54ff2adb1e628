/*
 * Decides from the text of a file name alone whether a search wants it. MatchesSearch picks the
 * test by mode: kByExtension goes on to HasExtension, while the other modes compare the whole name
 * or its ending, or accept everything. IsAircraftTextFile tests for the endings that the text
 * modes look for. Nothing here folds case, so names and patterns must arrive in lower case.
 */
#include "store/SearchMatch.h"

#include <array>
#include <optional>

namespace store {

namespace {

// Holds the endings tested by the kCheckText to kChecklistCfg cases of MatchesSearch; a change to
// one belongs in the other too.
constexpr std::array<std::string_view, 6> kAircraftTextSuffixes = {
    "_check.txt", "_keys.txt", "_notes.txt", "_ref.txt", "_check.cfg", "_checklist.cfg"};

// The last count characters of a UTF-8 name; nothing when it is shorter.
std::optional<std::string_view> LastCharacters(std::string_view s, int count) {
    std::size_t start = s.size();
    for (int i = 0; i < count; ++i) {
        if (start == 0) {
            return std::nullopt;
        }
        --start;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so an accented letter counts as
        // one character, not two.
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
            --start;
        }
    }
    return s.substr(start);
}

bool HasExtension(std::string_view lowerName, std::string_view pattern) {
    // Exactly one character must stand between the dot and the pattern: plane.gaf gives ".gaf" and
    // matches "af", but plane.af gives "e.af" and fails.
    if (pattern == "af" || pattern == "cf") {
        auto tail = LastCharacters(lowerName, 4);
        return tail && tail->starts_with('.') && tail->ends_with(pattern);
    }
    if (pattern == "tx") {
        auto tail = LastCharacters(lowerName, 4);
        return tail && tail->starts_with(".tx") && tail->substr(3) != "t" && tail->substr(3) != "r";
    }
    // The size test comes first because it keeps the index of the dot from wrapping below zero.
    return lowerName.size() > pattern.size() && lowerName.ends_with(pattern) &&
           lowerName[lowerName.size() - pattern.size() - 1] == '.';
}

} // namespace

bool MatchesSearch(std::string_view lowerName, std::string_view pattern, SearchMode mode) {
    switch (mode) {
    case kByExtension:
        return HasExtension(lowerName, pattern);
    case kByName:
        return lowerName == pattern;
    case kAllFiles:
        return true;
    case kCheckText:
        return lowerName.ends_with("_check.txt");
    case kKeysText:
        return lowerName.ends_with("_keys.txt");
    case kNotesText:
        return lowerName.ends_with("_notes.txt");
    case kRefText:
        return lowerName.ends_with("_ref.txt");
    case kChecklistCfg:
        return lowerName.ends_with("_check.cfg") || lowerName.ends_with("_checklist.cfg");
    }
    return false;
}

bool IsAircraftTextFile(std::string_view lowerName) {
    for (std::string_view suffix : kAircraftTextSuffixes) {
        if (lowerName.ends_with(suffix)) {
            return true;
        }
    }
    return false;
}

} // namespace store
