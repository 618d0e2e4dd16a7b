// A wardrobe cell: what it shows for each kind of row, and the purchase (one at a time, paid from
// the cell's own record, re-checked at the end of the flight).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/wardrobe/DressItem.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"

using namespace DrelkGame;
using Engine::GameObject;

namespace {

// Id, part, star level, price type, price.
std::string Item(int id, int part, int star, int priceType, int price) {
    // Item(10, 101, 3, 2, 100) gives "|10|2003|1|1|101|7|3|2|100|Mia/x|p|p10|1|0|0|0". Every row
    // belongs to character 2003, and the last path ends in the id, so no two items share it.
    return "|" + std::to_string(id) + "|2003|1|1|" + std::to_string(part) + "|7|" + std::to_string(star) +
           "|" + std::to_string(priceType) + "|" + std::to_string(price) + "|Mia/x|p|p" + std::to_string(id) +
           "|1|0|0|0\n";
}

class DressItemTest : public MakeoverTest {
  protected:
    void SetUp() override {
        // Price type 1 is diamonds, 2 coins, 3 money, and -1 means no price. Item 10 is the
        // three-star one, and item 14 is the one that cannot be bought.
        Rows("Wardrobe", Item(10, 101, 3, 2, 100) + Item(11, 102, 1, 1, 5) + Item(12, 103, 2, 3, 3) +
                             Item(13, 105, 1, 2, 40) + Item(14, 106, 1, -1, 0));
        Rows("Characters",
             "|2003|6001|1|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,"
             "0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n");
        Rows("WardrobeBackground", "|2|s|p2|1|-1|0\n|3|s|p3|1|2|1500\n");
        MakeoverTest::SetUp();
        Engine::RegisterEngineComponents();
        RegisterUiComponents();
        Manager().ShowCharcterId = 2003;
        Data().unlockCharactersList = {2003};
        // The five items are on the player's list for character 2003 but not owned:
        // GetUnlockPartState gives 0 for an item until it is bought.
        for (int id : {10, 11, 12, 13, 14})
            Data().unlockWardrobeList.push_back({id, 0, 2003, 100 + id - 9, 7, 0});
        Manager().UnlockPart({}, UnlockPartState::None);
        // The shop and the money tips are replaced by recorders, so a test can read which source
        // asked for the shop and how often the tips came up. The callbacks they are handed are
        // dropped.
        DressItem::OpenShop = [this](int source, std::function<void()>) { shops.push_back(source); };
        DressItem::OpenMoneyTips = [this](std::function<void()>) { ++moneyTips; };
    }
    // The hooks are static and capture this fixture, and each test gets a fixture object of its
    // own, so a hook left set would point at a destroyed object in the next test.
    void TearDown() override {
        DressItem::OpenShop = nullptr;
        DressItem::OpenMoneyTips = nullptr;
        MakeoverTest::TearDown();
    }
    WardrobeManager& Manager() { return WardrobeManager::Instance(); }
    WardrobeData& Data() { return ProxyManager::WardrobeProxy()->Model(); }
    const DRWardrobe& Row(int id) {
        return *Framework::Components::Get<Framework::DataTableComponent>()
                    ->GetDataTable<DRWardrobe>()
                    ->GetDataRow(id);
    }

