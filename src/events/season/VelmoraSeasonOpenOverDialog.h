#pragma once
// Form 10107: a season's start (play opens the season screen) or its end (both buttons lead on to
// the rewards left behind, which the end of the season has granted already).
#include <any>
#include <functional>
#include <string>

#include "events/season/SeasonDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class VelmoraSeasonOpenOverDialog : public BaseDialog {
  public:
    using Data = VelmoraSeasonOpenOverDialogData;
    // design names
    std::string objClosedTips = "Panel/ClosedTips";
    std::string imgMainBg = "Panel/MainBg";
    std::string txtDescInfo = "Panel/Desc";
    std::string txtBtn = "Panel/BtnPlay/Label";
    std::string txtCountDown = "Panel/CountDown/Text";

    void Awake() override;
    void OnClickPlay();
    void OnClickClose();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Finish(int result);
    Data m_Data;
    int m_CloseResult = 0;  // design name
    int m_GuideTimer = 0;   // design name
};

// Form 10109: the rules page; touching the dark background closes it.
class VelmoraSeasonQuestionDialog : public BaseDialog {
  public:
    void Awake() override;
};

}  // namespace DrelkGame
