/*
 * Holds the questions RunBatch asks before it touches a package, and the message that closes a run
 * without failures.
 */
#pragma once

namespace mainwindow {

// The skipping promised here is done by the test in CompressCategoryPackages, so the two must
// agree.
inline constexpr const char* kCompressAllQuestion =
    "Compress all packages in Stowhold?  If you want to make sure all packages are compressed, "
    "select 'Yes'.  Packages that are already compressed will be skipped.  Note that this may "
    "take a while.  Please do not attempt to use Stowhold Manager while compress process is "
    "running.";
inline constexpr const char* kDecompressAllQuestion =
    "Decompress all packages in the Stowhold?  If you want to make sure all packages are "
    "decompressed, select 'Yes'.  Packages that are already decompressed will be skipped.  Note "
    "that this may take a while.  Please do not attempt to use Stowhold Manager while compress "
    "process is running.";
// Asked for the run over every filled category; the next question covers the same work for the
// shown category alone.
inline constexpr const char* kUninstallAllQuestion =
    "Uninstall all packages from Stowhold?  If you want to make sure all packages are "
    "uninstalled, select 'Yes'.  Please do not attempt to use Stowhold Manager while this "
    "process is running.";
inline constexpr const char* kUninstallCategoryQuestion =
    "Uninstall all packages in current category from Stowhold?  Please do not attempt to use "
    "Stowhold Manager while this process is running.";
// Shown only when no package failed, since a failure has already been reported by then.
inline constexpr const char* kBatchDone = "Done.";

} // namespace mainwindow
