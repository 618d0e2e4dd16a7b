// The theme dialog, the background pack and its purchase, the reward dialog and the vibe pack,
// on their shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundations/time/TimeUtility.h"
#include "framework/setting/SettingStore.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "shell/event/EventManager.h"
#include "support/PlayerUiFixture.h"
#include "themes/BackgroundPackDialog.h"
#include "themes/ThemeComponents.h"
#include "themes/ThemeHomeEntries.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeDialog.h"
#include "themes/TileThemeItems.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeRewardDialogs.h"
#include "themes/TileThemeServices.h"
#include "themes/vibe/VibeThemeManager.h"
#include "themes/vibe/VibeThemePackCell.h"
#include "themes/vibe/VibeThemePackDialog.h"

using namespace DrelkGame;

// Runs the dialogs on a small form table, with the shop, prices and character checks replaced by
// lambdas in TileThemeServices. A purchase stops halfway: buyProduct notes it and keeps its two
// callbacks, and the test decides when, or whether, to run pendingGranted and then pendingClosed.
// This lets a test look at the save and the open forms between those two moments.
class ThemeDialogsTest : public PlayerUiTest {
  protected:
    // These ids have to match both the form rows and the template names registered in AfterStart,
    // since forms are opened and looked up by id.
    static constexpr int kTheme = 10173, kPreview = 10174, kReward = 10175, kPack = 10180, kVibe = 10182;

    void SetUp() override {
        // Registered ahead of the base set-up, so the theme component types are known before any
        // template that names them is loaded.
        RegisterThemeComponents();
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        // The service lambdas capture this fixture, so they are dropped first; the managers go
        // next, while what the base fixture provides is still there.
        TileThemeServices::Get().Clear();
        TileThemeManager::DestroyInstance();
        VibeThemeManager::DestroyInstance();
        PlayerUiTest::TearDown();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // Drops the present form table so that the rows below are the whole of it.
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10009|GlobalToast|Dialog|0|true|false|false\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n"
            "|10173|TileThemeDialog|Dialog|0|false|false|false\n"
            "|10174|TileThemePreviewDialog|Dialog|0|false|false|false\n"
            "|10175|TileThemeRewardDialog|Dialog|0|true|false|true\n"
            "|10180|BackgroundPackDialog|Dialog|0|false|false|true\n"
            "|10182|VibeThemePackDialog|Dialog|0|false|false|true\n");
        for (auto [id, name] : {std::pair{kTheme, "TileThemeDialog"},
                                {kPreview, "TileThemePreviewDialog"},
                                {kReward, "TileThemeRewardDialog"},
                                {kPack, "BackgroundPackDialog"},
                                {kVibe, "VibeThemePackDialog"}})
            provider->Add(id, "ui", name);
        TileThemeServices& s = TileThemeServices::Get();
        s.Clear();
        // Gives null when the shop table is not loaded, and looks the table up on each call
        // instead of holding a pointer to it.
        s.shopRow = [](int id) {
            auto* shop = Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRShop>();
            return shop ? shop->GetDataRow(id) : nullptr;
        };
        // The price is cut to whole units, so 2.99 would read "$2"; the tests compare against this
        // form.
        s.prices = [](const DRShop& row) {
            return ThemePriceTexts{"$" + std::to_string(int(row.Price())), "old"};
        };
        // Nothing is granted here. A failed purchase is simply one whose pendingGranted is never
        // called, and a second purchase replaces the callbacks of the first.
        s.buyProduct = [this](const DRShop& row, int source, std::function<void()> granted,
                              std::function<void()> closed) {
            bought.push_back({row.Id(), source});
            // The purchase grant gives the row's own effect (the pack's background, the vibe
            // phase) in its save, before the caller hears of it; the dialogs only follow.
            pendingGranted = [id = row.Id(), granted = std::move(granted)] {
                // Either option of a pack unlocks its background: rows 33 and 34 both belong to
                // background 6. Rows 38 to 42 belong to the vibe packs and go to that manager
                // instead.
                for (const auto& bg : TileThemeManager::Instance().TileThemeBgDatas)
                    if (bg.leftGiftId == id || bg.rightGiftId == id)
                        TileThemeManager::Instance().UnlockItemBg(bg.id);
                if (id >= 38 && id <= 42) VibeThemeManager::Instance().SuccPurchase();
                if (granted) granted();
            };
            pendingClosed = std::move(closed);
        };
        s.recordPurchase = [this](int id) { recorded.push_back(id); };
        // Reads metType at each call, so a test can change it midway and see the effect at the
        // next redraw. It starts at 0, which leaves the characters used here unmet.
        s.isCharacterUnlocked = [this](int type) { return type == metType; };
        LoadShippedTable<DRCharacters>("Characters");
        LoadShippedTable<DRCharacterDirSys>("CharacterDirSys");
        // Two steps: the directory row with this character type gives a character id, and that id
        // gives the character's row. A type without a directory row gives null.
        s.characterRow = [](int type) -> const DRCharacters* {
            auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
            for (const DRCharacterDirSys* row : tables->GetDataTable<DRCharacterDirSys>()->GetAllDataRows())
                if (row->CharacterType() == type)
                    return tables->GetDataTable<DRCharacters>()->GetDataRow(row->CharacterID());
            return nullptr;
        };
        s.currentLevel = [] { return 30; };
        // The manager is made again once the tables and services are in place, so Init works with
        // them and nothing held by an earlier instance carries over.
        TileThemeManager::DestroyInstance();
        TileThemeManager::Instance().Init();
    }

    // Opens the form, lets half a second pass for it to settle, and returns null when the form is
    // not open or is of another type. The data travels in a std::any, which keeps the exact type,
    // so pass what the form expects: TileThemeDialogParams or TileThemeRewardKind by value, the
    // data of the other dialogs as a shared_ptr.
    template <class T>
    T* Open(int id, std::any data = {}) {
        UIExtension::OpenUIForm(ui, id, std::move(data), true, false);
        Seconds(0.5);
        return dynamic_cast<T*>(Form(id));
    }
    static Engine::GameObject* Part(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Looks at the object's own active flag, so a hidden parent does not matter; a null object
    // counts as not shown.
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
    // Opens a second store on the same database, so the value comes from what has been written and
    // not from what the running store holds in memory. A missing key gives an empty string.
    std::string OnDisk(const std::string& key) {
        Framework::SettingStore reread;
        EXPECT_TRUE(reread.Open(Engine::Preferences::Database()));
        return reread.GetString(key, "");
    }

    struct Buy {
        int shopId, source;
    };
    std::vector<Buy> bought;
    std::vector<int> recorded;
    // Empty until buyProduct has run; calling an empty std::function throws, so a test has to
    // start a purchase first.
    std::function<void()> pendingGranted, pendingClosed;
    int metType = 0;
};

