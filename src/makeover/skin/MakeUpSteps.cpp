/*
 * Runs the treatment part of a make-up trial: the skin type picks a case, which changes the
 * composer's slots, starts animations and effects, and may leave a coroutine, a dry machine or a
 * dialog to finish later. The composer holds the shared state, mainly TempTask, TempSkinPath and
 * animationCompletion. Several late finishers remember trialSerial at the start and give up when
 * it has changed, so an old trial cannot write into a newer one. Steps that swap one look for
 * another rely on the order in which slots and TempSkinPath are written.
 */
#include "makeover/skin/MakeUpSteps.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "makeover/CameraManager.h"
#include "makeover/DryMachine.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MakeUpStepHelpers.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using namespace MakeUpStep;

namespace {

// AfterWashFace looks for this id in the task's skin list and, when it is there, ends the wash by
// wearing the blush.
constexpr int kBlushSkinId = 2020;
constexpr const char* kAcneSkin = "task/task3-02acne";

// Yields null when the component, the table or the row is absent, so callers test one pointer.
template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

}  // namespace

MakeUpSteps& MakeUpSteps::Get() {
    static MakeUpSteps steps;
    return steps;
}

// Unlike Anchor, a missing child is not logged here; Play and Stop then simply do nothing.
Engine::ParticleSystem* MakeUpSteps::Particle(Composer& composer, const std::string& name) {
    Engine::Transform* root = composer.gameObject() ? composer.gameObject()->transform() : nullptr;
    Engine::Transform* found = root ? root->FindDeep(name) : nullptr;
    return found ? found->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
}

