#include "guides/GuideStepGate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "guides/NewPlayerGuideUI.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/DialogQueue.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

bool IsPageGroup(const std::string& groupName) {
    return groupName.rfind("Default", 0) == 0;
}

// Forms that never stand between the player and a step.
bool PassesOver(int formId) {
    return formId == NewPlayerGuideUI::FormId || formId == ToFormId(UIFormType::GlobalToast);
}

}  // namespace

bool GuideStepGate::Clear(Framework::UIComponent* ui, UIFormType target) {
    // Without a running procedure (tools, tests) there is no scene change to wait for.
    ISceneSwitcher* scene = ISceneSwitcher::Current();
    if (!ui || (scene && !(scene->IsHomeScene() || scene->IsTileGameScene()))) return false;
    UGuiForm* form = UIExtension::GetUIForm(ui, target);
    if (!form || !form->Form() || !form->gameObject()->activeInHierarchy()) return false;
    // A page (the home page and its kind) is on screen only at home: during a level it waits.
    const Framework::UIGroup* group = form->Form()->Group();
    if (scene && group && IsPageGroup(group->Name()) && !scene->IsHomeScene()) return false;
    for (Framework::UIForm* other : ui->GetAllLoadedUIForms()) {
        if (!other || !other->IsAlive() || other == form->Form() || PassesOver(other->FormId())) continue;
        if (!other->Group() || IsPageGroup(other->Group()->Name())) continue;
        auto* logic = dynamic_cast<UGuiForm*>(other->Logic());
        if (!logic || !other->gameObject()->activeInHierarchy()) continue;
        if (logic->Depth() > form->Depth()) return false;
    }
    // A dialog still loading shows in a moment: wait for it rather than flash the step.
    if (const DialogQueue* queue = DialogQueue::Find(ui))
        for (const auto& info : queue->ShowedUIInfo()) {
            if (info.uiType == ToFormId(target) || PassesOver(info.uiType)) continue;
            const DRUIForm* row = UIExtension::GetUIFormRow(info.uiType);
            if (!row || IsPageGroup(row->UIGroupName())) continue;
            for (int serial : info.serials)
                if (ui->IsLoadingUIForm(serial)) return false;
        }
    return true;
}

bool GuideStepGate::ComesBack(Framework::UIComponent* ui, UIFormType target) {
    if (UIExtension::GetUIForm(ui, target)) return true;
    if (const auto path = UIExtension::GetAssetPath(ToFormId(target));
        ui && path && ui->IsLoadingUIForm(*path))
        return true;
    const DRUIForm* row = UIExtension::GetUIFormRow(ToFormId(target));
    return row && IsPageGroup(row->UIGroupName());
}

GuideStepWatch* GuideStepWatch::Of(Framework::UIComponent* ui) {
    if (!(ui && ui->IsAlive()) || !ui->gameObject()) return nullptr;
    if (auto* watch = ui->GetComponent<GuideStepWatch>()) return watch;
    return ui->gameObject()->AddComponent<GuideStepWatch>();
}

void GuideStepWatch::Update() {
    NewPlayerGuideUI::KeepStepInTurn(GetComponent<Framework::UIComponent>());
}

void GuideStepWatch::OnDestroy() {
    NewPlayerGuideUI::ForgetAskedStep();
}

}  // namespace DrelkGame
