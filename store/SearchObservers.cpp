/*
 * Does the work that rides along with a file search: probing for compression, test-loading
 * pictures, reading the compression marker and handing configuration files to their readers. A
 * search first calls For to keep the observers that have work in it, then FileMet for each file it
 * meets and FileMatched for each match. Results go to the shared StoreState or to the readers;
 * only the picture check can turn a match down.
 */
#include "store/SearchObservers.h"

#include "platform/FileError.h"

#include <string_view>
#include <vector>

namespace store {

namespace {

constexpr std::string_view kCompressionMarkerName = "sx_compression.txt";

// The first field of a line as a sequential read takes it: leading blanks skipped, a
// quoted field up to its closing quote, any other up to the first comma.
std::string FirstField(const std::string& line) {
    // Only blanks count as leading space here; a line of nothing but blanks gives an empty field.
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {};
    }
    if (line[start] == '"') {
        std::size_t close = line.find('"', start + 1);
        // Without a closing quote the field runs to the end of the line.
        return line.substr(start + 1,
                           close == std::string::npos ? std::string::npos : close - start - 1);
    }
    // When no comma follows, npos - start is still longer than the line, so substr takes all that
    // is left.
    return line.substr(start, line.find(',', start) - start);
}

} // namespace

// Files of other types leave gCompressProbe at kNotProbed, so the probe waits for the next .bmp or
// .gau file.
void CompressionProbe::Probe(const ListedFile& file) {
    if (!(file.lowerName.ends_with(".bmp") || file.lowerName.ends_with(".gau"))) {
        return;
    }
    // Either outcome replaces kNotProbed, which stops FileMet from probing again. An answer of 0
    // counts as compressed, any other as not.
    state_.gCompressProbe = compressionTest_.UnzipInPlaceTestOnly(file.walkPath) == 0
                                ? kProbedCompressed
                                : kProbedNotCompressed;
}

bool PictureCheck::Watches(const FileSearch& search) {
    return search.mode == kByExtension && (search.pattern == "jpg" || search.pattern == "gif");
}

// The view is asked for at each file rather than in Watches, so a search follows a change of view
// while it runs. Outside the Staging view every match is accepted without being loaded.
bool PictureCheck::Accepts(const ListedFile& file, const FileSearch& search) {
    if (!Watches(search) || !mainWindow_.StagingViewShown()) {
        return true;
    }
    return pictureTest_.LoadImageBoxPicture(file.walkPath);
}

bool CompressionMarkerRead::Watches(const FileSearch& search) {
    return search.mode == kByName && search.pattern == kCompressionMarkerName;
}

// A marker that is unreadable, has no lines or yields an empty word leaves gCompressedSizeMb
// empty, so the next marker found gets its turn.
void CompressionMarkerRead::FileFound(const ListedFile& file, const FileSearch& search) {
    if (!Watches(search) || !state_.gCompressedSizeMb.empty()) {
        return;
    }
    std::vector<platform::LineRecord> lines;
    try {
        lines = fileSystem_.ReadLines(file.walkPath);
    } catch (const platform::FileError&) {
        return;
    }
    if (lines.empty()) {
        return;
    }
    const std::string field = FirstField(lines.front().bytes);
    // A first line of "12.5 MB",x gives the field 12.5 MB and stores 12.5; a field without a blank
    // is stored whole.
    state_.gCompressedSizeMb = field.substr(0, field.find(' '));
}

bool ConfigFileReading::Watches(const FileSearch& search) {
    const std::string& pattern = search.pattern;
    return search.mode == kByName &&
           (pattern == "panel.cfg" || pattern == "oldpanel.cfg" || pattern == "sound.cfg" ||
            pattern == "oldsound.cfg" || pattern == "aircraft.cfg");
}

// The reader is chosen by the search pattern, not by the file's own name, so a name added here
// must be added to Watches as well, or For drops this observer.
void ConfigFileReading::FileFound(const ListedFile& file, const FileSearch& search) {
    if (search.mode != kByName) {
        return;
    }
    const std::string& pattern = search.pattern;
    try {
        if (pattern == "panel.cfg" || pattern == "oldpanel.cfg") {
            readers_.ReadPanelCfg(file.walkPath);
        } else if (pattern == "sound.cfg" || pattern == "oldsound.cfg") {
            readers_.ReadSoundCfg(file.walkPath);
        } else if (pattern == "aircraft.cfg") {
            readers_.ReadAircraftCfg(file.walkPath);
        }
    } catch (const platform::FileError&) {
        // A reader that fails keeps what it read so far.
    }
}

// Works on a copy, so the full set stays ready for the next search. The compression probe is kept
// in every case because it looks at files met, whatever the pattern.
SearchObservers SearchObservers::For(const FileSearch& search) const {
    SearchObservers watching = *this;
    if (!PictureCheck::Watches(search)) {
        watching.pictureCheck = nullptr;
    }
    if (!CompressionMarkerRead::Watches(search)) {
        watching.compressionMarkerRead = nullptr;
    }
    if (!ConfigFileReading::Watches(search)) {
        watching.configFileReading = nullptr;
    }
    return watching;
}

// The picture check comes first, so that a rejected file reaches no reader.
bool SearchObservers::FileMatched(const ListedFile& file, const FileSearch& search) const {
    if (pictureCheck != nullptr && !pictureCheck->Accepts(file, search)) {
        return false;
    }
    if (compressionMarkerRead != nullptr) {
        compressionMarkerRead->FileFound(file, search);
    }
    if (configFileReading != nullptr) {
        configFileReading->FileFound(file, search);
    }
    return true;
}

} // namespace store