TEST_F(ThemeDialogsTest, TheDialogOpensOnTheTabItsParametersName) {
    // The home page's button: the day's red dot goes off and the tile sets show.
    EXPECT_TRUE(ThemeHomeEntries::ThemeRedDot());
    ASSERT_TRUE(ThemeHomeEntries::OpenThemeDialog());
    Seconds(0.5);
    auto* d = dynamic_cast<TileThemeDialog*>(Form(kTheme));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(ThemeHomeEntries::ThemeRedDot());
    EXPECT_TRUE(d->ShowsTileTab());
    EXPECT_EQ(d->themeItems.size(), 4u);
    EXPECT_TRUE(d->bgItems.empty());  // drawn when its tab is chosen
    d->Close(true);
    Seconds(0.5);

    TileThemeDialogParams params;
    // Tab 1 is the backgrounds tab; opened without parameters, the dialog shows the tile sets.
    params.tab = 1;
    params.bgPos = 4;
    d = Open<TileThemeDialog>(kTheme, params);
    EXPECT_FALSE(d->ShowsTileTab());
    EXPECT_EQ(d->bgItems.size(), 7u);
    EXPECT_NEAR(d->scrollRect->verticalNormalizedPosition(), 0.44f, 0.01f);
    // 1 is the top of the scroll and 0 its end: positions 1 and 2 stay at the top, 3 and 4 stop at
    // 0.44, 5 and 7 go to the end, and -1 falls back to the top. The values are compared exactly
    // because they are fixed steps, not measured from the layout.
    for (auto [pos, at] : {std::pair{1, 1.0f}, {2, 1.0f}, {3, 0.44f}, {5, 0.0f}, {7, 0.0f}, {-1, 1.0f}})
        EXPECT_EQ(TileThemeDialog::ScrollPositionFor(pos), at) << pos;
}

