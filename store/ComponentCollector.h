#pragma once

#include "platform/FileSystem.h"
#include "store/FileRemoval.h"
#include "store/MainWindowLink.h"
#include "store/PackageDisplay.h"
#include "store/PackageSearch.h"
#include "store/PackageState.h"
#include "store/ReaderState.h"
#include "store/StoreState.h"
#include "ui/Prompter.h"

#include <cstdint>
#include <string>

namespace store {

inline constexpr const char* kNoPanelAlias = "None  (No panel)";
inline constexpr const char* kOriginalPanelAlias = "None  (Original panel)";
inline constexpr const char* kNoSoundAlias = "None  (No sound)";
inline constexpr const char* kOriginalSoundAlias = "None  (Original sound)";

// The critical message of a duplicate file name in a stored package.
std::string DuplicateInStowholdMessage(const std::string& firstPath, const std::string& secondPath);
// The question which of two Staging files of one name to keep; size in bytes, date as
// GeneralDateText shows it.
std::string DuplicateQuestion(const std::string& firstPath, std::uint64_t firstLength,
                              const std::string& firstDate, const std::string& secondPath,
                              std::uint64_t secondLength, const std::string& secondDate);

// Sorts one search group's results into its column of the component table and resolves
// files of the same name: a stored package holding any ends the program untouched; in
// Staging one file is kept by fixed rules or by the user, and repeated documents and
// pictures are kept under numbered names.
class ComponentCollector {
public:
    ComponentCollector(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                       MainWindowLink& mainWindow, FileRemoval& removal,
                       const StoreState& storeState, const ReaderState& readerState,
                       PackageState& packageState, PackageDisplay& display, PackageSearch& search);

    // False when a duplicate in Staging could not be removed (it was reported).
    bool AddComponentsOfKind(int kind);

private:
    struct FileFacts;
    FileFacts FactsOf(const std::string& path);
    // Items j - 1 and j of one name in Staging; false when the one given up stays on disk.
    bool ResolveStagingDuplicate(int j, const std::string& first, const std::string& second);
    bool KeepFirst(int j, const std::string& second, bool secondExists);
    bool KeepSecond(int j, const std::string& first, bool firstExists);
    void StoreSorted(int kind);
    // The path under the numbered name the repeat takes; the path itself when it can't
    // be renamed.
    std::string Renumbered(const std::string& path, std::size_t extensionLength, int counter);
    void ShowAliasLabel(int kind);

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    MainWindowLink& mainWindow_;
    FileRemoval& removal_;
    const StoreState& storeState_;
    const ReaderState& readerState_;
    PackageState& packageState_;
    PackageDisplay& display_;
    PackageSearch& search_;
};

} // namespace store
