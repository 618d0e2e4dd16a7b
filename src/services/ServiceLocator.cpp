/*
 * Holds one slot for each listed service and generates the accessors and installers from the two
 * lists in the header. An accessor fills an empty slot with the local implementation; installing
 * retires the old service before storing the new one. Defaulted services keep their instance in
 * their own class, so their functions only forward. Reset empties both kinds, then the deliveries
 * and the cached state.
 */
#include "services/ServiceLocator.h"

#include <vector>

#include "services/ads/LocalAdMediation.h"
#include "services/analytics/LocalAnalyticsCollector.h"
#include "services/analytics/LocalAttribution.h"
#include "services/analytics/LocalRevenueAnalytics.h"
#include "services/consent/LocalConsentService.h"
#include "services/core/Deliveries.h"
#include "services/core/LocalPlatformDependencies.h"
#include "services/core/ServiceState.h"
#include "services/crash/LocalCrashReporting.h"
#include "services/device/DeviceInfo.h"
#include "services/native/NativeHelper.h"
#include "services/notifications/NotificationService.h"
#include "services/push/LocalPushMessaging.h"
#include "services/remoteconfig/LocalRemoteConfig.h"
#include "services/signin/PlatformSignIn.h"
#include "services/signin/SocialLogin.h"
#include "services/store/InAppStore.h"
#include "services/tracking/LocalTrackingPrompt.h"
#include "services/webview/WebView.h"

namespace Services {
namespace {

struct Slots {
#define DRELK_SERVICE_SLOT(Interface, Name, Local) std::shared_ptr<::Services::Interface> Name;
    DRELK_SERVICE_LIST(DRELK_SERVICE_SLOT)
#undef DRELK_SERVICE_SLOT
    // A replaced service may be in the middle of its own callback; it is kept, silenced, until Reset.
    std::vector<std::shared_ptr<void>> retired;
};

// Built on first call, so a service can be reached during static initialisation of another source
// file.
Slots& S() {
    static Slots s;
    return s;
}

// Pending deliveries are cancelled by the service's address, so this must happen before the
// pointer is moved out of the slot. The shared_ptr<void> still destroys the object as its real
// type.
template <class T>
void Retire(std::shared_ptr<T>& slot) {
    if (!slot) return;
    Deliveries::CancelOwner(slot.get());
    S().retired.push_back(std::move(slot));
    slot.reset();
}

}  // namespace

// References handed out earlier stay valid after an install, as the retired list still owns the
// old service. Installing null leaves the slot empty, so the next access creates the local service
// again.
#define DRELK_SERVICE_DEFINE(Interface, Name, Local)                                     \
    ::Services::Interface& ServiceLocator::Name() {                                      \
        auto& slot = S().Name;                                                           \
        if (!slot) slot = std::make_shared<::Services::Local>();                         \
        return *slot;                                                                    \
    }                                                                                    \
    void ServiceLocator::Install##Name(std::shared_ptr<::Services::Interface> service) { \
        Retire(S().Name);                                                                \
        S().Name = std::move(service);                                                   \
    }
DRELK_SERVICE_LIST(DRELK_SERVICE_DEFINE)
#undef DRELK_SERVICE_DEFINE

#define DRELK_DEFAULTED_DEFINE(Interface, Name)                                          \
    ::Services::Interface& ServiceLocator::Name() {                                      \
        return ::Services::Interface::Default();                                         \
    }                                                                                    \
    void ServiceLocator::Install##Name(std::shared_ptr<::Services::Interface> service) { \
        ::Services::Interface::SetDefault(std::move(service));                           \
    }
DRELK_DEFAULTED_SERVICE_LIST(DRELK_DEFAULTED_DEFINE)
#undef DRELK_DEFAULTED_DEFINE

void ServiceLocator::Reset() {
#define DRELK_DEFAULTED_RESET(Interface, Name) ::Services::Interface::SetDefault(nullptr);
    DRELK_DEFAULTED_SERVICE_LIST(DRELK_DEFAULTED_RESET)
#undef DRELK_DEFAULTED_RESET
    {
        // The slots are emptied before the old services are destroyed, so a destructor that calls
        // the locator meets fresh slots and not ones being torn down.
        Slots old = std::move(S());
        S() = Slots{};
    }  // the old services go here, each cancelling what it still had pending
    // Comes after the destructors, so a delivery queued by one of them is dropped as well.
    Deliveries::Clear();
    ServiceState::Reload();
}

}  // namespace Services
