/*
 * Shows a tier's success screen in two steps on one panel. The dialog finds the panel in Awake and
 * passes it the entry in OnOpen; the panel keeps that entry for both tap handlers. Open must run
 * before the taps, because it picks the first view and moves the privilege rows aside for
 * TapToContinue to bring back. TapToReturn closes the form, at once or after the life has landed.
 */
#include "shop/vip/VipSubscribeSuccessDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundations/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/vip/VipPanelHost.h"
#include "shop/vip/VipUi.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

namespace {
constexpr const char* kOwner = "VipSubscribeSuccessPanel";
// Indexed by IndexOf, as are kBackground, vipEffect and privObj, so all four must keep the order
// sliver, gold, crown.
constexpr const char* kBadge[3] = {"atlas/VipClub:badge_sliver", "atlas/VipClub:badge_gold",
                                   "atlas/VipClub:badge_crown"};
constexpr const char* kBackground[3] = {"atlas/VipClub:bg_sliver", "atlas/VipClub:bg_gold",
                                        "atlas/VipClub:bg_crown"};

// The enum starts at 1 and the arrays at 0, so Gold (2) gives index 1. Any level but Sliver and
// Gold gives 2, which keeps the index in range.
int IndexOf(VipLevel level) {
    return level == VipLevel::Sliver ? 0 : level == VipLevel::Gold ? 1 : 2;
}

void CloseForm() {
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::VipSubscribeSuccessDialog);
}
}  // namespace

void VipSubscribeSuccessPanel::Awake() {
    Engine::Ref<VipSubscribeSuccessPanel> self(this);
    VipUi::OnClick(
        transform(), "VipView/BtnContinue",
        [self] {
            if (self) self->TapToContinue();
        },
        kOwner);
    VipUi::OnClick(
        transform(), "RewardView/BtnReturn",
        [self] {
            if (self) self->TapToReturn();
        },
        kOwner);
}

void VipSubscribeSuccessPanel::Open(const std::shared_ptr<VipRewardEntry>& entry) {
    data = entry;
    m_Returning = false;
    Engine::Transform* root = transform();
    for (const char* path : vipEffect) VipUi::Show(root, path, false);
    VipUi::Show(root, topBar, false);
    VipUi::Show(root, vipView, true);
    VipUi::Show(root, vipRewardView, false);
    VipUi::SetText(root, txtTitle, VipUi::Localized("30398"));
    // Without an entry the first view still shows with its title, and TapToReturn later closes the
    // form without a flight.
    if (!data) return;
    const int i = IndexOf(data->level);
    VipUi::SetSprite(root, imgVip, kBadge[i]);
    VipUi::SetSprite(root, imgBg, kBackground[i]);
    VipUi::Show(root, vipEffect[i], true);
    for (int k = 0; k < 3; ++k) VipUi::Show(root, privObj[k], k == i);
    // The privileges wait off to the right and slide in after the first tap.
    if (Engine::GameObject* priv = VipUi::Obj(root, privObj[i]))
        for (int c = 0; c < priv->transform()->childCount(); ++c) {
            Engine::Transform* child = priv->transform()->GetChild(c);
            Engine::Vector3 p = child->localPosition();
            // A row at x 40 waits at 340; TapToContinue subtracts the same 300, so the two numbers
            // must change together.
            child->SetLocalPosition({p.x + 300.0f, p.y, 0.0f});
        }
    VipUi::SetText(root, txtExtraSlot, std::to_string(data->dailyFreeSlots));
    VipUi::SetText(root, txtMaxLive, "+" + std::to_string(data->extraLives));
    VipUi::SetText(root, txtDiamondBonusRate, VipUi::Percent(data->diamondBonusRate));
}

void VipSubscribeSuccessPanel::TapToContinue() {
    Engine::Transform* root = transform();
    VipUi::Show(root, vipView, false);
    VipUi::Show(root, vipRewardView, true);
    if (!data) return;
    Engine::GameObject* priv = VipUi::Obj(root, privObj[IndexOf(data->level)]);
    if (!priv) return;
    for (int c = 0; c < priv->transform()->childCount(); ++c) {
        Engine::Transform* child = priv->transform()->GetChild(c);
        Engine::Vector3 p = child->localPosition();
        // Each row starts as the one before it stops: row 2 starts at 1.0 s and rests at 1.5 s.
        Engine::Tweens::LocalMoveX(child, p.x - 300.0f, 0.5f).SetDelay(0.5f * static_cast<float>(c));
    }
}

void VipSubscribeSuccessPanel::TapToReturn() {
    if (m_Returning) return;
    // Open hid this bar, and it holds liveCellIcon, the target of the flight.
    VipUi::Show(transform(), topBar, true);
    if (!data || data->extraLives <= 0) {
        CloseForm();
        return;
    }
    // Set while the life is in flight, so that further taps neither start a second one nor close
    // the form early.
    m_Returning = true;
    Engine::Ref<VipSubscribeSuccessPanel> self(this);
    auto landed = [self] {
        // The panel may be gone when the life lands; the event and the close below do not need it
        // and run regardless.
        if (self) self->m_Returning = false;
        EventManager::Instance().NotifyEvent(Constant::Event::UserDataLiveChangeNotify, {});
        CloseForm();
    };
    // On false the end step runs right here, so the form still closes.
    if (!EffectMoveManager::ShowLiveAnimation(VipUi::Obj(transform(), txtMaxLive),
                                              VipUi::Obj(transform(), liveCellIcon), 0.7f, landed))
        landed();
}

void VipSubscribeSuccessDialog::Awake() {
    BaseDialog::Awake();
    panel = FindOrLoadPanel<VipSubscribeSuccessPanel>(gameObject(), "VipSubscribeSuccessPanel");
}

void VipSubscribeSuccessDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (!panel) {
        Close(true);
        return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong or
    // empty userData opens the panel without an entry.
    const auto* entry = std::any_cast<std::shared_ptr<VipRewardEntry>>(&userData);
    panel->Open(entry ? *entry : nullptr);
}

}  // namespace DrelkGame
