#include "app/Session.h"

#include "app/CenterForm.h"

namespace app {

Session::Session(ui::Forms& forms, ui::Prompter& prompter, const platform::Screen& screen)
    : forms_(forms), screen_(screen), mainWindow_(forms, prompter) {
    splash_.CenterForm = [this](ui::Form& form) { CenterForm(form, screen_); };
    splash_.ShowMainWindow = [this] { forms_.ShowModeless(mainWindow_.Form()); };
    mainWindow_.FirstViewShown = [this] {
        if (splash_.IsLoaded()) {
            forms_.Unload(splash_);
        }
    };
    forms_.SetEndProgramUnloads([this] { EndProgramUnloads(); });
}

void Session::Start() {
    forms_.ShowModeless(splash_);
}

void Session::EndProgramUnloads() {
    ui::Form& main = mainWindow_.Form();
    if (main.IsLoaded() && !main.IsUnloading()) {
        forms_.Unload(main);
    }
}

} // namespace app
