// The purchase success dialog on its shipped template: the rows and sizes it lays out, what a bought
// row shows (never granting), the e-mail cell, and its one collect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "foundations/tables/DRUIForm.h"
#include "player/tables/DRShop.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shop/IAPModels.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseAddCrystalView.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/PurchaseSuccessParams.h"
#include "shop/ShopComponents.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

// Two counters record what the dialog does to the outside: closed goes up when its CloseAction
// runs, and heard counts the diamond and coin change events. Both start from zero in each test, as
// gtest builds a new fixture for each one.
class PurchaseSuccessDialogTest : public PlayerUiTest {
  protected:
    // Has to be the id of the PurchaseSuccessDialogExp row loaded in AfterStart, 10073, since the
    // provider registers the asset under this constant.
    static constexpr int kId = PurchaseSuccessDialog::FormId;

    void SetUp() override {
        PlayerUiTest::SetUp();
        RegisterShopComponents();
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
    }
    // The event manager outlives the fixture, and the listeners write to heard, so they are taken
    // off before the fixture is gone.
    void TearDown() override {
        for (int id :
             {Constant::Event::UserDataDiamondChangeNotify, Constant::Event::UserDataCoinChangeNotify})
            EventManager::Instance().RemoveEventListener(id, Listener(id));
        IAPShopListDataManager::DestroyInstance();
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
    }
    // The main page and the shop dialog get table rows only. The provider is given an asset for
    // the dialog under test alone, so these tests can open no other form from this list.
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()
            ->Manager()
            .DestroyDataTable<DrelkGame::DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10073|PurchaseSuccessDialogExp|Dialog|0|false|false|true\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n");
        provider->Add(kId, "ui", "PurchaseSuccessDialogExp");
        IAPShopListDataManager::Instance().LoadShopInfo();
        for (int id :
             {Constant::Event::UserDataDiamondChangeNotify, Constant::Event::UserDataCoinChangeNotify})
            EventManager::Instance().AddEventListener(id, Listener(id));
    }
    // Each call builds a new lambda, so a listener can only be recognised by its owner and name.
    // That is why the name is made from the event id: TearDown builds the same pair again to
    // remove what AfterStart added.
    EventDelegate Listener(int id) {
        return EventDelegate(this, "count" + std::to_string(id),
                             [this, id](const EventArgs&) { ++heard[id]; });
    }

    // Sets CloseAction on the params it is given, replacing one a test may have put there. The
    // form receives the shared pointer itself inside the std::any, not a bare
    // PurchaseSuccessParams.
    PurchaseSuccessDialog* Open(std::shared_ptr<PurchaseSuccessParams> params) {
        params->CloseAction = [this] { ++closed; };
        UIExtension::OpenUIForm(ui, kId, std::any(params), false, false);
        Frames(2);
        return dynamic_cast<PurchaseSuccessDialog*>(Form(kId));
    }
    // Opens the dialog for a plain list of rewards with no shop row behind it. With fly set to
    // false no cell flies on collect.
    PurchaseSuccessDialog* Congratulate(std::vector<RewardItem> rewards, bool fly = true) {
        auto params = std::make_shared<PurchaseSuccessParams>();
        params->Rewards = std::move(rewards);
        params->Mode = PurchaseSuccessMode::Congratulation;
        params->ShowFlyEffects = fly;
        return Open(params);
    }
    // Row 0 holds the plain rewards, row 1 the boosters and row 2 the timed ones, unless these
    // join the boosters.
    static std::vector<int> Counts(PurchaseSuccessDialog* d) {
        return {d->Row(0).Count(), d->Row(1).Count(), d->Row(2).Count()};
    }
    static std::string TextOf(PurchaseSuccessCell* cell) {
        return cell->transform()->Find(cell->Txt)->GetComponent<Engine::Text>()->text();
    }
    // Looks at the node's own active flag, not at its parents', and a path that is not found
    // counts as not shown.
    static bool Shown(PurchaseSuccessDialog* d, const std::string& path) {
        Engine::Transform* t = d->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }

    int closed = 0;
    // Keyed by event id. Reading an event that was not heard gives 0, as operator[] creates the
    // entry.
    std::map<int, int> heard;
    std::string m_OldData;
};

