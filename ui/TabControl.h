#pragma once

#include "ui/Control.h"

#include <functional>
#include <vector>

namespace ui {

// Tabs in rows of TabsPerRow, each row TabHeight twips high; the pages hold the controls
// placed on them with Control::SetContainer. Setting the current tab runs OnClick with the
// tab that was current before, when it changes.
class TabControl : public Control {
public:
    TabControl(Form& form, std::string name, Rect geometry, std::vector<std::string> captions,
               int tabsPerRow, int tabHeight);

    int Tabs() const { return static_cast<int>(tabs_.size()); }
    int TabsPerRow() const { return tabsPerRow_; }
    int TabHeight() const { return tabHeight_; }

    int Tab() const { return current_; }
    void SetTab(int tab);

    const std::string& TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string caption);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool enabled);

    std::function<void(int previousTab)> OnClick;

private:
    struct TabState {
        std::string caption;
        bool enabled = true;
        bool operator==(const TabState&) const = default;
    };
    void CheckTab(int tab) const;
    void SaveDesignState() override;
    void RestoreDesignState() override;

    int tabsPerRow_;
    int tabHeight_;
    std::vector<TabState> tabs_;
    int current_ = 0;
    std::vector<TabState> designTabs_;
    int designCurrent_ = 0;
};

} // namespace ui
