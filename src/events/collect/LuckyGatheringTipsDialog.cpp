/*
 * The panel scales from 0 to 1 in 0.4 seconds, and only then does the tap area appear, so a tap
 * cannot close the dialog halfway.
 */
#include "events/collect/LuckyGatheringTipsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "events/collect/CollectDialogParts.h"

namespace DrelkGame {

using namespace CollectDialogParts;

void LuckyGatheringTipsDialog::Awake() {
    BaseDialog::Awake();
    OnClick(this, tapToContinue, &LuckyGatheringTipsDialog::TapToContinue);
}

void LuckyGatheringTipsDialog::OnOpen(const std::any& userData) {
    // Set before the base OnOpen so the flag is already off when that runs; the panel has its own
    // tween below.
    NeedAnimation = false;
    BaseDialog::OnOpen(userData);
    const auto* given = std::any_cast<std::shared_ptr<Data>>(&userData);
    data = given ? *given : nullptr;
    Engine::GameObject* panel = Obj(this, moreRewardObj);
    Engine::GameObject* tap = Obj(this, tapToContinue);
    if (tap) tap->SetActive(false);
    if (!panel) {
        // With no panel there is no tween to reveal the tap area, so it shows at once.
        if (tap) tap->SetActive(true);
        return;
    }
    panel->transform()->SetLocalScale({0, 0, 0});
    Engine::Ref<Engine::GameObject> tapRef(tap);
    Engine::Tweens::Scale(panel->transform(), 1.0f, 0.4f)
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([tapRef] {
            if (tapRef) tapRef->SetActive(true);
        });
}

void LuckyGatheringTipsDialog::TapToContinue() {
    // Taking the record out first means a second tap finds no callback to run again.
    std::shared_ptr<Data> opened = std::move(data);
    data.reset();
    if (opened && opened->closeCallBack) opened->closeCallBack();
    Close(true);
}

}  // namespace DrelkGame
