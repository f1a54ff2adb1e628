#pragma once

#include "ui/Appearance.h"
#include "ui/FormView.h"
#include "ui/Geometry.h"
#include "ui/Picture.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;
class Control;
class Forms;
class MenuItem;

// None: no caption and no frame (a splash window). FixedDialog: caption and close box, no
// resizing, no minimise or maximise button. Sizable: an ordinary resizable window.
enum class BorderStyle { None, FixedDialog, Sizable };
enum class WindowState { Normal, Minimized, Maximized };
// Why a form is being unloaded: by code (Forms::Unload) or by the user's close box.
enum class UnloadMode { Code, User };

// One window. Derive from it, declare the controls as members (they register themselves in
// declaration order, which is also the drawing order within a layer) and override the Form_
// events you handle. Connect control events in the constructor:
//
//     class frmLocations : public ui::Form {
//     public:
//         frmLocations() : Form("frmLocations", ui::BorderStyle::Sizable, {4935, 3945},
//         "Locations") {
//             cmdAccept.OnClick = [this] { cmdAccept_Click(); };
//         }
//         ui::Button cmdAccept{*this, "cmdAccept", {120, 3000, 1212, 372}, "&OK"};
//         void Form_Load() override;
//         void cmdAccept_Click();
//     };
//
// Width and Height are the outer size in twips; ScaleWidth and ScaleHeight the client area,
// the outer size less the frame the Forms service measured when the form was loaded. The form
// is created with its design client size; loading makes the outer size that plus the frame.
class Form {
public:
    Form(std::string name, BorderStyle border, Size clientSize, std::string caption = {});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    // Events, run by the Forms service. Setting cancel keeps the form loaded.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}
    // After every change of the outer size while loaded, by code or by the user, and when the
    // form is first shown.
    virtual void Form_Resize() {}

    const std::string& Name() const { return name_; }
    BorderStyle Border() const { return border_; }

    const std::string& Caption() const { return state_.caption; }
    void SetCaption(std::string caption);

    int Left() const { return state_.geometry.left; }
    int Top() const { return state_.geometry.top; }
    int Width() const { return state_.geometry.width; }
    int Height() const { return state_.geometry.height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void Move(const Rect& outer);
    int ScaleWidth() const { return state_.geometry.width - frame_.width; }
    int ScaleHeight() const { return state_.geometry.height - frame_.height; }
    // The frame's share of the outer size: borders and caption, both sides added.
    const Size& Frame() const { return frame_; }

    const std::optional<Rgb>& BackColor() const { return state_.backColor; }
    void SetBackColor(Rgb color);
    // Drawn at the top left behind all controls.
    const Picture& FormPicture() const { return state_.picture; }
    void SetPicture(Picture picture);
    // Set before the form is loaded (the window is made with it).
    bool ShowInTaskbar() const { return state_.showInTaskbar; }
    void SetShowInTaskbar(bool show);

    WindowState CurrentWindowState() const { return state_.windowState; }
    void SetWindowState(WindowState state);

    bool IsLoaded() const { return loaded_; }
    // True while Form_QueryUnload and Form_Unload run.
    bool IsUnloading() const { return unloading_; }
    bool Visible() const { return visible_; }
    bool IsModal() const { return modal_; }

    const std::vector<Control*>& Controls() const { return controls_; }
    // Menus of the menu bar, in declaration order.
    std::vector<MenuItem*> TopMenus() const;
    // The buttons Enter and Esc press; null when none is set.
    Button* DefaultButton() const;
    Button* CancelButton() const;

    // Entry points for the view: a move, resize or minimise the user made. Nothing is drawn
    // back; a resize runs Form_Resize.
    void UserMoved(int left, int top);
    void UserResized(int width, int height);
    void UserChangedWindowState(WindowState state);

    // The view the renderer attached, told about every change; null when none.
    FormView* View() const { return view_; }
    void AttachView(FormView* view) { view_ = view; }

    // For controls: register and report changes.
    void Register(Control& control);
    void Unregister(const Control& control);
    void Notify(const Control& control, Change what) const;

private:
    friend class Forms;

    struct Properties {
        std::string caption;
        Rect geometry;
        std::optional<Rgb> backColor;
        Picture picture;
        bool showInTaskbar = true;
        WindowState windowState = WindowState::Normal;
    };

    void Changed(Change what) const;
    void ResizedTo(int width, int height);
    void PrepareLoad(Size frame);
    void RestoreDesign();

    std::string name_;
    BorderStyle border_;
    Size designClient_;
    Size frame_;
    Properties state_;
    Properties design_;
    bool designSaved_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    // Form_Load is running; a Show meanwhile waits for it to end.
    bool loading_ = false;
    bool showAfterLoad_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool shownOnce_ = false;
    FormView* view_ = nullptr;
    std::vector<Control*> controls_;
};

} // namespace ui
