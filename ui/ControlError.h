#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// A property set to a value the control cannot take, as the classic run-time errors report
// it: 380 invalid property value, 383 a drop-down list's text that is none of its items.
class ControlError : public std::runtime_error {
public:
    static constexpr int kInvalidPropertyValue = 380;
    static constexpr int kTextNotInList = 383;
    static constexpr int kFormAlreadyShown = 400;

    ControlError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

} // namespace ui
