// The streak win's and the coin rush's dialogs on their shipped templates: the claim of the
// streak dialog, the retry's price and its life check, the coin rush's start, matchmaking, race
// and win dialogs, and the countdown texts.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/StreakAndRushComponents.h"
#include "events/StreakRushFixture.h"
#include "events/coinrush/CoinRushCell.h"
#include "events/coinrush/CoinRushDialog.h"
#include "events/coinrush/CoinRushSmallDialogs.h"
#include "events/consecutive/ConsecutiveSucsDetailDialog.h"
#include "events/consecutive/ConsecutiveWinManager.h"
#include "events/consecutive/SuccessProgress.h"
#include "events/season/VelmoraSeasonTips.h"
#include "events/streakwin/StreakWinDialog.h"
#include "events/streakwin/StreakWinSideDialogs.h"
#include "events/streakwin/WinStreakSuccessCell.h"
#include "foundations/constant/Constant.h"
#include "guides/GuideSwitches.h"
#include "guides/GuidesComponents.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/lives/GetLifeDialog.h"
#include "shell/event/EventManager.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

// Drives the dialogs of the streak win, the coin rush and the consecutive-success bar as real
// forms built from the shipped templates. A test usually writes a saved record, drops the manager
// so that the next use loads it, opens a dialog and lets time run through its animations. It then
// checks the form, the wallet and the record, often after a kill, to see what had reached the disk
// by that moment. Purchase popups are collected in a list instead of being shown. The guide switch
// and the data path are global, so TearDown puts them back.
class StreakRushDialogsTest : public StreakRushTest {
  protected:
    void SetUp() override {
        // This and the data path are set before the base SetUp, so that the base already starts
        // with real forms and the shipped data.
        realForms = true;
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        StreakRushTest::SetUp();
        RegisterUiComponents();
        RegisterStreakAndRushComponents();
        RegisterGuidesComponents();
        GuideSwitches::SetEnabled(true);
        NewPlayerGuideUI::IsShowing = false;
        UIManager::RewardDialogs dialogs;
        // The popup's request is kept for the test to inspect, and no dialog opens for it.
        dialogs.purchaseSuccess = [this](UIManager::PurchaseSuccessRequest r) {
            popups.push_back(std::move(r));
        };
        UIManager::SetRewardDialogs(std::move(dialogs));
    }
    void TearDown() override {
        NewPlayerGuideUI::IsShowing = false;
        GuideSwitches::SetEnabled(true);
        // The installed handler captures this fixture, so it must be gone before the fixture is.
        UIManager::SetRewardDialogs({});
        StreakRushTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
    }
    template <class T>
    T* Open(int id, std::any data = {}) {
        // Two frames let the form load and start. The result is null if the form did not open or
        // has another type, so most callers assert on it.
        UIExtension::OpenUIForm(ui, id, std::move(data), false, false);
        Frames(2);
        return dynamic_cast<T*>(Form(id));
    }
    static std::string TextAt(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Past the gate, in a running cycle, with these fields of the record.
    void Resume(const std::string& fields) {
        SetLevel(40);
        // The caller passes bare JSON fields without braces; the end time is added here, 100000 s
        // (almost 28 hours) ahead, so the cycle is still running.
        Engine::Preferences::SetString(
            StreakWinManager::kRecordKey,
            "{" + fields + R"(,"endTime":)" + std::to_string(Now() + 100000) + "}");
        Engine::Preferences::Save();
        // The live manager still holds the old record. Dropping it makes the next use read the one
        // just saved.
        StreakWinManager::DestoryInstance();
        Frames(1);
    }
    std::vector<UIManager::PurchaseSuccessRequest> popups;
    std::string m_OldData;
};

TEST_F(StreakRushDialogsTest, TheStreakDialogTurnsTheMarkersAndClaimsInOneWrite) {
    // Seven wins with three shown last time: the track has four steps to catch up, and the boxes
    // at 3 and 6 are both unclaimed.
    Resume(R"("curWinCount":7,"maxWinCount":7,"lastShownWinCount":3,"lastWinCount":7)");
    const int coins = Model().CoinCount;
    auto* d = Open<StreakWinDialog>(StreakWinDialog::FormId);
    ASSERT_NE(d, nullptr);
    StreakWinDlgPanel* p = d->Panel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Marker(9), nullptr) << "a marker for every count to the last box";
    // Markers are indexed from zero, so Marker(2) stands for the third win and Marker(6) for the
    // seventh.
    EXPECT_TRUE(p->Marker(2)->Reached());
    EXPECT_FALSE(p->Marker(3)->Reached()) << "the track opens as it was last shown";
    ASSERT_EQ(p->RewardBoxes().size(), 3u);
    EXPECT_FALSE(p->RewardBoxes()[2]->gameObject()->activeSelf()) << "the big box stands for the last";
    EXPECT_TRUE(p->RewardBoxes()[1]->safeZoneTips->activeSelf());
    // By now the markers have turned and the shown count is saved as 7, but the claim has not
    // popped up yet.
    Seconds(1.8);
    EXPECT_TRUE(p->Marker(6)->Reached());
    EXPECT_EQ(Streak().GetLastShowStreakWinCount(), 7);
    ASSERT_TRUE(popups.empty());
    Seconds(1.0);
    ASSERT_EQ(popups.size(), 1u) << "the boxes at 3 and 6 pop up together";
    // The box at 6 alone holds coins and diamonds, so two entries for both boxes mean that equal
    // goods are added together.
    EXPECT_EQ(popups[0].rewards.size(), 2u);
    Kill();  // killed while the popup shows: the claim and its goods are on disk
    // The coins are there exactly once after the kill, and nothing is left to claim, so payment
    // and claim were saved together.
    EXPECT_EQ(Model().CoinCount, coins + 300);
    EXPECT_FALSE(Streak().CheckHasRewardCanGet());
}