// The number of rewards picks the size mode: one gives mode 2, two or three give mode 1, and four
// or five give mode 0. Sides and fonts are those PurchaseSuccessCell sets for these modes, 140/23,
// 100/20 and 64/18.
TEST_F(PurchaseSuccessDialogTest, RowsAndSizesFollowTheRewards) {
    const RewardItem diamonds{2, "diamond", 500}, coins{3, "coin", 1000}, gloves{1001, "", 1},
        rollback{1002, "", 2}, lives{101, "", 1800}, moves{13, "", 3}, silver{15, "", 5};
    struct Case {
        const char* what;
        std::vector<RewardItem> rewards;
        std::vector<int> rows;
        int sizeMode;
        float side;  // of the first cell
        int font;
        // Only a lone reward that is not a booster glows; gloves on their own get the large cell
        // without the effect.
        bool firstGlows;
    } cases[] = {
        {"one reward: one large glowing cell", {diamonds}, {1, 0, 0}, 2, 140, 23, true},
        {"a lone booster does not glow", {gloves}, {0, 1, 0}, 2, 140, 23, false},
        {"coins and diamonds", {coins, diamonds}, {2, 0, 0}, 1, 100, 20, false},
        {"five plain rewards", {coins, diamonds, moves, silver, {16, "", 4}}, {5, 0, 0}, 0, 64, 18, false},
        {"four rewards, one timed: the timed one in row 3",
         {coins, gloves, rollback, lives},
         {1, 2, 1},
         0,
         64,
         18,
         false},
        {"three rewards, one timed: it joins the boosters' row",
         {coins, gloves, lives},
         {1, 2, 0},
         1,
         100,
         20,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PurchaseSuccessDialog* d = Congratulate(c.rewards);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Counts(d), c.rows);
        EXPECT_EQ(d->SizeMode(), c.sizeMode);
        // The first cell is in row 0 unless that row is empty, as with the lone booster, which
        // sits in row 1.
        int row = c.rows[0] ? 0 : 1;
        PurchaseSuccessCell* first = d->Row(row).GetItem(0);
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(first->gameObject()->rectTransform()->sizeDelta().x, c.side);
        EXPECT_EQ(first->transform()->Find(first->Txt)->GetComponent<Engine::Text>()->fontSize(), c.font);
        EXPECT_EQ(first->Data().showEffect, c.firstGlows);
        EXPECT_TRUE(Shown(d, d->CommonTitle));
        EXPECT_FALSE(Shown(d, d->PurchsaeIitle));
        // The next case opens the same form id, so this one is closed first and given a frame to
        // go.
        UIExtension::CloseUIForm(ui, kId);
        Frames(1);
    }
}

// Item 15 is silver and item 3 coins. The first cell takes the type Coin, which decides where it
// flies, but keeps the text of the silver reward.
TEST_F(PurchaseSuccessDialogTest, SilverCoinsBeforeCoinsAreTheCellThatFliesToTheCoinCounter) {
    PurchaseSuccessDialog* d = Congratulate({{15, "", 5}, {3, "coin", 100}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Row(0).GetItem(0)->Data().itemType, PurchaseRewardItemType::Coin);
    EXPECT_EQ(d->Row(0).GetItem(0)->Data().content, RewardItem(15, "", 5).RewardString());
}

// By the time this dialog opens the grant has already paid, so the balances read at the start must
// not move, however the dialog gets its rewards: from the grant's list first, then from the shop
// row alone.
TEST_F(PurchaseSuccessDialogTest, ABoughtRowShowsWhatItsGrantPaidAndTheDialogGrantsNothing) {
    const DRShop* pack = IAPShopListDataManager::Instance().GetShopRowByPurchaseId("com.drelk.tiles.gems_xs");
    ASSERT_NE(pack, nullptr);
    const int diamonds = Model().DiamondCount, crystals = Model().CrystalCount;
    auto params = std::make_shared<PurchaseSuccessParams>();
    params->ShopData = pack;
    params->Rewards = {{2, "", 120}, {16, "", 10}};  // 60, the first-purchase 60, and VIP crystals
    params->RewardDoubled = true;
    PurchaseSuccessDialog* d = Open(params);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Row(0).Count(), 2);
    EXPECT_EQ(TextOf(d->Row(0).GetItem(0)), "120");  // the doubled amount as a plain number
    EXPECT_EQ(TextOf(d->Row(0).GetItem(1)), RewardItem(16, "", 10).RewardString());
    // Mode is left at its default here, which shows the purchase title; Congratulation shows
    // CommonTitle instead.
    EXPECT_TRUE(Shown(d, d->PurchsaeIitle));
    EXPECT_EQ(Model().DiamondCount, diamonds);
    EXPECT_EQ(Model().CrystalCount, crystals);

    // Opened for the row without the grant's list: the row's own rewards, with the bonus while
    // it still applies, and still nothing granted.
    UIExtension::CloseUIForm(ui, kId);
    Frames(1);
    params = std::make_shared<PurchaseSuccessParams>();
    params->ShopData = pack;
    d = Open(params);
    ASSERT_NE(d, nullptr);
    // Nothing in this test records a purchase of the pack, so the first-purchase bonus still
    // applies and the row's own 60 is shown as 60 + 60 = 120.
    EXPECT_EQ(TextOf(d->Row(0).GetItem(0)), "120");
    EXPECT_EQ(Model().CrystalCount, crystals);
}