TEST_F(ThemeDialogsTest, EntriesShowTheirStatesAndActOnTaps) {
    auto* d = Open<TileThemeDialog>(kTheme);
    ASSERT_EQ(d->themeItems.size(), 4u);
    // Sorted: 1 (current), 2 (collecting), 4 (luxury), 3 (coming soon).
    TileThemeItem* current = d->themeItems[0];
    TileThemeItem* collect = d->themeItems[1];
    TileThemeItem* luxury = d->themeItems[2];
    TileThemeItem* soon = d->themeItems[3];
    // Each entry shows the object of its own state: selected, collecting, ready to use or coming
    // soon.
    EXPECT_TRUE(Shown(current->selectGo));
    EXPECT_TRUE(Shown(collect->processGo));
    EXPECT_EQ(collect->processNum->text(), "0/24");
    EXPECT_TRUE(Shown(luxury->useGo));
    EXPECT_TRUE(Shown(soon->textGo));
    EXPECT_FALSE(soon->iconImg->gameObject()->activeSelf());

    // The item pointers taken above are read again after the redraw, so the list has to refill its
    // entries in place and not make new ones.
    luxury->Click();  // selects, and the list redraws on the manager's event
    EXPECT_EQ(TileThemeManager::Instance().SelectId, 4);
    EXPECT_TRUE(Shown(luxury->selectGo));
    EXPECT_TRUE(Shown(current->useGo));
    // The test calls no refresh here: the entry has to follow the manager by itself, to 3 of 24
    // and a fill of 0.125.
    TileThemeManager::Instance().CollectTile(3);
    EXPECT_EQ(collect->processNum->text(), "3/24");
    EXPECT_NEAR(collect->collectImg->fillAmount(), 3.0f / 24, 1e-4);
    soon->Click();
    collect->Click();  // the lucky spin is not in the game yet: the dialog stays
    EXPECT_NE(Form(kTheme), nullptr);

    d->SelectBgTab();
    // The backgrounds are not listed by id: index 2 holds background 7 and index 3 background 2.
    ASSERT_EQ(d->bgItems.size(), 7u);
    TileThemeBgItem* locked = d->bgItems[3];  // background 2, character 1001
    EXPECT_TRUE(Shown(locked->lockGo));
    EXPECT_TRUE(Shown(locked->lockMaskGo));
    EXPECT_TRUE(Shown(locked->headGo));
    metType = 1001;  // met: the portrait goes at the next redraw though the record stays locked
    d->RefreshTileThemeBgs();
    EXPECT_FALSE(Shown(locked->headGo));
    EXPECT_EQ(TileThemeBgItem::LockHintKey(1003), std::string("30588"));
    EXPECT_EQ(TileThemeBgItem::LockHintKey(1005), std::string("30590"));

    TileThemeBgItem* pack = d->bgItems[2];  // background 7
    EXPECT_TRUE(Shown(pack->giftGo));
    pack->Click();
    Seconds(0.5);
    auto* packDialog = dynamic_cast<BackgroundPackDialog*>(Form(kPack));
    ASSERT_NE(packDialog, nullptr);
    // The entry passes on its own background's two shop rows and look, which differ from the
    // defaults of rows 33 and 34 and look 0 that the pack takes when opened without data.
    EXPECT_EQ(packDialog->OpenData()->leftShopId, 35);
    EXPECT_EQ(packDialog->OpenData()->rightShopId, 36);
    EXPECT_EQ(packDialog->OpenData()->packIndex, 1);
    EXPECT_EQ(packDialog->OpenData()->sourceType, 1111);
    EXPECT_NE(Form(kTheme), nullptr);  // stays open under the pack
}

