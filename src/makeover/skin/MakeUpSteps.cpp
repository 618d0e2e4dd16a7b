#include "makeover/skin/MakeUpSteps.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/CameraManager.h"
#include "makeover/DryMachine.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using Composer = MixAndMatchSkinBaseManager;

namespace {

constexpr int kBlushSkinId = 2020;
constexpr const char* kAcneSkin = "task/task3-02acne";

bool HasValue(const std::string& s) {
    return !s.empty() && s != "-1.0";
}
bool Contains(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

void Play(Composer& c, const char* name) {
    if (Engine::ParticleSystem* p = MakeUpSteps::Particle(c, name)) p->Play();
}
void Stop(Composer& c, const char* name) {
    if (Engine::ParticleSystem* p = MakeUpSteps::Particle(c, name)) p->Stop();
}
void Bling(Composer& c) {
    Play(c, "BlingParticle");
}
void Ding(Composer& c) {
    Play(c, "DingParticle");
}

// The anchor effects (hair end, eye end, ...) belong to the effect player; until a character
// carries it these are quiet.
void AnchorEffect(Composer&, const char*) {}
void HairEnd(Composer& c) {
    AnchorEffect(c, "HairPartilceTransform");
}
void DressUpEnd(Composer& c) {
    AnchorEffect(c, "EndParticlePos");
}

void Reset(Composer& c) {
    c.resetWinkAnimation(true);
}
void RemoveExtras(Composer& c) {
    c.RemoveDirtyOrExtraSkin(nullptr, true);
}

void OneTime(Composer& c, bool putUpArm = false, bool eyesOpen = false) {
    c.OneTimeAnimationAction(c.TempTask, putUpArm, false, eyesOpen);
}

void Camera(Composer& c, CameraViewPortType view) {
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeViewPortType(view, nullptr, c.TempCameraPoint, 0.3f);
}

std::string SecondPath(const Composer& c) {
    return c.TempSkinPathList.size() > 1 ? c.TempSkinPathList[1] : "";
}

}  // namespace

MakeUpSteps& MakeUpSteps::Get() {
    static MakeUpSteps steps;
    return steps;
}

Engine::ParticleSystem* MakeUpSteps::Particle(Composer& composer, const std::string& name) {
    Engine::Transform* root = composer.gameObject() ? composer.gameObject()->transform() : nullptr;
    Engine::Transform* found = root ? root->FindDeep(name) : nullptr;
    return found ? found->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
}

bool MakeUpSteps::ChangeMakeUpSkin(Composer& c, int32_t type, const std::string& animationSkinPath) {
    (void)animationSkinPath;
    auto user = ProxyManager::userProxy();
    switch (type) {
        case 7:  // wash face
            AnchorEffect(c, "WashFaceParticleTransform");
            c.StartCoroutine(AfterWashFace(&c));
            return true;
        case 8:  // acne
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
            OneTime(c, false, true);
            return true;
        case 12:  // armpit hair
            Camera(c, CameraViewPortType::CameraViewPortArmHair);
            OneTime(c, true);
            return true;
        case 13:  // leg hair
            Camera(c, CameraViewPortType::CameraViewPortLegHair);
            OneTime(c);
            return true;
        case 59:  // body hair
            Camera(c, CameraViewPortType::CameraViewPortLegHair);
            OneTime(c, true);
            return true;
        case 14:  // wash hair
            c.UpdataSkins();
            c.StartCoroutine(AfterWashHair(&c));
            return true;
        case 15:
            DryHairStep(c);
            return true;
        case 16:
        case 22:
        case 71:
            return true;
        case 17:  // book dinner: the dinner dialog confirms the trial
            Log::Warning("MakeUpSteps: the dinner booking opens from its task dialog");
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
            const std::string path = c.TempSkinPath;
            c.AddEquipSkin(&path);
            c.UpdataSkins();
            OneTime(c);
            return true;
        }
        case 58:  // shave leg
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

void MakeUpSteps::CompleteStep(Composer& c, Engine::TrackEntry* entry) {
    (void)entry;
    if (c.TempSceneType == ChangeSectionType::ChangeSectionTypeMakeUp)
        CompleteMakeUp(c, c.TempSkinType);
    else
        CompleteOther(c, c.TempSkinType);
}

void MakeUpSteps::CompleteMakeUp(Composer& c, int32_t type) {
    auto user = ProxyManager::userProxy();
    const std::string temp = c.TempSkinPath;
    switch (type) {
        case 4:
            c.PlayAnimation(Composer::kWink, true);
            break;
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
            AnchorEffect(c, "EyeParticleTransformL");
            break;
        case 12:
        case 13:
        case 58:
        case 59:
            Reset(c);
            break;
        case 15:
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
            Stop(c, "ShowerParticle");
            break;
        case 44:
            c.lipstickSkin = temp;
            Reset(c);
            AnchorEffect(c, "LipstickParticleTransform");
            break;
        case 45:
            RemoveExtras(c);
            Bling(c);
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
            AnchorEffect(c, "NeckPartilceTransform");
            break;
        case 78:
            c.AddAndRemoveSkin();
            break;
        case 85:  // wash face and remove make-up: carried-over lipstick, eyebrows and eye shadow go too
            if (user) {
                user->ClearFaceSkinData(c.characterID);
                for (int32_t t : {2, 3, 4}) user->AddNeedToRemoveUnderTakeMakeUpType(t);
            }
            c.ResetLastSkins();
            RemoveExtras(c);
            Bling(c);
            break;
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
    const std::string name = entry && entry->animation() ? entry->animationName() : std::string();
    const bool room = c.TempSceneType == ChangeSectionType::ChangeSectionTypeRoom ||
                      c.TempSceneType == ChangeSectionType::ChangeSectionTypeFurniture;
    if (name == "change" && room) {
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
    if (backToHomeTasks) backToHomeTasks();
}

void MakeUpSteps::HandleEvent(Composer& c, Engine::TrackEntry* entry, const Engine::SkeletonEvent& event) {
    (void)entry;
    struct Row {
        const char* event;
        const char* particle;
        bool play;
    };
    static constexpr Row kTable[] = {
        {"spray", "SunBlockParticle", true},
        {"Freddie-task7-03SunblockStart", "SunBlockParticle", true},
        {"Rachel-Task7-01ApplySunscreenSprayStart", "SunBlockParticle", true},
        {"Rachel-Task9-01ApplySunscreenSprayStart", "SunBlockParticle", true},
        {"Rachel-Task7-01ApplySunscreenSprayEnd", "SunBlockParticle", false},
        {"Rachel-Task9-01ApplySunscreenSprayEnd", "SunBlockParticle", false},
        {"dyestart", "DyeParticle", true},
        {"Task1-07DyeHairStart", "DyeParticle", true},
        {"Task1-07DyeHairEnd", "DyeParticle", false},
        {"perfume", "PerfumeParticle", true},
        {"Freddie-task6-08PerfumeStart", "PerfumeParticle", true},
        {"Rachel-Task3-07ApplyMakeupFixerStart", "PerfumeParticle", true},
        {"Task5-03SprayPerfumeStart", "PerfumeParticle", true},
        {"Task5-01SprayPerfumeStart", "PerfumeParticle", true},
        {"Task1-08SprayPerfumeStart", "PerfumeParticle", true},
        {"Rachel-Task3-07ApplyMakeupFixerEnd", "PerfumeParticle", false},
        {"Task5-03SprayPerfumeEnd", "PerfumeParticle", false},
        {"Task5-01SprayPerfumeEnd", "PerfumeParticle", false},
        {"Task1-08SprayPerfumeEnd", "PerfumeParticle", false},
        {"Rachel-Task6-03WearPerfumeStart", "PerfumeParticle2", true},
        {"Rachel-Task6-03WearPerfumeEnd", "PerfumeParticle2", false},
        {"trim", "TrimParticle", true},
        {"body hair", "TrimParticle", true},
        {"task1-03start", "NoseHairParticle", true},
        {"wiley-task2-03BeardStart", "BeardTrimParticle", true},
        {"wiley-task2-03BeardEnd", "BeardTrimParticle", false},
        {"Freddie-task6-05WashStart", "washFaceParticle", true},
        {"Task3-01WashFaceStart", "washFaceParticle", true},
        {"Task6-01WashFaceStart", "washFaceParticle", true},
        {"Task3-01WashFaceEnd", "washFaceParticle", false},
        {"Task6-01WashFaceEnd", "washFaceParticle", false},
        {"Freddie-task6-04SprayStart", "hartsprayParticle", true},
        {"Task3-03IronDressStart", "IronParticle", true},
        {"Task3-03IronDressEnd", "IronParticle", false},
        {"Task1-02ApplyMoisturizingSprayStart", "SteamFaceParticle", true},
        {"task1_FacialSpa10-5Start", "SteamFaceParticle", true},
        {"Task1-02ApplyMoisturizingSprayEnd", "SteamFaceParticle", false},
        {"task1_FacialSpa10-5EEnd", "SteamFaceParticle", false},
        {"Take05_DyeHairStart", "DyeHairParticle", true},
        {"Take05_DyeHairEnd", "DyeHairParticle", false},
    };
    const std::string& name = event.name;
    if (name == "dyeend") {
        if (Engine::ParticleSystem* p = Particle(c, "DyeParticle"))
            p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return;
    }
    if (name == "SwitchBody") {
        if (c.characterID == 1 && c.TempTask) c.UpdataSkins({c.TempTask->AnimationSkinPath()});
        return;
    }
    if (name == "facestart") {
        if (c.TempSkinType != 87) return;
        AnchorEffect(c, "WashFaceParticleTransform");
        Composer* composer = &c;
        Engine::Ref<Composer> alive(composer);
        if (CoroutineHelper* h = CoroutineHelper::Instance())
            h->DoActionDelay(2.0f, [alive] {
                if (Composer* c2 = alive.get()) {
                    RemoveExtras(*c2);
                    Bling(*c2);
                }
            });
        return;
    }
    for (const Row& row : kTable) {
        if (name != row.event) continue;
        Engine::ParticleSystem* p = Particle(c, row.particle);
        if (!p) {
            // These two come only from characters whose animations raise their events.
            const std::string particle = row.particle;
            if (particle == "PerfumeParticle2" || particle == "IronParticle")
                Log::Error(Str("MakeUpSteps: \"", name, "\" needs the particle system ", particle,
                               " on character ", c.characterID));
            return;
        }
        row.play ? p->Play() : p->Stop();
        return;
    }
}

void MakeUpSteps::PlayEffect(Composer& c, Effect effect) {
    switch (effect) {
        case Effect::DressUpStart:
            AnchorEffect(c, "StarParticlePos");
            break;
        case Effect::DressUpEnd:
            DressUpEnd(c);
            break;
        case Effect::DressEndPartAtHead:
            AnchorEffect(c, "HeadParticleTransform");
            break;
    }
}

void MakeUpSteps::DryHairAnimationCompletion(Composer& c) {
    c.hairSkin = c.TempSkinPath;
    Reset(c);
    Bling(c);
}

void MakeUpSteps::DryHairStep(Composer& c) {
    Camera(c, CameraViewPortType::CameraViewPortDryHair);
    c.hairSkin = c.TempSkinPath;
    c.UpdataSkins();
    OneTime(c);
    auto user = ProxyManager::userProxy();
    const bool first =
        user && user->Model().CurrentCharacter && user->Model().CurrentCharacter->characID == 1;
    if (first) {
        AnchorEffect(c, "BlowHair");  // the hand-held dryer
    } else if (const DRTasks* task = c.TempTask) {
        PrefabPoolManager* pool = PrefabPoolManager::Instance();
        auto* machine =
            pool ? dynamic_cast<DryMachine*>(pool->SpawnObj(task->DryMachinePrefabID())) : nullptr;
        if (machine) {
            machine->transform()->SetPosition(task->DryMachinePos());
            machine->ChangeSkinPath(task->DryMachineSkinPath());
            Engine::Ref<Composer> alive(&c);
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

void MakeUpSteps::MaskingStep(Composer& c) {
    auto user = ProxyManager::userProxy();
    if (user) user->SetIsInMasking(c.characterID, true);
    auto config = DressUpManager::Instance().CurrentConfigModel;
    if (config && config->inFaceSkin >= 1)
        if (const DRSkins* row = RowOf<DRSkins>(config->inFaceSkin);
            row && !Contains(c.extraFaceSkins, c.InFaceSkinPath)) {
            c.extraFaceSkins.push_back(row->SkinPath());
            c.InFaceSkinPath = row->SkinPath();
        }
    Reset(c);
}

void MakeUpSteps::RemoveMaskAction(Composer& c, const DRTasks* task, bool skip) {
    if (Engine::AnimationState* s = c.state()) s->ClearTracks();
    auto& extras = c.extraFaceSkins;
    extras.erase(std::remove(extras.begin(), extras.end(), c.InFaceSkinPath), extras.end());
    if (auto user = ProxyManager::userProxy()) user->SetIsInMasking(c.characterID, false);
    c.OneTimeAnimationAction(task, false, skip, false);
}

Engine::Coroutine MakeUpSteps::AfterWashFace(Composer* c) {
    co_await Engine::WaitForSeconds(3.0f);
    const DRTasks* task = c->TempTask;
    const bool blush = task && std::find(task->SkinsArr().begin(), task->SkinsArr().end(), kBlushSkinId) !=
                                   task->SkinsArr().end();
    if (blush) {
        c->TempSkinType = static_cast<int32_t>(MakeUpType::MakeUpTypeBask);
        c->blushSkin = c->TempSkinPath;
        c->UpdataSkins();
        c->PlayAnimation(Composer::kWink, true);
    } else {
        c->RemoveDirtyOrExtraSkin(nullptr, false);
    }
    co_await Engine::WaitForSeconds(1.0f);
    Bling(*c);
    Ding(*c);
    co_await Engine::WaitForSeconds(0.5f);
    if (auto done = std::move(c->animationCompletion)) {
        c->animationCompletion = nullptr;
        done();
    }
    c->ConfirmSkin(c->characterID);
}

Engine::Coroutine MakeUpSteps::AfterWashHair(Composer* c) {
    co_await Engine::WaitForSeconds(4.5f);
    c->hairSkin = c->TempSkinPath;
    Reset(*c);
    Bling(*c);
}

}  // namespace DrelkGame
