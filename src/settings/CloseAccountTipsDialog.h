#pragma once
// Form 10132: what deleting the account means, a box to tick, and the delete button that shows
// only while it is ticked. Deleting asks the game server through the login engine; a refusal or a
// failed request says so in a toast and leaves the dialog open and ticked.
#include <any>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class CloseAccountTipsDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10132;
    // design names
    static constexpr const char* imgCheck = "Panel/BtnCheck/Check";
    static constexpr const char* btnClose = "Panel/BtnDelete";
    static constexpr const char* btnCheck = "Panel/BtnCheck";
    static constexpr const char* btnCloseGrey = "Panel/BtnDeleteGrey";
    static constexpr const char* kBtnDismiss = "Panel/BtnClose";

    void Awake() override;
    void OnCheckClick();
    void OnCloseAccountClick();
    void OnCloseAccountSuccess();
    bool IsChecked() const { return m_IsChecked; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void ShowChecked();

    bool m_IsChecked = false;  // design name
};

}  // namespace DrelkGame
