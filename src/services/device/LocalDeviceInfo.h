#pragma once
// The device on this computer. Facts come from the "device" section of the service settings, read
// at each call so tests can change them; what is not set comes from the system locale and uname.
#include <string>
#include <vector>

#include "services/device/DeviceInfo.h"
#include "services/device/PendingCalls.h"

namespace Services {

class LocalDeviceInfo final : public DeviceInfo {
  public:
    LocalDeviceInfo();

    std::string RegionCode() const override;
    std::string SystemLanguage() const override;
    std::string Model() const override;
    std::string UniqueId() const override;
    std::string AppVersion() const override;
    NetworkReachability Reachability() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    bool OpenURL(const std::string& url) override;
    const std::vector<CallRecord>& Calls() const override { return m_Calls; }
    void ClearCalls() override { m_Calls.clear(); }

    // Whether an address may go to the opener: http, https or mailto, no spaces or control characters.
    static bool IsOpenableUrl(const std::string& url);
    // The two-letter region and the language name that a locale text such as "de_AT.UTF-8" gives.
    static std::string RegionFromLocale(const std::string& locale);
    static std::string LanguageFromLocale(const std::string& locale);

  private:
    std::vector<CallRecord> m_Calls;
    std::string m_Clipboard;
    mutable std::string m_UniqueId;
    PendingCalls m_Pending;
};

}  // namespace Services
