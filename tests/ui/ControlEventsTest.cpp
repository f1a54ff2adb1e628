/*
 * Checks how list, combo, text box, tab and toolbar controls change state and which handlers run
 * as a result. Each test builds its own frmSample, so no state passes from one to the next. Where
 * events matter, a call on a control runs its handler, which adds a line to form.events or fills a
 * local counter or vector, and the test compares that with the exact expected sequence. An extra
 * event fails a test just as a missing one does.
 */
#include "tests/support/ScriptedUi.h"
#include "tests/ui/SampleForm.h"

#include <gtest/gtest.h>

namespace {

using uitest::frmSample;
using Events = std::vector<std::string>;

TEST(ListSelection, SettingTheIndexFromCodeRunsClickEvenWhenUnchanged) {
    frmSample form;
    form.lstNames.AddItem("beta");
    form.lstNames.AddItem("alpha");
    form.lstNames.SetListIndex(1);
    form.lstNames.SetListIndex(1);
    // -1 clears the selection and still runs Click; the handler reads ListIndex() itself, so the
    // recorded -1 shows that the index changes before Click runs.
    form.lstNames.SetListIndex(-1);
    EXPECT_EQ(form.events, (Events{"lstNames_Click 1", "lstNames_Click 1", "lstNames_Click -1"}));
    EXPECT_EQ(form.lstNames.Text(), "");
}

TEST(ListSelection, ExtendedListKeepsSeveralSelectedAndClickRunsForEach) {
    frmSample form;
    ui::ListBox& list = form.lstParts(1);
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    for (const char* name : {"a.cfg", "b.cfg", "c.cfg"}) {
        list.AddItem(name);
    }
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_TRUE(list.Selected(2));
    // Choosing by index replaces the whole selection even in an extended list: items 0 and 2 are
    // dropped and item 1 alone remains.
    list.SetListIndex(1);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_TRUE(list.Selected(1));
}

TEST(ListSelection, CurrentItemFollowsInsertionsAndIsLostWithItsRemoval) {
    frmSample form;
    ui::ListBox& list = form.lstParts(2);
    list.AddItem("one");
    list.AddItem("two");
    list.SetListIndex(1);
    // "two" moves from index 1 to 2 here and back to 1 when "zero" goes; removing index 1 then
    // takes "two" itself, which leaves no current item.
    list.InsertItem(0, "zero");
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), "two");
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_THROW(list.SetListIndex(5), ui::ControlError);
}

TEST(SortedList, OrdersByFoldedCaseThenByFullText) {
    frmSample form;
    // The three spellings of "panel" tie when case is folded, so the full text decides and
    // capitals come first: PANEL, Panel, panel. "a b" precedes "alpha" because a blank sorts
    // before "l".
    for (const char* name : {"panel", "Zulu", "alpha", "Panel", "PANEL", "b", "a b"}) {
        form.lstNames.AddItem(name);
    }
    std::vector<std::string> shown;
    for (int i = 0; i < form.lstNames.ListCount(); ++i) {
        shown.push_back(form.lstNames.List(i));
    }
    EXPECT_EQ(shown, (Events{"a b", "alpha", "b", "PANEL", "Panel", "panel", "Zulu"}));
}

TEST(SortedList, AddItemReturnsTheIndexTheItemGot) {
    frmSample form;
    form.lstNames.AddItem("m");
    EXPECT_EQ(form.lstNames.AddItem("a"), 0);
    EXPECT_EQ(form.lstNames.AddItem("z"), 2);
    // The list holds a, m, z at this point, so "n" lands at 2 although position 0 was asked for.
    EXPECT_EQ(form.lstNames.InsertItem(0, "n"), 2) << "a sorted list sorts an insertion in";
}

TEST(DropDownCombo, TextSelectsTheItemMatchingIgnoringCase) {
    frmSample form;
    form.cboKind.AddItem("Aircraft - Light Jets");
    form.cboKind.AddItem("Panels - Light Jets");
    form.cboKind.SetText("panels - LIGHT jets");
    EXPECT_EQ(form.cboKind.Text(), "Panels - Light Jets");
    EXPECT_EQ(form.cboKind.ListIndex(), 1);
    EXPECT_EQ(form.events, (Events{"cboKind_Click Panels - Light Jets"}));
}

TEST(DropDownCombo, TextMatchingNoItemFailsAndChangesNothing) {
    frmSample form;
    form.cboKind.AddItem("Sounds");
    form.cboKind.SetListIndex(0);
    // Drops whatever the selection above recorded, so that the final check covers the refused
    // SetText alone.
    form.events.clear();
    try {
        // A prefix of "Sounds", so this also shows that a partial match is not enough.
        form.cboKind.SetText("Sound");
        FAIL() << "a text that is no item was taken";
    } catch (const ui::ControlError& error) {
        EXPECT_EQ(error.Number(), ui::ControlError::kTextNotInList);
    }
    EXPECT_EQ(form.cboKind.Text(), "Sounds");
    EXPECT_TRUE(form.events.empty());
}

