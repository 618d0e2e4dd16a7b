#pragma once
// Table "ABExp". The groups of the A/B experiments; rows sharing a Div are one experiment.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRABExp final : public DataRow<DRABExp> {
  public:
    int32_t Id() const override { return m_Id; }
    // The experiment's key.
    const std::string& Div() const { return m_Div; }
    // The group number the row describes.
    int32_t ExpGroup() const { return m_ExpGroup; }
    // Note in the experiment debug view.
    const std::string& Remark() const { return m_Remark; }
    // Description in the experiment debug view.
    const std::string& Desc() const { return m_Desc; }
    // -1 normally; else the group given on iOS without drawing.
    int32_t OffLineiOS() const { return m_OffLineiOS; }
    // -1 normally; else the group given on Android without drawing.
    int32_t OffLineAndroid() const { return m_OffLineAndroid; }
    // 0 switches the experiment off (everyone in group 0).
    int32_t RealExp() const { return m_RealExp; }
    // First setting, name=value ("-1.0" none).
    const std::string& DivValue1() const { return m_DivValue1; }
    // Second setting.
    const std::string& DivValue2() const { return m_DivValue2; }
    // Third setting.
    const std::string& DivValue3() const { return m_DivValue3; }
    // Fourth setting.
    const std::string& DivValue4() const { return m_DivValue4; }

    // Group DivValue: numbers 1, 2, 3, 4 (DivValue1, DivValue2, DivValue3, DivValue4).
    int32_t DivValueCount() const { return m_DivValueGroup.Count(); }
    const std::string& GetDivValue(int32_t id) const { return m_DivValueGroup.Get(id); }
    const std::string& GetDivValueAt(int32_t index) const { return m_DivValueGroup.GetAt(index); }

  private:
    friend class DataRow<DRABExp>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    std::string m_Div;
    int32_t m_ExpGroup = 0;
    std::string m_Remark;
    std::string m_Desc;
    int32_t m_OffLineiOS = 0;
    int32_t m_OffLineAndroid = 0;
    int32_t m_RealExp = 0;
    std::string m_DivValue1;
    std::string m_DivValue2;
    std::string m_DivValue3;
    std::string m_DivValue4;
    DataRowGroup<std::string> m_DivValueGroup{"DivValue"};
};

}  // namespace DrelkGame
