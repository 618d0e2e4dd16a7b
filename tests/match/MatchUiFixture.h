/*
 * Replaces what the level dialogs call out to with lambdas over the fixture's own members. A test
 * sets fields such as coinRate or diamondVip, opens a form, presses its buttons by path and then
 * reads the counters and stored callbacks. SetUp fills the shared links, AfterStart supplies the
 * form table and assets, and TearDown empties the links again because the lambdas point into the
 * fixture.
 */
#pragma once
// The player's world with the UI running and the level dialogs' forms: the shipped form table,
// the shipped templates of the level dialogs, a lucky chest, a shop and a refill-lives dialog that
// only record their opens, and a tile game link whose calls are counted.
#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MatchComponents.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelRewardFlights.h"
#include "match/dialogs/TileGameLink.h"
#include "player/lives/IRewardedAds.h"
#include "settings/SettingsComponents.h"
#include "support/FakeRewardedAds.h"
#include "support/PlayerUiFixture.h"
#include "ui/UiComponents.h"

class MatchUiTest : public PlayerUiTest {
  protected:
    // Form ids. AfterStart requires a UIForm row for each of these except kChest, which gets a
    // plain test asset.
    static constexpr int kSuccess = 10087, kRelive = 10151, kChest = 10153, kTip = 10169, kSlot = 10172;

    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        PlayerUiTest::SetUp();
        DrelkGame::RegisterUiComponents();  // the revive dialog's pager
        DrelkGame::RegisterMatchComponents();
        // Kept so that TearDown can put it back; the fake is a member and does not outlive the
        // test.
        previousAds = DrelkGame::IRewardedAds::Current();
        DrelkGame::IRewardedAds::Install(&ads);
        auto& link = DrelkGame::TileGameLink::Get();
        // The link is a shared object, so it is emptied before being filled and no handler from
        // elsewhere remains.
        link.Clear();
        link.isRunning = [] { return true; };
        // Getter and setter work on the same field, so a count written by a dialog is what its
        // next read returns.
        link.useDiamondReliveCount = [this] { return diamondRelives; };
        link.setUseDiamondReliveCount = [this](int v) { diamondRelives = v; };
        link.useAdReliveCount = [this] { return adRelives; };
        link.setUseAdReliveCount = [this](int v) { adRelives = v; };
        link.relive = [this] { ++calls["relive"]; };
        link.handleBoosterClick = [this](DrelkGame::BoosterType type, bool direct) {
            // The key joins the numeric type and the direct flag: type 2 counts under
            // "booster2direct" when direct and under "booster2" otherwise.
            ++calls[std::string("booster") + std::to_string(static_cast<int>(type)) +
                    (direct ? "direct" : "")];
        };
        link.reloadScene = [this] { ++calls["reload"]; };
        link.quitGameNow = [this] { ++calls["quit"]; };
        link.collectNum = [] { return 0; };
        link.updateBottomBooster = [this] { ++calls["bottom"]; };
        link.showAddSliverAnim = [this] { ++calls["silver"]; };

        // The VIP club, the shop and the events as the test sets them.
        auto& s = DrelkGame::LevelDialogServices::Get();
        s.Clear();
        s.hasDiamondVip = [this] { return diamondVip; };
        s.hasOldVip = [this] { return oldVip; };
        s.coinBonusRate = [this] { return coinRate; };
        s.purchasedCost = [this] { return spent; };
        s.daysSinceLastPurchase = [this] { return daysSincePurchase; };
        // The row is looked up at each call, so the DRShop table must exist by the time a dialog
        // asks.
        s.shopRow = [](int id) {
            auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
            return tables->GetDataTable<DrelkGame::DRShop>()->GetDataRow(id);
        };
        // Indexing the map adds a zero entry for an unknown id, so a product never bought reports
        // 0.
        s.todayPurchaseCount = [this](int id) { return boughtToday[id]; };
        s.recordPurchase = [this](int id) { ++boughtToday[id]; };
        // The closed callback is stored, not run. The shop counts as open until the test calls
        // shopClosed, and another opening replaces the stored callback.
        s.openShop = [this](int source, bool enqueue, std::function<void()> closed) {
            shopSource = source;
            shopEnqueue = enqueue;
            shopClosed = std::move(closed);
        };
        s.openLuckyChest = [this](int count, std::function<void()> closed) {
            chestCount = count;
            chestClosed = std::move(closed);
            return true;
        };
        s.hasPiggyBank = [this] { return piggyBank; };
        s.playPiggyBank = [this](std::function<void()> done) {
            ++piggyStarted;
            // Normally done runs before this call returns. With piggyStuck set it never runs,
            // which lets a test see how a dialog copes with an animation that does not finish.
            if (!piggyStuck) done();
        };
    }
    // The links are emptied before the base class tears down, so nothing run from there can reach
    // these lambdas through them.
    void TearDown() override {
        DrelkGame::TileGameLink::Get().Clear();
        DrelkGame::LevelDialogServices::Get().Clear();
        DrelkGame::IRewardedAds::Install(previousAds);
        DrelkGame::LevelRewardFlights::flyer = nullptr;
        PlayerUiTest::TearDown();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // The table is dropped first so that the shipped rows replace any loaded earlier.
        tables->Manager().DestroyDataTable<DrelkGame::DRUIForm>();
        LoadShippedTable<DrelkGame::DRUIForm>("UIForm");
        for (int id : {kSuccess, kRelive, kTip, kSlot}) {
            const DrelkGame::DRUIForm* row = tables->GetDataTable<DrelkGame::DRUIForm>()->GetDataRow(id);
            // A failed assertion leaves only this function, so the remaining forms would then not
            // be registered.
            ASSERT_NE(row, nullptr);
            provider->Add(id, "ui", row->AssetName());
        }
        // These forms use their id as the asset name, for example "10153" in the group "test".
        for (int id : {kChest, 10158}) provider->Add(id, "test", std::to_string(id));
    }

    // Gives null for a null form or an unknown path, which lets Shown and TextOf accept either.
    Engine::GameObject* At(DrelkGame::UGuiForm* form, const std::string& path) {
        Engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Looks at the whole parent chain, so an active object under a hidden parent counts as not
    // shown.
    bool Shown(DrelkGame::UGuiForm* form, const std::string& path) {
        Engine::GameObject* go = At(form, path);
        return go && go->activeInHierarchy();
    }
    std::string TextOf(DrelkGame::UGuiForm* form, const std::string& path) {
        Engine::GameObject* go = At(form, path);
        auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        // The marker tells a missing object or Text component apart from a text that is empty.
        return text ? text->text() : "<none>";
    }
    // Runs the click handlers directly without checking visibility; use Shown when that matters.
    // The object must carry a Button.
    void Click(DrelkGame::UGuiForm* form, const std::string& path) {
        Engine::GameObject* go = At(form, path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<Engine::Button>()->onClick().Invoke();
    }

    FakeRewardedAds ads;
    DrelkGame::IRewardedAds* previousAds = nullptr;
    int diamondRelives = 0, adRelives = 0;
    bool diamondVip = false, oldVip = false, piggyBank = false, piggyStuck = false;
    float coinRate = 0.0f;
    double spent = 0.0;
    int daysSincePurchase = 0, piggyStarted = 0;
    std::map<int, int> boughtToday;
    int shopSource = 0, chestCount = 0;
    // Starts as true so that a test expecting false can tell a real opening from the initial
    // value.
    bool shopEnqueue = true;
    std::function<void()> shopClosed, chestClosed;
    std::map<std::string, int> calls;
};
