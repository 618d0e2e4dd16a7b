#pragma once
// The new player gift dialog (form 10034): the mascot slides in, the panel shows the bundle of the
// first shop row of type 8 at its local price, and its button buys it. The grant ends the offer.
//
// Template fields are paths below the dialog.
#include <any>
#include <string>

#include "engine/tween/Sequence.h"
#include "shell/ui/BaseDialog.h"
#include "shop/gifts/NewPlayerGiftParams.h"

namespace DrelkGame {

class DRShop;
class NewPlayerGiftDlgPanel;

class NewPlayerGiftDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10034;
    static constexpr int SourceType = 10;

    // design names
    std::string dog = "Mascot/Dog";
    std::string bubbleTips = "Mascot/BubbleTips";
    std::string panelRoot = "PanelRoot";
    std::string closeButton = "BtnClose";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void OnClickPurchase();
    void OnClickClose();
    void OnPurchaseSuccess(const std::string& productId);
    void OnPurchaseFailed(int code);
    NewPlayerGiftDlgPanel* Panel() const;
    const std::string& ProductId() const { return productId; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void PlayMascot();

    NewPlayerGiftParams params;       // design name
    const DRShop* shopRow = nullptr;  // design name
    std::string productId;            // design name
    std::string priceText;            // design name
    Engine::Ref<NewPlayerGiftDlgPanel> panel;
    Engine::Sequence m_Mascot;
};

}  // namespace DrelkGame
