#pragma once
// The unlock of a skin locked behind a price (form IAPTaskUnlockDialogExp3, 10048): for its
// diamond price or one rewarded ad. Paying takes the diamonds, lifts the lock and counts the
// unlock in one save before the diamonds fly; the opener hears which way was taken.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "shell/ui/BaseDialog.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

struct IAPTaskUnlockDlgData {
    // Once unlocked: true when paid with diamonds, false with an ad.
    std::function<void(bool)> CloseAction;
    std::shared_ptr<Engine::Sprite> Sprite;
    int SkinId = 0;
};

class IAPTaskUnlockDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10048;
    static constexpr const char* kAdPlacement = "KZ_task_unlock";
    static constexpr const char* MidImage = "Panel/Skin";
    static constexpr const char* AdMaskImage = "Panel/BtnAd/Mask";
    static constexpr const char* AdBtn = "Panel/BtnAd";
    static constexpr const char* valueArea = "ValueArea";
    static constexpr const char* DiamondIcon = "Panel/BtnDiamond/Icon";
    static constexpr const char* DiamondText = "Panel/BtnDiamond/Price";
    static constexpr const char* kHomeDiamond = "ValueArea/DiamondCurrentCell/Diamond";

    std::shared_ptr<IAPTaskUnlockDlgData> Data;
    bool ShowingAnimation = false;

    void Awake() override;
    void ClickDiamondBtn();
    void ClickAdBtn();
    void ClickClose();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Finish(bool diamonds);
    int Price() const;
};

}  // namespace DrelkGame
