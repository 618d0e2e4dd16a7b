#include "boot/procedure/ProcedureDressUpScene.h"

#include "boot/entry/GameEntry.h"
#include "events/luckyspin/LuckySpinDialog.h"
#include "framework/ui/UIForm.h"
#include "home/page/MainPageUI.h"
#include "makeover/CameraManager.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "settings/NotificationManager.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

void ProcedureDressUpScene::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureSceneBase::OnEnter(owner);
    isHomePage = owner.GetData<bool>(Constant::ProcedureData::IsHomePage, false);
    isAutoShowTaskDialog = owner.GetData<bool>(Constant::ProcedureData::AutoShowTaskDialog, false);
    LastSceneId = owner.GetData<int32_t>(Constant::ProcedureData::LastSceneId, 0);

    UIExtension::OpenUIForm(GameEntry::UI(),
                            isHomePage ? UIFormType::UIHomePageMain : UIFormType::UIDressMain,
                            std::any(static_cast<ISceneSwitcher*>(this)), true, false);
    RemoveLaunchCanvasOnFirstEnter();
    character = DressUpDataLoader::SpawnCharacter();
    NotificationManager::Instance()->OnLandPage();
    NotificationManager::Instance()->CleanNotification();
    LuckySpinDialog::WhenEntryHome();

    auto user = ProxyManager::userProxy();
    const DRCharacters* row = user ? user->GetCurrentDRCharacter() : nullptr;
    CameraViewPortType view = row && row->IsHuman() == 1 ? CameraViewPortType::CameraViewPortTypeDressUp
                                                         : CameraViewPortType::CameraViewPortRoom;
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeViewPortType(view, nullptr, {0, 0, 0}, 0.0f);
}

void ProcedureDressUpScene::OnOpenUIFormSuccess(const Framework::OpenUIFormSuccessEventArgs& e) {
    if (!e.Form) return;
    Framework::UIComponent* ui = GameEntry::UI();
    int formId = e.Form->FormId();
    if (formId == ToFormId(UIFormType::UIDressMain)) {
        UIExtension::OpenUIForm(ui, UIFormType::MainPageUI, std::any(static_cast<ISceneSwitcher*>(this)),
                                true, false);
        if (auto* main = dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(ui, UIFormType::MainPageUI));
            main && isAutoShowTaskDialog)
            main->ShowTaskDialog();
    } else if (formId == ToFormId(UIFormType::MainPageUI)) {
        if (auto* main = dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(ui, UIFormType::MainPageUI)))
            main->CurrentMixSkinManager = character.get();
        // The tab bar goes over the home page.
        UIExtension::OpenUIForm(ui, UIFormType::BottomPageSwitchPanel, {}, true, false);
    }
}

void ProcedureDressUpScene::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    UIExtension::CloseUIForm(GameEntry::UI(),
                             isHomePage ? UIFormType::UIHomePageMain : UIFormType::UIDressMain);
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormType::BottomPageSwitchPanel);
    ProcedureSceneBase::OnLeave(owner, isShutdown);
    if (character) {
        if (PrefabPoolManager* pool = PrefabPoolManager::Instance()) pool->Despawn(character.get());
        character = nullptr;
    }
}

}  // namespace DrelkGame
