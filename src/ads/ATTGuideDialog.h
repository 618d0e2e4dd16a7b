#pragma once
// Form 10057: explains the tracking prompt and its 300 coins, and asks the platform prompt when
// the player taps start. On the return to the foreground after that, the prompt's answer is read
// and handled. Its close continues whatever opened it.
#include <any>

#include "ads/ATTGuideDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class ATTGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10057;

    void Awake() override;
    void OnClickStart();
    void OnClickClose() { Close(); }

    // design names
    ATTGuideDialogData data;
    Engine::Text* numText = nullptr;
    Engine::Text* desText = nullptr;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace DrelkGame
