/*
 * Turns the found files into the package column of one kind and settles file name clashes on the
 * way. AddComponentsOfKind puts names and paths into the shared sort buffer, compares neighbours,
 * and then has StoreSorted write what is left to the column and ShowAliasLabel update the label.
 * In the Stowhold view a clash ends the program. In the staging view one of the two files is
 * dropped, or both stay and StoreSorted renames the later one. Deletions and renames are reported
 * to PackageSearch.
 */
#include "store/ComponentCollector.h"

#include "platform/FileError.h"
#include "store/ComponentRules.h"
#include "store/GeneralDate.h"
#include "store/PathHelpers.h"

#include <chrono>
#include <utility>

namespace store {

namespace {

constexpr const char* kBreak = "\r\n\r\n";
// Shorter than this, a .cfg beside a long one of its name is taken for a stub.
constexpr std::uint64_t kShortCfgLength = 70;
// Both limits are exclusive: lengths of 1001 and 69 settle the matter, while 1000 and 69 still
// lead to the question.
constexpr std::uint64_t kLongCfgLength = 1000;

// An item of the sort buffer is file name, "*", full path.
std::pair<std::string, std::string> SplitItem(const std::string& item) {
    // A Windows file name can't contain "*", so the first one is the separator.
    const std::size_t star = item.find('*');
    return {item.substr(0, star), item.substr(star + 1)};
}

} // namespace

std::string DuplicateInStowholdMessage(const std::string& firstPath,
                                       const std::string& secondPath) {
    return std::string("Your Stowhold directory location seems to be invalid as a duplicate "
                       "filename condition occurred while loading components for a package:") +
           kBreak + firstPath + kBreak + secondPath + kBreak +
           "This is a dangerous situation.  Stowhold Manager will now stop.  Please restart "
           "Stowhold Manager and double check the Stowhold location.";
}

// The first path is the one that Yes keeps; the argument order has to match how
// ResolveStagingDuplicate treats the answer.
std::string DuplicateQuestion(const std::string& firstPath, std::uint64_t firstLength,
                              const std::string& firstDate, const std::string& secondPath,
                              std::uint64_t secondLength, const std::string& secondDate) {
    return std::string("A duplicate filename condition has occurred.") + kBreak +
           "Should I use this file:" + kBreak + firstPath +
           "  (Size: " + std::to_string(firstLength) + " Date: " + firstDate + ")" + kBreak +
           "Instead of this file? :" + kBreak + secondPath +
           "  (Size: " + std::to_string(secondLength) + " Date: " + secondDate + ")";
}

// The length and time mean something only when exists is true, which it isn't for a file that
// can't be examined either.
struct ComponentCollector::FileFacts {
    bool exists = false;
    std::uint64_t length = 0;
    // Whole seconds, as the file's date and time are shown and compared.
    platform::FileTime modified;
};

ComponentCollector::ComponentCollector(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                                       MainWindowLink& mainWindow, FileRemoval& removal,
                                       const StoreState& storeState, const ReaderState& readerState,
                                       PackageState& packageState, PackageDisplay& display,
                                       PackageSearch& search)
    : fileSystem_(fileSystem), prompter_(prompter), mainWindow_(mainWindow), removal_(removal),
      storeState_(storeState), readerState_(readerState), packageState_(packageState),
      display_(display), search_(search) {}

// Returns false when at least one deletion failed; the column is filled all the same. After a
// clash in the Stowhold view it returns true with nothing stored.
bool ComponentCollector::AddComponentsOfKind(int kind) {
    SortBuffer& items = packageState_.lstHandleDups;
    items.Clear();
    for (const std::string& path : storeState_.foundFileList.gFoundFiles.Filled()) {
        if (kind == kUnrecognized && HasRecognizedEnding(path)) {
            continue;
        }
        // The name goes first so that sorting puts equal names next to each other, which the
        // comparison below depends on.
        items.Add(GetLastPathPart(path, false) + "*" + path);
    }
    const bool stowholdView = !mainWindow_.StagingViewShown();
    bool removed = true;
    // Runs downwards because settling a pair removes item j and leaves the kept file at j - 1. The
    // pairs still to come keep their places, and the kept file meets the next lower one. With
    // equal names at 0, 1 and 2, j = 2 leaves its keeper at 1, and j = 1 compares that with 0.
    for (int j = items.ListCount() - 1; j >= 1; --j) {
        const auto [firstName, first] = SplitItem(items.List(j - 1));
        const auto [secondName, second] = SplitItem(items.List(j));
        if (firstName != secondName) {
            continue;
        }
        if (stowholdView) {
            prompter_.MsgBox(DuplicateInStowholdMessage(first, second), ui::MsgButtons::OK,
                             ui::MsgIcon::Critical);
            mainWindow_.EndProgram();
            return true;
        }
        // The call stands before the &&, so that later clashes are still settled after a deletion
        // has failed.
        removed = ResolveStagingDuplicate(j, first, second) && removed;
    }
    StoreSorted(kind);
    ShowAliasLabel(kind);
    return removed;
}

// Both reads have to succeed; on an error a fresh value is returned, so a length already read
// doesn't get out.
ComponentCollector::FileFacts ComponentCollector::FactsOf(const std::string& path) {
    FileFacts facts;
    try {
        facts.length = fileSystem_.FileLength(path);
        facts.modified =
            std::chrono::floor<std::chrono::seconds>(fileSystem_.GetModifiedTime(path));
        facts.exists = true;
    } catch (const platform::FileError&) {
        return {};
    }
    return facts;
}

// Settles the items at j - 1 and j, asking the user only when no rule decides. Returns false only
// when the file to drop could not be deleted.
bool ComponentCollector::ResolveStagingDuplicate(int j, const std::string& first,
                                                 const std::string& second) {
    const FileFacts firstFacts = FactsOf(first);
    const FileFacts secondFacts = FactsOf(second);
    // A file that is gone (or can't be examined) leaves the other one, and nothing to ask.
    if (!secondFacts.exists) {
        // Tested first, so when both files are gone the second is dropped and the first stays
        // listed.
        return KeepFirst(j, second, false);
    }
    if (!firstFacts.exists) {
        return KeepSecond(j, first, false);
    }
    const bool same =
        firstFacts.length == secondFacts.length && firstFacts.modified == secondFacts.modified;
    // Differing documents or pictures both stay in the buffer under the same name; StoreSorted
    // tells them apart by a number.
    if (!same && DocumentOrPictureExtensionLength(second) > 0) {
        return true;
    }
    // Testing one path is enough, as both end in the same file name.
    const bool isCfg = second.ends_with(".cfg");
    if (same ||
        (isCfg && firstFacts.length > kLongCfgLength && secondFacts.length < kShortCfgLength)) {
        return KeepFirst(j, second, true);
    }
    if (isCfg && firstFacts.length < kShortCfgLength && secondFacts.length > kLongCfgLength) {
        return KeepSecond(j, first, true);
    }
    const ui::MsgAnswer answer = prompter_.MsgBox(
        DuplicateQuestion(first, firstFacts.length, GeneralDateText(firstFacts.modified), second,
                          secondFacts.length, GeneralDateText(secondFacts.modified)),
        ui::MsgButtons::YesNo, ui::MsgIcon::None);
    return answer == ui::MsgAnswer::Yes ? KeepFirst(j, second, true) : KeepSecond(j, first, true);
}

// The item leaves the list whether or not the file can be deleted; the result tells only about the
// deletion.
bool ComponentCollector::KeepFirst(int j, const std::string& second, bool secondExists) {
    packageState_.lstHandleDups.RemoveItem(j);
    if (!secondExists) {
        return true;
    }
    const bool deleted = removal_.DeleteFileForced(second);
    search_.FileChanged(second);
    return deleted;
}

bool ComponentCollector::KeepSecond(int j, const std::string& first, bool firstExists) {
    SortBuffer& items = packageState_.lstHandleDups;
    // The second item is copied over the first before its own place is removed, so the kept file
    // stands at j - 1, where the next comparison looks for it.
    items.SetList(j - 1, items.List(j));
    items.RemoveItem(j);
    if (!firstExists) {
        return true;
    }
    const bool deleted = removal_.DeleteFileForced(first);
    search_.FileChanged(first);
    return deleted;
}

// Fills the column in name order. Of three documents with one name the first keeps it, the second
// is tried with (1) and the third with (2).
void ComponentCollector::StoreSorted(int kind) {
    const SortBuffer& items = packageState_.lstHandleDups;
    SlotList& column = packageState_.gComponentFiles[kind];
    std::string previousName;
    int counter = 0;
    for (int j = 0; j < items.ListCount(); ++j) {
        auto [name, path] = SplitItem(items.List(j));
        if (previousName.empty() || name != previousName) {
            previousName = name;
            counter = 1;
        } else {
            if (const std::size_t extension = DocumentOrPictureExtensionLength(path)) {
                path = Renumbered(path, extension, counter);
            }
            ++counter;
        }
        // Items count from 0 and column slots from 1.
        column.Set(j + 1, std::move(path));
    }
}

std::string ComponentCollector::Renumbered(const std::string& path, std::size_t extensionLength,
                                           int counter) {
    const std::string stem = path.substr(0, path.size() - extensionLength);
    const std::string extension = path.substr(path.size() - extensionLength);
    // A numbered name already taken in that directory gives way to the next free number.
    for (int number = counter;; ++number) {
        const std::string numbered = stem + "(" + std::to_string(number) + ")" + extension;
        if (fileSystem_.Exists(numbered)) {
            continue;
        }
        try {
            // Renames the file on disk, so the returned path and not the buffer's is the one to
            // store; if that fails, the file goes into the column under its old name.
            fileSystem_.Rename(path, numbered);
        } catch (const platform::FileError&) {
            return path;
        }
        search_.FileChanged(path);
        return numbered;
    }
}

// Has to run after StoreSorted, since slot 1 tells whether the kind has files. An alias takes
// precedence; without one, an empty slot 1 selects the "no alias" text and a filled one the
// "original" text. Kinds other than kPanel and kSound change no label.
void ComponentCollector::ShowAliasLabel(int kind) {
    const bool columnEmpty = packageState_.gComponentFiles[kind](1).empty();
    if (kind == kPanel) {
        const std::string& alias = readerState_.gPanelAlias;
        display_.SetLabelCaption(PackageLabel::lblPanelAliasUsed2, !alias.empty() ? alias
                                                                   : columnEmpty
                                                                       ? kNoPanelAlias
                                                                       : kOriginalPanelAlias);
    } else if (kind == kSound) {
        const std::string& alias = readerState_.gSoundAlias;
        display_.SetLabelCaption(PackageLabel::lblSoundAliasUsed2, !alias.empty() ? alias
                                                                   : columnEmpty
                                                                       ? kNoSoundAlias
                                                                       : kOriginalSoundAlias);
    }
}

} // namespace store
