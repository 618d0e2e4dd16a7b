#pragma once
// The purchase failed notice (form 10160): opened queued, with no open data, when a purchase
// cannot start, fails or cannot be granted. Its texts are its template's; its button closes it.
#include <string>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class PurchaseFailedDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10160;
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnClickClose();

  private:
    std::string m_ClosePath = "Panel/BtnOk";
};

}  // namespace DrelkGame
