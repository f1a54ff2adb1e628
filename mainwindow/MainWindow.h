#pragma once

#include "mainwindow/frmStowhold.h"
#include "store/MainWindowLink.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace mainwindow {

// The main window's controller: owns frmStowhold, handles its events and offers the package
// store what it needs of the window.
class MainWindow : public store::MainWindowLink {
public:
    MainWindow(ui::Forms& forms, ui::Prompter& prompter);

    frmStowhold& Form() { return form_; }

    // Run at the end of the window's Load, once the first view is shown.
    std::function<void()> FirstViewShown;

    bool StagingViewShown() override;
    std::vector<std::string> CategoryListEntries() override;
    [[noreturn]] void EndProgram() override;

    // The main window's Load, its Unload and File > Exit.
    void Form_Load();
    void Form_Unload();
    void mnuExit_Click();

    bool gStowholdMode = false;

private:
    void WireCommandsNotBuiltYet();
    void NotAvailableYet();

    ui::Forms& forms_;
    ui::Prompter& prompter_;
    frmStowhold form_;
};

inline constexpr const char* kNotAvailableYetMessage = "This command is not available yet.";

} // namespace mainwindow