    // Builds by hand the children that the tests address by path, such as Price/Coin and
    // Stars/Star. DressItem is added last, when the whole tree is in place. Before the first
    // WithFlights there is no canvas and the cell is a root object; after it, new cells are
    // created under the canvas.
    DressItem* Cell() {
        GameObject* go = GameObject::CreateUI("Cell", canvas ? canvas->transform() : nullptr);
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        for (const char* path :
             {"ItemImage", "OwnedImage", "BuyButton", "Stars", "Price", "NewRed", "PurchaseSelect", "Grat"}) {
            GameObject* child = GameObject::CreateUI(path, go->transform());
            child->AddComponent<Engine::Image>();
        }
        GameObject::CreateUI("Star", go->transform()->Find("Stars"))->AddComponent<Engine::Image>();
        for (const char* icon : {"Coin", "Diamond", "Money"})
            GameObject::CreateUI(icon, go->transform()->Find("Price"))->AddComponent<Engine::Image>();
        GameObject::CreateUI("PriceText", go->transform()->Find("Price"))->AddComponent<Engine::Text>();
        go->transform()->Find("BuyButton")->gameObject()->AddComponent<Engine::Button>();
        return go->AddComponent<DressItem>();
    }
    // Reads the object's own active flag, not that of its parents: a child of a hidden Price still
    // counts as shown. The path has to exist, since the result of Find is used unchecked.
    static bool Shown(DressItem* c, const char* path) {
        return c->transform()->Find(path)->gameObject()->activeSelf();
    }
    static std::string PriceText(DressItem* c) {
        return c->transform()->Find("Price/PriceText")->gameObject()->GetComponent<Engine::Text>()->text();
    }
    // A flight layer and currency bar icons, so a purchase flies.
    void WithFlights(DressItem* cell) {
        if (!canvas) {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            canvas->AddComponent<Engine::CanvasScaler>();
            canvas->AddComponent<Engine::GraphicRaycaster>();
            // The flight layer is created while the data path points at the shipped data; the path
            // then goes back to the test's own directory for the rest of the test.
            Engine::Application::SetDataPath(DRELK_DATA);
            ASSERT_NE(TrailPlayUI::CreateLayer(canvas->transform()), nullptr);
            Engine::Application::SetDataPath(dataDir.string());
            bar = GameObject::CreateUI("Bar", canvas->transform());
        }
        cell->transform()->SetParent(canvas->transform(), false);
        cell->CoinValueImagePos = Engine::Ref<GameObject>(bar);
        cell->DiamondValueImagePos = Engine::Ref<GameObject>(bar);
        cell->moneyValuesImagePos = Engine::Ref<GameObject>(bar);
    }
    int CashUses() const {
        int n = 0;
        for (const auto& [name, p] : analytics->events) n += name == "cash_use";
        return n;
    }