// True means the type was handled here, even when its case starts nothing; false leaves an
// unlisted type to the caller.
bool MakeUpSteps::ChangeMakeUpSkin(Composer& c, int32_t type, const std::string& animationSkinPath) {
    (void)animationSkinPath;
    auto user = ProxyManager::userProxy();
    switch (type) {
        case 7:  // wash face
            if (ParticlesManager* effects = ParticlesManager::Instance())
                effects->PlayWashAnimation(Anchor(c, "WashFaceParticleTransform"), nullptr);
            c.StartCoroutine(AfterWashFace(&c));
            return true;
        case 8:  // acne
            // The path has to be in the removal list before UpdataSkins runs, because the rebuild
            // skips extra skins found there. The user proxy gets the same list under this
            // character's id.
            c.needToRemoveFaceExtraSkin.push_back(kAcneSkin);
            if (user) user->SetNeedToRemoveSkin(c.characterID, c.needToRemoveFaceExtraSkin);
            c.UpdataSkins();
            OneTime(c);
            return true;
        case 10:
        case 27:
        case 50:
        case 51:
        case 53:
        case 54:
            // These types differ from the plain one-time group further down only in passing
            // eyesOpen as true.
            OneTime(c, false, true);
            return true;
        case 12:  // armpit hair
            Camera(c, CameraViewPortType::CameraViewPortArmHair);
            OneTime(c, true);
            c.StartCoroutine(PlayArmHairPartycle(&c));
            return true;
        case 13:  // leg hair
            Camera(c, CameraViewPortType::CameraViewPortLegHair);
            OneTime(c);
            c.StartCoroutine(PlayLegHairPartycles(&c));
            return true;
        case 59:  // body hair
            Camera(c, CameraViewPortType::CameraViewPortLegHair);
            OneTime(c, true);
            return true;
        case 14:  // wash hair
            c.UpdataSkins();
            if (ParticlesManager* effects = ParticlesManager::Instance())
                if (Engine::Transform* at = Anchor(c, "washHairPosition"))
                    effects->PlayWashHairAnimation(at->position());
            // The new hair is not worn yet; AfterWashHair puts it in the hair slot 4.5 seconds
            // later.
            c.StartCoroutine(AfterWashHair(&c));
            return true;
        case 15:
            DryHairStep(c);
            return true;
        // Nothing has to be started for these types, but they still count as handled.
        case 16:
        case 22:
        case 71:
            return true;
        case 17:  // book dinner: the dinner dialog confirms the trial
            OpenBookDinner(c);
            return true;
        case 19:
            RemoveMaskAction(c, c.TempTask, false);
            return true;
        case 20:  // drop hair
            c.hairSkin = c.TempSkinPath;
            Reset(c);
            HairEnd(c);
            return true;
        case 23:  // remove glasses
            // UpdataSkins adds nothing for an empty slot, so clearing the path is what takes the
            // glasses off.
            c.glassSkin.clear();
            RemoveExtras(c);
            Bling(c);
            return true;
        case 37:  // lip mask
            Camera(c, CameraViewPortType::CameraViewPortLipMask);
            OneTime(c);
            return true;
        case 41:  // rinse hair mask
            OneTime(c);
            // The rinsed hair is the second path of the list; with a single path the slot becomes
            // empty.
            c.hairSkin = SecondPath(c);
            Play(c, "ShowerParticle");
            return true;
        case 44:  // lip auto
            c.lipstickSkin = c.TempSkinPath;
            OneTime(c);
            return true;
        case 45:  // steam face
            OneTime(c);
            Play(c, "SteamFaceParticle");
            return true;
        case 52: {  // wash face tools
            // The local copy keeps the pointed-to text unchanged even if TempSkinPath is rewritten
            // during the call.
            const std::string path = c.TempSkinPath;
            c.AddEquipSkin(&path);
            c.UpdataSkins();
            OneTime(c);
            return true;
        }
        case 58:  // shave leg
            // Only a path that is currently an extra skin is marked as removed. Unlike type 8,
            // this case does not call UpdataSkins itself.
            if (Contains(c.extraFaceSkins, c.TempSkinPath)) {
                c.needToRemoveFaceExtraSkin.push_back(c.TempSkinPath);
                if (user) user->SetNeedToRemoveSkin(c.characterID, c.needToRemoveFaceExtraSkin);
            }
            OneTime(c);
            return true;
        case 9:
        case 11:
        case 18:
        case 21:
        case 24:
        case 25:
        case 26:
        case 28:
        case 29:
        case 32:
        case 34:
        case 36:
        case 38:
        case 39:
        case 40:
        case 42:
        case 43:
        case 46:
        case 47:
        case 48:
        case 49:
        case 55:
        case 56:
        case 57:
        case 60:
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
        case 69:
        case 70:
        case 72:
        case 73:
        case 74:
        case 75:
        case 77:
        case 78:
        case 79:
        case 81:
        case 82:
        case 83:
        case 84:
        case 85:
        case 86:
        case 87:
            OneTime(c);
            return true;
        default:
            return false;
    }
}

// Reads TempSkinPath, which DryHairStep has by then replaced with the second path, so it must not
// run before that step has finished.
void MakeUpSteps::DryHairAnimationCompletion(Composer& c) {
    if (ParticlesManager* effects = ParticlesManager::Instance()) effects->PlayBlowHairAniamtion(false);
    c.hairSkin = c.TempSkinPath;
    Reset(c);
    Bling(c);
}

