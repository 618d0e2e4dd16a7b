/*
 * Checks the local native helper and device info, which record a request with its name, arguments
 * and outcome. A test makes a call, runs a frame where the work is deferred, then reads Calls().
 * Behaviour is chosen through ServiceSettings, and some values are changed on live objects because
 * they are looked up when needed. Mail and the store page pass from the native helper to the
 * default DeviceInfo, which starts an opener command when not headless.
 */
#include <nlohmann/json.hpp>

#include "PhoneServiceFixture.h"
#include "services/device/BrowserOpener.h"
#include "services/device/LocalDeviceInfo.h"
#include "services/device/SavedFile.h"
#include "services/native/LocalNativeHelper.h"

using namespace Services;

namespace {

class NativeDeviceTest : public PhoneServiceFixture {
  protected:
    static std::vector<std::string> Names(const std::vector<CallRecord>& calls) {
        std::vector<std::string> out;
        for (auto& c : calls) out.push_back(c.name);
        return out;
    }
};

TEST_F(NativeDeviceTest, UiThreadCallsRunInALaterFrameInCallOrder) {
    LocalNativeHelper native;
    native.ShowToast("first");
    native.ShowLoading();
    native.ShowToast("second");
    // Queued work has touched neither the record nor the loading state yet; both change when the
    // next frame runs the queue.
    EXPECT_TRUE(native.Calls().empty());
    EXPECT_FALSE(native.LoadingShown());
    Frames(1);
    EXPECT_EQ(Names(native.Calls()), (std::vector<std::string>{"ShowToast", "ShowLoading", "ShowToast"}));
    EXPECT_EQ(native.Calls()[2].args, std::vector<std::string>{"second"});
    EXPECT_TRUE(native.LoadingShown());
    native.HideLoading();
    Frames(1);
    EXPECT_FALSE(native.LoadingShown());
}

TEST_F(NativeDeviceTest, OneShotVibrationHonoursThePlayersSetting) {
    LocalNativeHelper native;
    native.SetVibrateMuted(true);
    native.Vibrate();
    EXPECT_TRUE(native.Calls().empty()) << "muted: the phone is not asked";
    native.SetVibrateMuted(false);
    // No frame is run before the check: unlike a toast, a one-shot vibration is recorded inside
    // the call itself.
    native.Vibrate();
    EXPECT_EQ(Names(native.Calls()), std::vector<std::string>{"Vibrate"});
}

TEST_F(NativeDeviceTest, FailingNativeCallsAreLoggedAndNeverThrown) {
    // A call named in this list fails on purpose. VibrateFor is not in it, so its first failure
    // below comes from the strength 0 alone, and 128 passes.
    ServiceSettings::Set("native", "failingCalls", nlohmann::json::array({"SendMail"}));
    LocalNativeHelper native;
    EXPECT_NO_THROW(native.SendMail("help@example.com", "Feedback", "[Level:57;]"));
    EXPECT_NO_THROW(native.VibrateFor(200, 0));  // strength out of range
    native.VibrateFor(200, 128);
    Frames(1);
    ASSERT_EQ(native.Calls().size(), 3u);
    EXPECT_FALSE(native.Calls()[0].ok);
    EXPECT_FALSE(native.Calls()[1].ok);
    EXPECT_TRUE(native.Calls()[2].ok);
    EXPECT_EQ(Logged("native: SendMail failed", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(Logged("native: VibrateFor failed", Engine::LogLevel::Error), 1u);
}

TEST_F(NativeDeviceTest, MailAndStorePageGoThroughTheDeviceOpener) {
    auto device = std::make_shared<LocalDeviceInfo>();
    DeviceInfo::SetDefault(device);
    ServiceSettings::Set("native", "storePageUrl", "https://store.example/app/velmora");
    LocalNativeHelper native;

    native.SendMail("help@example.com", "Velmora Tiles User Feedback", "[Level:57;Chapter:3;]");
    EXPECT_EQ(native.Calls().back().outcome, "recorded") << "headless: nothing is opened";

    // From here a command is really started. The fixture puts the headless flag back in TearDown,
    // so the change does not reach later tests.
    Engine::Application::SetHeadless(false);
    ServiceSettings::Set("device", "browserCommand", "true");  // stands in for the desktop opener
    native.SendMail("help@example.com", "Velmora Tiles User Feedback", "[Level:57;Chapter:3;]");
    ASSERT_FALSE(device->Calls().empty());
    // Subject and body are percent-encoded so that their own characters cannot be read as parts of
    // the address: a space becomes %20, [ becomes %5B, : becomes %3A, ; becomes %3B and ] becomes
    // %5D.
    EXPECT_EQ(device->Calls().back().args[0],
              "mailto:help@example.com?subject=Velmora%20Tiles%20User%20Feedback&body=%5BLevel%3A57%"
              "3BChapter%3A3%3B%5D");
    EXPECT_EQ(device->Calls().back().outcome, "opened");
    native.OpenStorePage();
    Frames(1);
    EXPECT_EQ(device->Calls().back().args[0], "https://store.example/app/velmora");
    EXPECT_TRUE(native.Calls().back().ok);

    ServiceSettings::Set("device", "browserCommand", "/nonexistent/opener");
    EXPECT_NO_THROW(native.SendMail("help@example.com", "s", "b"));
    EXPECT_FALSE(native.Calls().back().ok);
    EXPECT_GE(Logged("cannot open", Engine::LogLevel::Error), 1u);
    // Child processes finish in real time and not on the test's clock, so this waits with real
    // sleeps: at most 200 times 5 ms, about one second.
    for (int i = 0; i < 200 && BrowserOpener::Running() > 0; ++i) usleep(5000);
    EXPECT_EQ(BrowserOpener::Running(), 0u) << "finished openers are reaped";
}

TEST_F(NativeDeviceTest, OnlyWebAndMailAddressesAreOpened) {
    LocalDeviceInfo device;
    struct Case {
        std::string url;
        bool ok;
    };
    const Case cases[] = {
        {"https://velmora.example/privacy", true},
        {"HTTP://velmora.example", true},
        {"mailto:help@example.com", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"-https://velmora.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://velmora.example/a b", false},
        {"velmora.example", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device.OpenURL(c.url), c.ok) << c.url;
        ASSERT_FALSE(device.Calls().empty());
        EXPECT_EQ(device.Calls().back().outcome, c.ok ? "recorded" : "refused") << c.url;
    }
}

TEST_F(NativeDeviceTest, DeviceFactsComeFromSettingsAndTheIdStaysWithTheInstallation) {
    ServiceSettings::SetSection("device", {{"regionCode", "DE"},
                                           {"systemLanguage", "German"},
                                           {"model", "Pixelphone 7"},
                                           {"appVersion", "1.3.6"},
                                           {"reachability", "carrier"}});
    LocalDeviceInfo device;
    EXPECT_EQ(device.RegionCode(), "DE");
    EXPECT_EQ(device.SystemLanguage(), "German");
    EXPECT_EQ(device.Model(), "Pixelphone 7");
    EXPECT_EQ(device.AppVersion(), "1.3.6");
    EXPECT_EQ(device.Reachability(), NetworkReachability::ViaCarrierData);
    ServiceSettings::Set("device", "reachability", "none");
    EXPECT_FALSE(device.HasInternet());

    const std::string id = device.UniqueId();
    EXPECT_EQ(id.size(), 36u);
    // A second object gives the same id, so the id lives outside the object that first made it.
    EXPECT_EQ(LocalDeviceInfo().UniqueId(), id) << "the same installation keeps its id";
    ServiceSettings::Set("device", "uniqueIdAvailable", false);
    EXPECT_EQ(LocalDeviceInfo().UniqueId(), "");

    device.SetClipboardText("token-123");
    EXPECT_EQ(device.ClipboardText(), "token-123");

    struct Locale {
        const char* text;
        const char* region;
        const char* language;
    };
    // The region is the part between the underscore and the dot: de_AT.UTF-8 gives AT, and plain
    // en gives an empty region. Chinese also needs the region to choose the script, TW for
    // traditional and CN for simplified. An unknown language still keeps its region YY.
    for (const Locale& l :
         {Locale{"de_AT.UTF-8", "AT", "German"}, Locale{"zh_TW.UTF-8", "TW", "ChineseTraditional"},
          Locale{"zh_CN", "CN", "ChineseSimplified"}, Locale{"en", "", "English"},
          Locale{"xx_YY", "YY", "Unknown"}}) {
        EXPECT_EQ(LocalDeviceInfo::RegionFromLocale(l.text), l.region) << l.text;
        EXPECT_EQ(LocalDeviceInfo::LanguageFromLocale(l.text), l.language) << l.text;
    }
}

}  // namespace
