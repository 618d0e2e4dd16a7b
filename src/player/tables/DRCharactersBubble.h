#pragma once
// Table "CharactersBubble". The speech bubble a character shows after a wardrobe purchase; the id is the
// character id.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRCharactersBubble final : public DataRow<DRCharactersBubble> {
  public:
    int32_t Id() const override { return m_Id; }
    // First bubble text (a localization key).
    const std::string& BubbleString1() const { return m_BubbleString1; }
    // Second bubble text.
    const std::string& BubbleString2() const { return m_BubbleString2; }
    // Third bubble text.
    const std::string& BubbleString3() const { return m_BubbleString3; }
    // Sprite shown with the bubble.
    const std::string& Sprite() const { return m_Sprite; }
    // Weight of the first text.
    int32_t BubbleRate1() const { return m_BubbleRate1; }
    // Weight of the second text.
    int32_t BubbleRate2() const { return m_BubbleRate2; }
    // Weight of the third text.
    int32_t BubbleRate3() const { return m_BubbleRate3; }

    // Group BubbleString: numbers 1, 2, 3 (BubbleString1, BubbleString2, BubbleString3).
    int32_t BubbleStringCount() const { return m_BubbleStringGroup.Count(); }
    const std::string& GetBubbleString(int32_t id) const { return m_BubbleStringGroup.Get(id); }
    const std::string& GetBubbleStringAt(int32_t index) const { return m_BubbleStringGroup.GetAt(index); }

    // Group BubbleRate: numbers 1, 2, 3 (BubbleRate1, BubbleRate2, BubbleRate3).
    int32_t BubbleRateCount() const { return m_BubbleRateGroup.Count(); }
    int32_t GetBubbleRate(int32_t id) const { return m_BubbleRateGroup.Get(id); }
    int32_t GetBubbleRateAt(int32_t index) const { return m_BubbleRateGroup.GetAt(index); }

  private:
    friend class DataRow<DRCharactersBubble>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    std::string m_BubbleString1;
    std::string m_BubbleString2;
    std::string m_BubbleString3;
    std::string m_Sprite;
    int32_t m_BubbleRate1 = 0;
    int32_t m_BubbleRate2 = 0;
    int32_t m_BubbleRate3 = 0;
    DataRowGroup<std::string> m_BubbleStringGroup{"BubbleString"};
    DataRowGroup<int32_t> m_BubbleRateGroup{"BubbleRate"};
};

}  // namespace DrelkGame
