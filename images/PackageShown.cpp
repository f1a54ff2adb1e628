/*
 * Guards a picture command: in the Stowhold view an empty package name brings up a message and
 * answers false.
 */
#include "images/PackageShown.h"

#include "images/PictureTexts.h"

namespace images {

bool PackageShown(const PictureViews& views, ui::Prompter& prompter) {
    if (views.stowholdViewShown() && views.packageNameText().empty()) {
        prompter.MsgBox(kSelectPackageFirstMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace images
