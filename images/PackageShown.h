#pragma once

#include "images/PictureViews.h"
#include "ui/Prompter.h"

namespace images {

// False, after saying so, when the Stowhold view shows no package; the Staging view always
// shows Staging.
bool PackageShown(const PictureViews& views, ui::Prompter& prompter);

} // namespace images
