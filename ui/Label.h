#pragma once

#include "ui/Control.h"

#include <functional>

namespace ui {

// Text that wraps within its width. Transparent unless its back style is set to opaque.
class Label : public Control {
public:
    Label(Form& form, std::string name, Rect geometry, std::string caption = {})
        : Control(form, ControlKind::Label, std::move(name), geometry, std::move(caption)) {}

    Alignment TextAlignment() const { return own_.alignment; }
    void SetAlignment(Alignment alignment);
    ui::BackStyle BackStyle() const { return own_.backStyle; }
    void SetBackStyle(ui::BackStyle style);

    void Click();
    std::function<void()> OnClick;

private:
    struct State {
        Alignment alignment = Alignment::Left;
        ui::BackStyle backStyle = ui::BackStyle::Transparent;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

} // namespace ui
