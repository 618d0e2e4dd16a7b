#pragma once
// A player's world for the streak win and the coin rush: the forms they open record their opens,
// the streak table is the 3/6/10 one (safe zone 6) unless a test loads another, the clock stands
// at a known local time in UTC, and Kill() restarts from what reached the disk.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "events/coinrush/CoinRushManager.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/streakwin/StreakWinRetryFlag.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "settings/SettingsComponents.h"
#include "shell/proxy/ProgressSave.h"
#include "support/PlayerUiFixture.h"
#include "support/StreakTable.h"
#include "support/UtcZone.h"

class StreakRushTest : public PlayerUiTest {
  protected:
    // 2026-06-10 10:00:00 UTC.
    static constexpr int64_t kMorning = 1781085600;

    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        PlayerUiTest::SetUp();
        clock->SetUtcMicros(kMorning * 1000000);
    }
    void TearDown() override {
        DrelkGame::StreakWinRetryFlag::HasShownRetry = true;
        DrelkGame::CoinRushManager::DestoryInstance();
        DrelkGame::StreakWinManager::DestoryInstance();
        PlayerUiTest::TearDown();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        TestSupport::LoadStreakTable(streakRows);
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DrelkGame::DRUIForm>();
        std::string rows =
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10014|RefillLiveDialog|Dialog|0|false|false|false\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n";
        if (realForms) {
            // The guide overlay over the streak dialog.
            ui->AddUIGroup("Top-0", 3);
            rows += "|10011|NewUserGuideUI|Top|0|false|false|false\n";
            provider->Add(10011, "ui", "NewUserGuideUI");
        }
        for (auto [id, name] : kForms) {
            rows += "|" + std::to_string(id) + "|" + name + "|Dialog|0|" + (realForms ? "false" : "true") +
                    "|false|false\n";
            if (realForms)
                provider->Add(id, "ui", name);
            else
                provider->Add(id, "test", std::to_string(id));
        }
        TestSupport::LoadUIFormRows(rows);
    }

    DrelkGame::StreakWinManager& Streak() { return *DrelkGame::StreakWinManager::Instance(); }
    DrelkGame::CoinRushManager& Rush() { return *DrelkGame::CoinRushManager::Instance(); }
    void SetLevel(int level) { DrelkGame::PuzzleMatchManager::SetCurrentLevel(level); }
    void SetUtc(int64_t seconds) { clock->SetUtcMicros(seconds * 1000000); }
    int64_t Now() const { return clock->UtcMicros() / 1000000; }

    // Restarts from the disk alone, the managers made again.
    void Kill() {
        Frames(3);
        DrelkGame::CoinRushManager::DestoryInstance();
        DrelkGame::StreakWinManager::DestoryInstance();
        KillAndRestart();
        DrelkGame::StreakWinRetryFlag::HasShownRetry = true;
    }
    // A won level as the level flow reports it: the match level first, then the events, in the
    // win's one write.
    void Win() {
        SetLevel(DrelkGame::PuzzleMatchManager::CurrentLevel() + 1);
        Streak().AddStreakWinCount(1);
        Rush().AddLevel();
        DrelkGame::ProgressSave::Now();
    }
    void Lose() {
        Streak().ResetStreakWinCount();
        Rush().ClearLevel();
        DrelkGame::ProgressSave::Now();
    }
    // The forms opened so far (a form opens over the next frames).
    std::vector<int> OpenedForms() {
        Frames(3);
        return OpenedIds();
    }
    template <class T>
    const T* LastOpenData(int id) {
        Frames(3);
        for (auto it = playerui::Opened().rbegin(); it != playerui::Opened().rend(); ++it)
            if (it->first == id) return std::any_cast<T>(&it->second);
        return nullptr;
    }
    Framework::SettingComponent& Setting() { return Settings(); }

    static constexpr std::pair<int, const char*> kForms[] = {
        {10183, "StreakWinPreview"},           {10184, "StreakWinDialog"},   {10187, "StreakWinOverDialog"},
        {10189, "CoinRushMatchDialog"},        {10190, "CoinRushDialog"},    {10191, "CoinRushTipDialog"},
        {10192, "CoinRushStartDialog"},        {10193, "CoinRushWinDialog"}, {10194, "StreakWinRetryDialog"},
        {10065, "ConsecutiveSucsDetailDialog"}};
    // The shipped forms and their templates instead of forms that only record their opens.
    bool realForms = false;
    std::string streakRows = TestSupport::kStreakRows3_6_10;
    UtcZone utc;
};
