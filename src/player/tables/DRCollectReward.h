#pragma once
// Table "CollectReward". The steps of the tile collection event.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRCollectReward final : public DataRow<DRCollectReward> {
  public:
    int32_t Id() const override { return m_Id; }
    // Collected tiles needed to finish the step.
    int32_t NeedFish() const { return m_NeedFish; }
    // Reward string of the step.
    const std::string& Reward() const { return m_Reward; }
    // "-1.0" or empty: the first item's icon; else a chest FantasyPass/<value>.
    const std::string& RewardIcon() const { return m_RewardIcon; }

  private:
    friend class DataRow<DRCollectReward>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_NeedFish = 0;
    std::string m_Reward;
    std::string m_RewardIcon;
};

}  // namespace DrelkGame
