#pragma once
// The app's activity side of the native helper: the loading indicator, toasts and timed
// vibration, all carried out later on the phone's UI thread in call order; nothing is awaited or
// read back. The tracking-permission questions have fixed answers here. A call that fails on the
// phone side is logged and dropped.
#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "foundations/native/TrackingAuthorizationStatus.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class AndroidNativeBridge : public Singleton<AndroidNativeBridge> {
  public:
    // Nothing raises it.
    Engine::Action<std::string> TokenReceived;

    void showNativeLoading();                      // design name
    void dismissNativeLoading();                   // design name
    void showNativeToast(const std::string& msg);  // design name
    static void Vibrate(int64_t milliseconds, int32_t amplitude);

    void RequestTrackingAuthorization() {}
    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const {
        return TrackingAuthorizationStatus::ATTAuthorizationStatusSystemTooLow;
    }
    void NotifyLaunchFinished() {}
    bool CheckSystemVersion(float version) const {
        (void)version;
        return false;
    }
    bool IsAvailable() const { return true; }
    void ReportPurchase(float price, const std::string& currencyCode, const std::string& id) {
        (void)price, (void)currencyCode, (void)id;
    }
};

}  // namespace DrelkGame
