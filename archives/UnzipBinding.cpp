/*
 * Unpacks or tests whole ZIP archives, and probes or restores those that hold a single file.
 * RunUnzip opens an UnzipRun and lets an Extraction walk the members, which maps names to targets,
 * asks before replacing files or unpacking suspicious sizes, and writes through WriteMember; the
 * worst member code becomes the result. ProbeOnlyMember and RestoreOnlyMember share the check in
 * OnlyMemberOf, and the restore uses WriteMember too. The OnUnzip methods put the questions about
 * replacing and passwords to the user.
 */
#include "archives/UnzipBinding.h"

#include "archives/MemberNames.h"
#include "archives/UnzipCodes.h"
#include "archives/UnzipRun.h"
#include "platform/Case.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "platform/WriteBatch.h"

#include <algorithm>
#include <chrono>
#include <string.h>
#include <unordered_map>
#include <unordered_set>

namespace archives {

namespace {

std::optional<platform::FileTime> ModifiedTime(const zip_stat_t& stat) {
    // libzip marks the fields it filled in valid; without this bit mtime means nothing, and the
    // file keeps the time of its writing.
    if ((stat.valid & ZIP_STAT_MTIME) == 0) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(stat.mtime);
}

int WriteFailureCode(const platform::FileError& error) {
    return error.Number() == platform::kDiskFull ? kUnzipDiskFull : kUnzipWarning;
}

std::uint64_t Megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
    // Rounds up: 1048576 bytes give 1 and 1048577 give 2. Dividing before adding cannot overflow.
    return bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0);
}

// Streams the opened member over target and gives it the member's time; the code, with
// writeFailure set to the reason when the file system refused the write.
int WriteMember(platform::FileSystem& fs, ui::EventPump& pump, UnzipRun& run, zip_uint64_t index,
                const zip_stat_t& stat, zip_file_t* file, const std::string& target,
                std::optional<std::string>& writeFailure) {
    MemberBytes bytes(file, stat.size, run.AuthenticatedOnly(index), pump);
    try {
        // False means that the reading side failed, so its code is the answer; a refusal by the
        // file system arrives as a FileError and fills writeFailure.
        if (!fs.ReplaceFileFrom(target, bytes)) {
            return bytes.Code();
        }
    } catch (const platform::FileError& error) {
        writeFailure = error.Description();
        return WriteFailureCode(error);
    }
    if (const std::optional<platform::FileTime> modified = ModifiedTime(stat)) {
        try {
            fs.SetModifiedTime(target, *modified);
        } catch (const platform::FileError&) {
            // The file is whole; only its time is the extraction's.
        }
    }
    return kUnzipOk;
}

// Extraction of every member of an opened archive.
class Extraction {
public:
    Extraction(UnzipBinding& binding, platform::FileSystem& fs, ui::Prompter& prompter,
               ui::EventPump& pump, UnzipRun& run, const std::string& zipFile,
               const std::string& extractDir, const UnzipOptions& options)
        : binding_(binding), fs_(fs), prompter_(prompter), pump_(pump), run_(run),
          zipFile_(zipFile), dir_(extractDir), options_(options) {}