TEST_F(ThemeDialogsTest, ThePackShowsItsRowsAndLooks) {
    auto* p = Open<BackgroundPackDialog>(kPack);
    ASSERT_NE(p, nullptr);
    // Opened without data, the pack falls back to background 6 with rows 33 and 34.
    EXPECT_EQ(p->OpenData()->backgroundId, 6);
    ASSERT_NE(p->LeftShopRow(), nullptr);
    EXPECT_EQ(p->LeftShopRow()->Id(), 33);
    EXPECT_EQ(p->RightShopRow()->Id(), 34);
    EXPECT_EQ(p->LookIndex(), 0);
    EXPECT_EQ(p->priceTxt->text(), "$2");
    // Left: every reward a cell; right: the first featured, the rest cells.
    EXPECT_EQ(p->leftList->childCount(), 1);
    EXPECT_EQ(p->rightList->childCount(), 1);
    EXPECT_EQ(p->rewardTxt->text(), "+4000");
    p->Close(true);
    Seconds(0.5);

    auto data = std::make_shared<BackgroundPackDialogData>();
    data->backgroundId = 7;
    data->leftShopId = 35;
    data->rightShopId = 35;  // a one-reward right option: featured only
    data->packIndex = 1;
    p = Open<BackgroundPackDialog>(kPack, data);
    EXPECT_EQ(p->LookIndex(), 1);
    // Counts active cells and not children, since a cell that is not needed may stay in the list
    // hidden.
    int live = 0;
    for (int i = 0; i < p->rightList->childCount(); ++i)
        live += p->rightList->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(p->bg->sprite()->name(), "atlas/TileTheme:pack_bg_1");
    p->Close(true);
    Seconds(0.5);

    data = std::make_shared<BackgroundPackDialogData>();
    // The shop lookup gives null for this id, and the pack has to close itself instead of showing
    // half a page. The other fields keep their defaults.
    data->leftShopId = 999;  // no such row: the pack closes
    Open<BackgroundPackDialog>(kPack, data);
    EXPECT_EQ(Form(kPack), nullptr);
}

TEST_F(ThemeDialogsTest, ABoughtBackgroundIsSavedAtTheGrantBeforeAnyDialogShows) {
    // Opened under the pack so that the test can see it close for the purchase and come back at
    // the end.
    Open<TileThemeDialog>(kTheme);
    auto* p = Open<BackgroundPackDialog>(kPack);
    p->OnPurchaseRightClick();
    EXPECT_EQ(Form(kTheme), nullptr);  // closed for the purchase
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].shopId, 34);
    EXPECT_EQ(bought[0].source, 1);
    // Only the grant runs here; pendingClosed waits, so what follows shows what the grant alone
    // leaves behind.
    pendingGranted();
    // A kill right here (nothing closed, the success dialog never closes) keeps the background.
    EXPECT_NE(OnDisk("Tile_Theme_bG_KEY").find(R"({"id":6,"tileThemeType":1)"), std::string::npos);
    // The grant also selects the new background, and the row is recorded once, both before the
    // pack has had time to close.
    EXPECT_EQ(TileThemeManager::Instance().SelectBgId, 6);
    EXPECT_EQ(recorded, (std::vector<int>{34}));
    Seconds(0.5);
    EXPECT_EQ(Form(kPack), nullptr);

    // The reward dialog waits for this second callback. Closing it then brings the theme dialog
    // back on the backgrounds tab, where the new background is listed.
    pendingClosed();
    Seconds(0.5);
    auto* reward = dynamic_cast<TileThemeRewardDialog*>(Form(kReward));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->OpenData()->rewardKind, TileThemeRewardKind::Background);
    EXPECT_EQ(reward->OpenData()->backgroundId, 6);
    reward->OnCloseClick();
    Seconds(0.5);
    auto* theme = dynamic_cast<TileThemeDialog*>(Form(kTheme));
    ASSERT_NE(theme, nullptr);
    EXPECT_FALSE(theme->ShowsTileTab());
    EXPECT_EQ(theme->openParams.tab, 1);
}

