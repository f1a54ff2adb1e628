#pragma once

namespace settings {

// The main window's position and size as the settings file keeps them: twips, single
// precision. The main window implements it.
class MainWindowGeometry {
public:
    virtual ~MainWindowGeometry() = default;

    virtual float Top() const = 0;
    virtual float Left() const = 0;
    virtual float Height() const = 0;
    virtual float Width() const = 0;
    virtual void SetTop(float top) = 0;
    virtual void SetLeft(float left) = 0;
    virtual void SetHeight(float height) = 0;
    virtual void SetWidth(float width) = 0;
    virtual bool IsMinimized() const = 0;
};

} // namespace settings
