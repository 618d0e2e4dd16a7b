#pragma once
// The end of a lucky gathering phase (form 10181): the step it reached. Its close action runs on
// every close, so the home page's chain of dialogs goes on however it was closed.
#include <any>
#include <memory>
#include <string>

#include "events/collect/LuckyGatheringOverDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class LuckyGatheringOverDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10181;
    static constexpr const char* maxLevel = "Panel/Step/Text";  // design name

    std::shared_ptr<LuckyGatheringOverDialogData> data;  // design name

    void Awake() override;
    void OnCloseClick();
    // The step text: "25" past the last step, else the step reached.
    static std::string StepText(int overStep);

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
};

}  // namespace DrelkGame
