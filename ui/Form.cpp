/*
 * Holds a form's own properties and the list of its controls, and passes changes on to the
 * attached view. Changes by code call Changed, while the User entry points only update the state,
 * since the view shows them already. PrepareLoad saves the design state and adds the frame to the
 * client size before Form_Load runs; RestoreDesign puts the saved state back at unload. The
 * control list holds plain pointers, which Register and Unregister keep current.
 */
#include "ui/Form.h"

#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/MenuItem.h"

#include <algorithm>

namespace ui {

Form::Form(std::string name, BorderStyle border, Size clientSize, std::string caption)
    : name_(std::move(name)), border_(border), designClient_(clientSize) {
    state_.caption = std::move(caption);
    // Until the form is loaded the outer size is just the client size; PrepareLoad adds the frame.
    state_.geometry = {0, 0, clientSize.width, clientSize.height};
}

// Controls that are members of a derived form are destroyed before this runs, so the view has had
// ControlDestroyed for each of them before FormDestroyed.
Form::~Form() {
    if (view_ != nullptr) {
        view_->FormDestroyed();
    }
}

void Form::Register(Control& control) {
    controls_.push_back(&control);
}

void Form::Unregister(const Control& control) {
    std::erase(controls_, &control);
    if (view_ != nullptr) {
        view_->ControlDestroyed(control);
    }
}

void Form::Notify(const Control& control, Change what) const {
    if (view_ != nullptr) {
        view_->ControlChanged(control, what);
    }
}

void Form::Changed(Change what) const {
    if (view_ != nullptr) {
        view_->FormChanged(what);
    }
}

void Form::SetCaption(std::string caption) {
    state_.caption = std::move(caption);
    Changed(Change::Caption);
}

void Form::SetLeft(int left) {
    Move({left, Top(), Width(), Height()});
}
void Form::SetTop(int top) {
    Move({Left(), top, Width(), Height()});
}
void Form::SetWidth(int width) {
    Move({Left(), Top(), width, Height()});
}
void Form::SetHeight(int height) {
    Move({Left(), Top(), Width(), height});
}

void Form::Move(const Rect& outer) {
    if (outer == state_.geometry) {
        return;
    }
    // Compared before the geometry is overwritten. A change of position alone reports Geometry but
    // runs no Form_Resize.
    const bool resized =
        outer.width != state_.geometry.width || outer.height != state_.geometry.height;
    state_.geometry = outer;
    Changed(Change::Geometry);
    if (resized && loaded_) {
        Form_Resize();
    }
}

void Form::SetBackColor(Rgb color) {
    state_.backColor = color;
    Changed(Change::Appearance);
}

void Form::SetPicture(Picture picture) {
    state_.picture = std::move(picture);
    Changed(Change::Picture);
}

// No notice goes to the view, as the value is used when the window is made.
void Form::SetShowInTaskbar(bool show) {
    state_.showInTaskbar = show;
}

void Form::SetWindowState(WindowState state) {
    if (state == state_.windowState) {
        return;
    }
    state_.windowState = state;
    Changed(Change::WindowState);
}

std::vector<MenuItem*> Form::TopMenus() const {
    std::vector<MenuItem*> menus;
    for (Control* control : controls_) {
        if (control->Kind() == ControlKind::MenuItem) {
            // Kind() is what makes this cast valid, so an object registered with the MenuItem kind
            // must be a MenuItem.
            auto* item = static_cast<MenuItem*>(control);
            if (item->ParentMenu() == nullptr) {
                menus.push_back(item);
            }
        }
    }
    return menus;
}

// If several buttons are marked as default, the one registered first wins.
Button* Form::DefaultButton() const {
    for (Control* control : controls_) {
        if (control->Kind() == ControlKind::Button && static_cast<Button*>(control)->IsDefault()) {
            return static_cast<Button*>(control);
        }
    }
    return nullptr;
}

Button* Form::CancelButton() const {
    for (Control* control : controls_) {
        if (control->Kind() == ControlKind::Button && static_cast<Button*>(control)->IsCancel()) {
            return static_cast<Button*>(control);
        }
    }
    return nullptr;
}

void Form::UserMoved(int left, int top) {
    state_.geometry.left = left;
    state_.geometry.top = top;
}

void Form::UserResized(int width, int height) {
    // A repeated report of the same size runs no Form_Resize.
    if (width == state_.geometry.width && height == state_.geometry.height) {
        return;
    }
    state_.geometry.width = width;
    state_.geometry.height = height;
    if (loaded_) {
        Form_Resize();
    }
}

void Form::UserChangedWindowState(WindowState state) {
    state_.windowState = state;
}

void Form::PrepareLoad(Size frame) {
    // Saved on the first load only, before Form_Load can alter anything, so later loads don't
    // overwrite the design with run-time values.
    if (!designSaved_) {
        design_ = state_;
        designSaved_ = true;
    }
    for (Control* control : controls_) {
        // The flag is kept per control, so one registered after the first load has its state saved
        // at the next load.
        if (!control->hasDesign_) {
            control->SaveDesignState();
            control->hasDesign_ = true;
        }
    }
    frame_ = frame;
    // Starts from the design client size at every load, replacing any size set earlier: a client
    // width of 4935 and a frame of 120 give 5055, and ScaleWidth is 4935 again.
    state_.geometry.width = designClient_.width + frame.width;
    state_.geometry.height = designClient_.height + frame.height;
}

void Form::RestoreDesign() {
    if (!designSaved_) {
        return;
    }
    state_ = design_;
    // Controls registered since the last load have no saved state yet and are left alone.
    for (Control* control : controls_) {
        if (control->hasDesign_) {
            control->RestoreDesignState();
        }
    }
}

} // namespace ui
