#pragma once
// The check that the platform services (remote configuration, crash reporting, push messaging) can
// run on this device, and fixes what it can. The answer comes later, on the main thread.
#include <functional>

namespace Services {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

class PlatformDependencies {
  public:
    virtual ~PlatformDependencies() = default;
    virtual void CheckAndFix(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace Services
