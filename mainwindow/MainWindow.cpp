#include "mainwindow/MainWindow.h"

namespace mainwindow {

MainWindow::MainWindow(ui::Forms& forms, ui::Prompter& prompter)
    : forms_(forms), prompter_(prompter) {
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnUnload = [this] { Form_Unload(); };
    form_.mnuExit.OnClick = [this] { mnuExit_Click(); };
    WireCommandsNotBuiltYet();
}

bool MainWindow::StagingViewShown() {
    return !gStowholdMode;
}

std::vector<std::string> MainWindow::CategoryListEntries() {
    const ui::ComboBox& categories = form_.cboPackageCategory;
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(categories.ListCount()));
    for (int i = 0; i < categories.ListCount(); ++i) {
        entries.push_back(categories.List(i));
    }
    return entries;
}

void MainWindow::EndProgram() {
    forms_.EndProgram();
}

void MainWindow::Form_Load() {
    if (FirstViewShown) {
        FirstViewShown();
    }
}

void MainWindow::Form_Unload() {
    forms_.EndProgram();
}

void MainWindow::mnuExit_Click() {
    forms_.Unload(form_);
}

void MainWindow::WireCommandsNotBuiltYet() {
    frmStowhold& f = form_;
    for (ui::MenuItem* top : f.TopMenus()) {
        for (ui::MenuItem* item : top->Items()) {
            if (item != &f.mnuExit && !item->IsSeparator()) {
                item->OnClick = [this] { NotAvailableYet(); };
            }
        }
    }
    for (ui::Button* button :
         {&f.cmdPackageNames, &f.cmdRefresh, &f.cmdExplore, &f.cmdPackageCategories,
          &f.cmdGoToStaging, &f.cmdGoToStowhold, &f.cmdFirstPackage, &f.cmdImgNext,
          &f.cmdImgPrevious, &f.cmdFirstImage, &f.cmdDeleteImage, &f.cmdImportImageFile,
          &f.cmdScreenShot}) {
        button->OnClick = [this] { NotAvailableYet(); };
    }
    f.Toolbar1.OnButtonClick = [this](const ui::ToolbarButton&) { NotAvailableYet(); };
}

void MainWindow::NotAvailableYet() {
    prompter_.MsgBox(kNotAvailableYetMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
}

} // namespace mainwindow
