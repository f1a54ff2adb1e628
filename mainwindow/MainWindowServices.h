#pragma once

#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "settings/SettingsState.h"
#include "store/PackageStore.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace mainwindow {

// What the main window works with; everything must outlive it.
struct MainWindowServices {
    platform::FileSystem& fileSystem;
    platform::Shell& shell;
    ui::Forms& forms;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    settings::SettingsState& settings;
};

} // namespace mainwindow
