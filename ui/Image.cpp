/*
 * Setters store the new value and then report it through Changed, while the design-state overrides
 * copy the fields added here after the base class has handled its own.
 */
#include "ui/Image.h"

namespace ui {

void Image::SetPicture(ui::Picture picture) {
    own_.picture = std::move(picture);
    Changed(Change::Picture);
}

void Image::SetStretch(bool stretch) {
    own_.stretch = stretch;
    // Stretching alters how the picture is drawn, so it is reported as a picture change.
    Changed(Change::Picture);
}

void Image::Click() {
    if (OnClick) {
        OnClick();
    }
}

void Image::DblClick() {
    if (OnDblClick) {
        OnDblClick();
    }
}

void Image::SaveDesignState() {
    Control::SaveDesignState();
    ownDesign_ = own_;
}

void Image::RestoreDesignState() {
    Control::RestoreDesignState();
    own_ = ownDesign_;
}

void PictureBox::SetPicture(ui::Picture picture) {
    picture_ = std::move(picture);
    Changed(Change::Picture);
}

void PictureBox::SaveDesignState() {
    Control::SaveDesignState();
    designPicture_ = picture_;
}

void PictureBox::RestoreDesignState() {
    Control::RestoreDesignState();
    picture_ = designPicture_;
}

} // namespace ui
