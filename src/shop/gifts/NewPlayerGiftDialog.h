#pragma once
// The new player gift dialog (form 10034): the mascot slides in, the panel shows the bundle of the
// first shop row of type 8 at its local price, and its button buys it. The grant ends the offer.
//
// Template fields are paths below the dialog (MascotGiftDialog).
#include <any>
#include <string>

#include "shop/gifts/MascotGiftDialog.h"
#include "shop/gifts/NewPlayerGiftParams.h"

namespace DrelkGame {

class DRShop;
class NewPlayerGiftDlgPanel;

class NewPlayerGiftDialog : public MascotGiftDialog {
  public:
    static constexpr int FormId = 10034;
    static constexpr int SourceType = 10;

    void Awake() override;

    void OnClickPurchase();
    void OnClickClose();
    void OnPurchaseSuccess(const std::string& productId);
    void OnPurchaseFailed(int code);
    NewPlayerGiftDlgPanel* Panel() const;
    const std::string& ProductId() const { return productId; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    NewPlayerGiftParams params;       // design name
    const DRShop* shopRow = nullptr;  // design name
    std::string productId;            // design name
    std::string priceText;            // design name
    Engine::Ref<NewPlayerGiftDlgPanel> panel;
};

}  // namespace DrelkGame
