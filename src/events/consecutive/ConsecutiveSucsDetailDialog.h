#pragma once
// Form 10065: what the consecutive-success gift is, with a button that starts the level. It closes
// at once (no fade) after either button.
#include <any>

#include "events/consecutive/ConsecutiveSuccessDetailParams.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class ConsecutiveSucsDetailDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10065;
    void Awake() override;
    void OnPlayBtnClick();
    void OnCloseButtonClick();

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    ConsecutiveSuccessDetailParams m_Params;
};

}  // namespace DrelkGame