    // Runs the members in index order and keeps the highest code, which relies on the codes rising
    // with severity.
    int Members() {
        const zip_uint64_t count = run_.Count();
        if (count == 0) {
            return kUnzipWarning;
        }
        int worst = kUnzipOk;
        if (!options_.testOnly) {
            // The target directory is made before RoomForAll asks for the free space there.
            if (!MakeDirectory(dir_)) {
                return kUnzipDiskFull;
            }
            if (!RoomForAll(count)) {
                return kUnzipDiskFull;
            }
        }
        for (zip_uint64_t index = 0; index < count; ++index) {
            pump_.KeepWindowLive();
            worst = std::max(worst, Member(index));
        }
        // Member only counts bad passwords, and they surface here unless something worse happened.
        // Two locked members beside three unpacked ones give kUnzipWarning; if no file succeeded,
        // the answer is kUnzipBadPassword.
        if (badPasswords_ > 0 && worst <= kUnzipWarning) {
            worst = done_ == 0 ? kUnzipBadPassword : kUnzipWarning;
        }
        return worst;
    }

private:
    // Refuses, with a message, an archive whose declared sizes would fill the file system.
    bool RoomForAll(zip_uint64_t count) {
        std::uint64_t needed = 0;
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(run_.Archive(), index, 0, &stat) == 0 &&
                (stat.valid & ZIP_STAT_SIZE) != 0) {
                // Adds without wrapping: ~needed is the room left below the largest value, so a
                // size above it pins the sum at that value, where later sizes leave it.
                needed = stat.size > ~needed ? ~std::uint64_t{0} : needed + stat.size;
            }
        }
        std::uint64_t free = 0;
        try {
            free = fs_.FreeSpace(dir_);
        } catch (const platform::FileError&) {
            return true; // unknown: the writes themselves find a full disk
        }
        // The first test keeps the unsigned subtraction from wrapping when less than the margin is
        // free. An archive that leaves exactly the margin still fits.
        if (free >= kFreeSpaceMargin && free - kFreeSpaceMargin >= needed) {
            return true;
        }
        prompter_.MsgBox(NoRoomMessage(zipFile_, Megabytes(needed), Megabytes(free),
                                       Megabytes(kFreeSpaceMargin)),
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    }

    int Member(zip_uint64_t index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(run_.Archive(), index, 0, &stat) != 0 || stat.name == nullptr) {
            return kUnzipSevere;
        }
        const MemberPath member = MapMemberName(stat.name);
        // A member whose name lost parts is still handled, but its result is then at least a
        // warning.
        const int dropped = member.partsDropped ? kUnzipWarning : kUnzipOk;
        if (run_.IsLinkMember(index)) {
            return kUnzipWarning;
        }
        if (member.parts.empty()) {
            return dropped;
        }
        const std::string target = MemberTarget(dir_, member);
        if (member.isDirectory) {
            if (!options_.testOnly && !MakeDirectories(member, member.parts.size())) {
                return kUnzipWarning;
            }
            return dropped;
        }
        if (!options_.testOnly) {
            // MayExist comes first to spare a file system query for a name that cannot be there
            // yet.
            if (MayExist(target) && fs_.Exists(target)) {
                if (fs_.IsDirectory(target)) {
                    // A folder of the same name holds the place.
                    return kUnzipWarning;
                }
                if (!MayOverwrite(target)) {
                    return dropped;
                }
            }
            // The ratio shown divides by at least 1, as a declared packed size of 0 would
            // otherwise divide by zero.
            if (LooksLikeBomb(stat) &&
                prompter_.MsgBox(
                    BombQuestion(stat.name, zipFile_, Megabytes(stat.size),
                                 stat.size / std::max<zip_uint64_t>(stat.comp_size, 1)),
                    ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation) != ui::MsgAnswer::Yes) {
                return kUnzipWarning;
            }
        }
        int code = kUnzipOk;
        MemberHandle file = run_.OpenMember(index, stat, code);
        if (!file) {
            if (code == kUnzipBadPassword) {
                ++badPasswords_;
                return dropped;
            }
            return std::max(dropped, code);
        }
        // For a file the last part is its own name, so only the parts before it become
        // directories. They are made once the member has opened, so a locked member leaves no
        // empty folders behind.
        if (options_.testOnly) {
            code = MemberBytes(file.get(), stat.size, run_.AuthenticatedOnly(index), pump_).Test();
        } else if (!MakeDirectories(member, member.parts.size() - 1)) {
            code = kUnzipWarning;
        } else {
            // A folder in the target's place is refused by the write.
            std::optional<std::string> writeFailure;
            code = WriteMember(fs_, pump_, run_, index, stat, file.get(), target, writeFailure);
            if (code == kUnzipOk) {
                written_.insert(platform::FoldCase(target));
            }
        }
        if (code != kUnzipOk) {
            return std::max(dropped, code);
        }
        ++done_;
        return dropped;
    }

    static bool LooksLikeBomb(const zip_stat_t& stat) {
        // Both sizes have to be declared. Dividing the size by the ratio avoids the overflow that
        // multiplying the packed size could cause.
        return (stat.valid & ZIP_STAT_SIZE) != 0 && (stat.valid & ZIP_STAT_COMP_SIZE) != 0 &&
               stat.size > kBombSize && stat.size / kBombRatio > stat.comp_size;
    }

    bool MayOverwrite(const std::string& target) {
        // With neither option set, an existing file is kept without a question.
        if (options_.overwriteWithoutAsking) {
            return true;
        }
        return options_.promptToOverwrite && binding_.OnUnzipReplace(target) == IDM_REPLACE_YES;
    }

    // The first count parts of the member, as directories below the target.
    bool MakeDirectories(const MemberPath& member, std::size_t count) {
        // Goes down one level at a time so that a parent exists before its child: the parts "a"
        // and "b" with a count of 2 below "C:\x\" make "C:\x\a\" and then "C:\x\a\b\".
        std::string dir = dir_;
        for (std::size_t i = 0; i < count; ++i) {
            dir += member.parts[i];
            dir += '\\';
            if (!MakeDirectory(dir)) {
                return false;
            }
        }
        return true;
    }

    bool MakeDirectory(const std::string& dir) {
        const std::string folded = platform::FoldCase(dir);
        if (directories_.count(folded) != 0) {
            return true;
        }
        bool made = false;
        if (!fs_.IsDirectory(dir)) {
            try {
                fs_.CreateDirectory(dir);
            } catch (const platform::FileError&) {
                return false;
            }
            made = true;
        }
        // Only successes are remembered, together with whether this run made the directory;
        // MayExist builds on that flag.
        directories_.emplace(folded, made);
        return true;
    }

    // False only when the target's directory was made by this run and the run put nothing
    // of that name there: then nothing can be in its place.
    bool MayExist(const std::string& target) const {
        // The substring keeps its trailing backslash because the keys of directories_ end in one:
        // "C:\x\a.txt" looks up the folded "C:\x\".
        const auto parent =
            directories_.find(platform::FoldCase(target.substr(0, target.rfind('\\') + 1)));
        // A parent that is unknown or was there before the run may hold older files, so the file
        // system has to be asked.
        if (parent == directories_.end() || !parent->second) {
            return true;
        }
        const std::string folded = platform::FoldCase(target);
        // Two members can map to the same path, so names this run wrote or made itself count as
        // existing.
        return written_.count(folded) != 0 || directories_.count(folded + '\\') != 0;
    }

    UnzipBinding& binding_;
    platform::FileSystem& fs_;
    ui::Prompter& prompter_;
    ui::EventPump& pump_;
    UnzipRun& run_;
    const std::string& zipFile_;
    const std::string& dir_;
    const UnzipOptions& options_;
    int badPasswords_ = 0;
    int done_ = 0;
    // The directories this run made (true) or found, by their folded paths; not asked for
    // again.
    std::unordered_map<std::string, bool> directories_;
    // The folded paths of the files this run wrote.
    std::unordered_set<std::string> written_;
};

} // namespace

