/*
 * Lets the user enter the locations again and, when the collection directory comes back changed,
 * replaces the running program with a fresh one. mnuLocations_Click compares the directory before
 * and after the dialog; RestartWithNewCollection then puts the marker and the settings on disk,
 * starts the executable and ends this run. Both files have to be written before the start, because
 * the new process looks for them while it comes up. A marker or a start that fails is shown to the
 * user and does not stop the sequence.
 */
#include "settings/LocationsCommand.h"

#include "platform/FileError.h"

namespace settings {

std::string MarkerWriteFailedMessage(const std::string& path, const std::string& reason) {
    return "The file " + path + " could not be written: " + reason +
           ".  Stowhold Manager restarts without it.";
}

std::string RestartFailedMessage(const std::string& program) {
    return "Stowhold Manager could not be started again (" + program +
           ").  Your locations have been saved; please start Stowhold Manager yourself.";
}

LocationsCommand::LocationsCommand(platform::FileSystem& fileSystem, platform::Shell& shell,
                                   ui::Prompter& prompter, ui::Forms& forms,
                                   store::Locations& locations, SettingsFile& settingsFile,
                                   LocationValidation& validation, std::string ownExecutable)
    : fileSystem_(fileSystem), shell_(shell), prompter_(prompter), forms_(forms),
      locations_(locations), settingsFile_(settingsFile), validation_(validation),
      ownExecutable_(std::move(ownExecutable)) {}

void LocationsCommand::mnuLocations_Click() {
    // A copy, not a reference: the dialog works on the same locations_ object, so a reference
    // would compare equal afterwards.
    const std::string rememberedStowholdDir = locations_.gStowholdDir;
    if (!validation_.ValidateLocations(true)) {
        forms_.EndProgram();
    }
    if (locations_.gStowholdDir != rememberedStowholdDir) {
        RestartWithNewCollection();
    }
}

void LocationsCommand::RestartWithNewCollection() {
    WriteLocationChangeMarker();
    settingsFile_.SaveSettings();
    const platform::ShellResult started =
        shell_.StartProgram(ownExecutable_, {}, platform::WindowState::NormalFocus);
    if (!started.Started()) {
        prompter_.MsgBox(RestartFailedMessage(ownExecutable_), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
    }
    // Reached after a failed start too; it throws, which keeps the [[noreturn]] promise.
    forms_.EndProgram();
}

void LocationsCommand::WriteLocationChangeMarker() {
    const std::string path = settingsFile_.Directory() + kLocationChangeMarkerName;
    try {
        fileSystem_.ReplaceFile(path, kLocationChangeMarkerText);
    } catch (const platform::FileError& error) {
        prompter_.MsgBox(MarkerWriteFailedMessage(path, error.Description()), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
    }
}

} // namespace settings
