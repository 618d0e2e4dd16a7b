// The gift dialogs on their shipped templates: the new player gift's layout and prices, the story
// gift dialog's texts and prize cells, the discount store's offered row, and the gift pack icon.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "foundations/tables/DRUIForm.h"
#include "player/proxy/StoryGiftProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseGuideCounters.h"
#include "shop/ShopComponents.h"
#include "shop/gifts/CustomGiftDialog.h"
#include "shop/gifts/DiscountStoreDialog.h"
#include "shop/gifts/DiscountStoreDlgPanel.h"
#include "shop/gifts/NewPlayerGiftDialog.h"
#include "shop/gifts/NewPlayerGiftDlgPanel.h"
#include "support/PlayerUiFixture.h"
#include "ui/layout/GiftPackIcon.h"

using namespace DrelkGame;

namespace {

// The application data path and the two shop singletons are process-wide, so what a test changes
// would reach the next one. SetUp saves the path in m_OldData before changing it, and TearDown
// undoes all three.
class GiftDialogsTest : public PlayerUiTest {
  protected:
    // Templates name their components by type string, so the shop's component types are registered
    // here, before a test opens a form or parses a template that names them.
    void SetUp() override {
        PlayerUiTest::SetUp();
        RegisterShopComponents();
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
    }
    // A recorded purchase or a guide count left in these singletons would change which pack the
    // discount store offers, or the count it expects, in a later test. The data path goes back
    // last, after the base fixture has torn down.
    void TearDown() override {
        IAPShopListDataManager::DestroyInstance();
        PurchaseGuideCounters::DestroyInstance();
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // The form table is dropped before the load, so the three rows below stand in a fresh
        // table.
        Framework::Components::Get<Framework::DataTableComponent>()->Manager().DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10034|NewPlayerGiftDialog|Dialog|0|false|false|true\n"
            "|10072|DiscountStoreDialog|Dialog|0|false|false|true\n"
            "|10098|CustomGiftDialog|Dialog|0|false|false|true\n");
        // The ids and names repeat the rows above: the table describes the form and the provider
        // supplies its asset under the same id. A dialog added to this fixture has to go into both
        // lists, under the id the test opens.
        for (auto [id, name] : {std::pair{10034, "NewPlayerGiftDialog"},
                                {10072, "DiscountStoreDialog"},
                                {10098, "CustomGiftDialog"}})
            provider->Add(id, "ui", name);
        IAPShopListDataManager::Instance().LoadShopInfo();
    }
    // Opens a form and looks it up two frames later. Null means either that the form has already
    // closed itself or that it is not a T, so a test that expects a form to refuse to open ignores
    // the result and checks Form(id) instead.
    template <class T>
    T* Open(int id, std::any data) {
        UIExtension::OpenUIForm(ui, id, std::move(data), false, false);
        Frames(2);
        return dynamic_cast<T*>(Form(id));
    }
    static std::string TextAt(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A missing node gives -1, which keeps a wrong path apart from a row that exists and is empty
    // (0).
    static int Children(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c->transform()->Find(path);
        return t ? t->childCount() : -1;
    }

    std::string m_OldData;
};

TEST_F(GiftDialogsTest, TheNewPlayerGiftLaysOutItsBundleAtItsPrice) {
    auto* d = Open<NewPlayerGiftDialog>(10034, NewPlayerGiftParams{});
    ASSERT_NE(d, nullptr);
    NewPlayerGiftDlgPanel* p = d->Panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(d->ProductId(), "com.drelk.tiles.new_player_gift");
    EXPECT_EQ(TextAt(p, p->txtDiamondCount), "100");
    EXPECT_EQ(TextAt(p, p->txtCoinCount), "3000");
    // The label is not the exact ratio of the two prices: $1.99 for $6.99 saves 5.00 of 6.99,
    // about 71.5%, and the text reads -70%.
    EXPECT_EQ(TextAt(p, p->txtDiscount), "-70%");
    EXPECT_EQ(TextAt(p, p->CurrentPrice), "$1.99");
    EXPECT_EQ(TextAt(p, p->OriginPrice), "$6.99");
    // Four boosters two and two; the two timed items one in each row.
    for (auto [path, count] : {std::pair{"BottomBoosterContent/Vertical/horizon1", 2},
                               {"BottomBoosterContent/Vertical/horizon2", 2},
                               {"BoardBoosterAndLiveContent/Vertical/horizon1", 1},
                               {"BoardBoosterAndLiveContent/Vertical/horizon2", 1}}) {
        EXPECT_EQ(Children(p, path), count) << path;
    }
    // Opening again rebuilds the rows, never adds to them.
    UIExtension::CloseUIForm(ui, 10034);
    Frames(1);
    d = Open<NewPlayerGiftDialog>(10034, NewPlayerGiftParams{});
    // Had the second opening kept the two boosters of the first and added its own, this would be
    // 4.
    EXPECT_EQ(Children(d->Panel(), "BottomBoosterContent/Vertical/horizon1"), 2);
}

// The offer reaches the dialog through the StoryGift proxy, which has to hold the config before
// the form opens. The data given to Open carries just the close callback. Three openings follow:
// three prizes, one prize, and no gift at all.
TEST_F(GiftDialogsTest, TheStoryGiftDialogShowsItsOfferAndRunsItsCloseStepOnce) {
    StoryGiftConfigModel m;
    m.enable = true;
    m.gift = StoryGiftConfig{};
    m.gift->purchase_id = "com.drelk.tiles.story_gift_1";
    m.gift->discount = 50;
    // The prices agree with the 50% above: 4.99 is half of 9.98.
    m.gift->real_price = 4.99;
    m.gift->original_price = 9.98;
    // Item 3 is coins, 2 is diamonds and 1001 is a booster. Each prize takes one cell, whatever
    // its amount, so three are shown.
    m.gift->prizes = {OldItemData(3, 2000), OldItemData(2, 50), OldItemData(1001, 2)};
    ProxyManager::StoryGift()->UpdateConfig(m);
    int closes = 0;
    CustomGiftData data;
    // The callback holds a reference to closes, and data is passed to both the first and the last
    // opening, so one counter runs through the test: 1 after the first close, 2 at the end.
    data.OnCloseCallBack = [&closes] { ++closes; };
    auto* d = Open<CustomGiftDialog>(10098, data);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextAt(d, d->m_title), "50% OFF");
    EXPECT_EQ(TextAt(d, d->m_buyPrice), "$4.99");
    EXPECT_EQ(TextAt(d, d->m_TextProOri), "$9.98");
    EXPECT_EQ(d->ShownPrizes(), 3);
    d->OnClickClose();
    Frames(1);
    EXPECT_EQ(closes, 1);

