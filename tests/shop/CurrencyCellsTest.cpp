/*
 * Runs the currency cells of a host's top bar and the shop button of the home page against real
 * player data, events and a recorded shop form. The first fixture builds one bar with all cells
 * from JSON, changes counts through the user proxy and reads the text back from the cells. The add
 * buttons and the shop button are judged by the parameters the opened shop receives. The second
 * fixture moves a clock across midnight to see when the shop button's red dot comes and goes.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shop/CurrencyCells.h"
#include "shop/IAPHomeEntrance.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopComponents.h"
#include "shop/ShopOpenParams.h"
#include "support/PlayerUiFixture.h"
#include "support/UtcZone.h"

using namespace DrelkGame;

namespace {

// A bar with the four cells as hosts place them, each with its icon and amount text.
constexpr const char* kBar = R"({"name": "LeftBar", "transform": {"type": "RectTransform"}, "children": [
  {"name": "CoinCurrentCell", "transform": {"type": "RectTransform"}, "components": [{"type": "CoinCurrentCell"}],
   "children": [{"name": "Coin", "transform": {"type": "RectTransform"}},
                {"name": "Txt", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                {"name": "AddBtnObj", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
  {"name": "DiamondCurrentCell", "transform": {"type": "RectTransform"}, "components": [{"type": "DiamondCurrentCell"}],
   "children": [{"name": "Diamond", "transform": {"type": "RectTransform"}},
                {"name": "Txt", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
  {"name": "CrystalCurrentCell", "transform": {"type": "RectTransform"}, "components": [{"type": "CrystalCurrentCell"}],
   "children": [{"name": "Crystal", "transform": {"type": "RectTransform"}},
                {"name": "TextLab", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
  {"name": "MoneyCurrentCell", "transform": {"type": "RectTransform"}, "components": [{"type": "MoneyCurrentCell"}],
   "children": [{"name": "Money", "transform": {"type": "RectTransform"}},
                {"name": "Txt", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
  {"name": "Buttons", "transform": {"type": "RectTransform"}, "components": [{"type": "DiamondAndBuyBtnContain"}],
   "children": [{"name": "BuyButton", "transform": {"type": "RectTransform", "sizeDelta": [300, 90]}},
                {"name": "ADButton", "transform": {"type": "RectTransform", "sizeDelta": [300, 90]}}]}
]})";

// Holds a fresh bar for each test, made outside any form, so the cells have to work from the
// player's data and the events alone.
class CurrencyCellsTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        PlayerUiTest::SetUp();
        // Has to come before the template is used, as it names the shop's cell types.
        RegisterShopComponents();
        auto tpl = Engine::Template::Parse(kBar, "bar");
        ASSERT_NE(tpl, nullptr);
        bar = Engine::Instantiate(*tpl);
        ASSERT_NE(bar, nullptr);
    }
    template <class Cell>
    Cell* Get(const std::string& name) {
        // Looks only for names the bar has; the result is used without a check, so a new name must
        // be added to kBar first.
        return bar->transform()->Find(name)->gameObject()->GetComponent<Cell>();
    }
    // Asks for the common base class, which lets one helper read all four cells although their
    // text children have different names.
    std::string Shown(const std::string& name) { return Get<CurrencyCell>(name)->ShownText(); }

    Engine::GameObject* bar = nullptr;
};

TEST_F(CurrencyCellsTest, EachCellShowsItsCountAsPlainDigitsAndCatchesUpWhenShownAgain) {
    struct Case {
        const char* cell;
        // Points at the proxy's add function for the currency, so the loop can run the same steps
        // for every cell.
        void (UserProxy::*add)(int32_t, bool);
        int32_t amount;
    };
    // The seven-digit amount would show a thousands separator if one were put in, and the amount 0
    // must leave the text as it was.
    for (const Case& c : {Case{"CoinCurrentCell", &UserProxy::AddCoin, 1234567},
                          Case{"DiamondCurrentCell", &UserProxy::AddDiamond, 0},
                          Case{"CrystalCurrentCell", &UserProxy::AddCrystal, 42},
                          Case{"MoneyCurrentCell", &UserProxy::AddMoney, 1000}}) {
        SCOPED_TRACE(c.cell);
        Engine::GameObject* go = bar->transform()->Find(c.cell)->gameObject();
        // Read from the cell rather than assumed, so the test does not depend on what a new player
        // starts with.
        const int32_t before = std::stoi(Shown(c.cell));
        (User().*c.add)(c.amount, true);
        EXPECT_EQ(Shown(c.cell), std::to_string(before + c.amount)) << "no separators, at once";

        // The cell misses this change of 5 while it is off and has to read the count again when it
        // comes back. Coins then show before + 1234567 + 5.
        go->SetActive(false);
        (User().*c.add)(5, true);
        EXPECT_EQ(Shown(c.cell), std::to_string(before + c.amount)) << "a hidden cell does not follow";
        go->SetActive(true);
        EXPECT_EQ(Shown(c.cell), std::to_string(before + c.amount + 5)) << "shown again, it is current";
    }
    // The handler reads the model, not the event's values.
    const std::string coins = Shown("CoinCurrentCell");
    // The 7 is a false value that matches no change in the model. A cell that trusted the event
    // would show it or add it.
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {std::any(7)});
    EXPECT_EQ(Shown("CoinCurrentCell"), coins);
}

TEST_F(CurrencyCellsTest, AddButtonsLeaveTheSkinViewAndOpenTheShopWithTheirSource) {
    // The home page is open in this half, so the button goes through it and closes its skin view
    // first.
    UIExtension::OpenUIForm(ui, kHome);
    Frames(2);
    // Set to false here, while the coin cell below keeps its default of true. The two shops'
    // parameters show that the flag comes from the cell that was clicked.
    Get<DiamondCurrentCell>("DiamondCurrentCell")->PurchaseSuccessDialogEnterMutexQueue = false;
    Get<DiamondCurrentCell>("DiamondCurrentCell")->OnClickAddDiamond();
    Frames(2);
    EXPECT_EQ(playerui::Home().skinViewsClosed, 1);
    ASSERT_EQ(OpenedIds().back(), kShop);
    // The parameters travel as std::any, and the cast throws unless they have exactly this type,
    // so it checks the type as well.
    auto params = std::any_cast<ShopOpenParams>(playerui::Opened().back().second);
    EXPECT_EQ(params.source_type, 1);
    EXPECT_FALSE(params.PurchaseSuccessDialogEnterMutexQueue);
    EXPECT_FALSE(params.closeAction);

    // The shop is closed so that the next open is a new one, and the home page so that the coin
    // button meets the other path.
    UIExtension::CloseUIForm(ui, kShop);
    UIExtension::CloseUIForm(ui, kHome);
    Frames(2);
    Get<CoinCurrentCell>("CoinCurrentCell")->ClickAddCoinBtn();
    Frames(2);
    EXPECT_EQ(playerui::Home().skinViewsClosed, 1) << "no home page open: the shop opens directly";
    ASSERT_EQ(OpenedIds().back(), kShop);
    params = std::any_cast<ShopOpenParams>(playerui::Opened().back().second);
    EXPECT_EQ(params.source_type, 106);
    EXPECT_TRUE(params.PurchaseSuccessDialogEnterMutexQueue);
}

TEST_F(CurrencyCellsTest, TheMoneyTipsActionRaisesTheCatStateOnceAndTheButtonsLineUpAdFirst) {
    int raised = 0;
    bool value = false;
    // The listener writes to this test's locals, so it has to be taken off the manager again
    // before they go out of scope.
    EventDelegate listener(this, "cat", [&](const EventArgs& args) {
        ++raised;
        value = !args.empty() && std::any_cast<bool>(args[0]);
    });
    EventManager::Instance().AddEventListener(Constant::Event::UpdateCatState, listener);
    const std::function<void()>& action = MoneyCurrentCell::SharedTipsAction();
    // Compares addresses, not behaviour: both calls must return a reference to the same stored
    // function.
    EXPECT_EQ(&action, &MoneyCurrentCell::SharedTipsAction()) << "one action for every money cell";
    action();
    EventManager::Instance().RemoveEventListener(Constant::Event::UpdateCatState, listener);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(value);

    auto* contain = Get<DiamondAndBuyBtnContain>("Buttons");
    // The template has BuyButton first and both buttons at 300 x 90. The update has to move
    // ADButton to the front and set both to 145 x 50.
    contain->UpdateBtnState();
    Engine::Transform* buttons = bar->transform()->Find("Buttons");
    EXPECT_EQ(buttons->GetChild(0)->gameObject()->name(), "ADButton");
    for (const char* name : {"ADButton", "BuyButton"}) {
        Engine::Vector2 size = buttons->Find(name)->gameObject()->rectTransform()->sizeDelta();
        EXPECT_FLOAT_EQ(size.x, 145);
        EXPECT_FLOAT_EQ(size.y, 50);
    }
}

}  // namespace

namespace {

// Places the shop button alone, with a zone of UTC, so that the days it compares begin at midnight
// of the test's clock.
class IAPHomeEntranceTest : public PlayerUiTest {
  protected:
    // 2026-03-02 23:55:00 UTC.
    static constexpr int64_t kLate = 1772495700;

    void SetUp() override {
        PlayerUiTest::SetUp();
        RegisterShopComponents();
        // The manager is a singleton and may hold claims of an earlier test, so it is dropped
        // before the shop's list is loaded into a new one.
        IAPShopListDataManager::DestroyInstance();
        IAPShopListDataManager::Instance().LoadShopInfo();
        auto tpl = Engine::Template::Parse(
            R"({"name": "ShopEntrance", "transform": {"type": "RectTransform"},
                "components": [{"type": "Image"}, {"type": "Button"}, {"type": "IAPHomeEntrance"}],
                "children": [{"name": "RedPoint", "transform": {"type": "RectTransform"}}]})",
            "entrance");
        ASSERT_NE(tpl, nullptr);
        go = Engine::Instantiate(*tpl);
        entrance = go->GetComponent<IAPHomeEntrance>();
        ASSERT_NE(entrance, nullptr);
    }
    void TearDown() override {
        // Dropped before the base tears down, so that the claims recorded here do not reach the
        // next test.
        IAPShopListDataManager::DestroyInstance();
        PlayerUiTest::TearDown();
    }
    // The clock counts microseconds, hence the factor of a million; the product needs the 64 bits.
    void At(int64_t unixSeconds) { clock->SetUtcMicros(unixSeconds * 1000000); }
    // The dot is worked out when the button is enabled, so a change of the clock alone shows only
    // after switching it off and on.
    void Reenable() {
        go->SetActive(false);
        go->SetActive(true);
    }

    Engine::GameObject* go = nullptr;
    IAPHomeEntrance* entrance = nullptr;

  private:
    // UTC from before the set-up until after the tear-down.
    UtcZone m_Zone;
};

TEST_F(IAPHomeEntranceTest, TheDotShowsUntilTodaysFreeClaimByTheClaimsDay) {
    At(kLate);
    Reenable();
    EXPECT_TRUE(entrance->RedDotShown()) << "never claimed";

    // A claim at 23:55 ends its pause at 00:05 tomorrow; the dot hides at once.
    IAPShopListDataManager::Instance().RecordFreeAdClaim(kLate + 600);
    // The record holds the end of the pause, 00:05 on the 3rd, and not the claim. The event makes
    // the dot follow it without a new enable.
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot);
    EXPECT_FALSE(entrance->RedDotShown());
    // 23:58, still within the pause and on the day of the claim.
    At(kLate + 180);
    Reenable();
    EXPECT_FALSE(entrance->RedDotShown()) << "the same day";

    // Judged by the recorded end, the claim would fall on this same day and the dot would stay
    // hidden. Taking the 600 s off puts it at 23:55 the day before, so the free claim is open
    // again.
    At(kLate + 3600);  // 00:55 the next day: the claim was yesterday
    Reenable();
    EXPECT_TRUE(entrance->RedDotShown()) << "a new day since the claim";
    // The new day also leaves the count of claims at 0, so yesterday's do not use up today's.
    EXPECT_EQ(IAPShopListDataManager::Instance().shopAdInfo.count, 0);

    entrance->ClickBtn();
    Frames(2);
    ASSERT_FALSE(OpenedIds().empty());
    EXPECT_EQ(OpenedIds().back(), kShop);
    EXPECT_EQ(std::any_cast<ShopOpenParams>(playerui::Opened().back().second).source_type, 106);
}

}  // namespace
