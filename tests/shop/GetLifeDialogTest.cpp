/*
 * Opens the lives dialog in its real template and checks what it shows, what it costs and what it
 * pays. Tests set lives, diamonds, the free period or the screen first, then open the dialog, call
 * its click handlers directly and read both the player's model and the objects on screen. Changes
 * reach an open dialog through events, so many checks look at the same dialog before and after.
 * Static hooks for ads, shop state and toasts are swapped in by a test and have to be put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardCellStandIn.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/time/DateTime.h"
#include "framework/localization/LocalizationManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/IRewardedAds.h"
#include "player/lives/LivesPurchaseRecord.h"
#include "settings/SettingsComponents.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/ShopComponents.h"
#include "shop/ShopItemCell.h"
#include "shop/ShopOpenParams.h"
#include "shop/ShopState.h"
#include "support/FakeRewardedAds.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

// Sets up the registries and singletons the dialog needs, and offers short ways to open it and to
// read its parts by path.
class GetLifeDialogTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        // The VIP data is a singleton and would otherwise bring an earlier test's state into this
        // one.
        GlobalVipDataManager::DestroyInstance();
        PlayerUiTest::SetUp();
        RegisterShopComponents();
        RecordingRewardCell::Register();
        // Lets the dialog ask for the shop's state through the IShopState interface; the tear-down
        // takes the registration back.
        ShopState::Register();
    }
    void TearDown() override {
        IShopState::Register(nullptr);
        Engine::Screen::SetSize(1125 / 2, 2436 / 2);
        PlayerUiTest::TearDown();
    }
    // A default argument is evaluated at each call, so every open without data gets a new Data
    // object of its own.
    GetLifeDialog* OpenDialog(
        std::shared_ptr<GetLifeDialog::Data> data = std::make_shared<GetLifeDialog::Data>()) {
        UIExtension::OpenUIForm(ui, kLives, data);
        Frames(2);
        return dynamic_cast<GetLifeDialog*>(Form(kLives));
    }
    void SetLives(int count) {
        // Called only so that the manager exists before the lives change.
        EnergyCDManager::Instance();
        // The proxy only adds, so the target is reached by the difference: from 5 lives to 2 it
        // adds -3.
        User().AddLive(count - Model().LiveCount);
    }
    static bool Shown(GetLifeDialog* d, const std::string& path) {
        // Looks at the object's own switch and not at its parents'. A path that is not found also
        // counts as hidden.
        Engine::GameObject* go = d->Find(path);
        return go && go->activeSelf();
    }
    static std::string TextOf(GetLifeDialog* d, const std::string& path) { return d->TextAt(path)->text(); }
    static float PanelHeight(GetLifeDialog* d) { return d->Find(d->panel)->rectTransform()->sizeDelta().y; }
    static std::string Picture(GetLifeDialog* d) {
        return d->Find(d->lifeImg)->GetComponent<Engine::Image>()->sprite()->name();
    }
};

// Unlimited lives come before the count: the last case has 0 lives, yet offers play and no refill.
// Only a player who is neither full nor unlimited sees refill and ad.
TEST_F(GetLifeDialogTest, TheDialogShowsOneOfThreeStates) {
    struct Case {
        const char* name;
        int lives;
        float unlimited;  // seconds, 0 for none
        bool refill, ad, play, count, countdown;
        float height;
        const char* description;
        const char* picture;
    };
    const std::vector<Case> cases = {
        {"not full", 2, 0, true, true, false, true, true, 403, GetLifeDialog::TextNotFull,
         "atlas/Flight:life"},
        {"full", 5, 0, false, false, true, true, false, 372, GetLifeDialog::TextFull, "atlas/Flight:life"},
        {"unlimited", 0, 300, false, false, true, false, true, 403, GetLifeDialog::TextNoConsume,
         "atlas/Icons:heart_unlimited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a new run, so that a countdown or a count of the case before does
        // not carry over.
        Restart();
        SetLives(c.lives);
        // Started before the dialog opens, so the open itself has to find the right state, without
        // an event to switch it.
        if (c.unlimited > 0) EnergyCDManager::Instance().StartLifeNotConsumeCountDown(c.unlimited);
        GetLifeDialog* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Shown(d, d->refillButton), c.refill);
        EXPECT_EQ(Shown(d, d->adButton), c.ad);
        EXPECT_EQ(Shown(d, d->playButton), c.play);
        EXPECT_EQ(Shown(d, d->lifeText), c.count);
        EXPECT_EQ(Shown(d, d->cdObj), c.countdown);
        EXPECT_FLOAT_EQ(PanelHeight(d), c.height);
        // Searches for the key within the shown text, so anything the localization puts around it
        // does not matter.
        EXPECT_NE(TextOf(d, d->descText).find(c.description), std::string::npos);
        EXPECT_EQ(Picture(d), c.picture);
        if (c.count) {
            EXPECT_EQ(TextOf(d, d->lifeText), std::to_string(c.lives));
        }
        // The price of a refill, the same in all three states even where its button is hidden.
        EXPECT_EQ(TextOf(d, d->DiamondText), "500");
        EXPECT_TRUE(Shown(d, d->valueArea)) << "no home page: the dialog shows its own currency bar";
    }
    // A path or picture the dialog cannot find would be logged under its name, so no line may
    // mention it or the refill dialog.
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find("GetLifeDialog"), std::string::npos) << line;
        EXPECT_EQ(line.find("RefillLiveDialog"), std::string::npos) << line;
    }
}

TEST_F(GetLifeDialogTest, ARefillForDiamondsFillsLivesAndStartsTenFreeMinutes) {
    SetLives(2);
    // 600 is enough for one refill at 500 and leaves 100, which tells a single charge from a
    // double one.
    User().AddDiamond(600, false);
    GetLifeDialog* d = OpenDialog();
    // Time for the countdown's text to be written; it must look like a time, with a colon.
    Seconds(1);
    EXPECT_NE(TextOf(d, d->cdText).find(":"), std::string::npos);
    d->OnRefillClick();
    EXPECT_EQ(Model().DiamondCount, 100);
    EXPECT_EQ(Model().LiveCount, 5);
    EXPECT_TRUE(EnergyCDManager::Instance().IsInNoConsumeStatus());
    // Exact, because no time passes between the refill and this line.
    EXPECT_FLOAT_EQ(EnergyCDManager::Instance().CountDownLeft(), 600.0f);
    EXPECT_TRUE(Shown(d, d->playButton)) << "the events switch the dialog to its unlimited state";
    EXPECT_FALSE(Shown(d, d->refillButton));
    EXPECT_EQ(Form(kLives), d) << "a refill never closes the dialog";
    ASSERT_FALSE(analytics->events.empty());
    // The spending must be the last event reported, with its source and the 500 diamonds as a
    // number.
    EXPECT_EQ(analytics->events.back().first, "diamond_use");
    EXPECT_EQ(analytics->events.back().second["source_type"], "free_lives_gain");
    EXPECT_EQ(analytics->events.back().second["num_int"], 500);
}

TEST_F(GetLifeDialogTest, TooFewDiamondsOpenTheShopAndSpendNothing) {
    SetLives(2);
    // 100 short of the price: the click may only lead to the shop, under its own source number,
    // with the lives dialog still open behind it.
    User().AddDiamond(400, false);
    GetLifeDialog* d = OpenDialog();
    d->OnRefillClick();
    Frames(2);
    EXPECT_EQ(Model().DiamondCount, 400);
    EXPECT_EQ(Model().LiveCount, 2);
    ASSERT_EQ(OpenedIds(), std::vector<int>{kShop});
    EXPECT_EQ(std::any_cast<ShopOpenParams>(playerui::Opened()[0].second).source_type, 2);
    EXPECT_EQ(Form(kLives), d);
}

TEST_F(GetLifeDialogTest, AnAdRewardFillsLivesButNeverTakesAny) {
    SetLives(1);
    GetLifeDialog* d = OpenDialog();
    d->OnAdRewarded();
    EXPECT_EQ(Model().LiveCount, 5);
    EXPECT_TRUE(Shown(d, d->playButton));
    // More lives than the 5 a reward fills up to. Setting the count to 5 without comparing would
    // take two away.
    SetLives(7);
    d->OnAdRewarded();
    EXPECT_EQ(Model().LiveCount, 7);
}

// The ad button asks the ad manager for a rewarded ad of the dialog's placement; only an earned
// reward pays.
TEST_F(GetLifeDialogTest, TheAdButtonShowsARewardedAdAndOnlyItsRewardPays) {
    FakeRewardedAds ads;
    // Kept to be put back at the end: the installed pointer refers to a local object that is gone
    // after the test.
    IRewardedAds* before = IRewardedAds::Current();
    IRewardedAds::Install(&ads);
    SetLives(1);
    GetLifeDialog* d = OpenDialog();
    d->OnAdClick();
    EXPECT_EQ(ads.last, GetLifeDialog::AdPlacement);
    EXPECT_TRUE(ads.lastRetry);
    EXPECT_EQ(Model().LiveCount, 1) << "nothing before the reward";
    ASSERT_TRUE(ads.HasReward(GetLifeDialog::AdPlacement));
    // The reward arrives apart from the click, as a real ad's does after it has been watched, and
    // only now do the lives go from 1 to 5.
    ads.Pay();
    EXPECT_EQ(Model().LiveCount, 5);

    // Ads refused (no ad manager runs): the player is told, and nothing is paid.
    IRewardedAds::Install(nullptr);
    std::vector<std::string> toasts;
    // Replaces the static toast function with one that writes to a local list, so it has to be
    // cleared before the test ends.
    GetLifeDialog::toast = [&toasts](const std::string& text) { toasts.push_back(text); };
    SetLives(1);
    d->OnAdClick();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find(GetLifeDialog::NoAdText), std::string::npos);
    EXPECT_EQ(Model().LiveCount, 1);
    GetLifeDialog::toast = nullptr;
    IRewardedAds::Install(before);
}

// Every text the lives screens look up is in the shipped dictionary, so none shows as a missing key.
TEST(LivesTexts, TheShippedDictionaryHasEveryKeyTheLivesScreensShow) {
    // Uses a manager of its own with the shipped file, so no fixture or earlier dictionary can
    // supply a key that is absent from it.
    Framework::LocalizationManager loc;
    ASSERT_TRUE(loc.LoadDictionary(
        "uiText_English", "uiText_English.csv",
        TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/uiText_English.csv")));
    for (const char* key : {GetLifeDialog::TextNoConsume, GetLifeDialog::TextNotFull, GetLifeDialog::TextFull,
                            GetLifeDialog::NoAdText, EnergyCDManager::kNoCountDownTextKey}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(loc.HasRawString(key));
    }
}

// The lives offer shows only while no lives pack was bought today.
TEST_F(GetLifeDialogTest, TheLivesOfferGoesForTheDayOnceAPackIsBought) {
    GetLifeDialog* d = OpenDialog();
    Engine::GameObject* offer = d->Find(d->shopItemCell);
    ASSERT_TRUE(offer && offer->activeSelf());
    // The purchase time is stored as ticks in decimal text. Going back 86400 s gives the same time
    // yesterday, so the date decides and not the hour.
    Engine::Preferences::SetString(LivesPurchaseRecord::kKey,
                                   std::to_string(DateTime::Now().AddSeconds(-86400.0).Ticks()));
    // Changing the stored text does not touch the open dialog; it looks at the record again when
    // this event arrives.
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    EXPECT_TRUE(offer->activeSelf()) << "bought yesterday";
    LivesPurchaseRecord::RecordPurchase();
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    EXPECT_FALSE(offer->activeSelf()) << "bought today";
    Engine::Preferences::SetString(LivesPurchaseRecord::kKey, "not a time");
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    EXPECT_TRUE(offer->activeSelf()) << "a record that does not read keeps the offer";
}

// Opener actions often open the next form, so the dialog has to be gone when they run. The action
// itself looks for the form and notes whether it was already closed.
TEST_F(GetLifeDialogTest, CloseAndPlayRunTheOpenersActionsAfterClosing) {
    for (bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "close");
        // Only the action that belongs to the click is set, so a dialog that ran the other one
        // would leave `ran` at 0.
        auto data = std::make_shared<GetLifeDialog::Data>();
        int ran = 0;
        bool closedFirst = false;
        auto action = [&] {
            ++ran;
            closedFirst = Form(kLives) == nullptr;
        };
        (play ? data->PlayAction : data->CloseAction) = action;
        GetLifeDialog* d = OpenDialog(data);
        ASSERT_NE(d, nullptr);
        // The dialog holds the opener's own object and not a copy.
        EXPECT_EQ(d->OpenData(), data);
        play ? d->OnPlayClick() : d->OnCloseClick();
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(closedFirst);
        Frames(1);
    }
}

TEST_F(GetLifeDialogTest, TheScaleFollowsTheScreenAndTheOfferRaisesThePanel) {
    struct Case {
        int width, height;
        float scale;
    };
    // Width over height is 0.45 for the tall screen, which keeps scale 1, and 0.5625 for the wider
    // one, which gets 0.9.
    for (const Case& c : {Case{1080, 2400, 1.0f}, Case{1080, 1920, 0.9f}}) {
        SCOPED_TRACE(c.height);
        Engine::Screen::SetSize(c.width, c.height);
        GetLifeDialog* d = OpenDialog();
        EXPECT_FLOAT_EQ(d->DlgScale, c.scale);
        Engine::GameObject* offer = d->Find(d->shopItemCell);
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->activeSelf());
        ASSERT_NE(offer->GetComponent<ShopItemCell>()->Row(), nullptr);
        EXPECT_EQ(offer->GetComponent<ShopItemCell>()->Row()->Id(), 30) << "the lives offer";
        // The offer has to carry the same scale as the dialog.
        EXPECT_FLOAT_EQ(offer->transform()->localScale().x, c.scale);
        // The scale is chosen at open, so the dialog is closed for the next screen size to take
        // effect.
        d->OnCloseClick();
        Frames(1);
    }
    // Opened once more with the offer showing, which moves the panel from its usual place to make
    // room.
    GetLifeDialog* d = OpenDialog();
    EXPECT_FLOAT_EQ(d->Find(d->panel)->rectTransform()->anchoredPosition().y,
                    GetLifeDialog::OfferPanelOffset);
}

}  // namespace
