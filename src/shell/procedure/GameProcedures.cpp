/*
 * Adds the game's procedures to the framework's component and makes ProcedureLaunch the entrance
 * once all of them are in.
 */
#include "shell/procedure/GameProcedures.h"

#include "framework/procedure/ProcedureComponent.h"
#include "shell/procedure/ProcedureChangeScene.h"
#include "shell/procedure/ProcedureChapterFinishScene.h"
#include "shell/procedure/ProcedureCheckResources.h"
#include "shell/procedure/ProcedureDozevScene.h"
#include "shell/procedure/ProcedureDressUpScene.h"
#include "shell/procedure/ProcedureInitResource.h"
#include "shell/procedure/ProcedureLaunch.h"
#include "shell/procedure/ProcedurePreload.h"
#include "shell/procedure/ProcedureStory.h"
#include "shell/procedure/ProcedureUpdateResources.h"

namespace DrelkGame {

bool AddGameProcedures(Framework::ProcedureComponent& procedures) {
    // The chain stops at the first failure. If ProcedurePreload fails, the four before it stay
    // added, the five after it are not tried and the result is false.
    bool ok =
        procedures.AddProcedure<ProcedureLaunch>() && procedures.AddProcedure<ProcedureCheckResources>() &&
        procedures.AddProcedure<ProcedureUpdateResources>() &&
        procedures.AddProcedure<ProcedureInitResource>() && procedures.AddProcedure<ProcedurePreload>() &&
        procedures.AddProcedure<ProcedureChangeScene>() && procedures.AddProcedure<ProcedureDressUpScene>() &&
        procedures.AddProcedure<ProcedureDozevScene>() && procedures.AddProcedure<ProcedureStory>() &&
        procedures.AddProcedure<ProcedureChapterFinishScene>();
    // Set last, so that after a failed add no entrance is chosen here and the caller learns of it
    // from the result.
    if (ok) procedures.SetEntranceProcedure<ProcedureLaunch>();
    return ok;
}

}  // namespace DrelkGame
