#pragma once
// The dependency check on the device: "dependencies" section, "status" (0 = available, 1..7 the
// reasons) and "checkSeconds".
#include "services/core/PlatformDependencies.h"

namespace Services {

class LocalPlatformDependencies final : public PlatformDependencies {
  public:
    ~LocalPlatformDependencies() override;
    void CheckAndFix(std::function<void(DependencyStatus)> done) override;
};

}  // namespace Services
