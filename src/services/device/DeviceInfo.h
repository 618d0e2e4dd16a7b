#pragma once
// Facts about the phone the game runs on, its clipboard and its default browser.
#include <memory>
#include <string>
#include <vector>

#include "services/device/CallRecord.h"

namespace Services {

enum class NetworkReachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalAreaNetwork = 2 };

class DeviceInfo {
  public:
    virtual ~DeviceInfo() = default;

    // Two-letter region code of the device, as the system reports it ("US").
    virtual std::string RegionCode() const = 0;
    // The system language by its English name ("English", "German", "ChineseSimplified").
    virtual std::string SystemLanguage() const = 0;
    virtual std::string Model() const = 0;
    // Stable for this installation; empty when the device gives none.
    virtual std::string UniqueId() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    bool HasInternet() const { return Reachability() != NetworkReachability::NotReachable; }

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // Opens an http, https or mailto address in the default browser or mail program. False when
    // the address is refused or the opener could not be started (logged either way).
    virtual bool OpenURL(const std::string& url) = 0;

    // What was asked of the device so far (clipboard writes and opened addresses).
    virtual const std::vector<CallRecord>& Calls() const = 0;
    virtual void ClearCalls() = 0;

    // The instance the game uses; the local one unless a test installed another.
    static DeviceInfo& Default();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<DeviceInfo> device);
};

const char* ReachabilityName(NetworkReachability r);
// "none", "carrier" or "wifi" (also the enum names); false for anything else.
bool ParseReachability(const std::string& text, NetworkReachability& out);

}  // namespace Services