// The first opening leaves two cells behind and is closed by collecting, the way a player would
// close it. The second has no rewards, so a cell in its rows could only come from the first.
TEST_F(PurchaseSuccessDialogTest, AnEmptyOpeningShowsNoCellsOfTheOneBefore) {
    PurchaseSuccessDialog* d = Congratulate({{2, "diamond", 50}, {3, "coin", 100}});
    ASSERT_NE(d, nullptr);
    d->OnGetClick();
    Seconds(1.5);
    ASSERT_EQ(Form(kId), nullptr);
    // Clears the events of the first collect, so the single one expected below belongs to the
    // empty dialog.
    heard.clear();

    d = Congratulate({});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Counts(d), (std::vector<int>{0, 0, 0}));
    d->OnGetClick();
    Seconds(1.5);
    EXPECT_EQ(heard[Constant::Event::UserDataDiamondChangeNotify], 1);  // at once: no cell flies
}

TEST_F(PurchaseSuccessDialogTest, TheEmailRewardShowsOneLargeCellOfItsTime) {
    auto params = std::make_shared<PurchaseSuccessParams>();
    IAPDataItemModel model;
    // Two timed rewards, but the cell shows the first alone: 1800 seconds is 30 minutes, where the
    // sum of 9000 would be 150.
    model.rewards = {{0, "energy", 0, "time", 1800}, {0, "energy", 0, "time", 7200}};
    params->ItemModel = model;
    params->Mode = PurchaseSuccessMode::EmailReward;
    PurchaseSuccessDialog* d = Open(params);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Shown(d, d->itemCell120));
    auto* big = d->transform()->Find(d->itemCell120)->GetComponent<PurchaseSuccessCell>();
    EXPECT_EQ(TextOf(big), "30min");
    EXPECT_FLOAT_EQ(big->gameObject()->rectTransform()->sizeDelta().x, 120);
    // The large cell stands outside the three rows, which stay empty in this mode.
    EXPECT_EQ(Counts(d), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Shown(d, d->EmailImage));
}

// The second tap falls while the dialog is already collecting and must change nothing: one event
// for each currency and one close. With flights off the events come within the tap itself, before
// a frame has run.
TEST_F(PurchaseSuccessDialogTest, CollectingTwiceClosesOnceAndWithoutFlightsTellsTheCountersAtOnce) {
    PurchaseSuccessDialog* d = Congratulate({{2, "diamond", 50}, {3, "coin", 100}}, false);
    ASSERT_NE(d, nullptr);
    d->OnGetClick();
    d->OnGetClick();
    EXPECT_TRUE(d->IsCollecting());
    EXPECT_EQ(heard[Constant::Event::UserDataDiamondChangeNotify], 1);
    EXPECT_EQ(heard[Constant::Event::UserDataCoinChangeNotify], 1);
    // The panel hides at the tap, while the form stays open until its delay has passed.
    EXPECT_FALSE(Shown(d, d->panel));
    Seconds(1.0);
    EXPECT_NE(Form(kId), nullptr);  // closes 1.2 s after the tap
    EXPECT_EQ(closed, 0);
    // 1.0 + 0.5 = 1.5 seconds, past the 1.2. CloseAction runs with this close and not with the
    // tap, so closed was still 0 after the first second.
    Seconds(0.5);
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(closed, 1);
    // Closing does not announce the diamonds a second time.
    EXPECT_EQ(heard[Constant::Event::UserDataDiamondChangeNotify], 1);
}

TEST_F(PurchaseSuccessDialogTest, TheCrystalBadgeReadsPlusOneWithItsExtraHidden) {
    auto tpl = Engine::Template::Parse(
        R"({"name": "Badge", "transform": {"type": "RectTransform"},
            "components": [{"type": "PurchaseAddCrystalView"}],
            "children": [{"name": "Num", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                         {"name": "Obj", "transform": {"type": "RectTransform"}}]})",
        "badge");
    ASSERT_NE(tpl, nullptr);
    Engine::GameObject* go = Engine::Instantiate(*tpl);
    // Nothing is called on the badge, so the "+1" and the hidden Obj come from the component
    // itself once a frame has run.
    Frames(1);
    EXPECT_EQ(go->transform()->Find("Num")->GetComponent<Engine::Text>()->text(), "+1");
    EXPECT_FALSE(go->transform()->Find("Obj")->gameObject()->activeSelf());
}

}  // namespace
