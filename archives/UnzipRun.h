#pragma once

#include "archives/LibzipHandles.h"
#include "archives/ZipDirectory.h"
#include "platform/FileSystem.h"
#include "ui/EventPump.h"

#include <cstdint>
#include <string>

namespace archives {

class UnzipBinding;

// Clears a password's bytes before its memory is given back.
class SecretText {
public:
    SecretText() = default;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    ~SecretText() { Clear(); }

    void Clear();
    void Set(std::string& from);
    bool IsSet() const { return set_; }
    const char* CStr() const { return text_.c_str(); }

private:
    std::string text_;
    bool set_ = false;
};

// The unzip code of a libzip error.
int CodeOf(int libzipError);

// One run over one archive: opened as the classic unzip tool reads it (later duplicates,
// header times that differ from the directory's, bytes before and after the archive, ragged
// central extra fields are accepted), refused when members overlap; members opened with the
// run's password.
class UnzipRun {
public:
    UnzipRun(UnzipBinding& binding, platform::FileSystem& fs, const std::string& zipFile)
        : binding_(binding), fs_(fs), zipFile_(zipFile) {}

    int Open();

    zip_t* Archive() const { return archive_.get(); }
    zip_uint64_t Count() const { return directory_.entries.size(); }
    bool IsLinkMember(zip_uint64_t index) const;
    bool IsEncrypted(const zip_stat_t& stat) const;

    // Opens the member to be read, asking for the password of an encrypted one; null with
    // the code.
    MemberHandle OpenMember(zip_uint64_t index, const zip_stat_t& stat, int& code);

    // The member's data must be checked by its authentication code, not by its CRC.
    bool AuthenticatedOnly(zip_uint64_t index) const;

private:
    MemberHandle TryPassword(zip_uint64_t index, zip_flags_t flags, const char* password,
                             int& code);
    MemberHandle OpenWithPassword(zip_uint64_t index, const zip_stat_t& stat, const char* password,
                                  int& code);

    UnzipBinding& binding_;
    platform::FileSystem& fs_;
    const std::string& zipFile_;
    ZipDirectory directory_;
    ArchiveHandle archive_;
    SecretText password_;
};

// A member's bytes as they are read, for a file written piece by piece: reading fails when
// the member unpacks past its declared size or fails its check, and each piece lets the
// window paint.
class MemberBytes : public platform::ByteSource {
public:
    MemberBytes(zip_file_t* file, zip_uint64_t declaredSize, bool authenticatedOnly,
                ui::EventPump& pump)
        : file_(file), declaredSize_(declaredSize), authenticatedOnly_(authenticatedOnly),
          pump_(pump) {}

    std::int64_t Read(char* data, std::size_t size) override;

    // kUnzipOk, or the code of the failure that ended the reading.
    int Code() const { return code_; }

    // Reads to the end without keeping anything; the code.
    int Test();

private:
    zip_file_t* file_;
    zip_uint64_t declaredSize_;
    bool authenticatedOnly_;
    ui::EventPump& pump_;
    zip_uint64_t read_ = 0;
    int code_ = 0;
};

} // namespace archives
