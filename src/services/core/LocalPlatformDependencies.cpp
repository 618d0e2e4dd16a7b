/*
 * Answers the dependency check from settings, delivering the configured status later through
 * Deliveries so the callback does not run inside CheckAndFix.
 */
#include "services/core/LocalPlatformDependencies.h"

#include "engine/log/Log.h"
#include "services/core/Deliveries.h"
#include "services/core/SectionSettings.h"

namespace Services {

LocalPlatformDependencies::~LocalPlatformDependencies() {
    // Drops answers still pending, which were queued with this object as owner.
    Deliveries::CancelOwner(this);
}

void LocalPlatformDependencies::CheckAndFix(std::function<void(DependencyStatus)> done) {
    SectionSettings s("dependencies");
    int64_t code = s.Integer("status", 0);
    // For example, 9 is logged and becomes 7, UnavailableOther.
    if (code < 0 || code > 7) {
        Engine::Log::Warning(
            Engine::Str("dependencies: status ", code, " is not a known status; unavailable"));
        code = static_cast<int64_t>(DependencyStatus::UnavailableOther);
    }
    auto status = static_cast<DependencyStatus>(code);
    Deliveries::After(
        s.Seconds("checkSeconds", 0.2),
        [status, done = std::move(done)] {
            if (done) done(status);
        },
        this);
}

}  // namespace Services
