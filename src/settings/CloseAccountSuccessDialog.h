#pragma once
// Form 10133: the account is deleted. Its button starts the game again from nothing: every form
// closes, the preferences and the setting store are emptied in one write (the progress lives in
// the store), the scenes unload, the player state is built afresh and the launch page opens.
#include <functional>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class CloseAccountSuccessDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10133;
    static constexpr const char* btnGotIt = "Panel/BtnGotIt";  // design name

    void Awake() override;
    void OnGotItClick();

    // The story's line configuration and current chapter are rebuilt through this (the story sits
    // above settings; the boot registers it). Empty: nothing to rebuild.
    static void SetStoryReset(std::function<void()> reset) { s_StoryReset = std::move(reset); }

  private:
    static inline std::function<void()> s_StoryReset;
};

}  // namespace DrelkGame