TEST_F(ThemeDialogsTest, AFailedPurchaseKeepsThePackOpenAndGivesNothing) {
    auto* p = Open<BackgroundPackDialog>(kPack);
    p->OnPurchaseLeftClick();
    // Neither callback is run. The second that passes shows that the pack does not close on its
    // own, and background 6 keeps its Gift type.
    Seconds(1);  // the store never grants
    EXPECT_NE(Form(kPack), nullptr);
    EXPECT_EQ(TileThemeManager::Instance().FindBg(6)->tileThemeType, TileThemeType::Gift);
    EXPECT_TRUE(recorded.empty());
}

TEST_F(ThemeDialogsTest, TheVibePackShowsItsLookRewardsAndCountdown) {
    // The saved date is emptied before the manager is made again, so that Init meets no active day
    // from earlier.
    Settings().SetString("user_active_day_date", "");
    VibeThemeManager::DestroyInstance();
    VibeThemeManager::Instance().Init();
    // Day 21 falls in the phase whose shop row is 40, the row that the purchase further down
    // expects from ShowIconId.
    VibeThemeManager::Instance().GmInfo(21);
    // The shop row stays the same while the position changes, so the close picture has to follow
    // themePos and the rewards must not pile up from one opening to the next.
    for (int pos = 0; pos < 4; ++pos) {
        auto data = std::make_shared<VibeThemePackDialogData>();
        data->shopId = 40;
        data->sourceType = 5;
        data->themePos = pos;
        auto* v = Open<VibeThemePackDialog>(kVibe, data);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->closeImg->sprite()->name(), v->closeSprite[pos]);
        EXPECT_EQ(v->offTxt->text(), "50%\nOFF");         // the row's discount, broken in two
        EXPECT_EQ(v->listTrans->childCount(), 3) << pos;  // 3:4000,1003:2,2:30; the last opening's only
        v->Close(true);
        Seconds(0.5);
    }
    // In the C++ source "\\n" is a backslash and an n, two characters, and LineBreaks turns the
    // pair into one line feed.
    EXPECT_EQ(VibeThemePackDialog::LineBreaks("50%\\nOFF"), "50%\nOFF");

    // Bought in phase 3: the phase's record closes, the row is recorded, the dialog goes.
    auto data = std::make_shared<VibeThemePackDialogData>();
    data->shopId = VibeThemeManager::Instance().ShowIconId();
    data->sourceType = 5;
    auto* v = Open<VibeThemePackDialog>(kVibe, data);
    v->PurchaseClick();
    // Row 40 lies within 38 to 42, so the grant calls SuccPurchase before the dialog's own
    // callback; afterwards no pack is on offer and ShowIconId gives -1.
    pendingGranted();
    Seconds(0.5);
    EXPECT_EQ(Form(kVibe), nullptr);
    EXPECT_EQ(recorded, (std::vector<int>{40}));
    EXPECT_EQ(VibeThemeManager::Instance().ShowIconId(), -1);

    // The countdown passes into the next block's day form.
    VibeThemeManager::Instance().GmInfo(20);
    v = Open<VibeThemePackDialog>(kVibe, data);
    // The end is moved to one second ahead so that the countdown runs out within the test. After
    // 1.1 seconds the text still has the hour form, and 2.2 seconds later it counts the next block
    // in days.
    VibeThemeManager::Instance().themeEndTime = TimeUtility::GetUnixNow(true) + 1;
    Seconds(1.1);
    // The label and the time stand apart.
    EXPECT_NE(v->endlineTxt->text().find(" 00:00:0"), std::string::npos);
    Seconds(2.2);
    EXPECT_NE(v->endlineTxt->text().find("d "), std::string::npos);
}

