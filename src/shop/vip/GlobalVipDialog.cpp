/*
 * Hosts the club panel: Awake finds or loads it, then OnInit and OnOpen hand the dialog's open
 * data on to it, and an open without a panel closes the dialog at once.
 */
#include "shop/vip/GlobalVipDialog.h"

#include "shop/vip/GlobalVipClubPanel.h"
#include "shop/vip/VipPanelHost.h"

namespace DrelkGame {

void GlobalVipDialog::Awake() {
    BaseDialog::Awake();
    panel = FindOrLoadPanel<GlobalVipClubPanel>(gameObject(), "GlobalVipClubPanel");
}

void GlobalVipDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    if (!panel) return;
    panel->Init(userData);
}

void GlobalVipDialog::OnOpen(const std::any& userData) {
    NeedAnimation = false;
    BaseDialog::OnOpen(userData);
    if (!panel) {
        Close(true);
        return;
    }
    panel->Open(userData);
}

}  // namespace DrelkGame
