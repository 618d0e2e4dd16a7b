/*
 * Makes the one effects object from its template, ties its particle systems to fields by child
 * name, and places and plays them on request. Ensure loads the template; Awake then claims the
 * instance, takes a button handed over early and fills the fields, so the play methods need Awake
 * first. Most of them go through RestartAt to Restart, which clears a running effect before
 * playing it again. The flight to the task button is a coroutine that shares the button, its shift
 * and taskBtnPos with later flights, and copies its target before it waits.
 */
#include "makeover/effects/ParticlesManager.h"

#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "foundations/math/CurveMath.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;

namespace {

// A null root, a missing child and a child without a particle system all come back as null, so
// Awake logs them alike.
Engine::ParticleSystem* Find(Engine::Transform* root, const char* name) {
    Engine::Transform* t = root ? root->FindDeep(name) : nullptr;
    return t ? t->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
}

// Lets FlyTask ask for the transform and test it in one step, once before its wait and again after
// it.
Engine::Transform* TransformOf(const ParticlesManager::System& s) {
    return s ? s->transform() : nullptr;
}

}  // namespace

// The instance is set by Awake of the new object, not here. A failed load is not remembered: it
// returns null and the next call tries the file again.
ParticlesManager* ParticlesManager::Ensure() {
    if (ParticlesManager* live = Instance()) return live;
    auto tpl = Engine::Template::LoadFile(Engine::Application::dataPath() + "/" + kTemplate);
    Engine::GameObject* go = tpl ? Engine::Instantiate(tpl) : nullptr;
    if (!go) {
        Log::Warning("ParticlesManager: no effects template; the makeover plays no particles");
        return nullptr;
    }
    go->SetName("ParticlesManager");
    return go->GetComponent<ParticlesManager>();
}