    // One prize after three: cells left from the earlier opening would make ShownPrizes 3 here.
    // This opening has no callback, so closes stays at 1.
    m.gift->prizes = {OldItemData(3, 500)};
    ProxyManager::StoryGift()->UpdateConfig(m);
    d = Open<CustomGiftDialog>(10098, CustomGiftData{});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ShownPrizes(), 1);

    // Without a saved gift it closes as it opens, and still runs its close step.
    UIExtension::CloseUIForm(ui, 10098);
    Frames(1);
    ProxyManager::StoryGift()->UpdateConfig(StoryGiftConfigModel{});
    Open<CustomGiftDialog>(10098, data);
    EXPECT_EQ(Form(10098), nullptr);
    EXPECT_EQ(closes, 2);
}

// Rows 1 and 2 of the shop list are offered in turn. Recording a purchase of one moves the next
// opening on to the other, and once both are recorded there is nothing left to show.
TEST_F(GiftDialogsTest, TheDiscountStoreOffersTheFirstLimitedPackLeft) {
    auto* d = Open<DiscountStoreDialog>(10072, DiscountStoreParams{1, true, nullptr});
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->ShopRow(), nullptr);
    EXPECT_EQ(d->ShopRow()->Id(), 1);
    EXPECT_EQ(PurchaseGuideCounters::Instance().GuideShowCount(), 1);
    // Coins and one booster: no empty card, and what stands alone stands in the middle.
    auto shownAtX = [](Engine::Component* panel, const char* path) {
        Engine::Transform* t = panel->transform()->Find(path);
        if (!t || !t->gameObject()->activeSelf()) return std::string("hidden");
        return std::to_string(static_cast<int>(t->gameObject()->rectTransform()->anchoredPosition().x));
    };
    ASSERT_NE(d->Panel(), nullptr);
    EXPECT_EQ(shownAtX(d->Panel(), "CoinPack"), "0");
    EXPECT_EQ(shownAtX(d->Panel(), "DiamondPack"), "hidden");
    EXPECT_EQ(shownAtX(d->Panel(), "BottomBoosterContent"), "0");
    EXPECT_EQ(shownAtX(d->Panel(), "BoardBoosterAndLiveContent"), "hidden");
    UIExtension::CloseUIForm(ui, 10072);
    Frames(1);
    // Its one purchase made (the grant records it): the next pack.
    IAPShopListDataManager::Instance().RecordPurchase(1);
    d = Open<DiscountStoreDialog>(10072, 5);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ShopRow()->Id(), 2);
    EXPECT_EQ(d->LastShownId(), 2);
    // A booster and a timed reward: both cards at their own places again.
    EXPECT_EQ(shownAtX(d->Panel(), "BottomBoosterContent"), "-150");
    EXPECT_EQ(shownAtX(d->Panel(), "BoardBoosterAndLiveContent"), "300");
    // Still 1 after two openings: the one given DiscountStoreParams{1, true, nullptr} was counted
    // as a guide show, the one given a plain 5 was not.
    EXPECT_EQ(PurchaseGuideCounters::Instance().GuideShowCount(), 1);
    UIExtension::CloseUIForm(ui, 10072);
    Frames(1);
    IAPShopListDataManager::Instance().RecordPurchase(2);
    Open<DiscountStoreDialog>(10072, 5);
    EXPECT_EQ(Form(10072), nullptr) << "nothing left to offer: it closes at once";
}