TEST_F(StreakRushDialogsTest, ABoxTapShowsItsRewardsInTheSeasonBubble) {
    // One win reaches no box, so no claim gets in the way of the tap.
    Resume(R"("curWinCount":1,"lastShownWinCount":1)");
    auto* d = Open<StreakWinDialog>(StreakWinDialog::FormId);
    ASSERT_NE(d, nullptr);
    StreakWinDlgPanel* p = d->Panel();
    ASSERT_TRUE(p && p->boxRewardTips);
    ASSERT_EQ(p->RewardBoxes().size(), 3u);
    auto* box = p->RewardBoxes()[1]->transform()->Find("Box");
    ASSERT_NE(box, nullptr);
    box->gameObject()->GetComponent<Engine::Button>()->Press();
    Frames(2);
    EXPECT_TRUE(p->boxRewardTips->gameObject()->activeSelf());
    EXPECT_EQ(p->boxRewardTips->ShownGifts(), 2) << "coins and diamonds of the box at 6";
    EXPECT_TRUE(p->mask->activeSelf());
    // The mask lies under the bubble and takes the tap that dismisses it. The bubble needs a
    // moment to close, hence the wait.
    p->ClickMask();
    Seconds(0.5);
    EXPECT_FALSE(p->boxRewardTips->gameObject()->activeSelf());
    EXPECT_FALSE(p->mask->activeSelf());
}

