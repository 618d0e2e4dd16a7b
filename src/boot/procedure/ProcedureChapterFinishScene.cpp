/*
 * The shared scene entry runs first, then the main page closes, and the launch canvas is handled
 * last.
 */
#include "boot/procedure/ProcedureChapterFinishScene.h"

#include "boot/entry/GameEntry.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

void ProcedureChapterFinishScene::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureSceneBase::OnEnter(owner);
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormType::MainPageUI);
    RemoveLaunchCanvasOnFirstEnter();
}

}  // namespace DrelkGame