    GameObject* canvas = nullptr;
    GameObject* bar = nullptr;
    std::vector<int> shops;
    int moneyTips = 0;
};

TEST_F(DressItemTest, ACellShowsWhatItsRowIs) {
    Manager().RecordPurchasePart(11);
    Manager().RecordCharacterSkin(2003, 103, 12);
    struct Case {
        int id;
        bool owned, coin, diamond, money, threeStar;
        std::string sprite;
    };
    // Item 11 is owned, so it shows no price. Item 12 is worn but was not bought: it takes the
    // selected background and still shows its money price.
    for (const Case& c : {Case{10, false, true, false, false, true, "cell_star"},
                          Case{11, true, false, false, false, false, "cell"},
                          Case{12, false, false, false, true, false, "cell_selected"}}) {
        DressItem* cell = Cell();
        cell->UpdteData(Row(c.id));
        EXPECT_EQ(Shown(cell, "OwnedImage"), c.owned) << c.id;
        EXPECT_EQ(Shown(cell, "Price/Coin"), c.coin) << c.id;
        EXPECT_EQ(Shown(cell, "Price/Diamond"), c.diamond) << c.id;
        EXPECT_EQ(Shown(cell, "Price/Money"), c.money) << c.id;
        EXPECT_EQ(Shown(cell, "Price/PriceText"), !c.owned) << c.id;
        EXPECT_EQ(Shown(cell, "Stars/Star"), c.threeStar) << c.id;
        EXPECT_FALSE(Shown(cell, "BuyButton"));
        const auto* image = cell->GetComponent<Engine::Image>();
        ASSERT_TRUE(image->sprite()) << c.id;
        EXPECT_NE(image->sprite()->name().find(c.sprite), std::string::npos)
            << c.id << " " << image->sprite()->name();
        EXPECT_EQ(cell->itemId, c.id);
    }
    // A worn three-star item takes the selected background.
    Manager().RecordCharacterSkin(2003, 101, 10);
    DressItem* worn = Cell();
    worn->UpdteData(Row(10));
    EXPECT_NE(worn->GetComponent<Engine::Image>()->sprite()->name().find("cell_selected"), std::string::npos);

    // A background: no stars, its red dot while new.
    const auto* bgs =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRWardrobeBackground>();
    DressItem* bg = Cell();
    bg->UpdteData(*bgs->GetDataRow(3));
    EXPECT_FALSE(Shown(bg, "Stars"));
    EXPECT_EQ(Shown(bg, "NewRed"), Manager().ShowBgRed(3));
    EXPECT_EQ(PriceText(bg), "1500");
    // Despite its name, the call ends with the dot hidden.
    bg->ShowRedDot();
    EXPECT_FALSE(Shown(bg, "NewRed"));
}

// A look the player did not pick in a task has no price (-1): it shows none and its charm is not
// bought for nothing, from the cell or straight through the manager.
TEST_F(DressItemTest, AnItemWithoutAPriceIsNotForSale) {
    DressItem* cell = Cell();
    cell->UpdteData(Row(14));
    EXPECT_FALSE(cell->ForSale());
    EXPECT_FALSE(Shown(cell, "Price/PriceText"));
    cell->PurchaseWardrobe();
    // This goes past the cell with the row's own type -1 and price 0. Any balance covers 0, so it
    // is the missing price and not the balance that has to stop it.
    EXPECT_FALSE(Manager().PayDressItem({14, -1, 0, false}));
    EXPECT_EQ(Manager().GetUnlockPartState(14), static_cast<int>(UnlockPartState::None));
    EXPECT_FALSE(Shown(cell, "OwnedImage"));
    EXPECT_GE(CountLogs("has no price"), 1);
}

TEST_F(DressItemTest, ABuyWithoutAFlightPaysOnceAndWearsTheItem) {
    Model().CoinCount = 150;
    DressItem* cell = Cell();
    std::string charm;
    cell->onCharmShown = [&](const std::string& text) { charm = text; };
    cell->UpdteData(Row(10));
    // Without WithFlights the whole purchase is done inside this call, so no time has to pass
    // before the checks.
    cell->PurchaseWardrobe();
    // The first buy leaves 150 - 100 = 50, too little for a second one. Had this call got as far
    // as the balance it would have asked for the shop, so the empty shop list below shows that it
    // stopped at the owned item.
    cell->PurchaseWardrobe();
    EXPECT_EQ(Model().CoinCount, 50) << "owned after the first";
    EXPECT_EQ(Manager().GetUnlockPartState(10), static_cast<int>(UnlockPartState::Own));
    EXPECT_TRUE(Manager().ShowSelcet(10));
    EXPECT_TRUE(Shown(cell, "OwnedImage"));
    EXPECT_TRUE(charm.ends_with("20214 +7")) << charm;
    EXPECT_EQ(CashUses(), 0);
    EXPECT_TRUE(shops.empty());
}

// The price and the item are one write: while the coins are taken nothing of the purchase is on
// disk yet, so a kill then keeps neither; a kill after it keeps both.
TEST_F(DressItemTest, ThePriceAndTheItemReachTheDiskInOneWrite) {
    Model().CoinCount = 150;
    // Puts the 150 coins on disk, so that the listener has a known earlier record to find.
    User().Save();
    std::optional<int> coinsOnDiskMidway;
    EventManager::Instance().AddEventListener(
        Constant::Event::UserDataCoinChangeNotify, EventDelegate(this, "pay", [&](const EventArgs&) {
            // Only the first notification counts, the one sent while the purchase is under way. A
            // record without the field gives -1, which fails the comparison with 150.
            if (!coinsOnDiskMidway) coinsOnDiskMidway = SavedUserRecord().value("CoinCount", -1);
        }));
    ASSERT_TRUE(Manager().PayDressItem({10, 2, 100, false}));
    ASSERT_TRUE(coinsOnDiskMidway.has_value());
    EXPECT_EQ(*coinsOnDiskMidway, 150) << "the coins were written before the item";
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, 50);
    EXPECT_EQ(Manager().GetUnlockPartState(10), static_cast<int>(UnlockPartState::Own));
}

