#pragma once
// Table "CollectItemTask". The tasks of the item-gathering activity.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRCollectItemTask final : public DataRow<DRCollectItemTask> {
  public:
    int32_t Id() const override { return m_Id; }
    // Items to gather (not read).
    int32_t RequireItemNum() const { return m_RequireItemNum; }
    // Not read.
    const std::string& TaskGroup() const { return m_TaskGroup; }
    // DRItemCollection id that shows the task's reward.
    int32_t RewardCollectionId() const { return m_RewardCollectionId; }
    // Not read.
    int32_t GroupSeq() const { return m_GroupSeq; }
    // Not read.
    const std::string& Version() const { return m_Version; }

  private:
    friend class DataRow<DRCollectItemTask>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_RequireItemNum = 0;
    std::string m_TaskGroup;
    int32_t m_RewardCollectionId = 0;
    int32_t m_GroupSeq = 0;
    std::string m_Version;
};

}  // namespace DrelkGame
