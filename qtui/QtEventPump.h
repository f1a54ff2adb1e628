#pragma once

#include "ui/EventPump.h"

namespace qtui {

// Lets Qt deliver pending paint, timer and posted events, holding back user input.
class QtEventPump : public ui::EventPump {
public:
    void LetPendingRepaintsRun() override;
};

} // namespace qtui