TEST_F(ThemeDialogsTest, ThePreviewAndRewardShowTheirKindAndRunTheCallbackOnce) {
    // The preview takes the bare kind as its data, unlike the reward dialog, which takes a shared
    // TileThemeRewardData.
    auto* preview = Open<TileThemePreviewDialog>(kPreview, TileThemeRewardKind::Luxury);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->image->sprite()->name(), preview->luxurySprite);
    preview->OnCloseClick();  // a luxury preview just closes
    Seconds(0.5);
    EXPECT_EQ(Form(kPreview), nullptr);

    int called = 0;
    auto data = std::make_shared<TileThemeRewardData>();
    data->rewardKind = TileThemeRewardKind::Wedding;
    // The callback counts through a reference to the local above, so a second run would show as 2.
    data->closeCallback = [&called] { ++called; };
    auto* reward = Open<TileThemeRewardDialog>(kReward, data);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(Shown(reward->weddingImg));
    EXPECT_FALSE(Shown(reward->backgroundObj));
    reward->OnCloseClick();
    Seconds(0.5);
    EXPECT_EQ(called, 1);
    // Without a callback it only closes.
    auto plain = std::make_shared<TileThemeRewardData>();
    // The same form id is opened again without a callback; the count staying at 1 shows that the
    // callback of the earlier opening is not kept.
    plain->rewardKind = TileThemeRewardKind::Luxury;
    reward = Open<TileThemeRewardDialog>(kReward, plain);
    EXPECT_TRUE(Shown(reward->luxuryImg));
    reward->OnCloseClick();
    Seconds(0.5);
    EXPECT_EQ(Form(kReward), nullptr);
    EXPECT_EQ(called, 1);
}

TEST_F(ThemeDialogsTest, TheShopCellFollowsThePositionAndOrdersItsRewards) {
    auto tmpl = cache.Load(std::string(DRELK_DATA) + "/ui/VibeThemePackCell.json");
    ASSERT_NE(tmpl, nullptr);
    // The cell is built straight from its template, without a form around it, so no form closes it
    // and the test destroys it at the end.
    Engine::GameObject* go = Engine::Instantiate(*tmpl);
    auto* cell = go->GetComponent<VibeThemePackCell>();
    ASSERT_NE(cell, nullptr);
    ASSERT_GE(cell->rewardItems.size(), 3u);
    const DRShop* row = TileThemeServices::Get().ShopRow(40);
    // The four days step through the positions. Each position has its own background, but the
    // buttons have only two looks: position 2 takes the second and the others share the first.
    for (int day : {7, 14, 21, 28}) {
        VibeThemeManager::Instance().GmInfo(day);
        const int p = VibeThemeManager::Instance().GetPos();
        cell->RefreshUI(row);
        EXPECT_EQ(cell->bgImg->sprite()->name(), cell->bgSprite[p]) << p;
        EXPECT_EQ(cell->buttonImg->sprite()->name(), cell->buttonSprite[p == 2 ? 1 : 0]) << p;
    }
    // Diamonds go to the first cell and coins to the second whatever their order, the others by
    // their order: row 40 (3:4000,1003:2,2:30) puts the booster over the coins.
    auto cellText = [&](size_t i) {
        return ThemeUi::Get<Engine::Text>(cell->rewardItems[i]->transform(), "Text")->text();
    };
    EXPECT_EQ(cellText(0), "+30");
    EXPECT_EQ(cellText(1), "x2");
    // The second argument of CellFor is the reward's place in the list. Here diamonds, coins and
    // booster stand at 0, 1 and 2, so each gets a cell of its own, unlike in row 40, where the
    // booster at place 1 lands on the coins' cell.
    const auto rewards = ThemeUi::Rewards("2:50,3:1000,1003:2");
    EXPECT_EQ(VibeThemePackCell::CellFor(rewards[0], 0), 0u);
    EXPECT_EQ(VibeThemePackCell::CellFor(rewards[1], 1), 1u);
    EXPECT_EQ(VibeThemePackCell::CellFor(rewards[2], 2), 2u);
    // The purchase has no row argument: the click buys the row last given to RefreshUI, here row
    // 40.
    cell->RefreshUI(row);
    cell->OnPurchaseClick();
    // The listener is added before the grant, since the event is sent while pendingGranted runs
    // and is counted right after, with no frame in between.
    int shopInfo = 0;
    EventManager::Instance().AddEventListener(
        Constant::Event::UpdateShopInfo, EventDelegate(this, "shop", [&](const EventArgs&) { ++shopInfo; }));
    pendingGranted();
    EXPECT_EQ(recorded, (std::vector<int>{40}));
    EXPECT_EQ(shopInfo, 1);
    Engine::Object::Destroy(go);
}
