#pragma once

#include "ui/Appearance.h"
#include "ui/FormView.h"
#include "ui/Geometry.h"

#include <optional>
#include <string>

namespace ui {

class Form;
class TabControl;
template <class T> class ControlArray;

enum class ControlKind {
    Label,
    TextBox,
    Button,
    CheckBox,
    ListBox,
    ComboBox,
    TabControl,
    Image,
    PictureBox,
    ProgressBar,
    Toolbar,
    MenuItem,
    Timer,
    Shape,
    Line,
    DriveListBox,
    DirListBox,
};

// The state every control kind shares. A control registers itself with its form when it is
// constructed (declare controls as members of the form) and tells the form's view about every
// change. Geometry is in twips, relative to the form's client area, or to the tab control
// when the control sits on one of its pages.
//
// The state a control has when its form is first loaded is its design state; unloading the
// form brings every control back to it, so each showing starts afresh.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    // Leaves the form (a control may end before its form).
    virtual ~Control();

    ControlKind Kind() const { return kind_; }
    Form& Parent() const { return form_; }
    const std::string& Name() const { return name_; }
    // The element's index inside a control array: lstComponents(3) has 3.
    std::optional<int> Index() const { return index_; }

    // Places the control on a page of a tab control; its geometry is then relative to the
    // tab control.
    void SetContainer(TabControl& tabs, int page);
    const TabControl* ContainerTabs() const { return containerTabs_; }
    int ContainerPage() const { return containerPage_; }

    const Rect& Geometry() const { return state_.geometry; }
    int Left() const { return state_.geometry.left; }
    int Top() const { return state_.geometry.top; }
    int Width() const { return state_.geometry.width; }
    int Height() const { return state_.geometry.height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void Move(const Rect& geometry);

    // Label, button, check box and menu captions show access keys with "&".
    const std::string& Caption() const { return state_.caption; }
    void SetCaption(std::string caption);

    bool Enabled() const { return state_.enabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return state_.visible; }
    void SetVisible(bool visible);

    // Unset colours are the system's.
    const std::optional<Rgb>& ForeColor() const { return state_.foreColor; }
    void SetForeColor(Rgb color);
    const std::optional<Rgb>& BackColor() const { return state_.backColor; }
    void SetBackColor(Rgb color);
    const FontSpec& Font() const { return state_.font; }
    void SetFont(FontSpec font);

    const std::string& ToolTipText() const { return state_.toolTip; }
    void SetToolTipText(std::string text);

    // Keyboard order; starts as the order of declaration.
    int TabIndex() const { return state_.tabIndex; }
    void SetTabIndex(int index);

protected:
    Control(Form& form, ControlKind kind, std::string name, Rect geometry,
            std::string caption = {});

    // Tells the form's view; call after every change of state.
    void Changed(Change what) const;

    // Design state: the derived kinds save and restore their own state too.
    virtual void SaveDesignState() { design_ = state_; }
    virtual void RestoreDesignState() { state_ = design_; }

private:
    friend class Form;
    template <class T> friend class ControlArray;

    struct State {
        Rect geometry;
        std::string caption;
        bool enabled = true;
        bool visible = true;
        std::optional<Rgb> foreColor;
        std::optional<Rgb> backColor;
        FontSpec font;
        std::string toolTip;
        int tabIndex = 0;
    };

    Form& form_;
    ControlKind kind_;
    std::string name_;
    std::optional<int> index_;
    bool hasDesign_ = false;
    const TabControl* containerTabs_ = nullptr;
    int containerPage_ = 0;
    State state_;
    State design_;
};

} // namespace ui
