#pragma once

#include <functional>
#include <string>

namespace images {

// What the picture commands need of the main window's two views.
struct PictureViews {
    std::function<bool()> stowholdViewShown;
    // The text of cboPackageCategory.
    std::function<std::string()> selectedCategory;
    // The selected package's name without its installed marking.
    std::function<std::string()> selectedPackageName;
    // The text of cboPackageName; empty when no package is selected.
    std::function<std::string()> packageNameText;
    std::function<void(bool bReloadPackage, bool bSkipCategoryRefresh)> showStowholdView;
    std::function<void(bool bSkipExeWarning)> showStagingView;
};

} // namespace images
