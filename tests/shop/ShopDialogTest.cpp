/*
 * Opens the shop dialog on a test UI and checks what it shows and grants, using a local store, ads
 * that pay on demand and a clock the test sets. The fixture rebuilds the shop's singletons around
 * each test, and the tests steer the dialog by writing purchase counts, offer times and claim
 * times' clock straight into that shared state. UI objects are found through the path strings the
 * dialog and its cells publish. An open dialog catches up through the shop-info event, a finished
 * purchase or claim, or passing seconds, so a test triggers one of these before it looks again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RewardCellStandIn.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/lives/IRewardedAds.h"
#include "services/core/ServiceSettings.h"
#include "services/store/InAppStore.h"
#include "services/store/LocalInAppStore.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shop/GemCell.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopComponents.h"
#include "shop/ShopDialog.h"
#include "shop/ShopItemCell.h"
#include "support/FakeRewardedAds.h"
#include "support/PlayerUiFixture.h"
#include "support/UtcZone.h"
#include "themes/ThemeComponents.h"
#include "themes/vibe/VibeThemeManager.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

// The toast's form id; it has to match the 10009 row and asset added in AfterStart, because
// Toasts() picks toasts out by it.
constexpr int kToast = 10009;
// 2026-03-02 12:00:00 UTC.
constexpr int64_t kNoon = 1772452800;

class ShopDialogTest : public PlayerUiTest {
  protected:
    // Order matters: the component types are registered before a dialog is built from them, and
    // the settings and the store are in place before IAPManager initialises. The short run of 0.2
    // s afterwards gives the store time to come up.
    void SetUp() override {
        GlobalVipDataManager::DestroyInstance();
        VibeThemeManager::DestroyInstance();
        PlayerUiTest::SetUp();
        RegisterShopComponents();
        RegisterUiComponents();
        RegisterThemeComponents();
        RecordingRewardCell::Register();
        SetNow(kNoon);
        // A purchase takes 0.1 s here, which is why the tests can wait kStartDelay + 0.5 and
        // expect the grant to be done.
        Services::ServiceSettings::SetSection(
            "store", nlohmann::json{{"initializeSeconds", 0.0}, {"purchaseSeconds", 0.1}});
        store = std::make_shared<Services::LocalInAppStore>();
        Services::InAppStore::SetDefault(store);
        IAPShopListDataManager::DestroyInstance();
        IAPShopListDataManager::Instance().LoadShopInfo();
        IAPManager::DestroyInstance();
        IAPManager::Instance().Initialize();
        Seconds(0.2);
        IRewardedAds::Install(&ads);
        // Takes the place of the claimed-diamonds display: it notes the amount and reports
        // "closed" at once, so the claim runs on without a second dialog.
        ShopDialog::showClaimedDiamonds = [this](int diamonds, std::function<void()> closed) {
            shownDiamonds.push_back(diamonds);
            if (closed) closed();
        };
    }
    // The hook captures this fixture and the ads pointer points into it, so both are cleared
    // before the fixture goes away.
    void TearDown() override {
        ShopDialog::showClaimedDiamonds = nullptr;
        IRewardedAds::Install(nullptr);
        IAPManager::DestroyInstance();
        IAPShopListDataManager::DestroyInstance();
        GlobalVipDataManager::DestroyInstance();
        VibeThemeManager::DestroyInstance();
        store.reset();
        Services::InAppStore::SetDefault(nullptr);
        Services::ServiceSettings::Reset();
        PlayerUiTest::TearDown();
    }
    // Swaps the form table for three rows, enough for the main page, the toast and the shop, and
    // adds the words whose exact text the tests compare.
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()->Manager().DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10009|GlobalToast|Dialog|0|true|false|false\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n");
        provider->Add(kShop, "ui", "ShopDialog");
        provider->Add(kToast, "test", "10009");
        auto& words = Framework::Components::Get<Framework::LocalizationComponent>()->Manager();
        for (auto [key, text] :
             {std::pair{"20070", "Free"}, std::pair{"20132", "All claimed"}, std::pair{"30341", "No offers"}})
            words.AddRawString(key, text);
    }

    // The clock counts microseconds, while the shop's times here are in whole seconds; Now() drops
    // any fraction.
    void SetNow(int64_t unixSeconds) { clock->SetUtcMicros(unixSeconds * 1000000); }
    int64_t Now() const { return clock->UtcMicros() / 1000000; }

    // Gives null if the form did not open or is of another type, hence the ASSERT_NE after most
    // calls. The two frames let the form start before it is read.
    ShopDialog* Open(ShopOpenParams params = {}) {
        UIExtension::OpenUIForm(ui, UIFormType::ShopDialog, params, true, false);
        Frames(2);
        return dynamic_cast<ShopDialog*>(Form(kShop));
    }
    // The half second lets the closing finish, so that a following Open starts from a closed form.
    void Close(ShopDialog* d) {
        d->OnClickCloseBtn();
        Seconds(0.5);
    }
    // Null for a path that does not exist. Shown() turns that into false, but TextOf() and Tap()
    // need a path that is there and carries the right component.
    static Engine::GameObject* At(ShopDialog* d, const std::string& path) {
        Engine::Transform* t = d->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Looks at the object's own active flag, so an inactive parent does not count.
    static bool Shown(ShopDialog* d, const std::string& path) {
        Engine::GameObject* go = At(d, path);
        return go && go->activeSelf();
    }
    static std::string TextOf(ShopDialog* d, const std::string& path) {
        return At(d, path)->GetComponent<Engine::Text>()->text();
    }
    // Raises the click event directly, with no pointer involved; whether the button accepts input
    // is checked apart, through interactable().
    static void Tap(ShopDialog* d, const std::string& path) {
        At(d, path)->GetComponent<Engine::Button>()->onClick().Invoke();
    }
    // Row ids in cell order, which makes the comparisons check the sorting too. Hidden cells are
    // skipped because they stay in the list for reuse.
    static std::vector<int> ShownRows(const std::vector<ShopItemCell*>& cells) {
        std::vector<int> ids;
        for (ShopItemCell* c : cells)
            if (c->gameObject()->activeSelf() && c->Row()) ids.push_back(c->Row()->Id());
        return ids;
    }
    // A toast opened with anything but a std::string as its data makes any_cast throw, which fails
    // the test.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> toasts;
        for (const auto& [id, data] : playerui::Opened())
            if (id == kToast) toasts.push_back(std::any_cast<std::string>(data));
        return toasts;
    }
    IAPShopListDataManager& Shop() { return IAPShopListDataManager::Instance(); }

    std::shared_ptr<Services::LocalInAppStore> store;
    FakeRewardedAds ads;
    std::vector<int> shownDiamonds;

  private:
    // As a member it is in force from before SetUp until after TearDown.
    UtcZone m_Zone;
};

TEST_F(ShopDialogTest, TheSpecialOffersFollowThePurchaseRecordsAndTheDaysLivesOffer) {
    struct Case {
        const char* name;
        std::vector<int> bought;  // rows bought once each (limited packs sell out at one)
        // livesToday puts the lives purchase 60 s back, still the same day at noon; vibe sets
        // seven activation days instead of none.
        bool livesToday, vibe;
        bool offersShown;
        // Row ids from left to right in the list's order; 30 is the lives offer, which comes
        // before pack 2. It needs pack 1 bought, no lives purchase today and no vibe pack on show.
        std::vector<int> offers;
        bool vibeShown;
        int openingTab;
    };
    const std::vector<Case> cases = {
        {"f: every limited pack", {}, false, false, true, {1, 2}, false, 0},
        {"c: the lives offer and pack 2", {1}, false, false, true, {30, 2}, false, 0},
        {"f: pack 2 once the lives offer is bought", {1}, true, false, true, {2}, false, 0},
        {"b: pack 2 and the vibe pack", {1}, false, true, true, {2}, true, 0},
        {"b: also after the lives offer", {1}, true, true, true, {2}, true, 0},
        {"e: the lives offer alone", {1, 2}, false, false, true, {30}, false, 0},
        {"d: the vibe pack alone", {1, 2}, true, true, true, {}, true, 0},
        {"a: nothing", {1, 2}, true, false, false, {}, false, 1},
    };
    // With the level condition at 0, the activation days alone separate the cases with a vibe pack
    // from those without.
    VibeThemeManager::Instance().OpenLevel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The singletons outlive each round, so both counts go back to 0 before the case sets its
        // own.
        for (int id : {1, 2}) Shop().shopInfos[id].purchaseCount = 0;
        for (int id : c.bought) Shop().shopInfos[id].purchaseCount = 1;
        Shop().livesPurchaseTime = c.livesToday ? Now() - 60 : 0;
        VibeThemeManager::Instance().activationDays = c.vibe ? 7 : 0;
        ShopDialog* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Shown(d, d->specialOffersObj), c.offersShown);
        EXPECT_EQ(ShownRows(d->SpecialOfferCells()), c.offers);
        EXPECT_EQ(Shown(d, d->vibeThemePackItem), c.vibeShown);
        EXPECT_EQ(d->CurrentTab(), c.openingTab);
        // Exactly one tab may be marked as selected.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(d, d->tabSelectArr[size_t(i)]), i == c.openingTab) << i;
        Close(d);
    }
    // Without special offers the first tab only says so.
    ShopDialog* d = Open();
    // The records of the last case, with nothing on offer, still hold here, so the request for tab
    // 0 is turned down and tab 1 stays selected.
    d->ShowTab(0);
    Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"No offers"});
    EXPECT_TRUE(Shown(d, d->tabSelectArr[1]));
    EXPECT_FALSE(Shown(d, d->tabSelectArr[0]));
}

TEST_F(ShopDialogTest, AnOpenShopRefreshesOn808AndTabsScrollToTheirSections) {
    ShopDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ShownRows(d->HotPackCells()), (std::vector<int>{3, 4, 11, 12}));
    // The hot pack with a limit of three goes after its third purchase, at the next 808.
    for (int i = 0; i < 3; ++i) Shop().RecordPurchase(11);
    EXPECT_EQ(ShownRows(d->HotPackCells()).size(), 4u) << "nothing changes before 808";
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    EXPECT_EQ(ShownRows(d->HotPackCells()), (std::vector<int>{3, 4, 12}));
    // Counts hidden cells as well, so a refresh that built new cells would show up as a larger
    // number.
    const size_t cells = d->HotPackCells().size();
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    EXPECT_EQ(d->HotPackCells().size(), cells) << "cells are reused";

    // Each tab brings its section's top to the top of the view; the last ends the list.
    auto* scroll = At(d, d->scrollRect)->GetComponent<Engine::ScrollRect>();
    // The gap between a section's top edge and the view's, in the view's own units with y upwards:
    // 0 means aligned, and -120 means the section starts 120 units below the view's top.
    auto topOf = [&](const std::string& path) {
        Engine::RectTransform* section = At(d, path)->rectTransform();
        Engine::RectTransform* view = scroll->viewport();
        Engine::Vector3 top = section->TransformPoint({0, section->rect().yMax(), 0});
        return view->InverseTransformPoint(top).y - view->rect().yMax();
    };
    Frames(2);
    d->ShowTab(1);
    Frames(1);
    EXPECT_NEAR(topOf(d->title2), 0.0f, 1.0f);
    EXPECT_TRUE(Shown(d, d->tabSelectArr[1]));
    d->ShowTab(0);
    Frames(1);
    // 1 is the top of the list and 0 its end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    d->ShowTab(2);
    Frames(1);
    // The last section may be too short to reach the top of the view, as scrolling stops at the
    // list's end. So its top may lie lower but not above the edge, and the position must not fall
    // below 0.
    EXPECT_LE(topOf(d->title3), 1.0f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), -1e-4);
}

TEST_F(ShopDialogTest, ADiamondPackShowsItsBonusUntilBoughtAndTheBuyGrantsItOnce) {
    ShopDialog* d = Open();
    ASSERT_NE(d, nullptr);
    const std::vector<GemCell*> gems = d->GemCells();
    ASSERT_EQ(gems.size(), 5u);
    // The plain amounts, without the first-purchase bonus, which the badge checked below shows
    // separately.
    const std::vector<std::string> amounts = {"60", "330", "700", "1500", "4000"};
    for (size_t i = 0; i < gems.size(); ++i) {
        ASSERT_NE(gems[i], nullptr);
        ASSERT_NE(gems[i]->Row(), nullptr);
        Engine::GameObject* cell = gems[i]->gameObject();
        EXPECT_EQ(
            cell->transform()->Find(gems[i]->showTxt)->gameObject()->GetComponent<Engine::Text>()->text(),
            amounts[i]);
        EXPECT_TRUE(cell->transform()->Find(gems[i]->giveObj)->gameObject()->activeSelf());
        EXPECT_FALSE(cell->transform()
                         ->Find(gems[i]->currentPriceTxt)
                         ->gameObject()
                         ->GetComponent<Engine::Text>()
                         ->text()
                         .empty());
    }
    // The scale tells which of the two labels is on show: 1 is fully visible, 0 is gone, and a
    // value between means the swap is under way.
    auto scaleOf = [](GemCell* g, const std::string& path) {
        return g->transform()->Find(path)->localScale().x;
    };
    // The tag and the badge take turns, the second cell half a second behind the first.
    EXPECT_EQ(scaleOf(gems[0], gems[0]->mcText), 1.0f);
    EXPECT_EQ(scaleOf(gems[0], gems[0]->giveTxt), 0.0f);
    // At 5.1 s the first cell has finished its swap while the second, half a second behind, is
    // still in the middle of it. By 9.6 s the first has swapped back.
    Seconds(5.1);
    EXPECT_EQ(scaleOf(gems[0], gems[0]->mcText), 0.0f);
    EXPECT_NEAR(scaleOf(gems[0], gems[0]->giveTxt), 1.0f, 1e-4);
    EXPECT_GT(scaleOf(gems[1], gems[1]->giveTxt), 0.0f);
    EXPECT_LT(scaleOf(gems[1], gems[1]->giveTxt), 1.0f);
    Seconds(4.5);
    EXPECT_NEAR(scaleOf(gems[0], gems[0]->mcText), 1.0f, 1e-4);
    EXPECT_EQ(scaleOf(gems[0], gems[0]->giveTxt), 0.0f);

    // The smallest pack with its first-purchase bonus: 120 diamonds, recorded by the grant.
    const int before = Model().DiamondCount;
    gems[0]->OnPurchaseClick();
    // The request is held from the tap on, before the start delay has run out.
    EXPECT_TRUE(IAPManager::Instance().HasPendingRequest());
    Seconds(IAPManager::kStartDelay + 0.5);
    EXPECT_EQ(Model().DiamondCount, before + 120);
    EXPECT_EQ(Shop().GetPurchaseCount(5), 1);
    EXPECT_FALSE(gems[0]->transform()->Find(gems[0]->giveObj)->gameObject()->activeSelf());
    // The bonus belongs to each row by itself, so buying the first pack leaves the second one's
    // badge alone.
    EXPECT_TRUE(gems[1]->transform()->Find(gems[1]->giveObj)->gameObject()->activeSelf());
    gems[0]->OnPurchaseClick();
    Seconds(IAPManager::kStartDelay + 0.5);
    // 120 from the first purchase plus the plain 60 makes 180.
    EXPECT_EQ(Model().DiamondCount, before + 180) << "no bonus the second time";
    EXPECT_EQ(Shop().GetPurchaseCount(5), 2);
    // With no bonus left to take turns with, the bought pack's ribbon keeps its tag.
    Seconds(10);
    EXPECT_NEAR(scaleOf(gems[0], gems[0]->mcText), 1.0f, 1e-4);
    EXPECT_EQ(scaleOf(gems[0], gems[0]->giveTxt), 0.0f);
}

// Follows one day's ten claims of 100 diamonds: the first free, the other nine paid by an ad, with
// a pause of 600 s after each.
TEST_F(ShopDialogTest, TheFreeDiamondsOfADay) {
    ShopDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // A new player: no ad mark, both red dots, and a tap pays at once.
    EXPECT_TRUE(Shown(d, d->adButton));
    EXPECT_FALSE(Shown(d, d->grayAdButton));
    EXPECT_FALSE(Shown(d, d->adIcon));
    EXPECT_TRUE(Shown(d, d->redHint));
    EXPECT_TRUE(Shown(d, d->redHint1));
    EXPECT_EQ(TextOf(d, d->freeAdTxt), "Free");
    const int before = Model().DiamondCount;
    Tap(d, d->adButton);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Model().DiamondCount, before + 100);
    EXPECT_EQ(shownDiamonds, std::vector<int>{100});
    EXPECT_EQ(Shop().shopAdInfo.count, 1);
    EXPECT_TRUE(Shown(d, d->grayAdButton));
    EXPECT_FALSE(Shown(d, d->adButton));
    EXPECT_EQ(TextOf(d, d->grayAdTxt), "600s");
    // The label counts the claims left: 10 a day less the one just made.
    EXPECT_EQ(TextOf(d, d->freeAdTxt), "Free(9)");
    EXPECT_TRUE(Shown(d, d->adIcon));
    EXPECT_FALSE(Shown(d, d->redHint));
    // Just over a second, so the countdown ticks exactly once.
    Seconds(1.05);
    EXPECT_EQ(TextOf(d, d->grayAdTxt), "599s");
    EXPECT_FALSE(At(d, d->grayAdButton)->GetComponent<Engine::Button>()->interactable())
        << "a pause is only counted down";

    // After the pause the button comes back by itself; the next claims need an ad that pays.
    for (int claim = 2; claim <= ShopDialog::DailyAdCount; ++claim) {
        SCOPED_TRACE(claim);
        // Jumps the clock past the pause, then runs a little over a second so the dialog's
        // countdown notices. Ten jumps of 600 s add up to 100 minutes, so from noon all claims
        // stay within the same day.
        SetNow(Now() + ShopDialog::FreeAdCooldown);
        Seconds(1.05);
        ASSERT_TRUE(Shown(d, d->adButton));
        ASSERT_FALSE(Shown(d, d->grayAdButton));
        Tap(d, d->adButton);
        EXPECT_EQ(Shop().shopAdInfo.count, claim - 1) << "nothing before the ad pays";
        ads.Pay();
        EXPECT_EQ(Shop().shopAdInfo.count, claim);
        EXPECT_EQ(ads.shown.back(), ShopDialog::kAdPlacement);
    }
    EXPECT_EQ(Model().DiamondCount, before + 1000);
    // The tenth claim leaves the grey button, which answers with the limit.
    SetNow(Now() + ShopDialog::FreeAdCooldown);
    Seconds(1.05);
    EXPECT_TRUE(Shown(d, d->grayAdButton));
    EXPECT_EQ(TextOf(d, d->grayAdTxt), "Free");
    // Unlike during a pause, the grey button can be pressed now, because it has to answer with the
    // toast.
    EXPECT_TRUE(At(d, d->grayAdButton)->GetComponent<Engine::Button>()->interactable());
    Tap(d, d->grayAdButton);
    Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"All claimed"});
    // Calls the reward step directly, as if an ad had paid, to show that the limit holds there and
    // not just in the button.
    d->FreeAdDiamondReward(true);
    EXPECT_EQ(Model().DiamondCount, before + 1000) << "an eleventh claim pays nothing";
    Close(d);

    // A new day starts the count again.
    SetNow(kNoon + 24 * 3600);
    // The count is back to 0 once the dialog is opened on the new day, and the first claim is free
    // of ads again.
    d = Open();
    EXPECT_EQ(Shop().shopAdInfo.count, 0);
    EXPECT_TRUE(Shown(d, d->redHint));
    EXPECT_FALSE(Shown(d, d->adIcon));
}

TEST_F(ShopDialogTest, ClosingRunsTheCallersStepOnce) {
    int steps = 0;
    ShopOpenParams params;
    EXPECT_TRUE(params.PurchaseSuccessDialogEnterMutexQueue);
    params.closeAction = [&steps] { ++steps; };
    ShopDialog* d = Open(params);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(steps, 0);
    Close(d);
    EXPECT_EQ(steps, 1);
    // Opened with default parameters, so a step kept from the earlier opening would raise the
    // count to 2.
    Close(Open());
    EXPECT_EQ(steps, 1) << "a later opening without a step runs none";
}

}  // namespace
