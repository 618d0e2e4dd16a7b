// The guide overlay: the packed status, closing steps and their event, the layout and its hole,
// the switches, the wardrobe chain, what a failed layout leaves, and steps across a kill.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIForm.h"
#include "guides/GuideFixture.h"
#include "guides/NewPlayerGuideLayout.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/CommonDialogData.h"

using namespace DrelkGame;

namespace {

const GuideTarget kTaskBtn{"BottomMainPanel/TaskBtn", -300, -800, 220, 200};
const GuideTarget kMatchBtn{"BottomMainPanel/ThreeMatchBtn", 150, -800, 500, 180};

}  // namespace

class NewPlayerGuideTest : public GuideTest {
  protected:
    void Tap(Engine::Vector2 p) {
        Engine::Input::FeedMouseButton(0, true, p);
        Frames(1);
        Engine::Input::FeedMouseButton(0, false, p);
        Frames(1);
    }
    Engine::Vector2 Centre(Engine::GameObject* go) {
        const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(go->rectTransform());
        return r.center();
    }
    int clicks = 0;
};

TEST_F(NewPlayerGuideTest, PackedStatusKeepsEachLineInItsOwnDigits) {
    struct Case {
        int32_t packed;
        Step status, cur, next;
        bool due;
        int32_t after;
    };
    const Case cases[] = {
        // The streak line at its box step does not stop the first line from completing.
        {1000, Step::TastBtnClick, Step::Dimen1, Step::Dimen2, true, 1001},
        {1000, Step::WinStreakStartGuideBox, Step::Dimen3, Step::Dimen4, true, 2000},
        // 109: the first line reads 9, the board-booster line 100.
        {109, Step::WileyOfficeCompleted, Step::Dimen1, Step::Dimen2, true, 110},
        {109, Step::BoardBoosterUnlock, Step::Dimen2, Step::Dimen3, true, 209},
        {109, Step::TastBtnClick, Step::Dimen1, Step::Dimen2, false, 109},
    };
    for (const Case& c : cases) {
        SetPacked(c.packed);
        EXPECT_EQ(User().CheckNewUserGuideStatus(c.status, c.cur, c.next), c.due) << c.packed;
        User().CompleteNewUserGuide(c.status, c.cur, c.next);
        EXPECT_EQ(Packed(), c.after) << c.packed;
    }
}

TEST_F(NewPlayerGuideTest, TheTaskStepHolesTheButtonAndOnlyTheHoleLetsTouchesThrough) {
    OpenForm(kHome, {kTaskBtn, kMatchBtn});
    auto* task = Part(kHome, kTaskBtn.path)->GetComponent<Engine::Button>();
    auto* match = Part(kHome, kMatchBtn.path)->GetComponent<Engine::Button>();
    int taskClicks = 0, matchClicks = 0;
    task->onClick().Add([&] { ++taskClicks; });
    match->onClick().Add([&] { ++matchClicks; });

    G::ShowTaskGuide1();
    EXPECT_TRUE(G::IsShowing);
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr);
    ASSERT_EQ(Holes()->rects().size(), 1u);
    // Scale 2: the hole is the button's own rectangle.
    const Engine::Rect hole = Holes()->rects()[0], button = ScreenFraction(Part(kHome, kTaskBtn.path));
    EXPECT_NEAR(hole.x, button.x, 1e-3);
    EXPECT_NEAR(hole.y, button.y, 1e-3);
    EXPECT_NEAR(hole.width, button.width, 1e-3);
    EXPECT_NEAR(hole.height, button.height, 1e-3);
    // Dark, with the tip of key 10000 and the arrow shown.
    auto* dim = Guide()->transform()->Find(G::revertMaskPath)->gameObject()->GetComponent<Engine::Image>();
    EXPECT_NEAR(dim->color().a, 0.7f, 1e-3);
    EXPECT_TRUE(Guide()->transform()->Find(G::guideTipsPath)->gameObject()->activeSelf());
    EXPECT_TRUE(Guide()->transform()->Find(G::arrowOuterPath)->gameObject()->activeSelf());

    Tap(Centre(Part(kHome, kMatchBtn.path)));
    EXPECT_EQ(matchClicks, 0);
    Tap(Centre(Part(kHome, kTaskBtn.path)));
    EXPECT_EQ(taskClicks, 1);
    // The overlay alone does not close the step: its screen does.
    EXPECT_EQ(Packed(), 0);
}

