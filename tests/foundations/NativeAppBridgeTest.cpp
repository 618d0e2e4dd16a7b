/*
 * Drives the two native bridges against a helper that throws and against a recording helper
 * reached through ServiceLocator. Calls go from a bridge singleton to whichever NativeHelper is
 * installed, and the tests read the effect back from the helper's call records or from the
 * captured log. NativeAppBridge passes calls on only after Init, and its Vibrate also obeys the
 * mute setting. AndroidNativeBridge posts its calls, so they reach the records only once a frame
 * has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/native/AndroidNativeBridge.h"
#include "foundations/native/NativeAppBridge.h"
#include "framework/setting/SettingComponent.h"
#include "services/ServiceLocator.h"
#include "services/native/NativeHelper.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// A phone whose native side fails every call.
class BrokenHelper final : public Services::NativeHelper {
  public:
    void ShowLoading() override { Fail("ShowLoading"); }
    void HideLoading() override { Fail("HideLoading"); }
    void ShowToast(const std::string&) override { Fail("ShowToast"); }
    void VibrateFor(int64_t, int32_t) override { Fail("VibrateFor"); }
    void RequestInAppRating() override { Fail("RequestInAppRating"); }
    void OpenStorePage() override { Fail("OpenStorePage"); }
    void Vibrate() override { Fail("Vibrate"); }
    // Throws an int, which is not a std::exception, so a handler that catches only that type would
    // let it through. It also carries no text, which is why the log check for SendMail expects no
    // message after "failed".
    void SendMail(const std::string&, const std::string&, const std::string&) override { throw 42; }
    void SetVibrateMuted(bool) override {}
    bool VibrateMuted() const override { return false; }
    bool LoadingShown() const override { return false; }
    const std::vector<Services::CallRecord>& Calls() const override { return m_Calls; }
    void ClearCalls() override {}

  private:
    // The message starts with the method's name, so the log check can tell that the exception text
    // itself was passed on: "Vibrate: no such method".
    [[noreturn]] static void Fail(const char* what) {
        throw std::runtime_error(std::string(what) + ": no such method");
    }
    std::vector<Services::CallRecord> m_Calls;
};

// Gives the names in call order and drops arguments and results; tests that need those read
// Calls() directly.
std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const auto& c : Services::ServiceLocator::Native().Calls()) names.push_back(c.name);
    return names;
}

}  // namespace

TEST_F(AssetTest, NativeCallsThatFailAreLoggedNotThrown) {
    Services::ServiceLocator::InstallNative(std::make_shared<BrokenHelper>());
    auto& app = NativeAppBridge::Instance();
    auto& android = AndroidNativeBridge::Instance();
    LogCapture log;
    app.Init();
    EXPECT_NO_THROW(app.Vibrate());
    // Starts as true so that the false below can only come from SendMail's return value.
    bool sent = true;
    EXPECT_NO_THROW(sent = app.SendMail("a@b.c", "s", "b"));
    EXPECT_FALSE(sent) << "a failed composer is told to the caller";
    EXPECT_NO_THROW(android.showNativeLoading());
    EXPECT_NO_THROW(android.dismissNativeLoading());
    EXPECT_NO_THROW(android.showNativeToast("hi"));
    EXPECT_NO_THROW(AndroidNativeBridge::Vibrate(100, 80));
    EXPECT_EQ(log.Count("NativeAppBridge.Vibrate failed: Vibrate: no such method"), 1);
    EXPECT_EQ(log.Count("NativeAppBridge.SendMail failed"), 1);
    EXPECT_EQ(log.Count("AndroidNativeBridge."), 4);
}

TEST_F(AssetTest, VibrationFollowsTheSettingAndNothingRunsBeforeInit) {
    BuildFramework();
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    auto& app = NativeAppBridge::Instance();
    app.Vibrate();
    EXPECT_FALSE(app.SendMail("a@b.c", "s", "b"));
    EXPECT_TRUE(CallNames().empty()) << "before Init both calls do nothing";

    app.Init();
    app.Vibrate();  // setting absent: vibrates
    settings->SetBool("Setting.VibrateMuted", true);
    // Muted, so this call leaves no record: the one "Vibrate" expected below comes from the call
    // made while the setting was absent.
    app.Vibrate();
    settings->SetBool("Setting.VibrateMuted", false);
    // Sent exactly when the phone side opened a composer (a machine without a mail program has none).
    const bool sent = app.SendMail("a@b.c", "subject", "body");
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"Vibrate", "SendMail"}));
    // The mail is the last record, so its ok flag is what the bridge must have returned.
    EXPECT_EQ(sent, Services::ServiceLocator::Native().Calls().back().ok);
    EXPECT_EQ(Services::ServiceLocator::Native().Calls()[1].args,
              (std::vector<std::string>{"a@b.c", "subject", "body"}));
}

TEST_F(AssetTest, AndroidCallsRunLaterInCallOrder) {
    auto& android = AndroidNativeBridge::Instance();
    android.showNativeToast("first");
    android.showNativeToast("second");
    android.showNativeLoading();
    EXPECT_TRUE(CallNames().empty()) << "posted to the phone's UI thread";
    // One frame is enough to run the three posted calls.
    Frames(1);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ShowToast", "ShowToast", "ShowLoading"}));
    // The two toasts share a name, so only the arguments show that they kept their order.
    EXPECT_EQ(Services::ServiceLocator::Native().Calls()[1].args, std::vector<std::string>{"second"});

    android.RequestTrackingAuthorization();
    EXPECT_EQ(android.GetTrackingAuthorizationStatus(),
              TrackingAuthorizationStatus::ATTAuthorizationStatusSystemTooLow);
}
