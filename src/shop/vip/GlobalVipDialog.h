#pragma once
// The VIP club screen (form 10155): hosts the club panel, opened with a VipClubOpenData or none.
#include <any>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class GlobalVipClubPanel;

class GlobalVipDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10155;
    GlobalVipClubPanel* panel = nullptr;

    void Awake() override;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