// The streak line of the guides in the dialog: the box step over the bottom box, its tap, the
// scroll back and the second step; a restart resumes the step it stopped in; with the guides off
// (or a step that cannot open) the close button is never locked.
TEST_F(StreakRushDialogsTest, TheStreakGuideStepsRunOnceAndResume) {
    using Step = UserModel::NewPlayerGuideStep;
    auto guideStep = [this]() -> int {
        // -1 stands for no guide on screen, which no step in this test uses as its number.
        auto* g = dynamic_cast<NewPlayerGuideUI*>(Form(NewPlayerGuideUI::FormId));
        return g ? static_cast<int>(g->status()) : -1;
    };
    // The status packs several guide lines into one number. The last four digits hold the first
    // line in the units and the streak line in the thousands: 1003 is the box step, 2003 the
    // second step, 3003 finished.
    auto streakLine = [this] { return static_cast<int>(Model().newUserGuideStatus) % 10000; };
    Resume(R"("curWinCount":2,"lastShownWinCount":0)");
    Model().newUserGuideStatus = static_cast<Step>(3 + 1000);  // first line at 3, streak at its box step
    User().Save();
    auto* d = Open<StreakWinDialog>(StreakWinDialog::FormId);
    ASSERT_NE(d, nullptr);
    StreakWinDlgPanel* p = d->Panel();
    Seconds(0.6);
    EXPECT_EQ(guideStep(), 1000) << "the box step over the bottom box";
    EXPECT_TRUE(p->GuideRunning());
    // While the guide runs, Close does nothing, so the form must still be there afterwards.
    p->Close();
    EXPECT_NE(Form(StreakWinDialog::FormId), nullptr) << "the close button waits for the guide";
    // Closing the box step moves the streak line from 1003 to 2003 and leaves the first line at 3.
    NewPlayerGuideUI::CloseGuide(Step::WinStreakStartGuideBox, Step::Dimen3, Step::Dimen4, true);
    EXPECT_EQ(streakLine(), 2003);
    Seconds(3.4);
    EXPECT_EQ(guideStep(), 2000) << "the second step after the scroll back";
    // The lock on the close button ends with the scroll back, although the second step is still on
    // screen.
    EXPECT_FALSE(p->GuideRunning());
    Kill();  // killed during the second step: it shows again, alone

    d = Open<StreakWinDialog>(StreakWinDialog::FormId);
    ASSERT_NE(d, nullptr);
    Seconds(0.6);
    EXPECT_EQ(guideStep(), 2000);
    // Finishing the second step moves the line to 3003, which is what keeps the guide away at the
    // next opening.
    NewPlayerGuideUI::CloseGuide(Step::WinStreakStartGuideMoveBox, Step::Dimen3, Step::Dimen4, true);
    EXPECT_EQ(streakLine(), 3003);
    Kill();

    d = Open<StreakWinDialog>(StreakWinDialog::FormId);
    Seconds(4);
    EXPECT_EQ(guideStep(), -1) << "a finished line never comes back";
    EXPECT_EQ(Streak().GetHasGotRewardLevel(), 0) << "the box at 3 is not reached yet";
    d->Panel()->Close();
    EXPECT_EQ(Form(StreakWinDialog::FormId), nullptr);

    // The guides off at the box step: the track claims as ever and closes.
    Model().newUserGuideStatus = static_cast<Step>(3 + 1000);
    // The count goes from 2 to 3, which reaches the first box, so there is something to claim.
    Streak().AddStreakWinCount(1);
    GuideSwitches::SetEnabled(false);
    d = Open<StreakWinDialog>(StreakWinDialog::FormId);
    Seconds(4);
    EXPECT_EQ(guideStep(), -1);
    // With the guides off the claim goes through without waiting for the guide step, and the close
    // below works.
    EXPECT_EQ(Streak().GetHasGotRewardLevel(), 3);
    d->Panel()->Close();
    EXPECT_EQ(Form(StreakWinDialog::FormId), nullptr);
}