std::string NoRoomMessage(const std::string& zipFile, std::uint64_t neededMb, std::uint64_t freeMb,
                          std::uint64_t marginMb) {
    return "There is not enough free space to unpack the zip file(" + zipFile +
           ").  Its files take " + std::to_string(neededMb) + " MB, " + std::to_string(freeMb) +
           " MB are free and " + std::to_string(marginMb) + " MB must stay free.";
}

std::string BombQuestion(const std::string& memberName, const std::string& zipFile,
                         std::uint64_t sizeMb, std::uint64_t ratio) {
    return "The file " + memberName + " in the zip file(" + zipFile + ") unpacks to " +
           std::to_string(sizeMb) + " MB, " + std::to_string(ratio) +
           " times its packed size.  Unpack it anyway?";
}

int UnzipBinding::RunUnzip(const std::string& zipFile, const std::string& extractDir,
                           const UnzipOptions& options) {
    const ui::EventPump::BusyScope busy(pump_);
    UnzipRun run(*this, fileSystem_, zipFile);
    const int opened = run.Open();
    if (opened != kUnzipOk) {
        return opened;
    }
    Extraction extraction(*this, fileSystem_, prompter_, pump_, run, zipFile, extractDir, options);
    if (options.testOnly) {
        return extraction.Members();
    }
    // The new files are made durable together, once the last is written.
    platform::WriteBatch batch(fileSystem_);
    const int code = extraction.Members();
    try {
        // End is called explicitly so that a failure to finish the batch can be caught and turned
        // into a code; max keeps a worse code from the members.
        batch.End();
    } catch (const platform::FileError& error) {
        return std::max(code, WriteFailureCode(error));
    }
    return code;
}

