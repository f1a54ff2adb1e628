#include "archives/UnzipBinding.h"

#include "archives/LibzipHandles.h"
#include "archives/MemberNames.h"
#include "archives/UnzipCodes.h"
#include "platform/Case.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string.h>
#include <sys/stat.h>

namespace archives {

namespace {

constexpr zip_uint64_t kLargestPresize = zip_uint64_t{64} << 20;
constexpr int kPasswordQuestions = 3;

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

bool IsLinkMember(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Clears a password's bytes before its memory is given back.
class SecretText {
public:
    SecretText() = default;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    ~SecretText() { Clear(); }

    void Clear() {
        explicit_bzero(text_.data(), text_.size());
        text_.clear();
        set_ = false;
    }
    void Set(std::string& from) {
        Clear();
        text_.swap(from);
        set_ = true;
    }
    bool IsSet() const { return set_; }
    const char* CStr() const { return text_.c_str(); }

private:
    std::string text_;
    bool set_ = false;
};

} // namespace

// One run over one archive.
class UnzipRun {
public:
    UnzipRun(UnzipBinding& binding, const std::string& zipFile)
        : binding_(binding), fs_(binding.fileSystem_), zipFile_(zipFile) {}

    int Open() {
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
        int error = 0;
        archive_.reset(
            zip_open(fs_.HostPath(zipFile_).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!archive_) {
            return error == ZIP_ER_INCONS ? kUnzipSevere : kUnzipNotAnArchive;
        }
        return kUnzipOk;
    }

    zip_t* Archive() const { return archive_.get(); }

    // Opens the member, asking for the password of an encrypted one; null with the code.
    MemberHandle OpenMember(zip_uint64_t index, const zip_stat_t& stat, int& code) {
        const bool encrypted =
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
        if (!encrypted) {
            MemberHandle file(zip_fopen_index(archive_.get(), index, 0));
            if (!file) {
                code = CodeOf(zip_error_code_zip(zip_get_error(archive_.get())));
            }
            return file;
        }
        if (password_.IsSet()) {
            MemberHandle file = TryPassword(index, password_.CStr(), code);
            if (file || code != kUnzipBadPassword) {
                return file;
            }
        }
        for (int question = 0; question < kPasswordQuestions; ++question) {
            std::string answer;
            if (binding_.OnUnzipPassword(answer, kPasswordBufferSize) == kNoPassword) {
                // As the library does: the empty password is tried, then the member skipped.
                return TryPassword(index, "", code);
            }
            MemberHandle file = TryPassword(index, answer.c_str(), code);
            if (file) {
                password_.Set(answer);
                return file;
            }
            explicit_bzero(answer.data(), answer.size());
            if (code != kUnzipBadPassword) {
                return nullptr;
            }
        }
        return nullptr;
    }

    // Reads the member to its end, where its CRC is checked; into bytes unless null.
    static int ReadToEnd(zip_file_t* file, std::string* bytes, zip_uint64_t expectedSize) {
        std::array<char, 65536> chunk{};
        std::size_t filled = 0;
        if (bytes != nullptr) {
            bytes->resize(static_cast<std::size_t>(std::min(expectedSize, kLargestPresize)));
        }
        for (;;) {
            const bool intoBytes = bytes != nullptr && filled < bytes->size();
            char* into = intoBytes ? bytes->data() + filled : chunk.data();
            const std::size_t room = intoBytes ? bytes->size() - filled : chunk.size();
            const zip_int64_t read = zip_fread(file, into, room);
            if (read < 0) {
                return CodeOf(zip_error_code_zip(zip_file_get_error(file)));
            }
            if (read == 0) {
                break;
            }
            if (bytes != nullptr && !intoBytes) {
                bytes->append(chunk.data(), static_cast<std::size_t>(read));
            }
            filled += static_cast<std::size_t>(read);
        }
        if (bytes != nullptr) {
            bytes->resize(filled);
        }
        return kUnzipOk;
    }

private:
    MemberHandle TryPassword(zip_uint64_t index, const char* password, int& code) {
        zip_error_clear(archive_.get());
        MemberHandle file(zip_fopen_index_encrypted(archive_.get(), index, 0, password));
        if (!file) {
            code = CodeOf(zip_error_code_zip(zip_get_error(archive_.get())));
        }
        return file;
    }

    UnzipBinding& binding_;
    platform::FileSystem& fs_;
    const std::string& zipFile_;
    ArchiveHandle archive_;
    SecretText password_;
};

namespace {

std::optional<platform::FileTime> ModifiedTime(const zip_stat_t& stat) {
    if ((stat.valid & ZIP_STAT_MTIME) == 0) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(stat.mtime);
}

int WriteFailureCode(const platform::FileError& error) {
    return error.Number() == platform::kDiskFull ? kUnzipDiskFull : kUnzipWarning;
}

// Extraction of every member of an opened archive.
class Extraction {
public:
    Extraction(UnzipBinding& binding, platform::FileSystem& fs, UnzipRun& run,
               const std::string& extractDir, const UnzipOptions& options)
        : binding_(binding), fs_(fs), run_(run), dir_(extractDir), options_(options) {}

