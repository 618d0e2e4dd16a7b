#include "boot/procedure/ProcedureDozevScene.h"

#include "boot/entry/GameEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

void SetLayerDeep(Engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->SetLayer(layer);
    Engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i)->gameObject(), layer);
}

}  // namespace

void ProcedureDozevScene::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureSceneBase::OnEnter(owner);
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormType::MainPageUI);
    RemoveLaunchCanvasOnFirstEnter();
    if (PoolPrefabBase* character = DressUpDataLoader::CurrentCharacter()) {
        character->gameObject()->SetActive(true);
        SetLayerDeep(character->gameObject(), kCharacterLayer);
    }
}

void ProcedureDozevScene::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    ProcedureSceneBase::OnLeave(owner, isShutdown);
    if (PoolPrefabBase* character = DressUpDataLoader::CurrentCharacter())
        SetLayerDeep(character->gameObject(), 0);
}

}  // namespace DrelkGame