namespace {

// The index of the archive's one member when it is named memberName and no link; the code.
int OnlyMemberOf(UnzipRun& run, const std::string& memberName, zip_stat_t& stat) {
    if (run.Count() == 0) {
        return kUnzipWarning;
    }
    zip_stat_init(&stat);
    // The order matters: the count is checked before index 0 is asked for, and the name is checked
    // for null before it is compared. On success stat describes the member, and RestoreOnlyMember
    // opens and writes with it.
    if (run.Count() != 1 || zip_stat_index(run.Archive(), 0, 0, &stat) != 0 ||
        stat.name == nullptr || !platform::EqualsIgnoringCase(stat.name, memberName) ||
        run.IsLinkMember(0)) {
        return kUnzipNoMatchingMember;
    }
    return kUnzipOk;
}

} // namespace

int UnzipBinding::ProbeOnlyMember(const std::string& zipFile, const std::string& memberName) {
    UnzipRun run(*this, fileSystem_, zipFile);
    const int opened = run.Open();
    if (opened != kUnzipOk) {
        return opened;
    }
    zip_stat_t stat;
    return OnlyMemberOf(run, memberName, stat);
}

int UnzipBinding::RestoreOnlyMember(const std::string& zipFile, const std::string& memberName,
                                    const std::string& target,
                                    std::optional<std::string>& writeFailure) {
    // Cleared first, so that a reason left by an earlier call is not taken for this one's.
    writeFailure.reset();
    const ui::EventPump::BusyScope busy(pump_);
    UnzipRun run(*this, fileSystem_, zipFile);
    int code = run.Open();
    if (code != kUnzipOk) {
        return code;
    }
    zip_stat_t stat;
    // The check is repeated after a probe because this call opens the archive afresh.
    code = OnlyMemberOf(run, memberName, stat);
    if (code != kUnzipOk) {
        return code;
    }
    MemberHandle file = run.OpenMember(0, stat, code);
    if (!file) {
        return code;
    }
    // FileCompression passes the same path as archive and target, so the archive is still open for
    // reading here, and the write has to read the member to its end before it touches the old
    // contents.
    return WriteMember(fileSystem_, pump_, run, 0, stat, file.get(), target, writeFailure);
}

int UnzipBinding::OnUnzipReplace(const std::string& fileName) {
    // At most 256 bytes of the name, never half a character.
    std::size_t length = std::min<std::size_t>(fileName.size(), 256);
    // fileName[length] is the first byte cut off; while it is a UTF-8 continuation byte, the cut
    // lies inside a character and moves back. For a two-byte character at offsets 255 and 256 the
    // length falls from 256 to 255, which drops that character whole.
    while (length < fileName.size() && length > 0 &&
           (static_cast<unsigned char>(fileName[length]) & 0xc0) == 0x80) {
        --length;
    }
    const std::string name = fileName.substr(0, length);
    const ui::MsgAnswer answer = prompter_.MsgBox("File " + name + " exists.  Overwrite?",
                                                  ui::MsgButtons::YesNo, ui::MsgIcon::None);
    return answer == ui::MsgAnswer::Yes ? IDM_REPLACE_YES : IDM_REPLACE_NO;
}

int UnzipBinding::OnUnzipPassword(std::string& password, std::size_t size) {
    if (gUnzipSkipPassword == 1) {
        return kNoPassword;
    }
    std::optional<std::string> answer = prompter_.InputBox(kPasswordPrompt, "", true);
    if (!answer || answer->empty()) {
        // Cancelling or leaving the answer empty also turns off later questions, as the test above
        // then returns at once.
        gUnzipSkipPassword = 1;
        return kNoPassword;
    }
    std::optional<std::string> singleBytes = platform::EncodeCp1252(*answer);
    // The single-byte form is preferred; text that cannot be encoded that way is used as it was
    // typed.
    std::string& text = singleBytes ? *singleBytes : *answer;
    // The old password is wiped before assign can overwrite or free its buffer. explicit_bzero is
    // used because a plain memset of memory that is not read again may be optimised away.
    explicit_bzero(password.data(), password.size());
    // At most size - 1 bytes are taken, so a size of 8 keeps seven; size must be at least 1, as
    // the subtraction would wrap at 0.
    password.assign(text, 0, std::min(text.size(), size - 1));
    explicit_bzero(text.data(), text.size());
    // When an encoded copy was made, text named that copy, so the typed answer needs its own
    // wiping.
    if (singleBytes) {
        explicit_bzero(answer->data(), answer->size());
    }
    return kPasswordGiven;
}

} // namespace archives
