#pragma once

#include "ui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// A directory tree in a list: the open directory's ancestors from the drive root, the open
// directory, then its sub-directories. Paths are Windows paths without a trailing "\"
// except a root ("C:\"). The form gives the lister, which returns the names of a
// directory's sub-directories or throws (platform::FileError) when it cannot be read.
class DirListBox : public Control {
public:
    struct Entry {
        std::string path;
        int depth = 0;     // 0 for the root
        bool open = false; // the root, an ancestor or the open directory itself
        bool operator==(const Entry&) const = default;
    };
    using Lister = std::function<std::vector<std::string>(const std::string& directory)>;

    DirListBox(Form& form, std::string name, Rect geometry)
        : Control(form, ControlKind::DirListBox, std::move(name), geometry) {}

    void SetLister(Lister lister) { lister_ = std::move(lister); }

    // The open directory.
    const std::string& Path() const { return path_; }
    // Opens a directory: lists it (a failure leaves everything as it was and propagates) and
    // runs OnChange when the path changed. Without a lister it throws ControlError 380.
    void SetPath(const std::string& path);

    const std::vector<Entry>& Entries() const { return entries_; }
    // The highlighted entry; the open directory after SetPath.
    int ListIndex() const { return listIndex_; }
    // Highlights an entry (a single click) and runs OnClick.
    void SetListIndex(int index);
    // Opens the highlighted entry, as a double click does.
    void DblClick();

    std::function<void()> OnChange;
    std::function<void()> OnClick;

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    Lister lister_;
    std::string path_;
    std::vector<Entry> entries_;
    int listIndex_ = -1;
    std::string designPath_;
    std::vector<Entry> designEntries_;
    int designListIndex_ = -1;
};

} // namespace ui
