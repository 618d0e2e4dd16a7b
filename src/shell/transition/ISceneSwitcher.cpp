/*
 * Finds the scene switch of the running procedure by a cast at run time, which also turns a
 * missing procedure into null.
 */
#include "shell/transition/ISceneSwitcher.h"

#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"

namespace DrelkGame {

ISceneSwitcher* ISceneSwitcher::Current() {
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    Framework::ProcedureBase* current = procedures ? procedures->CurrentProcedure() : nullptr;
    return dynamic_cast<ISceneSwitcher*>(current);
}

}  // namespace DrelkGame
