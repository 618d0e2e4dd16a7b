#pragma once
// Form 10170: opens once, before the player's first interstitial, and offers the removal of ads
// before it plays. Closing it plays the waiting interstitial, unless remove-ads was bought meanwhile.
#include <any>
#include <functional>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class FirstInterAdGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10170;
    static constexpr const char* RemoveButton = "Panel/BtnRemoveAds";
    static constexpr const char* CloseButton = "Panel/BtnClose";
    static constexpr const char* LaterButton = "Panel/BtnLater";

    struct Data {
        std::function<void()> closeCallback;  // design name
    };

    // design names
    void ClickRemoveADS();

    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Build();
    std::any data;  // design name
};

}  // namespace DrelkGame
