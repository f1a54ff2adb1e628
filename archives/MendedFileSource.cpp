/*
 * Presents the part of a host file after a prefix to libzip as a seekable, read-only source, with
 * zeros laid over chosen byte ranges while the file itself stays untouched. CreateMendedFileSource
 * opens and measures the file; libzip then drives a MendedFile through Callback, one command at a
 * time, until the free command deletes it. Reading, seeking and telling share offset_, which
 * counts from the end of the prefix.
 */
#include "archives/MendedFileSource.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace archives {

namespace {

class MendedFile {
public:
    MendedFile(int fd, std::uint64_t prefix, std::uint64_t size, std::vector<ByteRange> zeroed)
        : fd_(fd), prefix_(prefix), size_(size), zeroed_(std::move(zeroed)) {
        zip_error_init(&error_);
    }
    // The object owns the descriptor, so a copy would close it twice.
    MendedFile(const MendedFile&) = delete;
    MendedFile& operator=(const MendedFile&) = delete;
    ~MendedFile() {
        zip_error_fini(&error_);
        close(fd_);
    }

    zip_int64_t Command(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            // Opening only rewinds and closing does nothing: the descriptor lives until the
            // destructor, so libzip can open the source again.
            offset_ = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return Read(static_cast<unsigned char*>(data), length);
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = size_;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_SEEK: {
            // The helper refuses a target outside 0 to size_, which keeps the subtraction in Read
            // from wrapping round.
            const zip_int64_t to =
                zip_source_seek_compute_offset(offset_, size_, data, length, &error_);
            if (to < 0) {
                return -1;
            }
            offset_ = static_cast<zip_uint64_t>(to);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(offset_);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                ZIP_SOURCE_SUPPORTS, -1);
        default:
            zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

private:
    zip_int64_t Read(unsigned char* into, zip_uint64_t length) {
        const std::uint64_t count = std::min<std::uint64_t>(length, size_ - offset_);
        const std::uint64_t at = prefix_ + offset_;
        std::uint64_t done = 0;
        while (done < count) {
            // pread takes an absolute position, so a retry after EINTR or a short read simply
            // continues at at + done.
            const ssize_t read =
                pread(fd_, into + done, count - done, static_cast<off_t>(at + done));
            if (read < 0 && errno == EINTR) {
                continue;
            }
            // Reading nothing before count is reached means that the file has become shorter since
            // it was measured, so it is an error and not an end.
            if (read <= 0) {
                zip_error_set(&error_, ZIP_ER_READ, read < 0 ? errno : 0);
                return -1;
            }
            done += static_cast<std::uint64_t>(read);
        }
        for (const ByteRange& range : zeroed_) {
            // Ranges and at are both file offsets. With at 120 and count 50, a range at 110 of
            // length 15 gives from 120 and to 125, so the first five bytes of the buffer are
            // cleared.
            const std::uint64_t from = std::max(range.offset, at);
            const std::uint64_t to = std::min(range.offset + range.length, at + count);
            if (from < to) {
                std::fill(into + (from - at), into + (to - at), 0);
            }
        }
        offset_ += count;
        return static_cast<zip_int64_t>(count);
    }

    int fd_;
    std::uint64_t prefix_;
    std::uint64_t size_;
    std::vector<ByteRange> zeroed_;
    std::uint64_t offset_ = 0;
    zip_error_t error_;
};

zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* file = static_cast<MendedFile*>(state);
    if (command == ZIP_SOURCE_FREE) {
        delete file;
        return 0;
    }
    return file->Command(data, length, command);
}

} // namespace

zip_source_t* CreateMendedFileSource(const std::string& hostPath, std::uint64_t prefix,
                                     std::vector<ByteRange> zeroed, zip_error_t* error) {
    const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // fstat runs only on a valid descriptor, and a file shorter than the prefix is refused because
    // the size computed below would wrap.
    if (fd < 0 || fstat(fd, &status) != 0 || static_cast<std::uint64_t>(status.st_size) < prefix) {
        zip_error_set(error, ZIP_ER_OPEN, errno);
        if (fd >= 0) {
            close(fd);
        }
        return nullptr;
    }
    auto* file = new MendedFile(fd, prefix, static_cast<std::uint64_t>(status.st_size) - prefix,
                                std::move(zeroed));
    zip_source_t* source = zip_source_function_create(Callback, file, error);
    if (source == nullptr) {
        // Without a source libzip never sends the free command, so the object is deleted here,
        // which closes the descriptor too.
        delete file;
    }
    return source;
}

} // namespace archives
