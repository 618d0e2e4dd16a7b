#pragma once
// The discount store dialog (form 10072): the first limited coin pack still on sale, at its local
// price, with the mascot sliding in. The grant records the purchase; the success only closes.
//
// Template fields are paths below the dialog (MascotGiftDialog).
#include <any>
#include <string>

#include "shop/gifts/DiscountStoreParams.h"
#include "shop/gifts/MascotGiftDialog.h"

namespace DrelkGame {

class DRShop;
class DiscountStoreDlgPanel;

class DiscountStoreDialog : public MascotGiftDialog {
  public:
    static constexpr int FormId = 10072;
    static constexpr const char* kHasShown = "discount_has_shown";

    static bool HasShown();
    // Stores true, whatever is written.
    static void SetHasShown(bool value);

    void Awake() override;

    void OnPurchaseClick();
    void OnCloseClick();
    void OnPurchaseSuccess(const std::string& productId);
    int LastShownId() const { return lastShownId; }
    const DRShop* ShopRow() const { return shopRow; }
    DiscountStoreDlgPanel* Panel() const { return panel.get(); }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    DiscountStoreParams params;       // design name
    const DRShop* shopRow = nullptr;  // design name
    int lastShownId = -1;             // design name
    Engine::Ref<DiscountStoreDlgPanel> panel;
};

}  // namespace DrelkGame
