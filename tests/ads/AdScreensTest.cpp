/*
 * Drives the screens by calling their buttons' click handlers and advancing frames, then reads
 * back forms, texts and counts. AfterStart fills the AdsGameState hooks through which the screens
 * get the shop row, the prices and the purchase. The purchase hooks only keep the callbacks they
 * are given, so a test decides when a purchase pays and when a dialog counts as closed. The
 * balloon test puts a FakeRewardedAds behind IRewardedAds instead and pays by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdButtonDecorations.h"
#include "ads/AdsFixture.h"
#include "ads/FirstInterAdGuideDialog.h"
#include "ads/GiftArea.h"
#include "ads/RemoveADSOfferDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/item/BoosterStore.h"
#include "shell/event/EventManager.h"
#include "support/FakeRewardedAds.h"

using namespace DrelkGame;

namespace {

// The screens of the ads area: the remove-ads offer and its chain, the gift balloon and the ad
// buttons' decorations.
class AdScreensTest : public AdsTest {
  public:
    // The hooks capture this object and stay in the shared AdsGameState until the TearDown of
    // AdsTest replaces it. They read their fields at call time, so a test can change an answer
    // halfway through.
    void AfterStart() override {
        AdsTest::AfterStart();
        auto& s = AdsGameState::Get();
        s.removeAdsRow = [this]() -> const DRShop* { return noRow ? nullptr : Row(32); };
        s.priceTexts = [](const DRShop&) {
            return std::make_pair(std::string("$5.99"), std::string("$11.99"));
        };
        // Understands just the "3:" form: "3:3000" passes the prefix check, and the text from
        // position 2 on gives 3000. Other text gives an empty list inside a filled optional, not
        // an empty optional.
        s.parseRewardString = [](const std::string& text) {
            std::vector<RewardItem> items;
            if (text.rfind("3:", 0) == 0) items.emplace_back(3, "", std::stoi(text.substr(2)));
            return std::optional(items);
        };
        // Nothing is granted here. A test runs bought for the payment and then successClosed for
        // the end of the success dialog, which lets it check the state between the two.
        s.buyRemoveAds = [this](const DRShop&, std::function<void()> rewarded, std::function<void()> closed) {
            bought = std::move(rewarded);
            successClosed = std::move(closed);
            return true;
        };
        s.openLuxuryThemeReward = [this](std::function<void()> closed) {
            ++luxuryRewards;
            themeRewardClosed = std::move(closed);
        };
    }
    static const DRShop* Row(int id) {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DRShop>()
            ->GetDataRow(id);
    }
    // Calls the click handler directly, without any pointer input. A failed ASSERT leaves just
    // this helper, not the calling test. The two frames give forms time to open or close before
    // the caller looks at them.
    void ClickPath(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<Engine::Button>()->onClick()();
        Frames(2);
    }
    bool noRow = false;
    int luxuryRewards = 0;
    std::function<void()> bought, successClosed, themeRewardClosed;
};

// The offer shows the row's prices, its discount text on two lines and its coins.
TEST_F(AdScreensTest, TheOfferShowsTheRemoveAdsRow) {
    UIExtension::OpenUIForm(ui, kOffer);
    Frames(2);
    auto* offer = dynamic_cast<RemoveADSOfferDialog*>(Form(kOffer));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->PriceText(), "$5.99");
    EXPECT_EQ(offer->OriginPriceText(), "$11.99");
    EXPECT_EQ(offer->TipsText(), "50%\nOFF");
    EXPECT_EQ(offer->CoinCountText(), "3000");
    offer->Close(true);
    Frames(2);

    // No row of type 13: the player is told and the offer goes.
    noRow = true;
    // Drains earlier toasts, so the single one counted below belongs to this opening of the offer.
    Toasts();
    UIExtension::OpenUIForm(ui, kOffer);
    Frames(3);
    EXPECT_EQ(Form(kOffer), nullptr);
    EXPECT_EQ(Toasts().size(), 1u);
}

// The guide, the offer from it, a purchase: offer and guide close, 425 is raised, no interstitial
// plays; after the success dialog the theme reward dialog and then the theme dialog follow.
TEST_F(AdScreensTest, BuyingRemoveAdsFromTheGuide) {
    StartAds();
    // With the guide marked as not yet shown, the check below opens the guide first and not the
    // interstitial.
    Inter().GetSaveData().hasShownInterAdGuide = false;
    InterstitialAdPolicy::TryPreloadInterAd(30, 1);
    // The interstitial's load takes 1 s in the fixture's settings, so it is ready after 1.5 s and
    // a missing ad cannot explain why none plays later.
    Seconds(1.5);
    int raised425 = 0;
    EventManager::Instance().AddEventListener(
        Constant::Event::RemoveAdsOfferPurchased,
        EventDelegate(this, "425", [&](const EventArgs&) { ++raised425; }));
    InterstitialAdPolicy::CheckShowInterAd(30, 1, AdUnitConfig::KZ_inter_victory_next);
    Frames(2);
    UGuiForm* guide = Form(kGuide);
    ASSERT_NE(guide, nullptr);
    {
        SCOPED_TRACE("the offer closed without buying: back on the guide");
        ClickPath(guide, FirstInterAdGuideDialog::RemoveButton);
        ASSERT_NE(Form(kOffer), nullptr);
        Form(kOffer)->Close(true);
        Frames(2);
        // Compares the pointer with the form found earlier, so the guide must have stayed open
        // under the offer.
        EXPECT_EQ(Form(kGuide), guide);
        EXPECT_FALSE(Service().IsShowingFullscreenAd());
    }
    ClickPath(guide, FirstInterAdGuideDialog::RemoveButton);
    ClickPath(Form(kOffer), RemoveADSOfferDialog::BuyButton);
    ASSERT_TRUE(bought);
    // Set before bought() runs, because the removeAdsBought hook reads this field: code that asks
    // while the offer and the guide close must already see the purchase.
    removeAds = true;  // the grant recorded it
    bought();
    Frames(3);
    EXPECT_EQ(Form(kOffer), nullptr);
    EXPECT_EQ(Form(kGuide), nullptr);
    EXPECT_EQ(raised425, 1);
    EXPECT_FALSE(Service().IsShowingFullscreenAd()) << "no interstitial after remove-ads";
    ASSERT_TRUE(successClosed);
    successClosed();
    EXPECT_EQ(luxuryRewards, 1);
    // The theme dialog, form 10173, must wait: closing the success dialog brings up just the theme
    // reward, and closing that one opens the theme dialog.
    EXPECT_EQ(Form(10173), nullptr);
    ASSERT_TRUE(themeRewardClosed);
    themeRewardClosed();
    Frames(2);
    EXPECT_NE(Form(10173), nullptr);
}

// With the full candidate list a draw of 30 still gives Fan and 31 gives Rollback, so Fan's share
// includes 30; 109 reaches AddSlot. With Fan as the sole candidate, a draw of 29 gives Fan.
TEST_F(AdScreensTest, TheBalloonPicksItsBooster) {
    struct Case {
        std::vector<BoosterType> candidates;
        int draw;
        BoosterType picked;
    };
    const auto& all = GiftArea::BoosterCandidates();
    for (Case c : {Case{all, 30, BoosterType::Fan}, Case{all, 31, BoosterType::Rollback},
                   Case{all, 109, BoosterType::AddSlot}, Case{{BoosterType::Fan}, 29, BoosterType::Fan}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(GiftArea::PickForDraw(c.candidates, c.draw), c.picked);
    }
}

// The balloon flies 13.25 s and is back at its start; a tap sends it back at once and shows the
// ad; its reward pays the picked booster once, in the reward's write.
TEST_F(AdScreensTest, TheBalloonFliesAndPaysItsBoosterForTheAd) {
    // The fake lives on this test's stack and is installed by address, so the last line withdraws
    // it. That comes after the view is destroyed, since the destruction still has to clear its
    // pending reward here.
    FakeRewardedAds ads;
    IRewardedAds::Install(&ads);
    Engine::GameObject* view = Engine::GameObject::CreateUI("BallonView");
    Engine::GameObject* balloon = Engine::GameObject::CreateUI("Balloon", view->transform());
    balloon->AddComponent<Engine::Image>();
    // The test builds neither StartPos nor the balloon's Button but uses both below, so they must
    // exist once GiftArea has been added.
    auto* gift = view->AddComponent<GiftArea>();
    gift->boosterCanEffect = [](BoosterType b) { return b == BoosterType::Magnet; };
    Engine::Transform* start = view->transform()->Find("StartPos");
    ASSERT_NE(start, nullptr);
    int completed = 0;
    gift->PlayAnimation([&](BoosterType) { ++completed; });
    EXPECT_TRUE(gift->isFlying());
    // Checks at 13.0 s and 13.5 s enclose the landing at 13.25 s without depending on the exact
    // frame.
    Seconds(13.0);
    EXPECT_TRUE(gift->isFlying());
    Seconds(0.5);
    EXPECT_FALSE(gift->isFlying());
    // Compares local positions, which works because both objects hang under the same view; half a
    // unit of difference on x or y is allowed.
    auto atStart = [&] {
        const Engine::Vector3 d = balloon->transform()->localPosition() - start->localPosition();
        return std::abs(d.x) < 0.5f && std::abs(d.y) < 0.5f;
    };
    EXPECT_TRUE(atStart());

    gift->PlayAnimation([&](BoosterType) { ++completed; });
    Seconds(4);
    EXPECT_FALSE(atStart());
    const BoosterType picked = gift->pickedBooster();
    // Fan is accepted as well, although the hook above lets Magnet alone take effect.
    EXPECT_TRUE(picked == BoosterType::Magnet || picked == BoosterType::Fan);
    // The stock is compared with its value before the tap, so the test does not depend on what the
    // player starts with.
    const int before = BoosterStore::GetBoosterCount(picked);
    balloon->GetComponent<Engine::Button>()->onClick()();
    EXPECT_FALSE(gift->isFlying());
    EXPECT_TRUE(atStart());
    EXPECT_EQ(ads.last, GiftArea::Placement);
    EXPECT_FALSE(ads.lastRetry);
    ads.Pay();
    EXPECT_EQ(BoosterStore::GetBoosterCount(picked), before + 1);
    ads.Pay();
    EXPECT_EQ(BoosterStore::GetBoosterCount(picked), before + 1) << "once";
    // Leaving the level drops a balloon ad still on its way.
    gift->PlayAnimation(nullptr);
    // This tap leaves a reward waiting under the balloon's placement; destroying the view must
    // remove it, or a later payment would reach a destroyed object.
    balloon->GetComponent<Engine::Button>()->onClick()();
    EXPECT_TRUE(ads.HasReward(GiftArea::Placement));
    Engine::Object::DestroyImmediate(view);
    EXPECT_FALSE(ads.HasReward(GiftArea::Placement));
    IRewardedAds::Install(nullptr);
}

// The finger shows from 10 s to 14 s and from 20 s to 24 s; the "+2" tag only with VIP features.
TEST_F(AdScreensTest, TheAdButtonDecorations) {
    bool sliverTip = false;
    AdsGameState::Get().showAdRewardSliverTip = [&] { return sliverTip; };
    Engine::GameObject* button = Engine::GameObject::CreateUI("AdButton");
    Engine::GameObject::CreateUI("Finger", button->transform());
    auto* finger = button->AddComponent<AdIconFingerAction>();
    std::vector<std::pair<double, double>> spans;  // seconds
    bool was = false;
    // Runs 25 s at 45 frames per second, 1125 frames. A change from hidden to shown opens a new
    // span, and each further shown frame moves its end; a finger first seen at frame 450 starts
    // its span at 10.0 s.
    for (int frame = 1; frame <= 25 * 45; ++frame) {
        Frames(1);
        const double t = frame / 45.0;
        const bool shown = finger->fingerShown();
        if (shown && !was) spans.push_back({t, t});
        if (shown) spans.back().second = t;
        was = shown;
    }
    ASSERT_EQ(spans.size(), 2u) << "two showings in 25 s";
    for (size_t i = 0; i < 2; ++i) {
        // The expected starts are 10 s and 20 s, the ends 14 s and 24 s; 0.1 s of tolerance is
        // about four frames.
        EXPECT_NEAR(spans[i].first, 10.0 + 10.0 * double(i), 0.1);
        EXPECT_NEAR(spans[i].second, 14.0 + 10.0 * double(i), 0.1);
    }

    Engine::GameObject* tagged = Engine::GameObject::CreateUI("Tagged");
    // The object stays inactive while its children and the component are put together, so the tag
    // and its Num text are in place when it is switched on.
    tagged->SetActive(false);
    Engine::GameObject* tag = Engine::GameObject::CreateUI("Tag", tagged->transform());
    Engine::GameObject::CreateUI("Num", tag->transform())->AddComponent<Engine::Text>();
    tagged->AddComponent<AdAddSliverView>();
    tagged->SetActive(true);
    Frames(1);
    EXPECT_FALSE(tag->activeSelf());
    // Without VIP features the tag is inactive and also scaled to zero, yet its text is already
    // set.
    EXPECT_EQ(tag->transform()->localScale().x, 0.0f);
    EXPECT_EQ(tag->transform()->Find("Num")->gameObject()->GetComponent<Engine::Text>()->text(), "+2");
    // The hook's answer changes while the object is off, and switching it on again must show the
    // tag.
    tagged->SetActive(false);
    sliverTip = true;
    tagged->SetActive(true);
    Seconds(0.25);
    EXPECT_TRUE(tag->activeSelf());
    // After 0.25 s the tag has to be within 0.07 of full size, not exactly at it.
    EXPECT_NEAR(tag->transform()->localScale().x, 1.0f, 0.07f);
}

}  // namespace