    int Members() {
        const zip_int64_t count = zip_get_num_entries(run_.Archive(), 0);
        if (count <= 0) {
            return kUnzipWarning;
        }
        int worst = kUnzipOk;
        if (!options_.testOnly && !MakeDirectory(dir_)) {
            return kUnzipDiskFull;
        }
        for (zip_int64_t index = 0; index < count; ++index) {
            worst = std::max(worst, Member(static_cast<zip_uint64_t>(index)));
        }
        if (badPasswords_ > 0 && worst <= kUnzipWarning) {
            worst = done_ == 0 ? kUnzipBadPassword : kUnzipWarning;
        }
        return worst;
    }

private:
    int Member(zip_uint64_t index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(run_.Archive(), index, 0, &stat) != 0 || stat.name == nullptr) {
            return kUnzipSevere;
        }
        const MemberPath member = MapMemberName(stat.name);
        const int dropped = member.partsDropped ? kUnzipWarning : kUnzipOk;
        if (IsLinkMember(run_.Archive(), index)) {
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
        if (!options_.testOnly && fs_.Exists(target) && !MayOverwrite(target)) {
            return dropped;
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
        std::string bytes;
        code = UnzipRun::ReadToEnd(file.get(), options_.testOnly ? nullptr : &bytes, stat.size);
        if (code != kUnzipOk) {
            return std::max(dropped, code);
        }
        if (!options_.testOnly) {
            code = Write(member, target, bytes, ModifiedTime(stat));
            if (code != kUnzipOk) {
                return std::max(dropped, code);
            }
        }
        ++done_;
        return dropped;
    }

    bool MayOverwrite(const std::string& target) {
        if (fs_.IsDirectory(target)) {
            return false;
        }
        if (options_.overwriteWithoutAsking) {
            return true;
        }
        return options_.promptToOverwrite && binding_.OnUnzipReplace(target) == IDM_REPLACE_YES;
    }

    int Write(const MemberPath& member, const std::string& target, const std::string& bytes,
              const std::optional<platform::FileTime>& modified) {
        if (!MakeDirectories(member, member.parts.size() - 1)) {
            return kUnzipWarning;
        }
        if (fs_.IsDirectory(target)) {
            return kUnzipWarning;
        }
        try {
            fs_.ReplaceFile(target, bytes);
        } catch (const platform::FileError& error) {
            return WriteFailureCode(error);
        }
        if (modified) {
            try {
                fs_.SetModifiedTime(target, *modified);
            } catch (const platform::FileError&) {
                // The file is whole; only its time is the extraction's.
            }
        }
        return kUnzipOk;
    }

    // The first count parts of the member, as directories below the target.
    bool MakeDirectories(const MemberPath& member, std::size_t count) {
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
        if (fs_.IsDirectory(dir)) {
            return true;
        }
        try {
            fs_.CreateDirectory(dir);
            return true;
        } catch (const platform::FileError&) {
            return false;
        }
    }

    UnzipBinding& binding_;
    platform::FileSystem& fs_;
    UnzipRun& run_;
    const std::string& dir_;
    const UnzipOptions& options_;
    int badPasswords_ = 0;
    int done_ = 0;
};

} // namespace

int UnzipBinding::RunUnzip(const std::string& zipFile, const std::string& extractDir,
                           const UnzipOptions& options) {
    UnzipRun run(*this, zipFile);
    const int opened = run.Open();
    if (opened != kUnzipOk) {
        return opened;
    }
    return Extraction(*this, fileSystem_, run, extractDir, options).Members();
}

int UnzipBinding::ReadOnlyMember(const std::string& zipFile, const std::string& memberName,
                                 OnlyMember& member) {
    UnzipRun run(*this, zipFile);
    const int opened = run.Open();
    if (opened != kUnzipOk) {
        return opened;
    }
    const zip_int64_t count = zip_get_num_entries(run.Archive(), 0);
    if (count <= 0) {
        return kUnzipWarning;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (count != 1 || zip_stat_index(run.Archive(), 0, 0, &stat) != 0 || stat.name == nullptr ||
        !platform::EqualsIgnoringCase(stat.name, memberName) || IsLinkMember(run.Archive(), 0)) {
        return kUnzipNoMatchingMember;
    }
    int code = kUnzipOk;
    MemberHandle file = run.OpenMember(0, stat, code);
    if (!file) {
        return code;
    }
    code = UnzipRun::ReadToEnd(file.get(), &member.bytes, stat.size);
    if (code != kUnzipOk) {
        member.bytes.clear();
        return code;
    }
    member.modified = ModifiedTime(stat);
    return kUnzipOk;
}

int UnzipBinding::OnUnzipReplace(const std::string& fileName) {
    // At most 256 bytes of the name, never half a character.
    std::size_t length = std::min<std::size_t>(fileName.size(), 256);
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
        gUnzipSkipPassword = 1;
        return kNoPassword;
    }
    std::optional<std::string> singleBytes = platform::EncodeCp1252(*answer);
    std::string& text = singleBytes ? *singleBytes : *answer;
    explicit_bzero(password.data(), password.size());
    password.assign(text, 0, std::min(text.size(), size - 1));
    explicit_bzero(text.data(), text.size());
    if (singleBytes) {
        explicit_bzero(answer->data(), answer->size());
    }
    return kPasswordGiven;
}

} // namespace archives