// Shows the first hair while drying and leaves the second for the completion. With TempSkinPath
// "a" and a path list of {"a", "b"}, the hair slot holds "a" during the step and
// DryHairAnimationCompletion later sets it to "b".
void MakeUpSteps::DryHairStep(Composer& c) {
    Camera(c, CameraViewPortType::CameraViewPortDryHair);
    c.hairSkin = c.TempSkinPath;
    c.UpdataSkins();
    OneTime(c);
    auto user = ProxyManager::userProxy();
    // Character 1 is dried with the blow-hair effect alone; the others get a dry machine from the
    // pool, placed and skinned from the task row.
    const bool first =
        user && user->Model().CurrentCharacter && user->Model().CurrentCharacter->characID == 1;
    if (first) {
        if (ParticlesManager* effects = ParticlesManager::Instance()) effects->PlayBlowHairAniamtion(true);
    } else if (const DRTasks* task = c.TempTask) {
        PrefabPoolManager* pool = PrefabPoolManager::Instance();
        // The cast gives null both when nothing was spawned and when the prefab is not a
        // DryMachine, so one test covers both before the error is logged.
        auto* machine =
            pool ? dynamic_cast<DryMachine*>(pool->SpawnObj(task->DryMachinePrefabID())) : nullptr;
        if (machine) {
            machine->transform()->SetPosition(task->DryMachinePos());
            machine->ChangeSkinPath(task->DryMachineSkinPath());
            Engine::Ref<Composer> alive(&c);
            // Captured by value, so the callback compares the serial of this trial with whatever
            // the composer holds when the machine finishes.
            const uint64_t trial = c.trialSerial;
            machine->AnimationCompletion = [alive, trial] {
                // A later trial owns the composer now: the machine only goes away.
                if (Composer* composer = alive.get(); composer && composer->trialSerial == trial)
                    DryHairAnimationCompletion(*composer);
            };
        } else {
            Log::Error(
                Str("MakeUpSteps: no dry machine ", task->DryMachinePrefabID(), " for task ", task->Id()));
        }
    }
    // The dried hair is what the completion wears.
    c.TempSkinPath = SecondPath(c);
}

// Marks the character as masked and puts the mask among the extra skins. UpdateRoleInfo adds the
// same configured skin again when the record says masking is on, so the mask survives a rebuild of
// that list. An inFaceSkin below 1 means the chapter has no mask.
void MakeUpSteps::MaskingStep(Composer& c) {
    auto user = ProxyManager::userProxy();
    if (user) user->SetIsInMasking(c.characterID, true);
    auto config = DressUpManager::Instance().CurrentConfigModel;
    if (config && config->inFaceSkin >= 1)
        if (const DRSkins* row = RowOf<DRSkins>(config->inFaceSkin);
            row && !Contains(c.extraFaceSkins, c.InFaceSkinPath)) {
            c.extraFaceSkins.push_back(row->SkinPath());
            // RemoveMaskAction finds the mask by this path, so it has to match the entry just
            // pushed.
            c.InFaceSkinPath = row->SkinPath();
        }
    Reset(c);
}

// Undoes the mask: the running tracks are cleared, the mask path leaves the extras and the masking
// flag is turned off, all before the one-time animation starts.
void MakeUpSteps::RemoveMaskAction(Composer& c, const DRTasks* task, bool skip) {
    if (Engine::AnimationState* s = c.state()) s->ClearTracks();
    auto& extras = c.extraFaceSkins;
    // Erases every entry equal to the mask path, so a duplicate does not keep the mask on the
    // face.
    extras.erase(std::remove(extras.begin(), extras.end(), c.InFaceSkinPath), extras.end());
    if (auto user = ProxyManager::userProxy()) user->SetIsInMasking(c.characterID, false);
    c.OneTimeAnimationAction(task, false, skip, false);
}

// Finishes the face wash in stages: the skin changes after 3 seconds, the sparkles play at 4 and
// the trial ends at 4.5. The serial is compared after each wait because a new trial can begin
// during any of them.
Engine::Coroutine MakeUpSteps::AfterWashFace(Composer* c) {
    // A later trial owns the composer: this wash ends without writing anything.
    const uint64_t trial = c->trialSerial;
    co_await Engine::WaitForSeconds(3.0f);
    if (c->trialSerial != trial) co_return;
    const DRTasks* task = c->TempTask;
    const bool blush = task && std::find(task->SkinsArr().begin(), task->SkinsArr().end(), kBlushSkinId) !=
                                   task->SkinsArr().end();
    // A blush task wears its new skin and goes back to winking; other washes take off the dirty or
    // extra skin instead.
    if (blush) {
        c->TempSkinType = static_cast<int32_t>(MakeUpType::MakeUpTypeBask);
        c->blushSkin = c->TempSkinPath;
        c->UpdataSkins();
        c->PlayAnimation(Composer::kWink, true);
    } else {
        c->RemoveDirtyOrExtraSkin(nullptr, false);
    }
    co_await Engine::WaitForSeconds(1.0f);
    if (c->trialSerial != trial) co_return;
    Bling(*c);
    Ding(*c);
    co_await Engine::WaitForSeconds(0.5f);
    if (c->trialSerial != trial) co_return;
    // The callback is moved out and the field cleared before the call, so it runs once and a
    // callback that installs a new completion does not have it wiped afterwards.
    if (auto done = std::move(c->animationCompletion)) {
        c->animationCompletion = nullptr;
        done();
    }
    c->ConfirmSkin(c->characterID);
}

