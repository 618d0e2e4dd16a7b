#pragma once
// Table "Item". One row per item a reward can hold; the id is the item id of the reward string.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRItem final : public DataRow<DRItem> {
  public:
    int32_t Id() const override { return m_Id; }
    // Item name; rewards that carry a name find their row by it.
    const std::string& Name() const { return m_Name; }
    // ItemWayType: 0 none, 1 an amount, 2 a time in seconds.
    int32_t Type() const { return m_Type; }
    // Order within its group.
    int32_t Priority() const { return m_Priority; }
    // Display group.
    int32_t Group() const { return m_Group; }
    // Icon sprite path.
    const std::string& IconM() const { return m_IconM; }
    // ItemShowStype: how the amount is written.
    int32_t Style() const { return m_Style; }

  private:
    friend class DataRow<DRItem>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_Name;
    int32_t m_Type = 0;
    int32_t m_Priority = 0;
    int32_t m_Group = 0;
    std::string m_IconM;
    int32_t m_Style = 0;
};

}  // namespace DrelkGame
