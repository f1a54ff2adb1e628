#pragma once

namespace ui {

// A control's or a form's place in twips (1440 per logical inch).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

} // namespace ui