TEST_F(StreakRushDialogsTest, ARetryInTheTileGameAsksForALifeBeforeItCharges) {
    // Lost at 12: down to the safe zone 6, 12 to buy back.
    Resume(R"("curWinCount":12,"lastShownWinCount":12)");
    // The loss drops the count from 12 to the safe zone at 6, which is the count checked after the
    // refused retry.
    Lose();
    Model().DiamondCount = 1000;
    Model().LiveCount = 0;
    // The wallet is saved before the dialog opens, so the 1000 diamonds read after the kill are a
    // stored value and not a leftover in memory.
    User().Save();
    ProgressSave::Now();
    StreakWinRetryData data;
    data.inMatchScene = true;
    data.diamondCost = 300;
    data.nextBoxLevel = 15;
    auto* d = Open<StreakWinRetryDialog>(StreakWinRetryDialog::FormId, data);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(StreakWinRetryFlag::HasShownRetry);
    // The life check comes before the charge: with no lives the click opens the life dialog and
    // leaves both diamonds and streak alone.
    d->OnStartClick();
    Frames(3);
    EXPECT_EQ(Model().DiamondCount, 1000) << "nothing paid before a life";
    EXPECT_EQ(Streak().GetCurWinCount(), 6);
    auto* life = dynamic_cast<GetLifeDialog*>(Form(kLives));
    ASSERT_NE(life, nullptr) << "the life dialog offers one";
    Kill();
    EXPECT_EQ(Model().DiamondCount, 1000) << "a player who leaves it keeps the diamonds";

    // With a life: paid and restored together.
    Resume(R"("curWinCount":12,"lastShownWinCount":12)");
    Lose();
    Model().LiveCount = 3;
    // Exactly the price, so the retry must go through and leave 0.
    Model().DiamondCount = 300;
    d = Open<StreakWinRetryDialog>(StreakWinRetryDialog::FormId, data);
    ASSERT_NE(d, nullptr);
    d->OnStartClick();
    // No frame runs between the click and the kill. The payment and the restored streak must
    // therefore both be on disk when the click returns.
    Kill();
    EXPECT_EQ(Model().DiamondCount, 0);
    EXPECT_EQ(Streak().GetCurWinCount(), 12);

    // Short of diamonds: the shop, nothing paid, the dialog stays.
    Resume(R"("curWinCount":12,"lastShownWinCount":12)");
    Lose();
    // One diamond under the price of 300.
    Model().DiamondCount = 299;
    d = Open<StreakWinRetryDialog>(StreakWinRetryDialog::FormId, data);
    d->OnStartClick();
    Frames(3);
    EXPECT_EQ(OpenedForms().back(), kShop);
    EXPECT_NE(Form(StreakWinRetryDialog::FormId), nullptr);
    EXPECT_EQ(Model().DiamondCount, 299);
}

