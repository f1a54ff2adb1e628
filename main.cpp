#include "app/Session.h"
#include "platform/DriveMap.h"
#include "platform/HostFileSystem.h"
#include "platform/QtProcessLauncher.h"
#include "platform/Shell.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "qtui/QtPrompter.h"
#include "qtui/QtScreen.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(images);

    platform::DriveMap drives = platform::DriveMap::FromWinePrefix();
    const auto ownExecutable =
        drives.ToWindows(QCoreApplication::applicationFilePath().toStdString());
    const auto programDirectory =
        drives.ToWindows(QCoreApplication::applicationDirPath().toStdString());
    if (!ownExecutable || !programDirectory) {
        std::cerr << "Stowhold Manager: the program's directory lies on no drive of the Wine "
                     "prefix, so its settings cannot be found.\n";
        return 1;
    }

    platform::HostFileSystem fileSystem(drives);
    platform::QtProcessLauncher launcher;
    platform::HostShell shell(fileSystem, drives, launcher);
    qtui::QtEventPump pump;
    qtui::QtForms forms(pump);
    qtui::QtPrompter prompter(drives);
    qtui::QtScreen screen;

    app::Session session(
        {fileSystem, shell, forms, prompter, screen, *programDirectory, *ownExecutable, drives});
    return forms.Run([&] { session.Start(); });
}
