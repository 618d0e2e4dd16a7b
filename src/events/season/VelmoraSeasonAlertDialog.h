#pragma once
// Form 10108: the last minutes of a season, with every pass reward shown locked and the pass on
// offer. The pass itself is recorded by its purchase's grant.
#include <any>
#include <string>
#include <vector>

#include "events/season/SeasonDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class VelmoraSeasonReward;

class VelmoraSeasonAlertDialog : public BaseDialog {
  public:
    using Data = VelmoraSeasonAlertDialogData;
    // design names
    std::string BuyBtnText = "Panel/BtnBuy/Text";
    std::string m_CountDown = "Panel/CountDown/Text";
    std::string m_Root = "Panel/Scroll/Viewport/Content";
    std::string m_Temp = "Panel/Scroll/Viewport/Content/Cell";

    void Awake() override;
    void Update() override;
    void OnClickBuySubcrict();  // design name
    void OnClickClose();
    int CellCount() const { return static_cast<int>(m_Cells.size()); }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Data m_Data;
    std::vector<Engine::Ref<VelmoraSeasonReward>> m_Cells;
    float m_Timer = 0;
};

}  // namespace DrelkGame
