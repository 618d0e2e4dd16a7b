#pragma once
// The one place game code reaches the phone services: Services::ServiceLocator::Ads() and so on.
// Each accessor gives the installed service, creating the local stand-in on first use; tests
// install fakes with Install<Name>. Include the service's own header to use what it returns.
//
// Adding a service is two lines: one entry below (interface, accessor, local implementation) and
// the local implementation's #include in ServiceLocator.cpp.
#include <memory>

#define DRELK_SERVICE_LIST(X)                                    \
    X(AdMediation, Ads, LocalAdMediation)                        \
    X(ConsentService, Consent, LocalConsentService)              \
    X(TrackingPrompt, Tracking, LocalTrackingPrompt)             \
    X(AnalyticsCollector, Analytics, LocalAnalyticsCollector)    \
    X(RevenueAnalytics, RevenueAnalytics, LocalRevenueAnalytics) \
    X(Attribution, Attribution, LocalAttribution)                \
    X(RemoteConfig, RemoteConfig, LocalRemoteConfig)             \
    X(CrashReporting, Crash, LocalCrashReporting)                \
    X(PushMessaging, Push, LocalPushMessaging)                   \
    X(PlatformDependencies, Dependencies, LocalPlatformDependencies)

// Services that keep their own default instance (Interface::Default / SetDefault); the locator hands
// them out the same way so game code has one entry point.
#define DRELK_DEFAULTED_SERVICE_LIST(X)   \
    X(DeviceInfo, Device)                 \
    X(NativeHelper, Native)               \
    X(NotificationService, Notifications) \
    X(WebView, Web)                       \
    X(InAppStore, Store)                  \
    X(PlatformSignIn, SignIn)             \
    X(SocialLogin, Social)

namespace Services {

#define DRELK_DEFAULTED_FORWARD(Interface, Name) class Interface;
DRELK_DEFAULTED_SERVICE_LIST(DRELK_DEFAULTED_FORWARD)
#undef DRELK_DEFAULTED_FORWARD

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
#define DRELK_DEFAULTED_ACCESSORS(Interface, Name) \
    static ::Services::Interface& Name();          \
    static void Install##Name(std::shared_ptr<::Services::Interface> service);
    DRELK_DEFAULTED_SERVICE_LIST(DRELK_DEFAULTED_ACCESSORS)
#undef DRELK_DEFAULTED_ACCESSORS

    // Drops every service (installed fakes and local ones alike), every pending delivery and the
    // cached service state; the next access creates fresh local services.
    static void Reset();
};

}  // namespace Services