void ParticlesManager::Awake() {
    // A second copy leaves before it touches the statics, so the live instance and a waiting
    // button stay as they are; its own fields stay empty.
    if (ParticlesManager* live = Instance(); live && live != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = Engine::Ref<ParticlesManager>(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
    // Only the reference moves over. The button's world point is not worked out here; FlyTask and
    // TaskBtnWorldPos take it from the button when they need it.
    if (s_PendingTaskBtn) {
        m_TaskBtn = s_PendingTaskBtn;
        s_PendingTaskBtn = {};
    }
    Engine::Transform* root = transform();
    // Pairs a child's name in the template with the member it fills, so that one loop can bind
    // them all.
    struct Field {
        const char* name;
        System ParticlesManager::*field;
    };
    // A new system needs a row here as well as its field: without one the field stays null and its
    // effect is silently skipped. The names must match the template's children.
    static const Field kFields[] = {
        {"FlyToTaskParticles", &ParticlesManager::FlyToTaskParticles},
        {"FlyToTaskStartNormalParticles", &ParticlesManager::FlyToTaskStartNormalParticles},
        {"FlyToTaskStartFaceParticles", &ParticlesManager::FlyToTaskStartFaceParticles},
        {"FlyToTaskStartWholeParticles", &ParticlesManager::FlyToTaskStartWholeParticles},
        {"BlowHairAnimation", &ParticlesManager::BlowHairAnimation},
        {"WashAnimation", &ParticlesManager::WashAnimation},
        {"LegHairAnimation", &ParticlesManager::LegHairAnimation},
        {"ArmHairAnimation", &ParticlesManager::ArmHairAnimation},
        {"WashHairAnimation", &ParticlesManager::WashHairAnimation},
        {"SmallStartParticles", &ParticlesManager::SmallStartParticles},
        {"SmallEndParticles", &ParticlesManager::SmallEndParticles},
        {"SmallStartParticles2", &ParticlesManager::SmallStartParticles2},
        {"SmallEndParticles2", &ParticlesManager::SmallEndParticles2},
        {"EyeEndParticles", &ParticlesManager::EyeEndParticles},
        {"EyeStartParticles", &ParticlesManager::EyeStartParticles},
        {"LipEndParticles", &ParticlesManager::LipEndParticles},
        {"LipStartParticles", &ParticlesManager::LipStartParticles},
        {"HairStartParticles", &ParticlesManager::HairStartParticles},
        {"HairEndParticles", &ParticlesManager::HairEndParticles},
        {"NecklaceEndParticles", &ParticlesManager::NecklaceEndParticles},
        {"NecklaceStartParticles", &ParticlesManager::NecklaceStartParticles},
        {"FaceEndParticles", &ParticlesManager::FaceEndParticles},
        {"FaceStartParticles", &ParticlesManager::FaceStartParticles},
        {"TieEndParticles", &ParticlesManager::TieEndParticles},
        {"TieStartParticles", &ParticlesManager::TieStartParticles},
        {"TaskBtnCompleteParticles", &ParticlesManager::TaskBtnCompleteParticles},
        {"DressUpStartParticle", &ParticlesManager::DressUpStartParticle},
        {"DressUpEndParticle", &ParticlesManager::DressUpEndParticle},
        // The tap sparkle may stand elsewhere, found by name at the first tap.
        {"DressUpClickParticle", &ParticlesManager::DressUpClickParticle},
        {"DressStartPartParticle", &ParticlesManager::DressStartPartParticle},
        {"DressStartPartParticle2", &ParticlesManager::DressStartPartParticle2},
        {"DressEndPartParticle", &ParticlesManager::DressEndPartParticle},
        {"DressEndPartParticle2", &ParticlesManager::DressEndPartParticle2},
        {"BagEndParticles", &ParticlesManager::BagEndParticles},
        {"BagEndParticles2", &ParticlesManager::BagEndParticles2},
    };
    // A missing system costs only its own effect: the field becomes null, a warning names it, and
    // the rest are still bound.
    for (const Field& f : kFields) {
        Engine::ParticleSystem* ps = Find(root, f.name);
        this->*f.field = System(ps);
        if (!ps && f.field != &ParticlesManager::DressUpClickParticle)
            Log::Warning(Engine::Str("ParticlesManager: the template has no particle system ", f.name));
    }
}

// The blow-dry bob loops without end, so it has to be killed here or it would go on driving a
// transform that is being destroyed.
void ParticlesManager::OnDestroy() {
    if (blowHairSequence) blowHairSequence.Kill();
}

// The clear drops particles left over from the last place. Played at A and soon after at B, the
// effect shows nothing more at A. A null system is skipped without a log, since Awake has already
// warned of it.
void ParticlesManager::Restart(const System& system, Engine::Vector3 at) {
    if (!system) return;
    system->transform()->SetPosition(at);
    if (system->isPlaying()) system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    system->Play(true);
}

// Reads the position once, so the effect stays where it started even if the transform moves on.
void ParticlesManager::RestartAt(const System& system, Engine::Transform* trans) {
    if (!trans) {
        Log::Warning("ParticlesManager: an effect without a place");
        return;
    }
    Restart(system, trans->position());
}

// A null transform is let through quietly here and in PlaySmallEnd; the rest of the family reaches
// the warning in RestartAt.
void ParticlesManager::PlaySmallStart(Engine::Transform* trans) {
    if (trans) RestartAt(SmallStartParticles, trans);
}
void ParticlesManager::PlaySmallEnd(Engine::Transform* trans) {
    if (trans) RestartAt(SmallEndParticles, trans);
}
void ParticlesManager::PlaySmallStart2(Engine::Transform* trans) {
    RestartAt(SmallStartParticles2, trans);
}
void ParticlesManager::PlaySmallEnd2(Engine::Transform* trans) {
    RestartAt(SmallEndParticles2, trans);
}
// From here to PlayBagEndParticle2 each method only chooses the system; the null check, the move
// and the restart are RestartAt's.
void ParticlesManager::PlayEyeStartParticle(Engine::Transform* trans) {
    RestartAt(EyeStartParticles, trans);
}
void ParticlesManager::PlayEyeEndParticle(Engine::Transform* trans) {
    RestartAt(EyeEndParticles, trans);
}
void ParticlesManager::PlayLipStartParticle(Engine::Transform* trans) {
    RestartAt(LipStartParticles, trans);
}
void ParticlesManager::PlayLipEndParticle(Engine::Transform* trans) {
    RestartAt(LipEndParticles, trans);
}
void ParticlesManager::PlayHairStartPartParticle(Engine::Transform* trans) {
    RestartAt(HairStartParticles, trans);
}
void ParticlesManager::PlayHairEndPartParticle(Engine::Transform* trans) {
    RestartAt(HairEndParticles, trans);
}
void ParticlesManager::PlayNecklaceStartParticle(Engine::Transform* trans) {
    RestartAt(NecklaceStartParticles, trans);
}
void ParticlesManager::PlayNecklaceEndParticle(Engine::Transform* trans) {
    RestartAt(NecklaceEndParticles, trans);
}
void ParticlesManager::PlayFaceStartParticle(Engine::Transform* trans) {
    RestartAt(FaceStartParticles, trans);
}
void ParticlesManager::PlayFaceEndParticle(Engine::Transform* trans) {
    RestartAt(FaceEndParticles, trans);
}
void ParticlesManager::PlayTieStartParticle(Engine::Transform* trans) {
    RestartAt(TieStartParticles, trans);
}
void ParticlesManager::PlayTieEndParticle(Engine::Transform* trans) {
    RestartAt(TieEndParticles, trans);
}
void ParticlesManager::PlayDressStartPartParticle(Engine::Transform* trans) {
    RestartAt(DressStartPartParticle, trans);
}
// Part and Start change places in this method's name, but the field is DressStartPartParticle2;
// PlayDressPartEndParticle2 differs from its field in the same way.
void ParticlesManager::PlayDressPartStartParticle2(Engine::Transform* trans) {
    RestartAt(DressStartPartParticle2, trans);
}
void ParticlesManager::PlayDressEndPartParticle(Engine::Transform* trans) {
    RestartAt(DressEndPartParticle, trans);
}
void ParticlesManager::PlayDressPartEndParticle2(Engine::Transform* trans) {
    RestartAt(DressEndPartParticle2, trans);
}
// The bag has end effects only, in two variants; there is no start system to pair with them.
void ParticlesManager::PlayBagEndParticle(Engine::Transform* trans) {
    RestartAt(BagEndParticles, trans);
}
void ParticlesManager::PlayBagEndParticle2(Engine::Transform* trans) {
    RestartAt(BagEndParticles2, trans);
}

// The place comes from the current character's row, looked up at each call, so a change of
// character is followed without any notice to this object.
void ParticlesManager::PlayDressUpStartParticle() {
    auto user = ProxyManager::userProxy();
    const DRCharacters* row = user ? user->GetCurrentDRCharacter() : nullptr;
    if (!row) {
        Log::Warning("ParticlesManager: no row of the current character; no start effect");
        return;
    }
    Restart(DressUpStartParticle, row->StarParticlePos());
}

// Same lookup as the start effect, but placed by the row's EndParticlePos.
void ParticlesManager::PlayDressUpEndParticle() {
    auto user = ProxyManager::userProxy();
    const DRCharacters* row = user ? user->GetCurrentDRCharacter() : nullptr;
    if (!row) {
        Log::Warning("ParticlesManager: no row of the current character; no end effect");
        return;
    }
    Restart(DressUpEndParticle, row->EndParticlePos());
}

// When Awake left the field empty, the object is searched for by name and kept once found. Until
// then every tap searches again and plays nothing.
void ParticlesManager::PlayDressUpClickParticle(Engine::Vector3 position) {
    if (!DressUpClickParticle)
        if (Engine::GameObject* go = Engine::GameObject::Find("dressupClick"))
            DressUpClickParticle = System(go->GetComponent<Engine::ParticleSystem>());
    if (!DressUpClickParticle) return;
    Engine::Transform* t = DressUpClickParticle->transform();
    // The meaning of the argument depends on the sparkle: for a UI object it is an anchored
    // position, otherwise a world point. The sparkle's own depth is kept in the world case: {3, 4,
    // 9} on a sparkle at z -2 gives {3, 4, -2}.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t))
        rect->SetAnchoredPosition({position.x, position.y});
    else  // a world sparkle: the caller gives the world place of the tapped look
        t->SetPosition({position.x, position.y, t->position().z});
    // Unlike Restart, this does not ask for the living particles to be cleared.
    if (DressUpClickParticle->isPlaying()) DressUpClickParticle->Stop(true);
    DressUpClickParticle->Play(true);
}

namespace {
// Asks for no stop or clear, so a repeated call only moves the emitter and does not wipe the
// particles already out, as Restart would.
void MoveAndPlay(const ParticlesManager::System& s, Engine::Vector3 at) {
    if (!s) return;
    s->transform()->SetPosition(at);
    s->Play(true);
}
}  // namespace

void ParticlesManager::PlayArmHairAnimation(Engine::Vector3 position) {
    MoveAndPlay(ArmHairAnimation, position);
}
void ParticlesManager::PlayLegHairAnimation(Engine::Vector3 position) {
    MoveAndPlay(LegHairAnimation, position);
}
void ParticlesManager::PlayWashHairAnimation(Engine::Vector3 position) {
    MoveAndPlay(WashHairAnimation, position);
}

// The callback is started outside the check, so a task that waits for it goes on even when the
// wash system is missing.
void ParticlesManager::PlayWashAnimation(Engine::Transform* at, std::function<void()> callBack) {
    if (WashAnimation) {
        // The fixed place is the fallback for a null transform; otherwise the next line overrides
        // it.
        WashAnimation->transform()->SetPosition(kWashAt);
        if (at) WashAnimation->transform()->SetPosition(at->position());
        WashAnimation->Play(true);
    }
    // The delay is a fixed time, not the effect's length. Two calls give two separate callbacks.
    StartCoroutine(DelayCallBack(std::move(callBack)));
}

// The function is taken by value because the coroutine outlives its caller. Calling an empty
// std::function throws, hence the check.
Engine::Coroutine ParticlesManager::DelayCallBack(std::function<void()> callBack) {
    co_await Engine::WaitForSeconds(kDelayCallBack);
    if (callBack) callBack();
}

// Stopping ends both the bob and the emission. Playing again while it runs puts the system back at
// the top and starts a fresh bob.
void ParticlesManager::PlayBlowHairAniamtion(bool play) {
    if (!play) {
        if (blowHairSequence) blowHairSequence.Kill();
        blowHairSequence = {};
        if (BlowHairAnimation) BlowHairAnimation->Stop(true);
        return;
    }
    if (!BlowHairAnimation) return;
    BlowHairAnimation->Play(true);
    Engine::Transform* t = BlowHairAnimation->transform();
    t->SetPosition(kBlowHairAt);
    // The old bob goes before the new one is made, or two tweens would pull the same transform.
    if (blowHairSequence) blowHairSequence.Kill();
    Engine::Sequence s = Engine::Sequence::Create();
    // Down from y 3.1 to 2.5 in half a second and back in another half, so a round takes one
    // second. It ends where it began, so restarting the loop shows no jump.
    s.Append(Engine::Tweens::MoveY(t, kBlowHairLowY, kBlowHairHalfLoop))
        .Append(Engine::Tweens::MoveY(t, kBlowHairAt.y, kBlowHairHalfLoop));
    s.SetLoops(-1, Engine::LoopType::Restart);
    s.SetId(Engine::TweenId(BlowHairAnimation->gameObject()->GetInstanceID()));
    // This handle is what the stop branch and OnDestroy use to end the endless loop.
    blowHairSequence = s;
}

// A null transform gives the zero vector, so callers that must tell the two apart check first.
Engine::Vector3 ParticlesManager::WorldPointOf(Engine::Transform* trans) {
    if (!trans) return {};
    // A UI object's position is its screen point.
    auto* canvas =
        dynamic_cast<Engine::RectTransform*>(trans) ? trans->GetComponentInParent<Engine::Canvas>() : nullptr;
    Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    Engine::Camera* camera = Engine::Camera::main();
    // Outside a canvas, or in a world-space one, the position is already a world point. Without a
    // main camera nothing can be converted, so it is returned unchanged too.
    if (!root || root->renderMode() == Engine::RenderMode::WorldSpace || !camera) return trans->position();
    const Engine::Vector3 screen = trans->position();
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The conversion was given no depth, so its z is of no use; the effects are laid on the z 0
    // plane.
    world.z = 0;
    return world;
}

// A new button starts without steps: the shift gathered by earlier flights belonged to the old
// one. Null keeps the present button and its shift.
void ParticlesManager::SetTaskBtnPos(Engine::Transform* trans) {
    if (!trans) return;
    m_TaskBtn = trans;
    m_TaskBtnShift = 0;
    taskBtnPos = WorldPointOf(trans);
}

void ParticlesManager::HandTaskBtn(Engine::Transform* trans) {
    if (ParticlesManager* live = Instance()) {
        live->SetTaskBtnPos(trans);
        // Emptied so that a manager made later does not pick up an outdated button.
        s_PendingTaskBtn = {};
    } else {
        s_PendingTaskBtn = trans;
    }
}

// Worked out afresh from the button, not read from taskBtnPos, and includes the steps already
// taken. On false, out is left untouched.
bool ParticlesManager::TaskBtnWorldPos(Engine::Vector3& out) const {
    if (!m_TaskBtn) return false;
    out = WorldPointOf(m_TaskBtn.get()) + Engine::Vector3(m_TaskBtnShift, 0, 0);
    return true;
}

void ParticlesManager::PlayFlyTaskParticle(FlyTaskParticleType type, Engine::Vector3 startPos,
                                           std::function<void()> showDone, bool needAddTaskBtnPos) {
    StartCoroutine(FlyTask(type, startPos, std::move(showDone), needAddTaskBtnPos));
}

// Plays the start burst, waits, sends the particle along the arc, waits out the flight, then plays
// the burst at the button and calls showDone.
Engine::Coroutine ParticlesManager::FlyTask(FlyTaskParticleType type, Engine::Vector3 startPos,
                                            std::function<void()> showDone, bool needAddTaskBtnPos) {
    // Hidden until it leaves, so it does not show at the start point during the wait. This also
    // hides the particle of a flight still under way.
    if (FlyToTaskParticles) FlyToTaskParticles->gameObject()->SetActive(false);
    // The start point on the scene's plane, as the main camera sees it.
    Engine::Vector3 w = startPos;
    // The start point goes to the screen through the camera of this name and back through the main
    // one, so it lands under the same pixel if the two differ. Lacking either, the point is used
    // as given.
    Engine::GameObject* camObj = Engine::GameObject::Find("Main Camera");
    Engine::Camera* from = camObj ? camObj->GetComponent<Engine::Camera>() : nullptr;
    Engine::Camera* to = Engine::Camera::main();
    if (from && to) {
        Engine::Vector3 screen = from->WorldToScreenPoint(startPos);
        w = to->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    w.z = 0;
    // Taken again because the camera or the button may have moved since the last flight. Without a
    // button the last known point stays.
    if (m_TaskBtn) taskBtnPos = WorldPointOf(m_TaskBtn.get()) + Engine::Vector3(m_TaskBtnShift, 0, 0);
    if (needAddTaskBtnPos) {
        // The step goes into the shift for later flights and into the point just computed for this
        // one. With the button at x 2.0, two such flights aim at 2.3 and 2.6.
        m_TaskBtnShift += kTaskBtnStep;
        taskBtnPos.x += kTaskBtnStep;
    }
    // A later flight may change taskBtnPos while this one waits, so the goal is copied.
    const Engine::Vector3 target = taskBtnPos;
    // Uses the straight distance, not the arc's length: 3 units take 3 / 6 = 0.5 s, and showDone
    // comes about 1 s after the start, counting the wait.
    const float duration = (target - w).magnitude() / kFlySpeed;
    System start = type == FlyTaskParticleType::Face    ? FlyToTaskStartFaceParticles
                   : type == FlyTaskParticleType::Whole ? FlyToTaskStartWholeParticles
                                                        : FlyToTaskStartNormalParticles;
    // A system on an inactive object would not play, so it is switched on before the restart.
    if (start && !start->gameObject()->activeSelf()) start->gameObject()->SetActive(true);
    std::vector<Engine::Vector3> path = CurveMath::GetArcPoints(w, target, 18);
    // The normal burst uses the converted point on the z 0 plane; the face and whole ones keep the
    // caller's point with its depth.
    Restart(start, type == FlyTaskParticleType::Normal ? w : startPos);
    if (Engine::Transform* fly = TransformOf(FlyToTaskParticles)) fly->SetPosition(w);
    co_await Engine::WaitForSeconds(kFlyWait);
    if (Engine::Transform* fly = TransformOf(FlyToTaskParticles)) {
        // A later flight takes the particle over.
        Engine::Tween::KillTarget(fly);
        FlyToTaskParticles->gameObject()->SetActive(true);
        Engine::Tweens::Path(fly, path, duration, Engine::Tweens::PathType::Linear, 10)
            .SetEase(Engine::Ease::Linear);
    }
    // Waits by time, not on the tween, so the burst and showDone still come when another flight
    // has taken the particle or there is none.
    co_await Engine::WaitForSeconds(duration);
    Restart(TaskBtnCompleteParticles, target);
    if (showDone) showDone();
}

}  // namespace DrelkGame
