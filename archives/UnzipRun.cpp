/*
 * Opens one ZIP archive through libzip and hands out its members for reading, translating libzip
 * errors into unzip codes on the way. Open must succeed first: it fills the archive handle and the
 * separately read directory, and both are then addressed by the same member index. OpenMember
 * picks the plain or the password route and remembers a password that worked for later members.
 * The handle it returns is read through MemberBytes, whose Read enforces the declared size and
 * keeps the code of a failure for Code.
 */
#include "archives/UnzipRun.h"

#include "archives/MendedFileSource.h"
#include "archives/UnzipBinding.h"
#include "archives/UnzipCodes.h"
#include "platform/FileError.h"

#include <array>
#include <string.h>
#include <sys/stat.h>

namespace archives {

namespace {

// Counted for each OpenMember call, not for the whole run.
constexpr int kPasswordQuestions = 3;
constexpr std::uint16_t kAesWithoutCrc = 2;

// Reads an opened member to its end; the code.
int ReadThrough(zip_file_t* file) {
    // The data must be read to its end, because libzip compares the CRC or authentication code
    // only there.
    std::array<char, 65536> chunk{};
    for (;;) {
        const zip_int64_t read = zip_fread(file, chunk.data(), chunk.size());
        if (read < 0) {
            return CodeOf(zip_error_code_zip(zip_file_get_error(file)));
        }
        if (read == 0) {
            return kUnzipOk;
        }
    }
}

} // namespace

void SecretText::Clear() {
    // The wipe comes before clear(), which sets the size to zero and would leave nothing to
    // overwrite. Unlike memset, explicit_bzero is not optimised away.
    explicit_bzero(text_.data(), text_.size());
    text_.clear();
    set_ = false;
}

void SecretText::Set(std::string& from) {
    Clear();
    // text_ is empty after Clear, so the swap leaves the caller with an empty string.
    text_.swap(from);
    set_ = true;
}

// Call this only after a failure: codes not listed, ZIP_ER_OK among them, become kUnzipSevere.
int CodeOf(int libzipError) {
    switch (libzipError) {
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_INCONS:
        return kUnzipDataError;
    case ZIP_ER_EOF:
        return kUnzipEarlyEnd;
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
        return kUnzipUnsupported;
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        return kUnzipBadPassword;
    default:
        return kUnzipSevere;
    }
}

int UnzipRun::Open() {
    if (!fs_.IsFile(zipFile_)) {
        return kUnzipNotAnArchive;
    }
    try {
        if (fs_.FileLength(zipFile_) == 0) {
            return kUnzipNotAnArchive;
        }
    } catch (const platform::FileError&) {
        return kUnzipNotAnArchive;
    }
    const std::string host = fs_.HostPath(zipFile_);
    DirectoryReading reading = ReadZipDirectory(host);
    if (!reading.directory) {
        return reading.fault == DirectoryFault::kNoArchive ? kUnzipNotAnArchive : kUnzipSevere;
    }
    directory_ = std::move(*reading.directory);
    // Members that share the same packed bytes would let a small file unpack to a huge total.
    if (MembersOverlap(directory_)) {
        return kUnzipSevere;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The archive proper begins after the prefix its offsets do not count.
    SourceHandle source(
        directory_.raggedExtras.empty()
            ? zip_source_file_create(host.c_str(), directory_.prefix, -1, &error)
            : CreateMendedFileSource(host, directory_.prefix, directory_.raggedExtras, &error));
    if (source) {
        archive_.reset(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
        if (archive_) {
            // A successful open takes over the source, so the handle must let go of it. After a
            // failed open the handle still owns the source and frees it.
            static_cast<void>(source.release());
        }
    }
    // The code is copied out before zip_error_fini, since the choice between the two answers below
    // needs it.
    const int failure = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!archive_) {
        return failure == ZIP_ER_NOZIP ? kUnzipNotAnArchive : kUnzipSevere;
    }
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    // AuthenticatedOnly looks up libzip's index in directory_.entries, so both readings must agree
    // on the number of members.
    if (count < 0 || static_cast<zip_uint64_t>(count) != directory_.entries.size()) {
        return kUnzipSevere;
    }
    return kUnzipOk;
}

bool UnzipRun::IsLinkMember(zip_uint64_t index) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes) != 0) {
        return false;
    }
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 shifted gives 0xA1FF, and masked with
    // S_IFMT 0xA000, which is S_IFLNK. Members from other systems are not taken for links.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool UnzipRun::IsEncrypted(const zip_stat_t& stat) const {
    return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
}

bool UnzipRun::AuthenticatedOnly(zip_uint64_t index) const {
    return index < directory_.entries.size() &&
           directory_.entries[index].aesVersion == kAesWithoutCrc;
}

