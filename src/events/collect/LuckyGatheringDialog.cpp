/*
 * Play takes one of two paths. With a life left, or while lives are not consumed, StartLevel runs
 * at once; otherwise the life dialog opens and its play action calls StartLevel later. StartLevel
 * passes LevelFlow a request whose play action is GoToDozevScene, then closes this dialog, so that
 * last step is static and needs no dialog.
 */
#include "events/collect/LuckyGatheringDialog.h"

#include "engine/log/Log.h"
#include "events/collect/CollectDialogParts.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace CollectDialogParts;

void LuckyGatheringDialog::Awake() {
    BaseDialog::Awake();
    OnClick(this, "Panel/BtnPlay", &LuckyGatheringDialog::PlayGame);
    OnClick(this, "Panel/BtnClose", &LuckyGatheringDialog::OnCloseClick);
}

void LuckyGatheringDialog::PlayGame() {
    auto user = ProxyManager::userProxy();
    // Without a user proxy only the no-consume status lets the level start here; with that status
    // on, a LiveCount of 0 is enough.
    if ((user && user->Model().LiveCount >= 1) || EnergyCDManager::Instance().IsInNoConsumeStatus()) {
        StartLevel();
        return;
    }
    auto data = std::make_shared<GetLifeDialog::Data>();
    data->playAfterWatchAd = true;
    // The action runs later, when this dialog may be gone, so the reference is tested at that
    // moment. If it is gone, the scene change happens directly, without the goal request.
    Engine::Ref<LuckyGatheringDialog> self(this);
    data->PlayAction = [self] {
        if (self)
            self->StartLevel();
        else
            GoToDozevScene();
    };
    data->CloseAction = [] {};
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog, data, true, false);
}

void LuckyGatheringDialog::StartLevel() {
    LevelGoalDialogData request;
    request.levelNum = PuzzleMatchManager::CurrentLevel();
    request.source = Source;
    request.playAction = &LuckyGatheringDialog::GoToDozevScene;
    request.closeAction = [] {};
    LevelFlow::StartLevelWithGoalData(request.levelNum, request);
    Close(true);
}

void LuckyGatheringDialog::GoToDozevScene() {
    ISceneSwitcher* procedure = ISceneSwitcher::Current();
    SceneTransition* transition = SceneTransition::Instance();
    // With no transition object nothing happens and the current scene stays.
    if (!transition) return;
    transition->PerformTransition(
        Constant::Config::DozevScene, 0.1f,
        [procedure](const std::string& key) {
            if (!procedure) {
                Engine::Log::Error("LuckyGatheringDialog: no procedure to change to the tile game");
                return;
            }
            procedure->SwitchScene(key, true, false, false, Constant::Config::DressUpScene, -1);
        },
        -1);
}

void LuckyGatheringDialog::OnCloseClick() {
    Close(true);
}

}  // namespace DrelkGame
