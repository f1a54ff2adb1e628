#pragma once

namespace archives {

// The answers of an unzip run, as Info-ZIP's UnZip gives them.
enum UnzipCode : int {
    kUnzipOk = 0,
    // Something was passed over (an empty archive, a dropped path part, a link member, a
    // file that could not be written); the rest was done.
    kUnzipWarning = 1,
    kUnzipDataError = 2, // CRC or compressed data wrong
    kUnzipSevere = 3,    // the archive's structure is damaged
    kUnzipNotAnArchive = 9,
    kUnzipNoMatchingMember = 11,
    kUnzipDiskFull = 50,
    kUnzipEarlyEnd = 51,
    kUnzipUnsupported = 81, // compression method or encryption
    kUnzipBadPassword = 82,
};

} // namespace archives
