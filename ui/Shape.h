#pragma once

#include "ui/Control.h"

namespace ui {

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

// A drawn figure: its border in the border colour, its inside transparent unless the back
// style is opaque (then filled with the back colour).
class Shape : public Control {
public:
    Shape(Form& form, std::string name, Rect geometry, ShapeKind kind = ShapeKind::Rectangle)
        : Control(form, ControlKind::Shape, std::move(name), geometry) {
        own_.kind = kind;
    }

    ShapeKind Figure() const { return own_.kind; }
    const Rgb& BorderColor() const { return own_.borderColor; }
    void SetBorderColor(Rgb color);
    // In pixels, as the toolkit draws it.
    int BorderWidth() const { return own_.borderWidth; }
    void SetBorderWidth(int pixels);
    ui::BackStyle BackStyle() const { return own_.backStyle; }
    void SetBackStyle(ui::BackStyle style);

private:
    struct State {
        ShapeKind kind = ShapeKind::Rectangle;
        Rgb borderColor;
        int borderWidth = 1;
        ui::BackStyle backStyle = ui::BackStyle::Transparent;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

// A straight line from (X1, Y1) to (X2, Y2), in twips.
class Line : public Control {
public:
    Line(Form& form, std::string name, int x1, int y1, int x2, int y2)
        : Control(form, ControlKind::Line, std::move(name), {x1, y1, x2 - x1, y2 - y1}) {}

    int X1() const { return Left(); }
    int Y1() const { return Top(); }
    int X2() const { return Left() + Width(); }
    int Y2() const { return Top() + Height(); }
    void SetEnds(int x1, int y1, int x2, int y2) { Move({x1, y1, x2 - x1, y2 - y1}); }

    const Rgb& BorderColor() const { return color_; }
    void SetBorderColor(Rgb color);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int pixels);

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    Rgb color_;
    int width_ = 1;
    Rgb designColor_;
    int designWidth_ = 1;
};

} // namespace ui
