#pragma once
// The new-story announcement (form 10045): both of its buttons close it and open the task dialog,
// which unlocks the new story by itself. No flow of the game opens it yet.
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class NewStoryUnlockDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10045;
    static constexpr const char* TaskSource = "subscribe_new_story";

    std::string unlockButton = "Panel/BtnUnlock";
    std::string closeButton = "Panel/BtnClose";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void OnUnlockBtnClick();
    void OnCloseBtnClick() { OnUnlockBtnClick(); }
    // Nothing decides yet when the announcement shows.
    static void CheckShouldShow() {}

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