TEST_F(StreakRushDialogsTest, TheCoinRushFromStartToThePayOut) {
    SetLevel(40);
    Setting().SetInt(CoinRushManager::kDirectEnableSetting, 1);
    Rush();
    // One reward has already been paid today, so the start dialog has two of its three left to
    // show.
    Engine::Preferences::SetString(
        CoinRushManager::kRecordKey,
        R"({"openTime":1,"todayRewardCount":1,"lastRewardTime":)" + std::to_string(kMorning) + "}");
    // The manager is dropped so that the record just written is loaded at the next use.
    CoinRushManager::DestoryInstance();
    Frames(1);
    auto* start = Open<CoinRushStartDialog>(CoinRushStartDialog::FormId);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(TextAt(start, "CoinRushStartPanel(Clone)/StartButton/Tips/TxtRemainCount"), "2/3");
    EXPECT_EQ(TextAt(start, "CoinRushStartPanel(Clone)/CountDown/Text"), "13:59:59");
    // Starting marks the rush as begun and opens the matchmaking dialog by itself.
    start->OnStartClick();
    Frames(3);
    EXPECT_TRUE(Rush().HasStart());
    auto* match = dynamic_cast<CoinRushMatchDialog*>(Form(CoinRushMatchDialog::FormId));
    ASSERT_NE(match, nullptr);
    ASSERT_NE(match->Panel(), nullptr);
    // The close button is hidden by its scale, not by being inactive, so the test looks at the
    // scale.
    EXPECT_EQ(match->Panel()->btnClose->transform()->localScale().x, 0.0f);
    // The wait grows by 0.1 s for each rival slot of the panel, so it follows the template if the
    // number of slots changes.
    Seconds(0.6 + 0.1 * match->Panel()->playerTrans.size());
    EXPECT_EQ(match->Panel()->btnClose->transform()->localScale().x, 0.0f)
        << "hidden until every rival popped";
    Seconds(0.5);
    EXPECT_GT(match->Panel()->btnClose->transform()->localScale().x, 0.9f);
    Seconds(0.6);
    EXPECT_EQ(TextAt(match->Panel(), "Counter"), "100/100");
    // Closing the matchmaking leads on to the race dialog.
    match->OnCloseClick();
    Frames(3);
    auto* race = dynamic_cast<CoinRushDialog*>(Form(CoinRushDialog::FormId));
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->Panel()->Params().level, 0);
    EXPECT_EQ(race->Panel()->txtLevel->text(), "0/7");
    EXPECT_EQ(race->Panel()->txtPlayer->text(), "100/100");
    // The race lists ten players, although a hundred are still in it.
    EXPECT_EQ(race->Panel()->Players().size(), 10u);
    // The race dialog is closed here so that CheckShowDialog can open it anew after the wins.
    UIExtension::CloseUIForm(ui, CoinRushDialog::FormId);
    Frames(2);

    // The seventh win's race ends in the win dialog, which pays as it opens.
    for (int i = 0; i < 7; ++i) Win();
    // Coins and reward are both read before the win dialog opens, because opening it pays the
    // reward.
    const int coins = Model().CoinCount;
    const int reward = Rush().RewardNow();
    ASSERT_TRUE(Rush().CheckShowDialog(true));
    // The race plays out first and then gives way to the win dialog.
    Seconds(6.5);
    auto* win = dynamic_cast<CoinRushWinDialog*>(Form(CoinRushWinDialog::FormId));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Model().CoinCount, coins + reward) << "paid as the win dialog opens";
    int landed = 0;
    // The listener is added after the payment, so it counts what the closing sends out and not the
    // payment itself.
    EventManager::Instance().AddEventListener(
        Constant::Event::UserDataCoinChangeNotify,
        EventDelegate(this, "landed", [&](const EventArgs&) { ++landed; }));
    // This click falls into the pop-in and is ignored; the one after the wait counts.
    win->OnCloseClick();
    EXPECT_NE(Form(CoinRushWinDialog::FormId), nullptr) << "closing waits for the pop-in";
    Seconds(2.0);
    win->OnCloseClick();
    // The coins need time to fly to the counter before both dialogs are gone.
    Seconds(3.0);
    EXPECT_EQ(Form(CoinRushWinDialog::FormId), nullptr);
    EXPECT_EQ(Form(CoinRushDialog::FormId), nullptr);
    EXPECT_EQ(landed, 1) << "the counters hear of the coins once, when they land";
    // The kill shows that the payment was saved and that closing the dialog did not add it a
    // second time.
    Kill();
    EXPECT_EQ(Model().CoinCount, coins + reward);
}

TEST_F(StreakRushDialogsTest, CountdownTexts) {
    struct Case {
        int seconds;
        const char* streak;
        const char* day;
    };
    // 90061 s is 86400 + 3600 + 60 + 1. The streak text changes to days and hours from a full day
    // on, giving "1d 1h", while the day text lets its hours pass 24, giving "25:01:01". At 0 the
    // streak text is empty and the day text shows zeros.
    for (Case c : {Case{90061, "1d 1h", "25:01:01"},
                   {3725, "01:02:05", "01:02:05"},
                   {86400, "1d 0h", "24:00:00"},
                   {0, "", "00:00:00"}}) {
        EXPECT_EQ(WinStreakSuccessCell::LeftTimeText(c.seconds), c.streak) << c.seconds;
        EXPECT_EQ(CoinRushManager::DayCountdownText(c.seconds), c.day) << c.seconds;
    }
}

}  // namespace

namespace {

// The home cell of the coin rush, its parts made as the home page's template lays them out.
class CoinRushCellTest : public StreakRushTest {
  protected:
    // Returns the new part so that calls can be nested: the inner call makes the parent of the
    // outer one.
    Engine::GameObject* Part(Engine::GameObject* parent, const char* name, bool withText = false) {
        Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent->transform());
        if (withText) go->AddComponent<Engine::Text>();
        return go;
    }
    CoinRushCell* MakeCell() {
        Engine::GameObject* cell = Engine::GameObject::CreateUI("CoinRushCell");
        for (const char* dot : {"RedDot", "GreenDot", "Open"}) Part(cell, dot);
        Part(Part(cell, "CountDown"), "Text", true);
        Part(Part(cell, "Progress"), "Fill")->AddComponent<Engine::Image>();
        // The component is added last because it finds its parts among the children by name, so
        // they have to exist first.
        return cell->AddComponent<CoinRushCell>();
    }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
    void Resume(const std::string& json) {
        // Takes a whole JSON record, braces included. The manager is then dropped so that the cell
        // reads the new record.
        Engine::Preferences::SetString(CoinRushManager::kRecordKey, json);
        CoinRushManager::DestoryInstance();
        Frames(1);
    }
};

