#include "app/Session.h"
#include "platform/DriveMap.h"
#include "platform/HostFileSystem.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "qtui/QtPrompter.h"
#include "qtui/QtScreen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(images);

    const platform::DriveMap drives = platform::DriveMap::FromWinePrefix();
    platform::HostFileSystem fileSystem(drives);
    qtui::QtEventPump pump;
    qtui::QtForms forms(pump);
    qtui::QtPrompter prompter(drives);
    qtui::QtScreen screen;

    app::Session session(forms, prompter, screen);
    return forms.Run([&] { session.Start(); });
}
