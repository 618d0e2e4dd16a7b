#pragma once
// Form 10022: signing in failed. The picture and the texts follow the kind of login that failed
// (the platform's account, or the social network's, which guests share); OK and close only close.
#include <any>
#include <string>

#include "player/model/LoginDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class LoginFailDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10022;
    // design names
    static constexpr const char* icon = "Panel/Icon";
    static constexpr const char* title = "Panel/Title";
    static constexpr const char* desc = "Panel/Desc";
    std::string fbIcon = "atlas/LoginDialogs:account_social";
    std::string appleIcon = "atlas/LoginDialogs:account_platform";

    void Awake() override;
    void OnOkClick();
    void OnCloseClick();
    const LoginFailDialogData& data() const { return m_Data; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    LoginFailDialogData m_Data;  // design name
};

}  // namespace DrelkGame