// One overlay at a time: a step asked for under a dialog or a notice waits for it; an open step
// that a dialog covers, or whose form goes (the player went to a level), closes without completing
// and comes back once its form shows clear again.
TEST_F(NewPlayerGuideTest, AStepShowsOnlyOverItsClearFormAndComesBackThere) {
    OpenForm(kHome, {kTaskBtn});
    OpenForm(kTask, {{"Panel/BtnClose", 0, 0, 100, 100}});
    G::ShowTaskGuide1();
    Seconds(0.5);
    EXPECT_EQ(Guide(), nullptr) << "the step opened over the dialog";
    EXPECT_TRUE(G::IsShowing);
    DrelkGame::UIExtension::CloseUIForm(ui, kTask);
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr) << "the step did not follow the dialog";

    // A notice (no form id) over the open step: the step steps aside and comes back after it.
    const int notice = ui->OpenUIForm("ui/UICommonDialog.json", "Top-0", 0, false,
                                      std::any(DrelkGame::CommonDialogData::Create(
                                          "notice", "OK", [] {}, "", nullptr)));
    Seconds(0.5);
    ASSERT_TRUE(ui->HasUIForm(notice));
    EXPECT_EQ(Guide(), nullptr) << "the step stayed over the notice";
    ui->CloseUIForm(notice);
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr);

    // The page goes: the step closes, not completed, and shows again with the page.
    DrelkGame::UIExtension::CloseUIForm(ui, kHome);
    Seconds(0.5);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(Packed(), 0);
    EXPECT_TRUE(reasons.empty());
    OpenForm(kHome, {kTaskBtn});
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr) << "the step did not come back with its page";
    EXPECT_EQ(Guide()->status(), Step::TastBtnClick);

    // Done elsewhere meanwhile: it never comes back.
    DrelkGame::UIExtension::CloseUIForm(ui, kHome);
    Seconds(0.5);
    User().CompleteNewUserGuide(Step::TastBtnClick, Step::Dimen1, Step::Dimen2);
    OpenForm(kHome, {kTaskBtn});
    Seconds(0.5);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(G::IsShowing);
}

