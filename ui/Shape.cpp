/*
 * Setters of both classes store the value and report an appearance change. Shape saves and
 * restores its settings as one struct, while Line copies its colour and width one by one.
 */
#include "ui/Shape.h"

namespace ui {

void Shape::SetBorderColor(Rgb color) {
    own_.borderColor = color;
    Changed(Change::Appearance);
}

void Shape::SetBorderWidth(int pixels) {
    own_.borderWidth = pixels;
    Changed(Change::Appearance);
}

void Shape::SetBackStyle(ui::BackStyle style) {
    own_.backStyle = style;
    Changed(Change::Appearance);
}

void Shape::SaveDesignState() {
    Control::SaveDesignState();
    ownDesign_ = own_;
}

void Shape::RestoreDesignState() {
    Control::RestoreDesignState();
    own_ = ownDesign_;
}

void Line::SetBorderColor(Rgb color) {
    color_ = color;
    Changed(Change::Appearance);
}

void Line::SetBorderWidth(int pixels) {
    width_ = pixels;
    Changed(Change::Appearance);
}

void Line::SaveDesignState() {
    Control::SaveDesignState();
    // A new Line setting needs its own copy here and in RestoreDesignState to return to its design
    // value.
    designColor_ = color_;
    designWidth_ = width_;
}

void Line::RestoreDesignState() {
    Control::RestoreDesignState();
    color_ = designColor_;
    width_ = designWidth_;
}

} // namespace ui
