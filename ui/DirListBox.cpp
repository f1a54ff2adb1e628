/*
 * Builds the flat list that shows a directory tree around one open directory. SetPath does the
 * main work: it normalises the path, asks the lister for the sub-directories, assembles the new
 * entries in locals and only then replaces the members and notifies. DblClick goes through
 * SetPath, while SetListIndex just moves the highlight. A lister must be set before the first
 * SetPath.
 */
#include "ui/DirListBox.h"

#include "platform/Case.h"
#include "ui/ControlError.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ui {

namespace {

// "c:\a\b\" -> "c:\a\b"; "c:" and "c:\" -> "c:\". Empty when not an absolute drive path.
std::string Normalised(const std::string& path) {
    // The third character must be a backslash if there is one, so the drive-relative "C:docs"
    // gives an empty result.
    if (path.size() < 2 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':' ||
        (path.size() > 2 && path[2] != '\\')) {
        return {};
    }
    std::string result = path;
    // Stops at three characters so that a root keeps its backslash: "C:\a\" becomes "C:\a", but
    // "C:\" stays.
    while (result.size() > 3 && result.back() == '\\') {
        result.pop_back();
    }
    if (result.size() == 2) {
        result += '\\';
    }
    return result;
}

// directory must not be empty, since back() is read; a root already ends in a backslash and gets
// no second one.
std::string Join(const std::string& directory, const std::string& name) {
    return directory.back() == '\\' ? directory + name : directory + "\\" + name;
}

} // namespace

void DirListBox::SetPath(const std::string& path) {
    if (!lister_) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property value");
    }
    const std::string open = Normalised(path);
    if (open.empty()) {
        throw ControlError(76, "Path not found");
    }
    // Called before any member is touched, so an exception from the lister leaves path, entries
    // and highlight as they were.
    std::vector<std::string> children = lister_(open);
    std::sort(children.begin(), children.end(), [](const std::string& a, const std::string& b) {
        return platform::CollateLess(a, b);
    });

    std::vector<Entry> entries;
    std::string walked = open.substr(0, 3);
    entries.push_back({walked, 0, true});
    std::size_t start = 3;
    // Adds one entry per path component. For "C:\a\b" the root is in already; start 3 finds the
    // backslash at 4 and adds "C:\a" at depth 1, then start 5 finds none, so end becomes the
    // length 6 and "C:\a\b" is added at depth 2. start is then 7 and the loop ends.
    while (start < open.size()) {
        const std::size_t end = std::min(open.find('\\', start), open.size());
        walked = Join(walked, open.substr(start, end - start));
        entries.push_back({walked, static_cast<int>(entries.size()), true});
        start = end + 1;
    }
    // Taken before the children are added, so it is both the index and the depth of the open
    // directory.
    const int openIndex = static_cast<int>(entries.size()) - 1;
    for (const auto& child : children) {
        entries.push_back({Join(open, child), openIndex + 1, false});
    }

    // Compared before path_ is overwritten, and with case: "c:\a" after "C:\a" counts as a change.
    const bool changed = open != path_;
    path_ = open;
    entries_ = std::move(entries);
    listIndex_ = openIndex;
    Changed(Change::Items);
    if (changed && OnChange) {
        OnChange();
    }
}

void DirListBox::SetListIndex(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property value");
    }
    listIndex_ = index;
    Changed(Change::Selection);
    if (OnClick) {
        OnClick();
    }
}

// A directory the user opens that cannot be listed (gone meanwhile, no access) leaves the
// list where it was.
void DirListBox::DblClick() {
    // The index is -1 until a path has been opened.
    if (listIndex_ < 0) {
        return;
    }
    try {
        // The argument refers into entries_, which SetPath replaces; SetPath copies it into open
        // first and doesn't read it again.
        SetPath(entries_[listIndex_].path);
    } catch (const std::runtime_error&) {
        Changed(Change::Items);
    }
}

void DirListBox::SaveDesignState() {
    Control::SaveDesignState();
    designPath_ = path_;
    designEntries_ = entries_;
    designListIndex_ = listIndex_;
}

void DirListBox::RestoreDesignState() {
    Control::RestoreDesignState();
    path_ = designPath_;
    entries_ = designEntries_;
    listIndex_ = designListIndex_;
}

} // namespace ui
