#include "app/FormCentring.h"

#include <cmath>

namespace app {

// Single-precision halves round to the even neighbour, as the assignment to a twips
// property does.
void FormCentring::operator()(ui::Form& form) const {
    const float left =
        static_cast<float>(screen_->WidthTwips()) / 2.0f - static_cast<float>(form.Width()) / 2.0f;
    form.SetLeft(static_cast<int>(std::lrint(left)));
    const float top = static_cast<float>(screen_->HeightTwips()) / 2.0f -
                      static_cast<float>(form.Height()) / 2.0f;
    form.SetTop(static_cast<int>(std::lrint(top)));
}

} // namespace app
