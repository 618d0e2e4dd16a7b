#pragma once
// The one place game code reaches the phone services: Services::ServiceLocator::Ads() and so on.
// Each accessor gives the installed service, creating the local stand-in on first use; tests
// install fakes with Install<Name>. Include the service's own header to use what it returns.
//
// Adding a service is two lines: one entry below (interface, accessor, local implementation) and
// the local implementation's #include in ServiceLocator.cpp.
#include <memory>

#define DRELK_SERVICE_LIST(X)                                  \
    X(AdMediation, Ads, LocalAdMediation)                      \
    X(ConsentService, Consent, LocalConsentService)            \
    X(TrackingPrompt, Tracking, LocalTrackingPrompt)           \
    X(AnalyticsCollector, Analytics, LocalAnalyticsCollector)  \
    X(RevenueAnalytics, RevenueAnalytics, LocalRevenueAnalytics) \
    X(Attribution, Attribution, LocalAttribution)              \
    X(RemoteConfig, RemoteConfig, LocalRemoteConfig)           \
    X(CrashReporting, Crash, LocalCrashReporting)              \
    X(PushMessaging, Push, LocalPushMessaging)                 \
    X(PlatformDependencies, Dependencies, LocalPlatformDependencies)

namespace Services {

#define DRELK_SERVICE_FORWARD(Interface, Name, Local) class Interface;
DRELK_SERVICE_LIST(DRELK_SERVICE_FORWARD)
#undef DRELK_SERVICE_FORWARD

class ServiceLocator {
public:
#define DRELK_SERVICE_ACCESSORS(Interface, Name, Local) \
    static ::Services::Interface& Name();               \
    static void Install##Name(std::shared_ptr<::Services::Interface> service);
    DRELK_SERVICE_LIST(DRELK_SERVICE_ACCESSORS)
#undef DRELK_SERVICE_ACCESSORS

    // Drops every service (installed fakes and local ones alike), every pending delivery and the
    // cached service state; the next access creates fresh local services.
    static void Reset();
};

}  // namespace Services
