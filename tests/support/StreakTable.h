#pragma once
// Loads a streak win reward table (the shipped one, or the rows given) into the framework's data
// tables, so the streak win manager reads its boxes from it.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRStreakWinReward.h"
#include "support/TextFile.h"

namespace TestSupport {

// Boxes at 3, 6 and 10, the safe zone at 6.
inline const char* kStreakRows3_6_10 =
    "#|Id|WinCount|RewardIcon|Rewards|SafeZone\n"
    "#|int|int|string|string|int\n"
    "|1|3|box01|3:100|0\n"
    "|2|6|box02|3:200,2:5|1\n"
    "|3|10|box03|3:500,2:20|0\n";

inline void LoadStreakTable(const std::string& text) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    ASSERT_NE(tables, nullptr);
    if (tables->HasDataTable<DrelkGame::DRStreakWinReward>())
        tables->DestroyDataTable<DrelkGame::DRStreakWinReward>();
    auto* table = tables->CreateDataTable<DrelkGame::DRStreakWinReward>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(static_cast<bool>(table->ParseData(text, "StreakWinReward.txt")));
}

inline void LoadShippedStreakTable() {
    LoadStreakTable(ReadText(std::string(DRELK_DATA) + "/tables/StreakWinReward.txt"));
}

}  // namespace TestSupport
