#pragma once
// Table "ItemCollection". The kinds of reward shown as one picture; the id is an ItemCollectType.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRItemCollection final : public DataRow<DRItemCollection> {
  public:
    int32_t Id() const override { return m_Id; }
    // 0: shown as its single item; other: shown as a treasure chest.
    int32_t Type() const { return m_Type; }
    // Not read.
    const std::string& Icon() const { return m_Icon; }

  private:
    friend class DataRow<DRItemCollection>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_Type = 0;
    std::string m_Icon;
};

}  // namespace DrelkGame
