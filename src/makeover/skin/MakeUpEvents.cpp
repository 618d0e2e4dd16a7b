// The animation events that start and stop the character's particle systems, and the composer's
// whole-body and head effects.
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MakeUpStepHelpers.h"
#include "makeover/skin/MakeUpSteps.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using namespace MakeUpStep;

// Deals with three names apart, then looks the rest up in the table, where the first equal name
// decides. A name found nowhere is ignored without a log.
void MakeUpSteps::HandleEvent(Composer& c, Engine::TrackEntry* entry, const Engine::SkeletonEvent& event) {
    (void)entry;
    // One event, the particle system it drives by name, and whether it starts (true) or stops it.
    struct Row {
        const char* event;
        const char* particle;
        bool play;
    };
    // Names are compared exactly, case included, so a row must repeat the animation's spelling.
    // Several events may drive one system, and a start need not have a stop row: "trim" has none.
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
        // Not a table row, because this end also clears the particles already in the air, while a
        // row's Stop is called without arguments.
        if (Engine::ParticleSystem* p = Particle(c, "DyeParticle"))
            p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return;
    }
    if (name == "SwitchBody") {
        // Swaps to the task's animation skin in the middle of the animation. For other characters,
        // or without a task, the event is consumed with no change.
        if (c.characterID == 1 && c.TempTask) c.UpdataSkins({c.TempTask->AnimationSkinPath()});
        return;
    }
    if (name == "facestart") {
        // Type 87 has no case in CompleteMakeUp, so the RemoveExtras and Bling that close many
        // other treatments are done from here.
        if (c.TempSkinType != 87) return;
        // The effect ends later, when the composer may be gone; the callback holds this reference
        // by value and tests it first.
        Engine::Ref<Composer> alive(&c);
        auto done = [alive] {
            if (Composer* c2 = alive.get()) {
                RemoveExtras(*c2);
                Bling(*c2);
            }
        };
        // Without the effects manager the coroutine helper runs the same callback after a fixed
        // delay, so the step still completes, only without the wash effect.
        if (ParticlesManager* effects = ParticlesManager::Instance())
            effects->PlayWashAnimation(Anchor(c, "WashFaceParticleTransform"), done);
        else if (CoroutineHelper* h = CoroutineHelper::Instance())
            h->DoActionDelay(ParticlesManager::kDelayCallBack, done);
        return;
    }
    for (const Row& row : kTable) {
        if (name != row.event) continue;
        Engine::ParticleSystem* p = Particle(c, row.particle);
        // A missing system drops the event; for particle names other than the two below this
        // passes without a log.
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
            if (ParticlesManager* effects = ParticlesManager::Instance()) effects->PlayDressUpStartParticle();
            break;
        case Effect::DressUpEnd:
            // The same helper the completion steps call, so both endings look alike.
            DressUpEnd(c);
            break;
        case Effect::DressEndPartAtHead:
            // Needs both the manager and the character's head anchor; with either missing, nothing
            // is played.
            if (ParticlesManager* effects = ParticlesManager::Instance())
                if (Engine::Transform* at = Anchor(c, "HeadParticleTransform"))
                    effects->PlayDressEndPartParticle(at);
            break;
    }
}

}  // namespace DrelkGame
