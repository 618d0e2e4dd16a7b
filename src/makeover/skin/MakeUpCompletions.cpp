// The completion step of each tried skin type when its animation ends, and the endings of a room's
// "change" and a hang task's "Transfiguration".
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "makeover/effects/HouseParticleManager.h"
#include "makeover/skin/MakeUpStepHelpers.h"
#include "makeover/skin/MakeUpSteps.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;
using namespace MakeUpStep;

// Chooses the step from the composer's trial state, not from the entry, so that state must still
// be the trial's own when the animation ends. The two switches number their types independently:
// 21 stores a hair skin for make-up, but otherwise only resets and plays the dress-up ending.
void MakeUpSteps::CompleteStep(Composer& c, Engine::TrackEntry* entry) {
    (void)entry;
    if (c.TempSceneType == ChangeSectionType::ChangeSectionTypeMakeUp)
        CompleteMakeUp(c, c.TempSkinType);
    else
        CompleteOther(c, c.TempSkinType);
}

void MakeUpSteps::CompleteMakeUp(Composer& c, int32_t type) {
    auto user = ProxyManager::userProxy();
    // A copy, so the cases keep the tried path even if a step changes the composer's trial state.
    const std::string temp = c.TempSkinPath;
    switch (type) {
        case 4:
            c.PlayAnimation(Composer::kWink, true);
            break;
        // No path is stored for these types, so the treatment leaves no skin of its own.
        case 8:
        case 10:
        case 11:
        case 19:
        case 25:
        case 26:
        case 29:
        case 36:
        case 38:
        case 60:
        case 61:
        case 62:
        case 63:
        case 69:
        case 70:
        case 72:
        case 73:
        case 75:
        case 82:
        case 83:
        case 84:
        case 86:
            RemoveExtras(c);
            Bling(c);
            break;
        case 9:  // eye mask
            RemoveExtras(c);
            EyeEnd(c);
            break;
        case 12:
        case 13:
        case 58:
        case 59:
            Reset(c);
            break;
        case 15:
            // For other characters this type ends with no step at all.
            if (c.characterID == 1) DryHairAnimationCompletion(c);
            break;
        case 18:
        case 24:
            MaskingStep(c);
            break;
        case 21:
        case 28:
        case 34:
        case 42:
        case 48:
        case 49:
        case 66:
        case 67:
            // Here and in every later case that stores a path, the store comes before Reset; keep
            // that order when adding a type.
            c.hairSkin = temp;
            Reset(c);
            HairEnd(c);
            break;
        case 27:  // sun block
            Reset(c);
            Ding(c);
            Bling(c);
            break;
        case 32:
        case 50:
        case 54:
        case 55:
        case 57:
        case 64:
        case 81:
            // These types go through AddEquipSkin instead of being assigned to a slot field such
            // as hairSkin.
            c.AddEquipSkin(&temp);
            Reset(c);
            Bling(c);
            Ding(c);
            break;
        case 33:
        case 79:
            c.eyelashSkin = temp;
            Reset(c);
            break;
        case 37:
            c.lipstickSkin = temp;
            Reset(c);
            HairEnd(c);
            break;
        case 39:
            c.eyebrowSkin = temp;
            Reset(c);
            HairEnd(c);
            break;
        case 40:
        case 43:
            c.AddEquipSkin(&temp);
            Reset(c);
            HairEnd(c);
            break;
        case 41:  // rinse
            RemoveExtras(c);
            Reset(c);
            HairEnd(c);
            // No row of HandleEvent's table names ShowerParticle, so it is stopped here rather
            // than by one of those animation events.
            Stop(c, "ShowerParticle");
            break;
        case 44:
            // Same slot as type 37; only the closing effect differs.
            c.lipstickSkin = temp;
            Reset(c);
            LipEnd(c);
            break;
        case 45:
            RemoveExtras(c);
            Bling(c);
            // Animation events can stop this system too; stopping it here as well covers an
            // animation that ends without one.
            Stop(c, "SteamFaceParticle");
            break;
        case 46:
        case 56:
        case 65:
            c.eyelashSkin = temp;
            Reset(c);
            HairEnd(c);
            break;
        case 47:
            c.eyeShadowSkin = temp;
            Reset(c);
            HairEnd(c);
            break;
        case 51:
            c.eyeSkin = temp;
            Reset(c);
            HairEnd(c);
            break;
        case 52:  // wash face with tools
            // Both clearing calls run before the tried path is added, so neither acts on the new
            // skin. Without a user only the first is skipped; the composer's part still runs.
            if (user) user->ClearFaceSkinData(c.characterID);
            c.ResetLastSkins();
            c.AddEquipSkin(&temp);
            Bling(c);
            Ding(c);
            Reset(c);
            break;
        case 53:
            Reset(c);
            DressUpEnd(c);
            break;
        case 68:
            Reset(c);
            HairEnd(c);
            break;
        case 74:
            RemoveExtras(c);
            HairEnd(c);
            break;
        case 77:
            RemoveExtras(c);
            NeckEnd(c);
            break;
        case 78:
            c.AddAndRemoveSkin();
            break;
        case 85:  // wash face and remove make-up: carried-over lipstick, eyebrows and eye shadow go too
            if (user) {
                user->ClearFaceSkinData(c.characterID);
                // Unlike type 52, no tried path is added; instead three make-up types are put down
                // with the user for later removal.
                for (int32_t t : {2, 3, 4}) user->AddNeedToRemoveUnderTakeMakeUpType(t);
            }
            c.ResetLastSkins();
            RemoveExtras(c);
            Bling(c);
            break;
        // Unlisted types end quietly: nothing is stored and nothing is logged.
        default:
            break;
    }
}

