#pragma once

#include "mainwindow/MainWindowServices.h"
#include "mainwindow/frmFileList.h"

#include <functional>
#include <string>
#include <vector>

namespace mainwindow {

class MainWindow;

// The list window's lists of the collection, their launchers in the main window and their
// rebuild after a change to the collection.
class PackageLists {
public:
    PackageLists(MainWindow& mainWindow, MainWindowServices services);

    frmFileList& Window() { return window_; }

    // Connects the three list items of the Tools menu (the toolbar keys ListAllPackages and
    // ListInstalledPackages click the first two) and the two "..." buttons.
    void WireMainWindow();

    // The five lists. Each closes an open list window and opens it again with its list.
    void ShowPackageList();
    void ShowInstalledPackageList();
    void ShowPackagesWithoutImages();
    void ShowPackagesInCategory();
    void ShowPackageCategories();
    // Opens the window with any caption and lines, unmarked and in the order given.
    void ShowLines(const std::string& caption, const std::vector<std::string>& lines);

    // Switch to the Stowhold view first, then list.
    void OpenAllPackagesList();
    void OpenInstalledPackagesList();

    // The caption of the list window: which list it shows.
    std::string ListWindowKind() const { return window_.Caption(); }
    // Rebuilds an open list of packages; the category list and any other list stay as they are.
    void RefreshPackageListWindow();
    // After the category selection: an open list of the packages in a category follows it,
    // and the main window gets the focus back.
    void FollowCategorySelection();

    void mnuAllPackages_Click();
    void mnuInstalledPackages_Click();
    void mnuPackagesNoImages_Click();
    void cmdPackageNames_Click();
    void cmdPackageCategories_Click();

private:
    void ShowListWindow(const std::string& caption, const std::function<void()>& fill);
    void PlaceWindow();
    std::vector<std::string> Categories() const;
    std::vector<std::string> PackageDirectories(const std::string& category);
    bool IsInstalled(const std::string& name);
    void AddPackageLine(const std::string& name);
    bool StowholdViewShown() const;
    void ShowStowholdViewFirst();

    MainWindow& mainWindow_;
    MainWindowServices s_;
    frmFileList window_;
};

} // namespace mainwindow
