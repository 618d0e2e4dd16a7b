#pragma once
// The bonus level offer (form 10023): the same level start request as any screen that offers
// play, with a play button (its action first, then the form closes) and a close button (the form
// closes first, then its action).
#include <any>
#include <memory>

#include "match/dialogs/LevelGoalDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class BonusLevelDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10023;
    static constexpr const char* playButton = "Panel/BtnPlay";
    static constexpr const char* closeButton = "Panel/BtnClose";
    static constexpr const char* levelText = "Panel/Level";

    std::shared_ptr<LevelGoalDialogData> data;  // design name

    void OnPlayButtonPressed();
    void OnCloseButtonPressed();

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