TEST(EditableCombo, TakesAnyTextAndRunsChange) {
    frmSample form;
    ui::ComboBox combo{form, "cboAirline", {0, 0, 100, 100}, ui::ComboStyle::Editable};
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.AddItem("Lufthansa");
    combo.SetText("Private");
    EXPECT_EQ(combo.Text(), "Private");
    EXPECT_EQ(combo.ListIndex(), -1);
    // Matches item 0 despite the capital L, so the index leaves -1. Change has then run once for
    // each SetText and not for AddItem.
    combo.SetText("lufthansa");
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(changes, 2);
}

// The limit counts characters, not bytes; the program's own text is never cut.
TEST(TextBoxTypingLimit, RefusesOnlyTypingThatGrowsPastTheLimit) {
    frmSample form;
    ui::TextBox& box = form.txtName;
    box.SetMaxLength(5);
    // \xc3\xa9 is one character in two bytes: this text has 4 characters in 5 bytes, and the next
    // one reaches 5 characters in 6 bytes. Keep the character after \xa9 a non-hex one, or the
    // compiler reads it as part of the escape.
    EXPECT_TRUE(box.UserEdited("N12\xc3\xa9"));
    EXPECT_TRUE(box.UserEdited("N12\xc3\xa9X"));
    EXPECT_FALSE(box.UserEdited("N12\xc3\xa9XY"));
    EXPECT_EQ(box.Text(), "N12\xc3\xa9X");

    box.SetText("LONGCALLSIGN");
    EXPECT_EQ(box.Text(), "LONGCALLSIGN");
    // The text is already over the limit of 5. Going from 12 characters to 11 shrinks it and
    // swapping the last letter keeps 11, so both pass; a twelfth character would make it grow and
    // is refused.
    EXPECT_TRUE(box.UserEdited("LONGCALLSIG"));
    EXPECT_TRUE(box.UserEdited("LONGCALLSIX"));
    EXPECT_FALSE(box.UserEdited("LONGCALLSIXY"));
    EXPECT_EQ(box.Text(), "LONGCALLSIX");

    // Zero switches the limit off.
    box.SetMaxLength(0);
    EXPECT_TRUE(box.UserEdited(std::string(300, 'x')));
}

TEST(ControlArray, HandlersGetTheElementIndex) {
    frmSample form;
    form.lstParts(2).DblClick();
    form.lstParts(1).KeyDown(ui::kKeyDelete, 0);
    EXPECT_EQ(form.events, (Events{"lstParts_DblClick 2", "lstParts_KeyDown 1 46"}));
    EXPECT_EQ(form.lstParts(2).Name(), "lstParts");
    EXPECT_EQ(form.lstParts(2).Index(), 2);
    EXPECT_EQ(form.lstParts(2).ContainerPage(), 2);
    EXPECT_THROW(form.lstParts(0), ui::ControlError);
    EXPECT_THROW(form.lstParts(3), ui::ControlError);
}

TEST(TabControl, ChangingTheTabRunsClickWithThePreviousTab) {
    frmSample form;
    std::vector<int> previous;
    // Starting from tab 0, the first call passes 0, the repeated one runs nothing, and the return
    // to tab 0 passes 2. A list box differs: it runs Click even for an unchanged index.
    form.tabParts.OnClick = [&](int tab) { previous.push_back(tab); };
    form.tabParts.SetTab(2);
    form.tabParts.SetTab(2);
    form.tabParts.SetTab(0);
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    form.tabParts.SetTabEnabled(1, false);
    EXPECT_FALSE(form.tabParts.TabEnabled(1));
    EXPECT_THROW(form.tabParts.SetTab(3), ui::ControlError);
}

TEST(Toolbar, ButtonsAreNumberedFromOneAndClicksPassTheKey) {
    frmSample form;
    ui::Toolbar bar{form, "Toolbar1", {0, 0, 8760, 420}};
    bar.AddButton("ListAllPackages", "List all packages in Stowhold");
    // The separator takes number 2, which makes Install number 3; clicking number 2 later runs no
    // handler.
    bar.AddSeparator();
    const int install = bar.AddButton("Install", "Copy package to MSFS");
    std::vector<std::string> keys;
    bar.OnButtonClick = [&](const ui::ToolbarButton& button) { keys.push_back(button.key); };
    EXPECT_EQ(install, 3);
    EXPECT_EQ(bar.FindButton("Install"), 3);
    EXPECT_EQ(bar.FindButton("install"), 0) << "keys compare exactly";
    bar.ButtonClick(3);
    bar.ButtonClick(2);
    EXPECT_EQ(keys, (Events{"Install"}));
    bar.SetButtonToolTip(3, "Copy packge to Stowhold");
    EXPECT_EQ(bar.Button(3).toolTip, "Copy packge to Stowhold");
}

} // namespace
