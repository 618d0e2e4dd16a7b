#pragma once
// Table "CharmReward". The charm levels of a character and their rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRCharmReward final : public DataRow<DRCharmReward> {
  public:
    int32_t Id() const override { return m_Id; }
    // Charm points needed.
    int32_t Charm() const { return m_Charm; }
    // The character id.
    int32_t Type() const { return m_Type; }
    // Charm level reached (0 for the starting row).
    int32_t Level() const { return m_Level; }
    // Coins rewarded.
    int32_t Coin() const { return m_Coin; }
    // Diamonds rewarded.
    int32_t Diamond() const { return m_Diamond; }
    // Extra reward picture under DressUp/ (empty: none).
    const std::string& SpriteName() const { return m_SpriteName; }
    // Not read.
    const std::vector<int32_t>& Skin() const { return m_Skin; }

  private:
    friend class DataRow<DRCharmReward>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_Charm = 0;
    int32_t m_Type = 0;
    int32_t m_Level = 0;
    int32_t m_Coin = 0;
    int32_t m_Diamond = 0;
    std::string m_SpriteName;
    std::vector<int32_t> m_Skin;
};

}  // namespace DrelkGame
