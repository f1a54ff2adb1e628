/*
 * Walks the main window's menus and buttons and checks that a handler is attached, without calling
 * one. The program is not started, so the handlers must already be connected by then.
 */
#include "tests/app/SessionFixture.h"

#include <gtest/gtest.h>

namespace apptest {
namespace {

class CommandWiringTest : public SessionFixture {};

// Every menu item and every command button of the main window does something when used.
TEST_F(CommandWiringTest, EveryMenuItemAndCommandButtonHasItsHandler) {
    mainwindow::frmStowhold& f = Main();
    for (ui::MenuItem* top : f.TopMenus()) {
        for (ui::MenuItem* item : top->Items()) {
            // Separators cannot be clicked and so need no handler.
            if (!item->IsSeparator()) {
                EXPECT_TRUE(static_cast<bool>(item->OnClick)) << item->Name();
            }
        }
    }
    for (ui::Button* button : {&f.cmdPackageNames, &f.cmdExplore, &f.cmdPackageCategories,
                               &f.cmdImgNext, &f.cmdImgPrevious, &f.cmdFirstImage,
                               &f.cmdDeleteImage, &f.cmdImportImageFile, &f.cmdScreenShot}) {
        EXPECT_TRUE(static_cast<bool>(button->OnClick)) << button->Name();
    }
    // The toolbar has one handler for all its buttons, so one check covers it.
    EXPECT_TRUE(static_cast<bool>(f.Toolbar1.OnButtonClick));
}

} // namespace
} // namespace apptest
