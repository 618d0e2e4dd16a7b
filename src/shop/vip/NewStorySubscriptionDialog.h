#pragma once
// A two-step notice (form 10043): the offer, then after the subscribe tap a thank-you panel that
// closes itself a second later. Nothing in the game opens it yet.
#include <any>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class NewStorySubscriptionDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10043;
    static constexpr const char* PanelOne = "PanelOne";
    static constexpr const char* PanelTwo = "PanelTwo";
    static constexpr const char* CloseBtn = "PanelOne/BtnClose";

    void Awake() override;
    void OnSubscribeBtnClick();
    void OnCloseBtnClick();

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
