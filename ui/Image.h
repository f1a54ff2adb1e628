#pragma once

#include "ui/Control.h"
#include "ui/Picture.h"

#include <functional>

namespace ui {

// An image control: a stretched image fills its rectangle, an unstretched one shows the
// picture at its own size from the top left.
class Image : public Control {
public:
    Image(Form& form, std::string name, Rect geometry, bool stretch = false)
        : Control(form, ControlKind::Image, std::move(name), geometry) {
        own_.stretch = stretch;
    }

    const ui::Picture& Picture() const { return own_.picture; }
    void SetPicture(ui::Picture picture);
    bool Stretch() const { return own_.stretch; }
    void SetStretch(bool stretch);

    void Click();
    // A double click: the toolkit delivers its first click as Click, then this.
    void DblClick();
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

private:
    struct State {
        ui::Picture picture;
        bool stretch = false;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

// A picture box: its picture at its own size from the top left, over its back colour.
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, Rect geometry)
        : Control(form, ControlKind::PictureBox, std::move(name), geometry) {}

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(ui::Picture picture);

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    ui::Picture picture_;
    ui::Picture designPicture_;
};

} // namespace ui
