#pragma once

#include <memory>
#include <zip.h>

namespace archives {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// A libzip archive opened for reading; discarded, never written back.
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;
using MemberHandle = std::unique_ptr<zip_file_t, MemberCloser>;
using SourceHandle = std::unique_ptr<zip_source_t, SourceCloser>;

} // namespace archives
