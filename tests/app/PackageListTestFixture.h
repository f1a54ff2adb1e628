#pragma once

#include "tests/app/SessionFixture.h"

#include <string>
#include <vector>

namespace apptest {

// A whole program whose collection each test fills, with the list window at hand.
class PackageListFixture : public SessionFixture {
protected:
    PackageListFixture() { MakeLocations(); }

    // A package directory holding one document, so it loads with something to show.
    void MakePackage(const std::string& category, const std::string& name) {
        drive.WriteFile("c:\\stowhold\\" + category + "\\" + name + "\\readme.txt", name);
    }

    void StartProgram(const std::string& extraSettings = {}) {
        WriteSettings(extraSettings);
        SessionFixture::StartProgram();
    }

    mainwindow::PackageLists& Lists() { return session.MainWindow().Lists(); }
    mainwindow::frmFileList& Window() { return Lists().Window(); }

    std::vector<std::string> Shown() {
        std::vector<std::string> lines;
        for (int i = 0; i < Window().lstFileList.ListCount(); ++i) {
            lines.push_back(Window().lstFileList.List(i));
        }
        return lines;
    }

    // Selects the line, as the user's click does.
    void ClickLine(const std::string& line) {
        const int index = Window().lstFileList.FindItem(line);
        ASSERT_GE(index, 0) << line;
        Window().lstFileList.UserSelect({index}, index);
    }

    std::string ShownDocument() {
        const ui::ListBox& documents = Main().lstComponents(7);
        return documents.ListCount() > 0 ? documents.List(0) : std::string();
    }
};

} // namespace apptest
