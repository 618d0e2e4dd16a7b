/*
 * Runs the new-version dialog from its real template and checks when it shows, what its two
 * buttons do and how it decides that an update is due. Tests place the dialog, call its static
 * entry points as start-up would, tap buttons by path and then read the callbacks, preferences,
 * native calls and logs. The dialog instance, the app version and the service locator are shared
 * by the whole process, so the fixture resets them around a test. A further test covers reading
 * the remote settings model from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/launch/ShellLaunchComponents.h"
#include "boot/version/NewVersionDialog.h"
#include "boot/version/NewVersionRemoteModel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "foundations/time/TimeUtility.h"
#include "services/ServiceLocator.h"
#include "services/native/NativeHelper.h"
#include "shell/ShellFixture.h"
#include "tracking/FBRemoteConfigManager.h"

using namespace DrelkGame;

namespace {

class NewVersionDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Services::ServiceLocator::Reset();
        Engine::RegisterEngineComponents();
        RegisterShellLaunchComponents();
        // Kept because the version table below overwrites the process-wide app version; tear-down
        // puts this value back.
        m_OldVersion = Engine::Application::version();
    }
    void TearDown() override {
        Engine::Application::SetVersion(m_OldVersion);
        ShellTest::TearDown();
        Services::ServiceLocator::Reset();
    }
    // The dialog as the launch scene holds it, after its first frame.
    NewVersionDialog* Place() {
        auto tpl = Engine::Template::LoadFile(std::string(DRELK_DATA) + "/ui/NewVersionDialog.json");
        // The gtest ASSERT macros cannot be used in a function that returns a value, so a failed
        // load is recorded here and null is returned for the caller's own ASSERT to stop on.
        EXPECT_TRUE(tpl);
        if (!tpl) return nullptr;
        Engine::GameObject* go = Engine::Instantiate(tpl);
        Engine::Runtime::RunFrames(1);
        return go->GetComponent<NewVersionDialog>();
    }
    // Visibility is judged by the children, since the dialog's own object stays active while
    // hidden. A dialog without children counts as not shown, so an empty template cannot pass.
    // With some children on and some off, both this and the hidden check return false.
    static bool ChildrenShown(NewVersionDialog* d) {
        for (size_t i = 0; i < d->gameObject()->childCount(); ++i)
            if (!d->gameObject()->child(i)->activeSelf()) return false;
        return d->gameObject()->childCount() > 0;
    }
    static bool ChildrenHidden(NewVersionDialog* d) {
        for (size_t i = 0; i < d->gameObject()->childCount(); ++i)
            if (d->gameObject()->child(i)->activeSelf()) return false;
        return true;
    }
    // Presses the button directly, without touch input. The path is relative to the dialog and
    // must lead to an object that has a Button.
    static void Tap(NewVersionDialog* d, const char* path) {
        d->transform()->Find(path)->gameObject()->GetComponent<Engine::Button>()->Press();
    }

  private:
    std::string m_OldVersion;
};

}  // namespace

TEST_F(NewVersionDialogTest, TheFirstDialogToStartIsTheInstanceWithTheCounter) {
    NewVersionDialog* first = Place();
    // Placing the first dialog already ran a frame, so it has started before this one exists.
    NewVersionDialog* second = Place();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(NewVersionDialog::Instance(), first);
    EXPECT_TRUE(first->OpenCounter);
    EXPECT_FALSE(second->OpenCounter) << "a second dialog gets no counter";
    EXPECT_TRUE(ChildrenHidden(first)) << "nothing needs the dialog yet";
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

// Both ways out must hide the dialog and release start-up exactly once. Closing records the cancel
// time and opens no store; updating runs the store action and opens the store page but records no
// cancel.
TEST_F(NewVersionDialogTest, LeavingTheDialogLetsStartUpGoOnOnce) {
    struct Case {
        const char* button;
        bool storeJump;
    };
    for (const Case& c : {Case{"Panel/BtnClose", false}, Case{"Panel/BtnUpdate", true}}) {
        SCOPED_TRACE(c.button);
        // Each button needs a dialog, preferences and native call list untouched by the other, so
        // the fixture is cycled by hand. The framework's own set-up and tear-down still wrap the
        // loop.
        TearDown();
        SetUp();
        NewVersionDialog* dialog = Place();
        ASSERT_TRUE(dialog);
        int startUp = 0, storeAction = 0;
        // The store action has to be in place before the tap, as the update button calls it from
        // here.
        dialog->data = NewVersionDialogData{[&] { ++storeAction; }};
        NewVersionDialog::ShowForStartUp([&] { ++startUp; });
        EXPECT_TRUE(ChildrenShown(dialog));
        EXPECT_EQ(startUp, 0) << "start-up waits while the player decides";

        Tap(dialog, c.button);
        EXPECT_TRUE(ChildrenHidden(dialog));
        EXPECT_TRUE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(startUp, 1);
        EXPECT_EQ(storeAction, c.storeJump ? 1 : 0);
        EXPECT_EQ(Engine::Preferences::HasKey(NewVersionDialog::keyLastClickCancelTimeStamp), !c.storeJump);
        Engine::Runtime::RunFrames(2);  // the store page opens on the phone's UI thread
        int storeCalls = 0;
        // Adds 1 for a call with this name and 0 for another, so a store page opened twice would
        // give 2 and fail.
        for (auto& call : Services::ServiceLocator::Native().Calls())
            storeCalls += call.name == "OpenStorePage";
        EXPECT_EQ(storeCalls, c.storeJump ? 1 : 0);

        // A second show and hide would raise the counter to 2 if the start-up block were still
        // held.
        dialog->Show();
        dialog->Hide();
        EXPECT_EQ(startUp, 1) << "the hide block ran once and was cleared";
    }
}

// No dialog is placed here. Both callbacks must run inside the calls themselves, since no frame is
// run before the checks, or start-up would hang. Each call leaves one log line, which makes two.
TEST_F(NewVersionDialogTest, WithoutADialogStartUpGoesOnAndTheCheckStillCompletes) {
    int startUp = 0, completed = 0;
    NewVersionDialog::ShowForStartUp([&] { ++startUp; });
    NewVersionDialog::CheckUpdate([&] { ++completed; });
    EXPECT_EQ(startUp, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CountLogs("no dialog in the scene"), 2);
}

TEST_F(NewVersionDialogTest, ClosingStoresTheDaysMidnightEveryTime) {
    NewVersionDialog* dialog = Place();
    ASSERT_TRUE(dialog);
    // The stored value is the Unix time of the day's midnight as decimal text, not the moment of
    // the tap, so two taps on the same day leave the same text.
    const std::string midnight = std::to_string(TimeUtility::ToUnixSeconds(TimeUtility::GetTodayMidnight()));
    dialog->Show();
    Tap(dialog, "Panel/BtnClose");
    EXPECT_EQ(Engine::Preferences::GetString(NewVersionDialog::keyLastClickCancelTimeStamp, ""), midnight);
    clock->Advance(3600);
    // A run at 23:30 local time would be at 00:30 of the next day after the hour's advance, with a
    // different midnight, so the second half could not hold.
    if (std::to_string(TimeUtility::ToUnixSeconds(TimeUtility::GetTodayMidnight())) != midnight)
        GTEST_SKIP() << "the hour crossed midnight in this time zone";
    dialog->Show();
    Tap(dialog, "Panel/BtnClose");
    EXPECT_EQ(Engine::Preferences::GetString(NewVersionDialog::keyLastClickCancelTimeStamp, ""), midnight);
}

// If the callback sees a count of n, the count is n + 1 when the first call returns and n + 2
// after the second. The second passes no callback, which shows that counting does not depend on
// having one. The starting count is left open.
TEST_F(NewVersionDialogTest, CheckUpdateCompletesThenCountsTheDaysCheck) {
    NewVersionDialog* dialog = Place();
    ASSERT_TRUE(dialog);
    std::vector<int> countsSeen;
    NewVersionDialog::CheckUpdate([&] { countsSeen.push_back(dialog->OpenCounter->GetCount()); });
    const int afterFirst = dialog->OpenCounter->GetCount();
    NewVersionDialog::CheckUpdate(nullptr);
    EXPECT_EQ(dialog->OpenCounter->GetCount(), afterFirst + 1);
    ASSERT_EQ(countsSeen.size(), 1u);
    EXPECT_EQ(afterFirst, countsSeen[0] + 1) << "the completion runs before the count";
}

TEST_F(NewVersionDialogTest, AnUpdateIsRecommendedBelowTheServersVersion) {
    struct Case {
        const char* appVersion;
        int recommended;
        bool recommendedUpdate;
    };
    // The rows fit a version read as its digits without the dots: 1.3.6 is 136, so 137 recommends
    // an update while the equal 136 and the lower 0 do not. 1.10.0 is 1100, below 1101 but above
    // 999. A version with no digits, like "beta", counts as older than 137.
    for (const Case& c : {Case{"1.3.6", 137, true}, Case{"1.3.6", 136, false}, Case{"1.3.6", 0, false},
                          Case{"1.10.0", 1101, true}, Case{"1.10.0", 999, false}, Case{"beta", 137, true}}) {
        SCOPED_TRACE(std::string(c.appVersion) + " vs " + std::to_string(c.recommended));
        Engine::Application::SetVersion(c.appVersion);
        EXPECT_EQ(NewVersionDialog::IsUpdateRecommended(c.recommended), c.recommendedUpdate);
    }
}

TEST_F(NewVersionDialogTest, TheRemoteModelReadsWhatItCanAndDefaultsTheRest) {
    NewVersionRemoteModel defaults =
        NewVersionRemoteModel::FromJsonText(FBRemoteConfigManager::DefaultNewVersionModel);
    // The built-in JSON text and the default-constructed model have to agree, so a failed fetch
    // and an unreadable text lead to the same values.
    EXPECT_EQ(defaults, NewVersionRemoteModel{});
    EXPECT_EQ(defaults.Android.latestVersion, 136);

    NewVersionRemoteModel partial = NewVersionRemoteModel::FromJsonText(
        R"({"Android":{"checkUpdate":1,"latestVersion":140},"iOS":{"checkUpdate":"yes"}})");
    EXPECT_EQ(partial.Android, (NewVersionRemoteDataModel{1, 140}));
    // The iOS part has text where a number belongs and no latestVersion at all; both fields fall
    // back while the Android part is still read.
    EXPECT_EQ(partial.iOS, NewVersionRemoteDataModel{}) << "a field of the wrong kind keeps its default";

    // Cleared so that the count below covers only the broken text.
    logs.clear();
    EXPECT_EQ(NewVersionRemoteModel::FromJsonText("{not json"), NewVersionRemoteModel{});
    EXPECT_EQ(CountLogs("does not read"), 1);
}
