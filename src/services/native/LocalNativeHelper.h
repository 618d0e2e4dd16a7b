#pragma once
// The native helper on this computer. Posted calls run in a later frame (the phone's UI thread);
// each call is recorded. Behaviour from the "native" section of the service settings:
//   "uiThreadLatencySeconds"  delay of the posted calls (default 0: the next frame)
//   "failingCalls"            call names the phone side fails on, e.g. ["SendMail"]
//   "storePageUrl"            the game's store page, opened in the browser when set
// With a window, mail opens the desktop's mail program through a mailto address.
#include <functional>
#include <string>
#include <vector>

#include "services/device/PendingCalls.h"
#include "services/native/NativeHelper.h"

namespace Services {

class LocalNativeHelper final : public NativeHelper {
  public:
    void ShowLoading() override;
    void HideLoading() override;
    void ShowToast(const std::string& message) override;
    void VibrateFor(int64_t milliseconds, int32_t amplitude) override;
    void RequestInAppRating() override;
    void OpenStorePage() override;
    void Vibrate() override;
    void SendMail(const std::string& email, const std::string& subject, const std::string& body) override;
    void SetVibrateMuted(bool muted) override { m_VibrateMuted = muted; }
    bool VibrateMuted() const override { return m_VibrateMuted; }
    bool LoadingShown() const override { return m_LoadingShown; }
    const std::vector<CallRecord>& Calls() const override { return m_Calls; }
    void ClearCalls() override { m_Calls.clear(); }

    // "mailto:a@b.c?subject=...&body=..." with the parts percent-encoded.
    static std::string MailtoUrl(const std::string& email, const std::string& subject,
                                 const std::string& body);

  private:
    // Runs one phone-side call: a failure there is logged and recorded, never passed on.
    void Run(const std::string& name, std::vector<std::string> args,
             const std::function<std::string()>& call);
    void Post(const std::string& name, std::vector<std::string> args, std::function<std::string()> call);

    std::vector<CallRecord> m_Calls;
    bool m_VibrateMuted = false;
    bool m_LoadingShown = false;
    PendingCalls m_Pending;
};

}  // namespace Services
