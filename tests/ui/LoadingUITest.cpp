/*
 * Drives the loading overlay through UIManager's static calls and checks its picture, timeout,
 * callback and spin; the last test covers the launch background. The overlay is looked up afresh
 * through Overlay(), which gives null once it is gone. A first ShowLoading needs a frame before
 * the overlay exists, so the tests run Frames(1) before touching it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "shell/ShellUiFixture.h"
#include "shell/ui/LaunchUI.h"
#include "shell/ui/LoadingUI.h"
#include "ui/UIManager.h"

using namespace shelltest;
using DrelkGame::LoadingUI;
using DrelkGame::UIManager;

namespace {

// As a duration this lies beyond any time a test runs, so the overlay does not time out by itself.
constexpr float kNever = std::numeric_limits<float>::max();

class LoadingUITest : public ShellUiTest {
  protected:
    LoadingUI* Overlay() const { return FormAs<LoadingUI>(Ids::Loading); }
    // Folds a 0 to 360 degree angle into -180 to 180, so a clockwise turn reads as negative: 270
    // becomes -90, while 180 stays 180.
    float SpinZ() const {
        float z = Overlay()->LoadingSign()->transform()->eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(LoadingUITest, ModesShowTheirPictureAndCloseAsAsked) {
    struct Case {
        const char* name;
        bool dog;
        float duration;
        bool withBlock;
        double closeAfter;   // CloseLoading after this many seconds; < 0: never
        double stillOpenAt;  // seconds after which the overlay still shows
        double goneAt;       // seconds after which it is gone; < 0: it stays
        int blockRuns;
    };
    const std::vector<Case> cases = {
        {"purchase", true, kNever, false, -1, 100, -1, 0},
        {"ad shown from cache", false, 2, false, -1, 1.9, 2.1, 0},
        {"ad retry closed by the ad flow", false, 12, true, 5, 4.9, 5.1, 0},
        {"ad retry timing out", false, 12, true, -1, 11.9, 12.1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseEverything();
        int runs = 0;
        // Starts true, so the check at the end holds only if the block itself stored a false.
        bool loadingDuringBlock = true;
        std::function<void()> block;
        if (c.withBlock)
            block = [&] {
                ++runs;
                loadingDuringBlock = UIManager::IsLoading();
            };
        UIManager::ShowLoading(c.dog, c.duration, block);
        Frames(1);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_TRUE(UIManager::IsLoading());
        EXPECT_EQ(Overlay()->Dog()->activeSelf(), c.dog);
        EXPECT_EQ(Overlay()->Circle()->activeSelf(), !c.dog);

        // The Frames(1) above counts as 1/45 s, and each wait below covers just the rest up to a
        // time measured from ShowLoading. For the cached ad that is 1.9 - 0.022 s, then 2.1 - 1.9
        // = 0.2 s.
        double elapsed = 1.0 / 45.0;
        if (c.closeAfter >= 0) {
            Seconds(c.closeAfter - elapsed);
            elapsed = c.closeAfter;
            UIManager::CloseLoading();
        }
        // Skipped when the overlay was closed after this time: with closeAfter 5 and stillOpenAt
        // 4.9, elapsed is already 5.
        if (c.stillOpenAt > elapsed) {
            Seconds(c.stillOpenAt - elapsed);
            elapsed = c.stillOpenAt;
        }
        EXPECT_EQ(UIManager::IsLoading(), c.closeAfter < 0);
        if (c.goneAt >= 0) {
            Seconds(c.goneAt - elapsed);
            EXPECT_FALSE(UIManager::IsLoading());
            EXPECT_EQ(Overlay(), nullptr);
            // Runs past the 12 s duration of the retry closed at 5 s, so a block that outlived the
            // close would be counted.
            Seconds(20);
        }
        EXPECT_EQ(runs, c.blockRuns);
        if (runs) {
            EXPECT_FALSE(loadingDuringBlock);  // the block runs once the overlay has closed
        }
    }
}

TEST_F(LoadingUITest, SpinRestartsFromRestAtEveryOpening) {
    UIManager::ShowLoading(false, kNever, nullptr);
    Frames(1);
    Seconds(1.25);
    // -90 degrees in 1.25 s is 72 degrees a second clockwise; the tolerance of 4 is about two and
    // a half frames of it.
    EXPECT_NEAR(SpinZ(), -90.0f, 4.0f);
    UIManager::CloseLoading();
    Frames(1);
    UIManager::ShowLoading(true, kNever, nullptr);  // the closed overlay opens again at once
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_NEAR(SpinZ(), 0.0f, 0.01f);
    Seconds(2.5);
    // The half turn sits on the seam of SpinZ, where 179 and -179 are two degrees apart, hence the
    // absolute value.
    EXPECT_NEAR(std::fabs(SpinZ()), 180.0f, 4.0f);
}

TEST_F(LoadingUITest, OneOverlayAtATime) {
    UIManager::ShowLoading(true, kNever, nullptr);
    Frames(1);
    int fired = 0;
    // The 3 s wait outlasts this 1 s duration, yet the first picture must stay and the callback
    // must not fire.
    UIManager::ShowLoading(false, 1, [&] { ++fired; });
    Seconds(3);
    EXPECT_EQ(ui->GetUIForms("ui/LoadingUI.json").size(), 1u);
    EXPECT_TRUE(Overlay()->Dog()->activeSelf());
    EXPECT_EQ(fired, 0);
}

TEST_F(LoadingUITest, CloseBeforeTheOverlayLoadedKeepsItAway) {
    int fired = 0;
    UIManager::ShowLoading(false, 2, [&] { ++fired; });
    UIManager::CloseLoading();  // the ad answered within the same frame
    Seconds(5);
    EXPECT_FALSE(UIManager::IsLoading());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(ShowedIds().empty());
}

TEST_F(LoadingUITest, IsLoadingNeedsAnActiveOverlay) {
    UIManager::CloseLoading();
    EXPECT_FALSE(UIManager::IsLoading());
    UIManager::ShowLoading(false, kNever, nullptr);
    EXPECT_FALSE(UIManager::IsLoading());  // still loading its template
    Frames(1);
    EXPECT_TRUE(UIManager::IsLoading());
    Overlay()->gameObject()->SetActive(false);
    EXPECT_FALSE(UIManager::IsLoading());
}

TEST_F(LoadingUITest, LaunchBackgroundComesAndGoes) {
    auto* launch = DrelkGame::LaunchUI::Instance();
    launch->HideLanuchBg();  // nothing shown yet: nothing happens
    EXPECT_EQ(launch->LaunchBg(), nullptr);

    auto* mainCanvas = Engine::GameObject::CreateUI("MainCanvas-375*812");
    launch->ShowLanuchBg();
    ASSERT_NE(launch->LaunchBg(), nullptr);
    EXPECT_EQ(launch->LaunchBg()->parent(), mainCanvas);
    launch->HideLanuchBg();
    Frames(1);
    EXPECT_EQ(launch->LaunchBg(), nullptr);
    EXPECT_EQ(mainCanvas->childCount(), 0u);

    // A background of the host's own is only switched on, and stays on.
    auto* own = Engine::GameObject::CreateUI("LaunchCanvas", launch->transform());
    // Off beforehand, so that activeSelf() below proves the switch made by ShowLanuchBg.
    own->SetActive(false);
    launch->ShowLanuchBg();
    EXPECT_TRUE(own->activeSelf());
    EXPECT_EQ(launch->LaunchBg(), nullptr);
    launch->HideLanuchBg();
    Frames(1);
    EXPECT_TRUE(own->IsAlive());
    EXPECT_TRUE(own->activeSelf());
}

}  // namespace