TEST_F(CoinRushCellTest, TheCellFollowsTheRushAndTheDay) {
    // Level 30 is below the gate, so the update must hide the cell itself and not just its dots.
    SetLevel(30);
    CoinRushCell* cell = MakeCell();
    cell->UpdateUI();
    EXPECT_FALSE(cell->gameObject()->activeSelf()) << "hidden while the coin rush is closed";
    SetLevel(40);
    Setting().SetInt(CoinRushManager::kDirectEnableSetting, 1);
    struct Case {
        const char* record;
        bool red, green, progress;
        float fill;
    };
    // In order: a running rush at level 3 shows the bar at 3/7; level 0 shows no bar; level 7
    // lights the green dot; three rewards today show nothing; one reward today lights the red dot
    // because a new rush can be started.
    for (Case c :
         {Case{R"({"hasStart":true,"level":3,"openTime":1,"curPlayerNum":33})", false, false, true, 3.0f / 7},
          {R"({"hasStart":true,"level":0,"openTime":1,"curPlayerNum":100})", false, false, false, 0},
          {R"({"hasStart":true,"level":7,"openTime":1,"curPlayerNum":20})", false, true, false, 0},
          {R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":1781085600})", false, false, false, 0},
          {R"({"openTime":1,"todayRewardCount":1,"lastRewardTime":1781085600})", true, false, false, 0}}) {
        SCOPED_TRACE(c.record);
        Resume(c.record);
        // The green dot is put out before each update, so a lit one comes from this case and not
        // from the one before.
        cell->greenDot->SetActive(false);
        cell->UpdateUI();
        EXPECT_TRUE(cell->gameObject()->activeSelf());
        EXPECT_EQ(Shown(cell->redDot), c.red);
        EXPECT_EQ(Shown(cell->greenDot), c.green);
        // The bar is shown or hidden through the fill image's parent, so the parent's state is
        // what counts.
        EXPECT_EQ(Shown(cell->imgProgress->transform()->parent()->gameObject()), c.progress);
        if (c.progress) EXPECT_FLOAT_EQ(cell->imgProgress->fillAmount(), c.fill);
    }
    EXPECT_EQ(cell->txtCountDown->text(), "13:59:59");
    Resume(R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":1781085600})");
    // The list of opened forms is emptied so that it holds what the clicks below open.
    playerui::Opened().clear();
    cell->Click();  // three paid today: a toast, no start dialog
    EXPECT_TRUE(OpenedForms().empty());
    Resume(R"({"openTime":1,"todayRewardCount":1,"lastRewardTime":1781085600})");
    cell->Click();
    EXPECT_EQ(OpenedForms(), std::vector<int>{CoinRushManager::FormStart});
}

}  // namespace

