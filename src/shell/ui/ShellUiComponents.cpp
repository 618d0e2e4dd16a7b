/*
 * Ties each component class to the string that templates name it by. A string changed here must
 * change in those templates too, and the registration has to run before the first of them is
 * instantiated.
 */
#include "shell/ui/ShellUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shell/ui/DialogScaleAdapter.h"
#include "shell/ui/LoadingUI.h"
#include "shell/ui/MutexEmptyUI.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shell/ui/UIAdapter.h"
#include "shell/ui/UICommonDialog.h"

namespace DrelkGame {

void RegisterShellUiComponents() {
    Engine::ComponentRegistry::Register<LoadingUI>("LoadingUI");
    Engine::ComponentRegistry::Register<MutexEmptyUI>("MutexEmptyUI");
    Engine::ComponentRegistry::Register<UICommonDialog>("UICommonDialog");
    Engine::ComponentRegistry::Register<DialogScaleAdapter>("DialogScaleAdapter");
    Engine::ComponentRegistry::Register<UIAdapter>("UIAdapter");
    Engine::ComponentRegistry::Register<UGuiGroupHelper>("UGuiGroupHelper");
}

}  // namespace DrelkGame