MemberHandle UnzipRun::OpenMember(zip_uint64_t index, const zip_stat_t& stat, int& code) {
    // Refused here: the library's own refusal of some of them loses memory.
    if (((stat.valid & ZIP_STAT_COMP_METHOD) != 0 &&
         zip_compression_method_supported(stat.comp_method, 0) == 0) ||
        (IsEncrypted(stat) && zip_encryption_method_supported(stat.encryption_method, 0) == 0)) {
        code = kUnzipUnsupported;
        return nullptr;
    }
    if (!IsEncrypted(stat)) {
        MemberHandle file(zip_fopen_index(archive_.get(), index, 0));
        if (!file) {
            code = CodeOf(zip_error_code_zip(zip_get_error(archive_.get())));
        }
        return file;
    }
    // The remembered password is tried without a question. Only kUnzipBadPassword leads on to
    // asking, and a right answer then replaces it; another failure is returned at once.
    if (password_.IsSet()) {
        MemberHandle file = OpenWithPassword(index, stat, password_.CStr(), code);
        if (file || code != kUnzipBadPassword) {
            return file;
        }
    }
    for (int question = 0; question < kPasswordQuestions; ++question) {
        std::string answer;
        if (binding_.OnUnzipPassword(answer, kPasswordBufferSize) == kNoPassword) {
            // As the library does: the empty password is tried, then the member skipped.
            return OpenWithPassword(index, stat, "", code);
        }
        MemberHandle file = OpenWithPassword(index, stat, answer.c_str(), code);
        if (code != kUnzipBadPassword) {
            // Right, even where the member then failed its check.
            password_.Set(answer);
            return file;
        }
        explicit_bzero(answer.data(), answer.size());
    }
    // Reached after three wrong answers, with code still kUnzipBadPassword from the last try.
    return nullptr;
}

MemberHandle UnzipRun::OpenWithPassword(zip_uint64_t index, const zip_stat_t& stat,
                                        const char* password, int& code) {
    code = kUnzipOk;
    const bool packed =
        (stat.valid & ZIP_STAT_COMP_METHOD) != 0 && stat.comp_method != ZIP_CM_STORE;
    // Such a member is opened twice: once to read the packed data to its end, then afresh so that
    // the caller starts at the first byte. A stored member skips the first pass, and
    // MemberBytes::Read deals with its missing CRC.
    if (AuthenticatedOnly(index) && packed) {
        // Read still packed, the data passes only the authentication code (the library would
        // hold the missing CRC against the unpacked bytes); a wrong code fails the member.
        MemberHandle packedData = TryPassword(index, ZIP_FL_COMPRESSED, password, code);
        if (!packedData) {
            return nullptr;
        }
        code = ReadThrough(packedData.get());
        if (code != kUnzipOk) {
            return nullptr;
        }
    }
    return TryPassword(index, 0, password, code);
}

MemberHandle UnzipRun::TryPassword(zip_uint64_t index, zip_flags_t flags, const char* password,
                                   int& code) {
    // Clears an error left by an earlier member, so that the code read below belongs to this
    // attempt. On success code is not touched.
    zip_error_clear(archive_.get());
    MemberHandle file(zip_fopen_index_encrypted(archive_.get(), index, flags, password));
    if (!file) {
        code = CodeOf(zip_error_code_zip(zip_get_error(archive_.get())));
    }
    return file;
}

std::int64_t MemberBytes::Read(char* data, std::size_t size) {
    pump_.KeepWindowLive();
    // One byte past the declared size shows a member that lies about it.
    const zip_uint64_t room = declaredSize_ - std::min(read_, declaredSize_) + 1;
    // With 100 bytes declared and 40 read, room is 61; at 100 read it is 1, and getting that byte
    // makes read_ 101, a data error. The inner min keeps the unsigned subtraction from wrapping
    // once read_ has passed the declared size.
    const zip_int64_t read = zip_fread(file_, data, std::min<zip_uint64_t>(size, room));
    if (read < 0) {
        const int error = zip_error_code_zip(zip_file_get_error(file_));
        // Without a CRC the library's check fails on every whole member; its data passed
        // the authentication code.
        if (authenticatedOnly_ && error == ZIP_ER_CRC && read_ == declaredSize_) {
            return 0;
        }
        code_ = CodeOf(error);
        return -1;
    }
    read_ += static_cast<zip_uint64_t>(read);
    if (read_ > declaredSize_) {
        code_ = kUnzipDataError;
        return -1;
    }
    return read;
}

// Goes through Read, so a test applies the same size and check rules as an extraction and keeps
// the window painting.
int MemberBytes::Test() {
    std::array<char, 65536> chunk{};
    for (;;) {
        const std::int64_t read = Read(chunk.data(), chunk.size());
        if (read < 0) {
            return code_;
        }
        if (read == 0) {
            return kUnzipOk;
        }
    }
}

} // namespace archives