// Init is called again and again on one icon, and SequencesStarted only grows, so the expected
// counts build on each other: 0 while locked, 2 after two calls, 3 after a full round, and 3 for
// good once opened.
TEST_F(GiftDialogsTest, AGiftPackIconNudgesOnlyWhileItWaitsToBeOpened) {
    auto tpl = Engine::Template::Parse(
        R"({"name": "Pack", "transform": {"type": "RectTransform"}, "components": [{"type": "GiftPackIcon"}],
            "children": [{"name": "Light", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                         {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                         {"name": "Dot", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                         {"name": "Tick", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]})",
        "pack");
    ASSERT_NE(tpl, nullptr);
    Engine::GameObject* go = Engine::Instantiate(*tpl);
    auto* icon = go->GetComponent<GiftPackIcon>();
    // Find is dereferenced without a check, so the names asked for must be children in the
    // template above.
    auto shown = [go](const char* path) { return go->transform()->Find(path)->gameObject()->activeSelf(); };
    icon->Init(0, false, true);  // locked: nothing shows, nothing moves
    EXPECT_FALSE(shown("Dot") || shown("Light") || shown("Tick"));
    EXPECT_EQ(icon->SequencesStarted(), 0);
    icon->Init(1, true, false);
    // The second identical call starts a sequence of its own and must end the first. If both ran
    // on, the 4 seconds below would begin two new rounds and the count would be 4, not 3.
    icon->Init(1, true, false);
    EXPECT_TRUE(shown("Dot") && shown("Light"));
    EXPECT_EQ(icon->SequencesStarted(), 2);
    EXPECT_TRUE(icon->AnimaSequence.IsActive());
    Seconds(4.0);  // one round and the next begun, by the one running sequence
    EXPECT_EQ(icon->SequencesStarted(), 3);
    icon->Init(1, true, true);
    EXPECT_FALSE(icon->AnimaSequence.IsActive());
    EXPECT_TRUE(shown("Tick"));
    EXPECT_FALSE(shown("Dot"));
    // Longer than the round that restarted above, so a loop that survived the opening would have
    // raised the count by now.
    Seconds(4.0);
    EXPECT_EQ(icon->SequencesStarted(), 3);
}

}  // namespace
