#pragma once
// A player's world with the shop and season tables: the shipped ones, or a season table of the
// test's own. Local times are set through the manual clock in the zone the test puts the process
// in (UTC unless a test says otherwise).
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/time/WallClock.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/season/VelmoraSeasonManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/tables/DRPassReward.h"
#include "player/tables/DRShop.h"
#include "support/PlayerTestFixture.h"
#include "support/UtcZone.h"

class EventsTest : public PlayerTest {
  protected:
    // Sets the device clock to a local date and time of the current zone.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        clock->SetUtcMicros(Engine::WallClock::FromLocalParts(y, mo, d, h, mi, s) * 1000000LL);
    }
    static void SetZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
        Engine::WallClock::ReloadZone();
    }
    DrelkGame::VelmoraSeasonManager& Season() { return *DrelkGame::VelmoraSeasonManager::Instance(); }
    DrelkGame::PiggyBankManager& Bank() { return *DrelkGame::PiggyBankManager::Instance(); }
    static void SetLevel(int level) { DrelkGame::PuzzleMatchManager::SetCurrentLevel(level); }

    // The season table used from the next start on; empty for the shipped one.
    std::string passTable;
    // The shop table used from the next start on; empty for the shipped one.
    std::string shopTable;

    void AfterStart() override {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        ASSERT_NE(tables, nullptr);
        auto* shop = tables->CreateDataTable<DrelkGame::DRShop>();
        ASSERT_TRUE(static_cast<bool>(shop->ParseData(
            shopTable.empty() ? TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Shop.txt")
                              : shopTable,
            "Shop.txt")));
        auto* pass = tables->CreateDataTable<DrelkGame::DRPassReward>();
        ASSERT_TRUE(static_cast<bool>(pass->ParseData(
            passTable.empty() ? TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/PassReward.txt")
                              : passTable,
            "PassReward.txt")));
    }

    UtcZone zone;
};
