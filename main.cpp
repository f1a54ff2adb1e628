/*
 * Brings the program up in stages, each of which can end it early: the command line, the display,
 * the Wine drive mapping, and then the settings directory. Problems found before the QApplication
 * exists go to the terminal only; later ones pass through Refuse, which also needs Qt for its
 * message box. The exit code is 0 after printing requested text, 2 for a refused command line and
 * 1 for a missing display or directory. Once the checks have passed, the services are built and
 * handed to the session, and the event loop's result becomes the exit code.
 */
#include "app/CommandLine.h"
#include "app/Session.h"
#include "app/SettingsDirectory.h"
#include "platform/DriveMap.h"
#include "platform/HostFileSystem.h"
#include "platform/QtProcessLauncher.h"
#include "platform/Shell.h"
#include "qtui/FixedDialogFrame.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "qtui/QtPrompter.h"
#include "qtui/QtScreen.h"

#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <variant>

namespace {

// Qt ends the process when it cannot reach a display; say what is missing instead.
bool DisplayReachable() {
    // A variable that is set but empty counts as missing, so DISPLAY="" alone does not pass.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // QT_QPA_PLATFORM counts as well because it can choose a Qt platform, such as offscreen, that
    // needs neither display variable.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// Says why the program cannot start, on the terminal and in a message box, and fails.
int Refuse(const std::string& problem) {
    std::cerr << "Stowhold Manager: " << problem << "\n";
    qtui::ShowCriticalMessage(QString::fromStdString(problem));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Read before QApplication is constructed, so text that is only printed needs no display.
    const app::CommandLineAnswer commandLine =
        app::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
    case app::CommandLineAnswer::Action::PrintAndExit:
        std::cout << commandLine.text;
        return 0;
    case app::CommandLineAnswer::Action::Refuse:
        std::cerr << commandLine.text;
        return 2;
    case app::CommandLineAnswer::Action::Run:
        break;
    }
    if (!DisplayReachable()) {
        std::cerr << "Stowhold Manager needs a graphical desktop: no display was found (DISPLAY "
                     "and WAYLAND_DISPLAY are not set). Start it from a terminal of your "
                     "desktop session, or over ssh -X.\n";
        return 1;
    }
    QApplication application(argc, argv);
    // Registers the compiled-in images explicitly, which Qt requires when they are linked from a
    // static library; the icon path below depends on it.
    Q_INIT_RESOURCE(images);
    QApplication::setWindowIcon(QIcon(":/images/stowhold-manager.png"));
    QGuiApplication::setDesktopFileName("stowhold-manager");

    platform::DriveMap drives = platform::DriveMap::FromWinePrefix();
    const auto ownExecutable =
        drives.ToWindows(QCoreApplication::applicationFilePath().toStdString());
    const std::filesystem::path hostProgramDirectory =
        QCoreApplication::applicationDirPath().toStdString();
    const auto programDirectory = drives.ToWindows(hostProgramDirectory);
    if (!ownExecutable || !programDirectory) {
        return Refuse("The program's directory lies on no drive of the Wine prefix, so its "
                      "settings cannot be found. Map a drive to it with winecfg, or run the "
                      "program from a directory the prefix reaches.");
    }
    const auto hostSettingsDirectory = app::HostSettingsDirectory(hostProgramDirectory);
    // The answer holds either a problem text or a path. Returning on the text here is what lets
    // the std::get calls below take the path without throwing.
    if (const auto* problem = std::get_if<std::string>(&hostSettingsDirectory)) {
        return Refuse(*problem);
    }
    const auto settingsDirectory =
        drives.ToWindows(std::get<std::filesystem::path>(hostSettingsDirectory));
    if (!settingsDirectory) {
        return Refuse("The directory for the program's settings, " +
                      std::get<std::filesystem::path>(hostSettingsDirectory).string() +
                      ", lies on no drive of the Wine prefix. Map a drive to it with winecfg.");
    }

    // Locals are destroyed in reverse order, so the session, declared last, goes before the
    // services it was given. Keep it below them.
    platform::HostFileSystem fileSystem(drives);
    platform::QtProcessLauncher launcher;
    platform::HostShell shell(fileSystem, drives, launcher);
    qtui::QtEventPump pump;
    qtui::QtForms forms(pump);
    qtui::QtPrompter prompter(drives);
    qtui::QtScreen screen;

    // The three dereferenced optionals were each tested above; a new early path must not bypass
    // those tests.
    app::Session session({fileSystem, shell, forms, prompter, screen, *programDirectory,
                          *settingsDirectory, *ownExecutable, drives});
    return forms.Run([&] { session.Start(); });
}
