/*
 * Keeps a list of drives in "C:" form and the current one among them. Both setters pass their
 * input through DriveOf, so drives can be compared as plain strings whatever the case or trailing
 * path of the input. SetDrive reports the change to the view before it runs OnChange.
 */
#include "ui/DriveListBox.h"

#include "ui/ControlError.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// Gives "C:" for "c", "c:" and "c:\x", and an empty string for "cd", whose second character is no
// colon.
std::string DriveOf(const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        (text.size() > 1 && text[1] != ':')) {
        return {};
    }
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])))) +
           ":";
}

} // namespace

void DriveListBox::SetDrives(std::vector<std::string> drives) {
    for (auto& drive : drives) {
        drive = DriveOf(drive);
    }
    drives_ = std::move(drives);
    // With "C:" current, a new list of "D:" and "E:" moves the choice to "D:".
    if (std::find(drives_.begin(), drives_.end(), drive_) == drives_.end()) {
        drive_ = drives_.empty() ? std::string() : drives_.front();
    }
    Changed(Change::Items);
}

void DriveListBox::SetDrive(const std::string& text) {
    const std::string drive = DriveOf(text);
    if (drive.empty() || std::find(drives_.begin(), drives_.end(), drive) == drives_.end()) {
        throw ControlError(68, "Device unavailable");
    }
    // Choosing the current drive again succeeds but doesn't run OnChange.
    if (drive == drive_) {
        return;
    }
    drive_ = drive;
    Changed(Change::Selection);
    if (OnChange) {
        OnChange();
    }
}

void DriveListBox::SaveDesignState() {
    Control::SaveDesignState();
    designDrives_ = drives_;
    designDrive_ = drive_;
}

void DriveListBox::RestoreDesignState() {
    Control::RestoreDesignState();
    drives_ = designDrives_;
    drive_ = designDrive_;
}

} // namespace ui
