#pragma once

#include "ui/Control.h"
#include "ui/Picture.h"

#include <functional>
#include <vector>

namespace ui {

struct ToolbarButton {
    std::string key; // empty for a separator
    std::string toolTip;
    ui::Picture image;
    bool separator = false;
    bool enabled = true;
    bool visible = true;

    bool operator==(const ToolbarButton&) const = default;
};

// A toolbar of buttons told apart by their keys and numbered from 1 in display order
// (separators count). A click runs OnButtonClick with the button.
class Toolbar : public Control {
public:
    Toolbar(Form& form, std::string name, Rect geometry)
        : Control(form, ControlKind::Toolbar, std::move(name), geometry) {}

    // Returns the new button's number.
    int AddButton(std::string key, std::string toolTip, ui::Picture image = {});
    int AddSeparator();

    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    // number 1..ButtonCount(); throws ControlError 380 otherwise.
    const ToolbarButton& Button(int number) const;
    // 0 when no button has the key (compared exactly).
    int FindButton(const std::string& key) const;
    void SetButtonEnabled(int number, bool enabled);
    void SetButtonVisible(int number, bool visible);
    void SetButtonToolTip(int number, std::string toolTip);

    // Runs OnButtonClick, as a click on the button does; a separator runs nothing.
    void ButtonClick(int number);
    std::function<void(const ToolbarButton& button)> OnButtonClick;

private:
    ToolbarButton& At(int number);
    void SaveDesignState() override;
    void RestoreDesignState() override;
    std::vector<ToolbarButton> buttons_;
    std::vector<ToolbarButton> designButtons_;
};

} // namespace ui
