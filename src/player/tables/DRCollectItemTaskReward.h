#pragma once
// Table "CollectItemTaskReward". The rewards of the gathering tasks: every row whose TaskId is the task's, in
// file order.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRCollectItemTaskReward final : public DataRow<DRCollectItemTaskReward> {
  public:
    int32_t Id() const override { return m_Id; }
    // The rewarded DRItem id.
    int32_t RewardItemId() const { return m_RewardItemId; }
    // Amount, written by the item's Style.
    int32_t RewardNum() const { return m_RewardNum; }
    // The DRCollectItemTask the reward belongs to.
    int32_t TaskId() const { return m_TaskId; }

  private:
    friend class DataRow<DRCollectItemTaskReward>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_RewardItemId = 0;
    int32_t m_RewardNum = 0;
    int32_t m_TaskId = 0;
};

}  // namespace DrelkGame
