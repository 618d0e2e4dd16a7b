#pragma once
// The lucky gathering's opening dialog (form 10177): shown when a phase opens; its play button
// starts the next match level (through the life dialog when no life is left).
#include <any>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class LuckyGatheringDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10177;
    static constexpr const char* Source = "collect_item_dialog";

    void Awake() override;
    void PlayGame();
    void StartLevel();
    static void GoToDozevScene();
    void OnCloseClick();
};

}  // namespace DrelkGame