// The consecutive-success bar on its template: an animated refresh from the count it last showed,
// a full bar starting over from empty, a plain refresh that never moves the saved count; a tap on
// the bar opens the detail dialog, whose buttons run their actions and close it.
TEST_F(StreakRushDialogsTest, TheConsecutiveBarAndItsDetailDialog) {
    auto tmpl = cache.Load(std::string(DRELK_DATA) + "/templates/events/SuccessProgress.json");
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* go = Engine::Instantiate(*tmpl);
    auto* bar = go->GetComponent<SuccessProgress>();
    ASSERT_TRUE(bar && bar->ProgressText && bar->progressSlider && bar->GiftIcon);
    // Writes the real count and the count the bar last showed. Their difference decides whether a
    // refresh has anything to animate.
    auto set = [](int count, int last) {
        Engine::Preferences::SetInt(ConsecutiveWinManager::kCountKey, count);
        Engine::Preferences::SetInt(ConsecutiveWinManager::kLastShownKey, last);
    };
    // Each entry records one finished refresh: whether the bar is full, and whether it was
    // animated.
    std::vector<std::pair<bool, bool>> done;
    auto note = [&done](bool reached, bool animated) { done.emplace_back(reached, animated); };

    set(1, 3);  // a full bar, then a loss and a win: it starts over from empty
    // The count of 1 lies below the last shown 3, so the bar does not run backwards: it starts at
    // 0 and fills up to 1/3.
    bar->RefreshUI(true, note);
    EXPECT_EQ(bar->ProgressText->text(), "0/3");
    EXPECT_FLOAT_EQ(bar->progressSlider->value(), 0.0f);
    EXPECT_EQ(SuccessProgress::LastShownProgress(), 1) << "saved as the fill starts";
    // Halfway through, the slider must lie strictly between empty and its target of 0.333, which
    // proves that it moves and does not jump.
    Seconds(0.5);
    EXPECT_GT(bar->progressSlider->value(), 0.05f);
    EXPECT_LT(bar->progressSlider->value(), 0.3f);
    Seconds(0.6);
    EXPECT_NEAR(bar->progressSlider->value(), 1.0f / 3, 1e-4);
    EXPECT_EQ(bar->ProgressText->text(), "1/3");
    ASSERT_EQ(done.size(), 1u);
    // Reached is false because 1 is below 3, and the callback has run once, at the end of the
    // fill.
    EXPECT_EQ(done[0], std::make_pair(false, true));
    // The particle starts with the end of the fill and switches itself off about a second later.
    EXPECT_TRUE(bar->SwitchStateParticle->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(bar->SwitchStateParticle->activeSelf());

    set(3, 3);  // nothing to move
    // With both counts equal the callback comes back before RefreshUI returns, so no time is run
    // here.
    bar->RefreshUI(true, note);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[1], std::make_pair(true, false));
    EXPECT_EQ(bar->ProgressText->text(), "3/3");

    set(2, 0);  // a plain refresh shows the count and keeps the saved one
    bar->RefreshUI(false, note);
    EXPECT_EQ(bar->ProgressText->text(), "2/3");
    // The saved value stays at 0, so a later animated refresh can still play the step from 0 to 2.
    EXPECT_EQ(SuccessProgress::LastShownProgress(), 0);
    set(7, 0);
    // An empty callback is accepted. The count of 7 is shown as 3/3, the same as a full bar.
    bar->RefreshUI(false, {});
    EXPECT_EQ(bar->ProgressText->text(), "3/3") << "a count above 3 shows as full";

    int plays = 0;
    // The bar hands this action on to the detail dialog, whose play button runs it.
    bar->playAction = [&plays] { ++plays; };
    go->transform()->Find("Area")->gameObject()->GetComponent<Engine::Button>()->Press();
    Frames(2);
    auto* detail = dynamic_cast<ConsecutiveSucsDetailDialog*>(Form(ConsecutiveSucsDetailDialog::FormId));
    ASSERT_NE(detail, nullptr) << "a tap on the bar opens the detail";
    detail->transform()->Find("Panel/PlayButton")->gameObject()->GetComponent<Engine::Button>()->Press();
    Frames(2);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Form(ConsecutiveSucsDetailDialog::FormId), nullptr) << "closed at once after play";
    int closes = 0;
    ConsecutiveSuccessDetailParams params;
    // The form is opened directly this time, so that the test can pass a close action of its own.
    params.closeAction = [&closes] { ++closes; };
    UIExtension::OpenUIForm(ui, ConsecutiveSucsDetailDialog::FormId, params, false, false);
    Frames(2);
    detail = dynamic_cast<ConsecutiveSucsDetailDialog*>(Form(ConsecutiveSucsDetailDialog::FormId));
    ASSERT_NE(detail, nullptr);
    // Closing runs the action once and removes the form, as the play button did with its own.
    detail->OnCloseButtonClick();
    Frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Form(ConsecutiveSucsDetailDialog::FormId), nullptr);
    Engine::Object::DestroyImmediate(go);
}
