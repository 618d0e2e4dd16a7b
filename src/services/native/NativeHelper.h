#pragma once
// The app's native helper: the phone's loading indicator, toasts, vibration, the mail composer,
// the store's in-app rating and the game's store page. Nothing is read back from any call; a call
// the phone cannot carry out is logged and dropped, never thrown into the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/device/CallRecord.h"

namespace Services {

class NativeHelper {
  public:
    virtual ~NativeHelper() = default;

    // These four go through the phone's UI thread: they take effect in a later frame, in call order.
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    virtual void ShowToast(const std::string& message) = 0;
    // A vibration for a time with a strength (1..255); the caller has already decided it wants one.
    virtual void VibrateFor(int64_t milliseconds, int32_t amplitude) = 0;
    virtual void RequestInAppRating() = 0;
    virtual void OpenStorePage() = 0;

    // Immediate calls. The one-shot vibration honours the player's vibration setting
    // ("Setting.VibrateMuted"), which the game hands over with SetVibrateMuted.
    virtual void Vibrate() = 0;
    virtual void SendMail(const std::string& email, const std::string& subject, const std::string& body) = 0;

    virtual void SetVibrateMuted(bool muted) = 0;
    virtual bool VibrateMuted() const = 0;
    virtual bool LoadingShown() const = 0;

    // Every call that reached the phone side (or failed there), in the order it ran.
    virtual const std::vector<CallRecord>& Calls() const = 0;
    virtual void ClearCalls() = 0;

    static NativeHelper& Default();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<NativeHelper> helper);
};

}  // namespace Services
