/*
 * Registers the ten procedures one after another in a single chain, then sets the entrance. The
 * result of that chain is both the condition for the entrance and the value returned to the
 * caller.
 */
#include "boot/procedure/GameProcedures.h"

#include "boot/procedure/ProcedureChangeScene.h"
#include "boot/procedure/ProcedureChapterFinishScene.h"
#include "boot/procedure/ProcedureCheckResources.h"
#include "boot/procedure/ProcedureDozevScene.h"
#include "boot/procedure/ProcedureDressUpScene.h"
#include "boot/procedure/ProcedureInitResource.h"
#include "boot/procedure/ProcedureLaunch.h"
#include "boot/procedure/ProcedurePreload.h"
#include "boot/procedure/ProcedureStory.h"
#include "boot/procedure/ProcedureUpdateResources.h"
#include "framework/procedure/ProcedureComponent.h"

namespace DrelkGame {

bool AddGameProcedures(Framework::ProcedureComponent& procedures) {
    // The chain stops at the first refusal: if the third type is refused, the fourth is not tried,
    // and the two already added are not removed here.
    bool ok =
        procedures.AddProcedure<ProcedureLaunch>() && procedures.AddProcedure<ProcedureCheckResources>() &&
        procedures.AddProcedure<ProcedureUpdateResources>() &&
        procedures.AddProcedure<ProcedureInitResource>() && procedures.AddProcedure<ProcedurePreload>() &&
        procedures.AddProcedure<ProcedureChangeScene>() && procedures.AddProcedure<ProcedureDressUpScene>() &&
        procedures.AddProcedure<ProcedureDozevScene>() && procedures.AddProcedure<ProcedureStory>() &&
        procedures.AddProcedure<ProcedureChapterFinishScene>();
    // Set only after every type was accepted, so a partial set gets no entrance.
    if (ok) procedures.SetEntranceProcedure<ProcedureLaunch>();
    return ok;
}

}  // namespace DrelkGame