// What a player meets with a step due: the arrival's "Limited Offer" or the piggy bank under the
// collect step, the damaged-save notice under the first step. The step waits, the dialog's own
// button takes the tap (no dim over it), and the step shows once the dialog has gone.
TEST_F(NewPlayerGuideTest, AStepDueUnderAnArrivalDialogLeavesItsButtonFreeAndShowsAfterIt) {
    const GuideTarget kMask{"MASK", 0, 300, 200, 200};
    struct Case {
        const char* name;
        void (*show)();
        int dialog;  // 0: the common notice
        Step step;
    };
    const Case cases[] = {
        {"the collect step under the limited offer", &G::ShowCollectGuide, kOffer, Step::CollectTile},
        {"the collect step under the piggy bank", &G::ShowCollectGuide, kPiggy, Step::CollectTile},
        {"the first step under the damaged-save notice", &G::ShowTaskGuide1, 0, Step::TastBtnClick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenForm(kHome, {kTaskBtn, kMask});
        int taps = 0;
        Engine::GameObject* button = nullptr;
        int notice = 0;
        if (c.dialog) {
            OpenForm(c.dialog, {{"Panel/BtnClose", 150, 300, 100, 100}});
            button = Part(c.dialog, "Panel/BtnClose");
            button->GetComponent<Engine::Button>()->onClick().Add([&] {
                ++taps;
                DrelkGame::UIExtension::CloseUIForm(ui, c.dialog);
            });
        } else {
            notice = ui->OpenUIForm(
                "ui/UICommonDialog.json", "Top-0", 0, false,
                std::any(DrelkGame::CommonDialogData::Create(
                    "Part of your saved game was damaged", "OK", [&] { ++taps; }, "", nullptr)));
            Seconds(0.5);
            auto* form = ui->GetUIForm(notice);
            ASSERT_NE(form, nullptr);
            button = form->gameObject()->transform()->Find("Panel/BtnConfirm")->gameObject();
        }
        c.show();
        Seconds(0.5);
        EXPECT_EQ(Guide(), nullptr) << "the step opened over the dialog";
        Tap(Centre(button));
        Seconds(0.5);
        EXPECT_EQ(taps, 1) << "the dialog's button did not take the tap";
        if (notice) EXPECT_FALSE(ui->HasUIForm(notice));
        ASSERT_NE(Guide(), nullptr) << "the step did not follow the dialog";
        EXPECT_EQ(Guide()->status(), c.step);
        DrelkGame::UIExtension::CloseUIForm(ui, kGuide);
        DrelkGame::UIExtension::CloseUIForm(ui, kHome);
        Seconds(0.5);
    }
}

TEST_F(NewPlayerGuideTest, CloseGuideCompletesOnlyADueStepAndSaysWhy) {
    OpenForm(kHome, {kTaskBtn});
    G::ShowTaskGuide1();
    Seconds(0.5);
    // Not due: nothing changes, the overlay stays, no event.
    EXPECT_FALSE(G::CloseGuide(Step::TaskItemClick, Step::Dimen1, Step::Dimen2, false));
    EXPECT_NE(Guide(), nullptr);
    EXPECT_TRUE(reasons.empty());
    EXPECT_EQ(Packed(), 0);
    // The screen's own close: reason 0, saved in the same step.
    EXPECT_TRUE(G::CloseGuide(Step::TastBtnClick, Step::Dimen1, Step::Dimen2, false));
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(G::IsShowing);
    EXPECT_EQ(reasons, std::vector<int32_t>{GuideStaticFlags::GuideReasonNone});
    EXPECT_EQ(SavedUserRecord()["newUserGuideStatus"], 1);
}

TEST_F(NewPlayerGuideTest, ATapOnTheArmedCloseButtonCompletesOrForceClosesTheStep) {
    OpenForm(kHome, {{"NotePad", 0, 0, 300, 300}});
    // The daily task step closes by a tap anywhere: completed, reason 1.
    G::ShowDailyTask();
    Seconds(0.5);
    Tap({5, 5});
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(Packed(), 100000);
    EXPECT_EQ(reasons, std::vector<int32_t>{GuideStaticFlags::GuideReasonClick});

    // A force-close step: the overlay goes, the packed status and the event stay as they were.
    reasons.clear();
    OpenForm(kWardrobe, {{"TopBar", 0, 500, 400, 100}});
    G::ShowWardrobeGuide3();
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(Guide()->transform()->Find(G::arrowOuterPath)->gameObject()->activeSelf());
    Tap({5, 5});
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(Packed(), 100000);
    EXPECT_TRUE(reasons.empty());
    EXPECT_FALSE(G::IsShowing);
}

TEST_F(NewPlayerGuideTest, AStepTheTableDoesNotListGetsACircleAndNoTip) {
    const GuideStepLayout plain = NewPlayerGuideLayout::For(1, 6);
    EXPECT_TRUE(plain.circle);
    EXPECT_TRUE(plain.tipKey.empty());
    EXPECT_EQ(plain.angle, 0);
    EXPECT_TRUE(plain.dark);

    OpenForm(kHome, {kTaskBtn});
    G::OpenGuide(Step::Completed, UIFormType::MainPageUI, kTaskBtn.path, kTaskBtn.path, "x", Step::Dimen1,
                 Step::Dimen2, false, false, true);
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_TRUE(Holes()->rects().empty());
    ASSERT_EQ(Holes()->circles().size(), 1u);
    const Engine::Rect button = ScreenFraction(Part(kHome, kTaskBtn.path));
    EXPECT_NEAR(Holes()->circles()[0].x, button.center().x, 1e-3);
    EXPECT_NEAR(Holes()->circles()[0].y, button.center().y, 1e-3);
    EXPECT_NEAR(Holes()->circles()[0].z, button.width * 0.25f, 1e-3);  // scale 1: half the width, halved
    EXPECT_FALSE(Guide()->transform()->Find(G::guideTipsPath)->gameObject()->activeSelf());
    EXPECT_NEAR(Guide()->transform()->Find(G::arrowOuterPath)->localEulerAngles().z, 0, 1e-3);
}

TEST_F(NewPlayerGuideTest, HoleArithmetic) {
    struct Case {
        Engine::Rect bounds;
        float scale;
        bool shift;
        Engine::Rect hole;
    };
    const Case cases[] = {
        {{-50, -25, 100, 50}, 2.0f, false, {0.45f, 0.475f, 0.1f, 0.05f}},
        {{-50, -25, 100, 50}, 2.2f, false, {0.445f, 0.4725f, 0.11f, 0.055f}},
        {{100, 200, 100, 100}, 2.0f, true, {0.62f, 0.7f, 0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        const Engine::Rect h = NewPlayerGuideLayout::Hole(c.bounds, {1000, 1000}, c.scale, c.shift);
        EXPECT_NEAR(h.x, c.hole.x, 1e-5);
        EXPECT_NEAR(h.y, c.hole.y, 1e-5);
        EXPECT_NEAR(h.width, c.hole.width, 1e-5);
        EXPECT_NEAR(h.height, c.hole.height, 1e-5);
    }
}

TEST_F(NewPlayerGuideTest, TheGuideBlockSwitchStopsOnlyTheFirstLine) {
    OpenForm(kHome, {kTaskBtn, {"NotePad", 0, 0, 300, 300}});
    GuideSwitches::SetGuideBlock(1);
    G::ShowTaskGuide1();
    Seconds(0.5);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(G::IsShowing);
    G::ShowDailyTask();
    Seconds(0.5);
    EXPECT_NE(Guide(), nullptr);
    GuideSwitches::SetGuideBlock(0);
}

TEST_F(NewPlayerGuideTest, AFailedLayoutClosesTheOverlayAndLeavesTheStepsAsTheyWere) {
    OpenForm(kHome, {kTaskBtn, {"NotePad", 0, 0, 300, 300, false}});
    struct Case {
        std::function<void()> open;
        std::string log;
    };
    const Case cases[] = {
        {[] { G::ShowTaskItemGuide1(); }, "cant find form formid =TaskDialog"},
        {[] { G::ShowDailyTask(); }, "\"NotePad\""},
        {[] { G::ShowWardrobeGuide2("NoSuchItem"); }, "cant find form formid =WardrobeDialog"},
    };
    for (const Case& c : cases) {
        c.open();
        Seconds(0.5);
        EXPECT_EQ(Guide(), nullptr) << c.log;
        // Cleared with the close, so the home page's arrow does not freeze.
        EXPECT_FALSE(G::IsShowing) << c.log;
        EXPECT_GE(CountLogs(c.log), 1) << c.log;
    }
    EXPECT_EQ(Packed(), 0);
    // The wardrobe entry stored its step before the overlay failed, as its screen expects.
    EXPECT_EQ(ProxyManager::WardrobeOneProxy()->Model().GuideStatus, 10000000);
}

TEST_F(NewPlayerGuideTest, TheWardrobeChainRunsOnForceClosesAndFinishesTheGuide) {
    OpenForm(kWardrobe, {{"TopBar", 0, 500, 400, 100}, {"Bottom/Owned/Toggle", 0, -500, 300, 200}});
    auto one = ProxyManager::WardrobeOneProxy();
    one->GuideStart();
    G::ShowWardrobeGuide3();
    Seconds(0.5);
    EXPECT_TRUE(G::WardrobeGuideActive);
    // Its tap closes by force and opens step 4 at once; that one's screen closes it to step 5.
    Tap({5, 5});
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->status(), Step::Wardro4);
    EXPECT_EQ(one->Model().GuideStatus, 30000000);
    G::CloseGuideForceWithDontSaveData(Step::Wardro4);
    Seconds(0.5);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->status(), Step::Wardro5);
    Tap({5, 5});
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(one->Model().IsGuideFinish);
    EXPECT_FALSE(G::WardrobeGuideActive);
    EXPECT_EQ(Packed(), 0);
    // The wardrobe's step is in the save the moment it moves.
    KillAndRestart();
    EXPECT_EQ(ProxyManager::WardrobeOneProxy()->Model().GuideStatus, 40000000);
    EXPECT_TRUE(ProxyManager::WardrobeOneProxy()->Model().IsGuideFinish);
}

TEST_F(NewPlayerGuideTest, AKillDuringAStepShowsItAgainAndAfterItTheNext) {
    OpenForm(kHome, {kTaskBtn, kMatchBtn});
    G::ShowTaskGuide1();
    Seconds(0.5);
    KillAndRestart();
    EXPECT_TRUE(User().CheckNewUserGuideStatus(Step::TastBtnClick, Step::Dimen1, Step::Dimen2));
    EXPECT_TRUE(G::CloseGuide(Step::TastBtnClick, Step::Dimen1, Step::Dimen2, false));
    KillAndRestart();
    EXPECT_EQ(Packed(), 1);
    // A finished step never comes back.
    EXPECT_FALSE(G::CloseGuide(Step::TastBtnClick, Step::Dimen1, Step::Dimen2, false));
    EXPECT_EQ(Packed(), 1);
}
