/*
 * Supplies the form that the control and form tests drive. The controls are members that attach
 * themselves to the form or to a parent control as they are built, and the constructor body then
 * connects their handlers. Handlers and form events alike go through Record into events, so a test
 * sees them in one sequence in the order they ran.
 */
#pragma once

#include "ui/Controls.h"

#include <string>
#include <vector>

namespace uitest {

// A small dialog with one control of most kinds; handlers record what ran.
class frmSample : public ui::Form {
public:
    frmSample() : Form("frmSample", ui::BorderStyle::FixedDialog, {6000, 4000}, "Sample") {
        cmdOK.SetDefault(true);
        cmdCancel.SetCancel(true);
        cmdOK.OnClick = [this] { Record("cmdOK_Click"); };
        cmdCancel.OnClick = [this] { Record("cmdCancel_Click"); };
        // Reads the index when Click runs, so the text shows the selection after the change.
        lstNames.OnClick = [this] {
            Record("lstNames_Click " + std::to_string(lstNames.ListIndex()));
        };
        cboKind.OnClick = [this] { Record("cboKind_Click " + cboKind.Text()); };
        // Bind sets one handler for the whole array and passes the element's index ahead of the
        // event's own arguments.
        lstParts.Bind(&ui::ListBox::OnDblClick,
                      [this](int k) { Record("lstParts_DblClick " + std::to_string(k)); });
        lstParts.Bind(&ui::ListBox::OnKeyDown, [this](int k, int keyCode, int) {
            Record("lstParts_KeyDown " + std::to_string(k) + " " + std::to_string(keyCode));
        });
        // Element k goes on tab page k, which leaves page 0 without a list.
        for (int k = 1; k <= 2; ++k) {
            lstParts(k).SetContainer(tabParts, k);
        }
    }

    void Form_Load() override { Record("Form_Load"); }
    void Form_Unload(bool& cancel) override {
        Record("Form_Unload");
        // Set after recording, so a refused unload still leaves "Form_Unload" in events.
        cancel = refuseUnload;
    }
    void Form_Resize() override { Record("Form_Resize"); }

    void Record(std::string event) { events.push_back(std::move(event)); }

    // Declaration order is construction order: a menu must stand before the items that name it as
    // parent.
    ui::MenuItem mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem mnuOpen{mnuFile, "mnuOpen", "&Open"};
    ui::MenuItem mnuSeparator{mnuFile, "mnuSeparator", "-"};
    ui::MenuItem mnuExit{mnuFile, "mnuExit", "E&xit"};
    ui::Label lblTitle{*this, "lblTitle", {120, 120, 2000, 255}, "Package &Name"};
    ui::TextBox txtName{*this, "txtName", {120, 480, 3000, 315}};
    ui::ComboBox cboKind{
        *this, "cboKind", {120, 900, 3000, 315}, ui::ComboStyle::DropDownList, ui::Sorting::Sorted};
    ui::ListBox lstNames{*this, "lstNames", {120, 1300, 3000, 1000}, ui::Sorting::Sorted};
    ui::TabControl tabParts{*this, "tabParts", {3300, 120, 2500, 2500}, {"&Zero", "O&ne", "&Two"},
                            2,     420};
    // The bounds 1 and 2 are inclusive; the remaining arguments apply to both elements, which
    // therefore share one rectangle.
    ui::ControlArray<ui::ListBox> lstParts{1,
                                           2,
                                           *this,
                                           "lstParts",
                                           ui::Rect{120, 960, 2200, 1400},
                                           ui::Sorting::Unsorted,
                                           ui::MultiSelect::Extended};
    ui::Button cmdOK{*this, "cmdOK", {3300, 3000, 1200, 372}, "&OK"};
    ui::Button cmdCancel{*this, "cmdCancel", {4600, 3000, 1200, 372}, "Cancel"};

    std::vector<std::string> events;
    bool refuseUnload = false;
};

} // namespace uitest
