#pragma once
// Table "StreakWinReward". The boxes of the streak win event, read in file order.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRStreakWinReward final : public DataRow<DRStreakWinReward> {
  public:
    int32_t Id() const override { return m_Id; }
    // Consecutive wins that open the box.
    int32_t WinCount() const { return m_WinCount; }
    // Picture of the box.
    const std::string& RewardIcon() const { return m_RewardIcon; }
    // Reward string of the box.
    const std::string& Rewards() const { return m_Rewards; }
    // 1: WinCount is a safe-zone level.
    int32_t SafeZone() const { return m_SafeZone; }

  private:
    friend class DataRow<DRStreakWinReward>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_WinCount = 0;
    std::string m_RewardIcon;
    std::string m_Rewards;
    int32_t m_SafeZone = 0;
};

}  // namespace DrelkGame
