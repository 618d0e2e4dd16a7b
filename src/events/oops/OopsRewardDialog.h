#pragma once
// The apology after an interrupted rewarded ad (form 10150): its content is the template's; it
// grants nothing, and its close runs the home page's next automatic dialogs.
#include <any>
#include <functional>
#include <memory>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

struct OopsRewardDialogData {
    std::function<void()> OnCloseAction;
};

class OopsRewardDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10150;

    std::shared_ptr<OopsRewardDialogData> data;  // design name

    void Awake() override;
    void OnCloseClick();

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