void MakeUpSteps::CompleteOther(Composer& c, int32_t type) {
    switch (type) {
        case 13:
        case 14:
        case 21:  // perfume, gun
            Reset(c);
            DressUpEnd(c);
            break;
        case 22:  // repair holes
            // Path 0 is the cloth and path 1 the pants. Both are needed, so a list of one changes
            // neither, and the closing steps below run in either case.
            if (c.TempSkinPathList.size() >= 2) {
                c.clothSkin = c.TempSkinPathList[0];
                c.pantsSkin = c.TempSkinPathList[1];
            } else {
                Log::Error("MakeUpSteps: the repair step has fewer than two paths; clothes kept");
            }
            Reset(c);
            DressUpEnd(c);
            break;
        case 25:  // iron dress
            RemoveExtras(c);
            DressUpEnd(c);
            break;
        case 26:
            c.featherSkin = c.TempSkinPath;
            Reset(c);
            DressUpEnd(c);
            break;
        case 34:
            RemoveExtras(c);
            Bling(c);
            break;
        default:
            break;
    }
}

bool MakeUpSteps::AnimationCompleted(Composer& c, Engine::TrackEntry* entry) {
    // A null entry or animation gives an empty name, which matches neither ending below.
    const std::string name = entry && entry->animation() ? entry->animationName() : std::string();
    const bool room = c.TempSceneType == ChangeSectionType::ChangeSectionTypeRoom ||
                      c.TempSceneType == ChangeSectionType::ChangeSectionTypeFurniture;
    if (name == "change" && room) {
        if (auto* house = c.gameObject() ? c.gameObject()->GetComponent<HouseParticleManager>() : nullptr)
            house->PlayEndParticle();
        // The list moves on after kRoomChangeDelay, not at once as in the hang ending. The action
        // holds this, so the object must outlive the delay.
        if (CoroutineHelper* h = CoroutineHelper::Instance())
            h->DoActionDelay(kRoomChangeDelay, [this] { TaskListMovesOn(); });
    } else if (name == "Transfiguration" && c.TempTask &&
               c.TempTask->TaskType() == static_cast<int32_t>(TaskType::TaskTypeHangFinish)) {
        TaskListMovesOn();
    }
    // The completion step runs after these too.
    return false;
}

void MakeUpSteps::TaskListMovesOn() {
    DressUpManager::Instance().CheckNeedSwitchTaskList(true, true);
    // Called after the list check, so the callback finds the task list already dealt with; it may
    // be unset.
    if (backToHomeTasks) backToHomeTasks();
}

}  // namespace DrelkGame
