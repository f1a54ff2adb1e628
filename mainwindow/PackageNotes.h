#pragma once

#include "mainwindow/MainWindowServices.h"

#include <string>

namespace mainwindow {

class MainWindow;

inline constexpr const char* kNotesFileName = "sx_note.txt";
inline constexpr const char* kNotesExistMessage = "Notes already exist for this package.";
inline constexpr const char* kNoNotesMessage = "No notes exist for this package.";

// "An error has occurred while creating Notes file.  Error <number>"
std::string NotesCreationErrorMessage(int number);

// The package notes: sx_note.txt, created in the shown package's Documentation directory and
// read and deleted wherever the package holds it, written and read by the user in Notepad.
// The program creates it empty, opens it and deletes it.
class PackageNotes {
public:
    PackageNotes(MainWindow& mainWindow, MainWindowServices services);

    // Connects the three notes items of the Data menu (the toolbar key ReadNotes clicks the
    // last one).
    void WireMainWindow();

    void mnuCreateNotes_Click();
    void mnuDeleteNotes_Click();
    void mnuReadNotes_Click();

private:
    bool PackageMissing();
    std::string HeldNotes() const;
    // The notes the shown package holds; empty, after saying why, when no package is shown or
    // it holds none.
    std::string ExistingNotes();
    std::string DocumentationDir() const;
    bool CreateNotesFile(const std::string& docDir);
    void RefreshView();

    MainWindow& mainWindow_;
    MainWindowServices s_;
};

} // namespace mainwindow
