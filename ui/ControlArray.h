#pragma once

#include "ui/ControlError.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// Controls of one kind and name told apart by an index, first..last:
//
//     ui::ControlArray<ui::ListBox> lstComponents{1, 9, *this, "lstComponents",
//                                                 ui::Rect{240, 840, 5175, 1740}};
//     lstComponents(5).SetHeight(1500);
//     lstComponents.Bind(&ui::ListBox::OnDblClick,
//                        [this](int k) { lstComponents_DblClick(k); });
//
// The elements are made with the arguments after first and last, in index order.
template <class T> class ControlArray {
public:
    template <class... Args> ControlArray(int first, int last, Args&&... args) : first_(first) {
        for (int index = first; index <= last; ++index) {
            auto element = std::make_unique<T>(args...);
            element->index_ = index;
            elements_.push_back(std::move(element));
        }
    }

    int First() const { return first_; }
    int Last() const { return first_ + Count() - 1; }
    int Count() const { return static_cast<int>(elements_.size()); }

    // Throws ControlError 380 for an index outside first..last.
    T& operator()(int index) const {
        if (index < first_ || index > Last()) {
            throw ControlError(ControlError::kInvalidPropertyValue,
                               "Control array element " + std::to_string(index) + " doesn't exist");
        }
        return *elements_[index - first_];
    }

    // Connects one handler to an event of every element; it gets the element's index first.
    template <class... EventArgs, class Handler>
    void Bind(std::function<void(EventArgs...)> T::*event, Handler handler) {
        for (auto& element : elements_) {
            const int index = *element->Index();
            (*element).*event = [handler, index](EventArgs... args) { handler(index, args...); };
        }
    }

    class Iterator {
    public:
        explicit Iterator(typename std::vector<std::unique_ptr<T>>::const_iterator at) : at_(at) {}
        T& operator*() const { return **at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator at_;
    };
    Iterator begin() const { return Iterator(elements_.begin()); }
    Iterator end() const { return Iterator(elements_.end()); }

private:
    int first_;
    std::vector<std::unique_ptr<T>> elements_;
};

} // namespace ui
