#pragma once

#include "platform/DriveMap.h"
#include "ui/Prompter.h"

#include <QString>

namespace qtui {

// Message boxes, input boxes and the file-open dialog on Qt Widgets. Every caption is the
// application title and every text is shown as plain text; message and input boxes are fixed
// dialogs wide enough for their caption. The file dialog starts in the given directory, else on
// drive C:, lists the drives in its side bar and takes typed drive paths; chosen files come back
// as Windows paths through the drive map.
class QtPrompter : public ui::Prompter {
public:
    explicit QtPrompter(const platform::DriveMap& drives) : drives_(drives) {}

    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons buttons,
                         ui::MsgIcon icon) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& defaultText,
                                        bool masked) override;
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& directory,
                                              const std::string& defaultExtension) override;

private:
    const platform::DriveMap& drives_;
};

// "Zip files (*.zip)|*.zip|All files|*.*" -> "Zip files (*.zip) (*.[zZ][iI][pP]);;All files (*.*)":
// the description as given and its patterns matching any case; the dialog shows only the
// description.
QString ToQtFilter(const std::string& filter);

} // namespace qtui
