/*
 * Packs one file into a ZIP archive built in memory and returns the archive's bytes. RunZip reads
 * the file, adds it as the single member of an archive over a buffer source, and closes the
 * archive, which is when the data is compressed and written. ReadSource then copies the finished
 * bytes out of the buffer, so it can run only after the close.
 */
#include "archives/ZipBinding.h"

#include "archives/LibzipHandles.h"
#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

#include <chrono>

namespace archives {

namespace {

// How often, as a share of the work, the library reports its progress.
constexpr double kProgressPrecision = 0.05;

// Called by libzip during zip_close; the fraction done is ignored and only the tick is passed on.
void ReportProgress(zip_t*, double, void* binding) {
    static_cast<ZipBinding*>(binding)->OnZipPrint();
}

int ErrorOf(zip_t* archive) {
    return zip_error_code_zip(zip_get_error(archive));
}

// Reads back the whole content of a kept source.
int ReadSource(zip_source_t* source, std::string& out) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(source) != 0) {
        return zip_error_code_zip(zip_source_error(source));
    }
    out.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(source, out.data(), stat.size);
    zip_source_close(source);
    // A short read counts as a failure, and out is emptied so that no partial archive is returned.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        out.clear();
        return ZIP_ER_READ;
    }
    return ZIP_ER_OK;
}

} // namespace

int ZipBinding::RunZip(const std::string& filePath, std::string& archive) {
    std::string content;
    platform::FileTime modified;
    try {
        content = fileSystem_.ReadFile(filePath);
        modified = fileSystem_.GetModifiedTime(filePath);
    } catch (const platform::FileError& error) {
        // This is the file system's own number; the later returns are libzip codes.
        return error.Number();
    }
    zip_error_t error;
    zip_error_init(&error);
    SourceHandle backing(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!backing) {
        zip_error_fini(&error);
        return ZIP_ER_MEMORY;
    }
    ArchiveHandle zip(zip_open_from_source(backing.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!zip) {
        return ZIP_ER_MEMORY;
    }
    // The archive now owns one reference; ours keeps the written bytes after closing.
    zip_source_keep(backing.get());

    // The final 0 means libzip neither copies nor frees the bytes, so content must stay unchanged
    // until zip_close has read it.
    zip_source_t* file = zip_source_buffer(zip.get(), content.data(), content.size(), 0);
    const std::string name = platform::LowerCase(store::GetLastPathPart(filePath, false));
    const zip_int64_t index =
        file == nullptr ? -1 : zip_file_add(zip.get(), name.c_str(), file, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        // The archive owns the source only after a successful add, so here it is freed by hand,
        // once the error has been read.
        const int failure = ErrorOf(zip.get());
        zip_source_free(file);
        return failure;
    }
    const auto member = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(zip.get(), member, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_mtime(zip.get(), member, std::chrono::system_clock::to_time_t(modified), 0) !=
            0) {
        return ErrorOf(zip.get());
    }
    zip_register_progress_callback_with_state(zip.get(), kProgressPrecision, ReportProgress,
                                              nullptr, this);
    if (zip_close(zip.get()) != 0) {
        return ErrorOf(zip.get());
    }
    // A successful zip_close has already freed the archive, so the handle must not release it
    // again.
    static_cast<void>(zip.release());
    return ReadSource(backing.get(), archive);
}

} // namespace archives
