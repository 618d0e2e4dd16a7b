/*
 * Shows an offer panel, swaps it for a second panel on the subscribe tap and closes the dialog by
 * itself a second later. Awake binds the buttons once, and OnOpen puts the panels back to the
 * offer state each time.
 */
#include "shop/vip/NewStorySubscriptionDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "shop/vip/VipUi.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void NewStorySubscriptionDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<NewStorySubscriptionDialog> self(this);
    VipUi::OnClick(
        transform(), "PanelOne/BtnSubscribe",
        [self] {
            if (self) self->OnSubscribeBtnClick();
        },
        "NewStorySubscriptionDialog");
    VipUi::OnClick(
        transform(), CloseBtn,
        [self] {
            if (self) self->OnCloseBtnClick();
        },
        "NewStorySubscriptionDialog");
}

void NewStorySubscriptionDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    VipUi::Show(transform(), PanelOne, true);
    VipUi::Show(transform(), CloseBtn, true);
    // An earlier opening may have ended on the second panel, so its visibility is reset here and
    // not left to the template.
    VipUi::Show(transform(), PanelTwo, false);
}

void NewStorySubscriptionDialog::OnSubscribeBtnClick() {
    // The close button's path lies under PanelOne, so it goes away together with the offer.
    VipUi::Show(transform(), PanelOne, false);
    VipUi::Show(transform(), PanelTwo, true);
    if (Engine::GameObject* two = VipUi::Obj(transform(), PanelTwo)) {
        two->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
        // Grows from 0.5 to 1 in half a second, which leaves about another half second before the
        // close below.
        Engine::Tweens::Scale(two->transform(), 1.0f, 0.5f).SetEase(Engine::Ease::OutBack);
    }
    Engine::Ref<NewStorySubscriptionDialog> self(this);
    StartCoroutine(DelayAction(1.0f, [self] {
        if (self) self->Close();
    }));
}

void NewStorySubscriptionDialog::OnCloseBtnClick() {
    Close();
}

}  // namespace DrelkGame