TEST_F(DressItemTest, OneFlightAtATimeAndTheCellsOwnRecord) {
    Model().CoinCount = 150;
    DressItem* coat = Cell();
    DressItem* shoes = Cell();
    WithFlights(coat);
    WithFlights(shoes);
    coat->UpdteData(Row(10));
    shoes->UpdteData(Row(13));
    // One flight holds back all cells: this call starts it, and both the second tap and the tap on
    // the other cell fall into it.
    coat->PurchaseWardrobe();
    coat->PurchaseWardrobe();
    shoes->PurchaseWardrobe();  // mid-flight: ignored, nothing pending changes
    EXPECT_EQ(Model().CoinCount, 150) << "nothing is taken before the coins land";
    Seconds(2.0);
    // Exactly one price is gone: 150 - 100 = 50. A tap that had been queued would have bought item
    // 13 as well and left 10.
    EXPECT_EQ(Model().CoinCount, 50);
    EXPECT_EQ(Manager().GetUnlockPartState(10), static_cast<int>(UnlockPartState::Own));
    EXPECT_EQ(Manager().GetUnlockPartState(13), 0);
    shoes->PurchaseWardrobe();
    Seconds(2.0);
    EXPECT_EQ(Model().CoinCount, 10);
    EXPECT_EQ(Manager().GetUnlockPartState(13), static_cast<int>(UnlockPartState::Own));
}

TEST_F(DressItemTest, ABalanceThatDropsMidFlightPaysNothing) {
    Model().CoinCount = 120;
    DressItem* cell = Cell();
    WithFlights(cell);
    cell->UpdteData(Row(10));
    // 120 covers the price of 100, so the flight starts. The balance is checked again when the
    // coins land, and 30 no longer covers it, so nothing is taken and the shop is asked for
    // instead.
    cell->PurchaseWardrobe();
    Model().CoinCount = 30;  // spent elsewhere while the coins fly
    Seconds(2.0);
    EXPECT_EQ(Model().CoinCount, 30);
    EXPECT_EQ(Manager().GetUnlockPartState(10), 0);
    EXPECT_EQ(shops, (std::vector<int>{DressItem::kShopSource}));
    // Not stuck: the next purchase flies.
    Model().CoinCount = 100;
    // A failed landing has to release the pending flight, or this call would be ignored and the
    // 100 coins would stay.
    cell->PurchaseWardrobe();
    Seconds(2.0);
    EXPECT_EQ(Model().CoinCount, 0);
}

TEST_F(DressItemTest, ShortBalancesGoToTheShopOrTheMoneyTips) {
    Model().CoinCount = Model().DiamondCount = Model().MoneyCount = 0;
    DressItem* cell = Cell();
    // One cell is given one row after the other; each UpdteData replaces the record that the next
    // purchase is paid from.
    cell->UpdteData(Row(11));  // diamonds
    cell->PurchaseWardrobe();
    cell->UpdteData(Row(10));  // coins
    cell->PurchaseWardrobe();
    EXPECT_EQ(shops.size(), 2u);
    cell->UpdteData(Row(12));  // money
    cell->PurchaseWardrobe();
    EXPECT_EQ(moneyTips, 1);
    EXPECT_EQ(Manager().GetUnlockPartState(12), 0);
    EXPECT_EQ(CashUses(), 0);

    Model().MoneyCount = 3;
    Model().DiamondCount = 5;
    // The cell still holds item 12, so this pays exactly the 3 money it costs.
    cell->PurchaseWardrobe();
    EXPECT_EQ(Model().MoneyCount, 0);
    EXPECT_EQ(CashUses(), 1);
    cell->UpdteData(Row(11));
    cell->PurchaseWardrobe();
    EXPECT_EQ(Model().DiamondCount, 0);
    EXPECT_EQ(CashUses(), 1) << "only money sends cash_use";
}

TEST_F(DressItemTest, ABoughtBackgroundIsOwnedAndChosen) {
    Model().CoinCount = 2000;
    const auto* bgs =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRWardrobeBackground>();
    DressItem* cell = Cell();
    int handled = 0;
    cell->onBgPaid = [&](DressItem*) { ++handled; };
    // Clear leaves the onBgPaid handler in place: it is set above and still fires once for the
    // purchase.
    cell->Clear();
    cell->UpdteData(*bgs->GetDataRow(3));
    cell->PurchaseWardrobe();
    // 2000 - 1500 = 500. The same purchase also marks the background as owned and puts it in use
    // for character 2003.
    EXPECT_EQ(Model().CoinCount, 500);
    EXPECT_EQ(Manager().GetUnlockBgState(3), 1);
    EXPECT_EQ(Data().CharmUsingWardrobeBg["2003"], 3);
    EXPECT_EQ(handled, 1);
}

}  // namespace
