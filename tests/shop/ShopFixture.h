#pragma once
// The shop on a player's world: the shipped shop table (or a test's own rows), the store on this
// computer in the test folder, the shop data and the purchase manager started as the preload
// ends them. The clock starts at a chosen local time (UTC zone).
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "foundations/coroutine/CoroutineHelper.h"
#include "player/tables/DRShop.h"
#include "services/core/ServiceSettings.h"
#include "services/store/InAppStore.h"
#include "services/store/LocalInAppStore.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "support/PlayerTestFixture.h"
#include "support/UtcZone.h"

class ShopTest : public PlayerTest {
  protected:
    // 2026-03-02 12:00:00 UTC.
    static constexpr int64_t kNoon = 1772452800;

    void SetUp() override {
        PlayerTest::SetUp();
        clock->SetUtcMicros(kNoon * 1000000);
        Services::ServiceSettings::SetSection(
            "store", nlohmann::json{{"initializeSeconds", 0.0}, {"purchaseSeconds", 0.1}});
        LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
    }
    void TearDown() override {
        StopShop();
        Services::ServiceSettings::Reset();
        PlayerTest::TearDown();
    }

    void LoadShopTable(const std::string& path) { LoadShopText(TestSupport::ReadText(path)); }
    void LoadShopText(const std::string& text) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        tables->DestroyDataTable<DrelkGame::DRShop>();
        auto* shop = tables->CreateDataTable<DrelkGame::DRShop>();
        const Framework::LoadResult result = shop->ParseData(text, "Shop.txt");
        ASSERT_TRUE(result.ok) << result.error;
    }
    // The end of the preload: the shop data, then the purchase manager and its store.
    void StartShop() {
        store = std::make_shared<Services::LocalInAppStore>();
        Services::InAppStore::SetDefault(store);
        DrelkGame::IAPShopListDataManager::DestroyInstance();
        DrelkGame::IAPShopListDataManager::Instance().LoadShopInfo();
        DrelkGame::IAPManager::DestroyInstance();
        DrelkGame::IAPManager::Instance().Initialize();
        Seconds(0.2);
    }
    void StopShop() {
        DrelkGame::IAPManager::DestroyInstance();
        DrelkGame::IAPShopListDataManager::DestroyInstance();
        DrelkGame::GlobalVipDataManager::DestroyInstance();
        store.reset();
        Services::InAppStore::SetDefault(nullptr);
    }
    // A new run on the same folder: what was saved stays, the store delivers again what it holds.
    void RestartShop() {
        StopShop();
        Restart();
        LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
        StartShop();
    }
    // The same after a kill: nothing the run held in memory reaches the disk.
    void KillAndRestartShop() {
        StopShop();
        KillAndRestart();
        LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
        StartShop();
    }
    void SetLocal(int64_t unixSeconds) { clock->SetUtcMicros(unixSeconds * 1000000); }

    DrelkGame::IAPShopListDataManager& Shop() { return DrelkGame::IAPShopListDataManager::Instance(); }
    DrelkGame::IAPManager& Iap() { return DrelkGame::IAPManager::Instance(); }

    std::shared_ptr<Services::LocalInAppStore> store;

  private:
    // UTC from before the set-up until after the tear-down.
    UtcZone m_Zone;
};
