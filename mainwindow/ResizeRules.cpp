/*
 * Fits the main form's controls to its current size, with the image box derived from the tab
 * control sized just before it.
 */
#include "mainwindow/MainWindow.h"

#include <algorithm>

namespace mainwindow {

// Every test is strictly greater than; what fails a test keeps its last size.
void MainWindow::ApplyResizeRules() {
    frmStowhold& f = form_;
    f.imgStowhold.SetHeight(f.Height());
    f.imgStowhold.SetWidth(f.Width());
    if (f.Width() > 350) {
        f.tabComponents.SetWidth(f.Width() - 350);
    }
    if (f.Height() > 3500) {
        f.tabComponents.SetHeight(f.Height() - 3500);
    }
    // Clamped instead of tested: a form 1400 wide gives tabs of 1050, and 1050 - 1150 would be
    // negative, so the width becomes 0.
    f.imgImageBox.SetWidth(std::max(0, f.tabComponents.Width() - 1150));
    if (f.tabComponents.Height() > 1100) {
        f.imgImageBox.SetHeight(f.tabComponents.Height() - 1100);
    }
    for (ui::ListBox& list : f.lstComponents) {
        if (f.Width() > 1000) {
            list.SetWidth(f.Width() - 1000);
        }
        if (f.Height() > 4500) {
            list.SetHeight(f.Height() - 4500);
        }
    }
}

} // namespace mainwindow
