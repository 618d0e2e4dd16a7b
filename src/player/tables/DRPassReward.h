#pragma once
// Table "PassReward". The grades of the season pass, read in file order.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRPassReward final : public DataRow<DRPassReward> {
  public:
    int32_t Id() const override { return m_Id; }
    // Crowns needed to reach the grade.
    int32_t NeedCrown() const { return m_NeedCrown; }
    // Reward string of the free track; its first item is used (empty: none).
    const std::string& FreeReward() const { return m_FreeReward; }
    // Reward string of the bonus track; its first item is used (empty: none).
    const std::string& BonusReward() const { return m_BonusReward; }
    // Reward string of the paid track; all items granted (empty: none).
    const std::string& PassReward() const { return m_PassReward; }
    // Picture of the paid track's chest ("-1" or empty: none).
    const std::string& PassRewardIcon() const { return m_PassRewardIcon; }

  private:
    friend class DataRow<DRPassReward>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_NeedCrown = 0;
    std::string m_FreeReward;
    std::string m_BonusReward;
    std::string m_PassReward;
    std::string m_PassRewardIcon;
};

}  // namespace DrelkGame
