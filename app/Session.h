#pragma once

#include "app/frmSplash.h"
#include "mainwindow/MainWindow.h"
#include "platform/Screen.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace app {

// One running program: its services, its state and its windows. Each test makes its own.
class Session {
public:
    Session(ui::Forms& forms, ui::Prompter& prompter, const platform::Screen& screen);

    // Shows the splash window; its timer then shows the main window.
    void Start();

    frmSplash& Splash() { return splash_; }
    mainwindow::MainWindow& MainWindow() { return mainWindow_; }

private:
    void EndProgramUnloads();

    ui::Forms& forms_;
    const platform::Screen& screen_;
    frmSplash splash_;
    mainwindow::MainWindow mainWindow_;
};

} // namespace app
