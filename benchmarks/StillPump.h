#pragma once

#include "ui/EventPump.h"

namespace benchmarks {

// An event pump with no window: pacing costs only its clock.
class StillPump : public ui::EventPump {
public:
    void LetPendingRepaintsRun() override {}
};

} // namespace benchmarks