Engine::Coroutine MakeUpSteps::AfterWashHair(Composer* c) {
    const uint64_t trial = c->trialSerial;
    co_await Engine::WaitForSeconds(4.5f);
    if (c->trialSerial != trial) co_return;
    c->hairSkin = c->TempSkinPath;
    Reset(*c);
    Bling(*c);
}

// The position is copied before the wait, so both bursts appear at the same spot, one second
// apart. The effect player is fetched again because it may be gone by then.
Engine::Coroutine MakeUpSteps::PlayArmHairPartycle(Composer* c) {
    Engine::Transform* at = Anchor(*c, "ArmPostion");
    ParticlesManager* effects = ParticlesManager::Instance();
    if (!at || !effects) co_return;
    const Engine::Vector3 place = at->position();
    effects->PlayArmHairAnimation(place);
    co_await Engine::WaitForSeconds(1.0f);
    if (ParticlesManager* again = ParticlesManager::Instance()) again->PlayArmHairAnimation(place);
}

// Plays a burst at each of the first eight children of the anchor, with uneven gaps. With three
// children the bursts come at 0.5, 1.15 and 2.2 seconds; with eight the last comes at 6.5.
Engine::Coroutine MakeUpSteps::PlayLegHairPartycles(Composer* c) {
    static constexpr float kWaits[] = {0.65f, 1.05f, 0.9f, 1.0f, 0.7f, 1.2f, 0.5f};
    Engine::Transform* legs = Anchor(*c, "LegPositions");
    if (!legs) co_return;
    co_await Engine::WaitForSeconds(0.5f);
    for (int i = 0; i < 8 && i < legs->childCount(); ++i) {
        if (ParticlesManager* effects = ParticlesManager::Instance())
            effects->PlayLegHairAnimation(legs->GetChild(i)->position());
        // There are seven gaps for eight bursts, so the last burst must not read a wait.
        if (i < 7) co_await Engine::WaitForSeconds(kWaits[i]);
    }
}

void MakeUpSteps::OpenBookDinner(Composer& c) {
    auto data = std::make_shared<BookDinnerDialogData>();
    // The restaurant comes first; the dialog lists nothing for a step it does not know.
    data->dinnerProcessType = DinnerProcessType::DinnerProcessTypeDinner;
    Engine::Ref<Composer> alive(&c);
    const uint64_t trial = c.trialSerial;
    // Confirming the dinner is what ends the trial. If the composer is gone or a newer trial has
    // begun, the confirmation does nothing.
    data->ConfirmBlock = [alive, trial] {
        Composer* composer = alive.get();
        if (!composer || composer->trialSerial != trial) return;
        if (auto done = std::move(composer->animationCompletion)) {
            composer->animationCompletion = nullptr;
            done();
        }
    };
    auto* ui = Framework::Components::Get<Framework::UIComponent>();
    // The any holds the shared pointer itself, so the receiver has to cast to that exact pointer
    // type.
    if (!ui || !UIExtension::OpenUIForm(ui, UIFormType::BookDinnerDialog, std::any(data), true)) {
        Log::Error("MakeUpSteps: the dinner booking did not open; the trial ends without it");
        // Without the dialog the step would never end.
        if (auto done = std::move(c.animationCompletion)) {
            c.animationCompletion = nullptr;
            done();
        }
    }
}

}  // namespace DrelkGame
