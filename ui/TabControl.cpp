/*
 * Holds the caption and enabled flag of each tab and the index of the current one. Calls that take
 * a tab number check it first, so a bad number throws before anything changes. Switching tabs
 * stores the new index, reports it and then runs OnClick.
 */
#include "ui/TabControl.h"

#include "ui/ControlError.h"

namespace ui {

TabControl::TabControl(Form& form, std::string name, Rect geometry,
                       std::vector<std::string> captions, int tabsPerRow, int tabHeight)
    : Control(form, ControlKind::TabControl, std::move(name), geometry), tabsPerRow_(tabsPerRow),
      tabHeight_(tabHeight) {
    for (auto& caption : captions) {
        tabs_.push_back({std::move(caption), true});
    }
}

void TabControl::CheckTab(int tab) const {
    if (tab < 0 || tab >= Tabs()) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property value");
    }
}

void TabControl::SetTab(int tab) {
    CheckTab(tab);
    // Choosing the current tab again neither reports a change nor runs OnClick.
    if (tab == current_) {
        return;
    }
    // Kept before the overwrite because OnClick receives the tab that was left: going from 0 to 2
    // passes 0, while the current tab is already 2.
    const int previous = current_;
    current_ = tab;
    Changed(Change::Tabs);
    if (OnClick) {
        OnClick(previous);
    }
}

const std::string& TabControl::TabCaption(int tab) const {
    CheckTab(tab);
    return tabs_[tab].caption;
}

void TabControl::SetTabCaption(int tab, std::string caption) {
    CheckTab(tab);
    tabs_[tab].caption = std::move(caption);
    Changed(Change::Tabs);
}

bool TabControl::TabEnabled(int tab) const {
    CheckTab(tab);
    return tabs_[tab].enabled;
}

void TabControl::SetTabEnabled(int tab, bool enabled) {
    CheckTab(tab);
    tabs_[tab].enabled = enabled;
    Changed(Change::Tabs);
}

void TabControl::SaveDesignState() {
    Control::SaveDesignState();
    designTabs_ = tabs_;
    designCurrent_ = current_;
}

void TabControl::RestoreDesignState() {
    Control::RestoreDesignState();
    tabs_ = designTabs_;
    current_ = designCurrent_;
}

} // namespace ui
