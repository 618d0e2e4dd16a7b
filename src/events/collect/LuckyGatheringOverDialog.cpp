/*
 * Shows the step stored by the last booking and holds the opener's close action from OnOpen until
 * OnClose.
 */
#include "events/collect/LuckyGatheringOverDialog.h"

#include "engine/ui/Text.h"
#include "events/collect/CollectDialogParts.h"
#include "events/collect/TileCollectManager.h"

namespace DrelkGame {

using namespace CollectDialogParts;

void LuckyGatheringOverDialog::Awake() {
    BaseDialog::Awake();
    OnClick(this, "Panel/BtnClose", &LuckyGatheringOverDialog::OnCloseClick);
}

std::string LuckyGatheringOverDialog::StepText(int overStep) {
    // A filled table can leave the step at 26, so both 25 and 26 read "25", while 24 reads "24".
    return overStep > TileCollectManager::StepCount - 1 ? std::to_string(TileCollectManager::StepCount)
                                                        : std::to_string(overStep);
}

void LuckyGatheringOverDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    const auto* given = std::any_cast<std::shared_ptr<LuckyGatheringOverDialogData>>(&userData);
    // The cast gives null for any other type, and the dialog then has no close action.
    data = given ? *given : nullptr;
    if (auto* text = At<Engine::Text>(this, maxLevel))
        text->SetText(StepText(TileCollectManager::Instance().TileCollectOverStep()));
}

void LuckyGatheringOverDialog::OnCloseClick() {
    Close(true);
}

void LuckyGatheringOverDialog::OnClose(bool isShutdown, const std::any& userData) {
    // The record is taken out before the base close, and its action runs last, from the local
    // copy. On shutdown the action is dropped uncalled.
    std::shared_ptr<LuckyGatheringOverDialogData> opened = std::move(data);
    data.reset();
    BaseDialog::OnClose(isShutdown, userData);
    if (!isShutdown && opened && opened->closeAction) opened->closeAction();
}

}  // namespace DrelkGame
