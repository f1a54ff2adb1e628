#pragma once

#include "ui/Control.h"

#include <functional>
#include <vector>

namespace ui {

// The drives to choose from, in "C:" form, given by the form (from the drive map). Changing
// the drive, by code or by the user, runs OnChange.
class DriveListBox : public Control {
public:
    DriveListBox(Form& form, std::string name, Rect geometry)
        : Control(form, ControlKind::DriveListBox, std::move(name), geometry) {}

    const std::vector<std::string>& Drives() const { return drives_; }
    // Keeps the current drive when it is still listed, else the first.
    void SetDrives(std::vector<std::string> drives);

    // "C:" form; empty when no drive is listed.
    const std::string& Drive() const { return drive_; }
    // Takes the drive letter of text ("c:", "c:\x", "C"), ignoring case; throws
    // ControlError 68 (device unavailable) when that drive is not listed.
    void SetDrive(const std::string& text);

    std::function<void()> OnChange;

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    std::vector<std::string> drives_;
    std::string drive_;
    std::vector<std::string> designDrives_;
    std::string designDrive_;
};

} // namespace ui
