#include "services/device/PendingCalls.h"

#include <utility>

namespace Services {

PendingCalls::~PendingCalls() {
    Deliveries::CancelOwner(this);
    Deliveries::Cancel(m_Tick);
}

void PendingCalls::After(double seconds, std::function<void()> call) {
    Deliveries::After(seconds, std::move(call), this);
}

// The tick is not owned by `this`, so that Clear and Count leave it out.
void PendingCalls::SetTick(std::function<void()> tick) {
    Deliveries::Cancel(m_Tick);
    m_Tick = Deliveries::EveryFrame(std::move(tick));
}

size_t PendingCalls::Count() const {
    return Deliveries::Pending(this);
}

void PendingCalls::Clear() {
    Deliveries::CancelOwner(this);
}

void PendingCalls::Pump() {
    Deliveries::Pump();
}

}  // namespace Services
