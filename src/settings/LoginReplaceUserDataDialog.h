#pragma once
// Form 10114: the server holds progress for the account the player signed in to. It shows the
// server's level and coins beside the phone's (read once, when it opens) and runs the login
// engine's choice: replace takes the server's, keep keeps the phone's; close does neither.
#include <any>

#include "player/model/LoginDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class LoginReplaceUserDataDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10114;
    // design names
    static constexpr const char* ServerLevelCount = "Panel/Server/Level";
    static constexpr const char* ServerCoinCount = "Panel/Server/Coins/Count";
    static constexpr const char* CurrentLevelCount = "Panel/Phone/Level";
    static constexpr const char* CurrentCointCount = "Panel/Phone/Coins/Count";
    static constexpr const char* descTxt = "Panel/Desc";

    void Awake() override;
    void OnReplaceBtnClick();
    void OnCancelBtnClick();
    void OnCloseButtonClick();

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    LoginReplaceUserDataDialogData m_Data;  // design name
};

}  // namespace DrelkGame
