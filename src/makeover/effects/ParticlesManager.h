#pragma once
// The one effects object of the dress-up scenes: sparkles where a task's change starts and ends on
// the character, the tap sparkle of the skin list, the washing, blow-drying and body-hair effects
// of the care tasks, and the particle that flies from the character to the task button. It only
// places and plays its particle systems (children of its object, by field name); their looks come
// from its template. The first one made is the instance and survives scene loads; a later one
// destroys itself. Main thread only.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "makeover/effects/FlyTaskParticleType.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class ParticlesManager : public Engine::MonoBehaviour {
  public:
    using System = Engine::Ref<Engine::ParticleSystem>;
    static constexpr const char* kTemplate = "templates/effects/ParticlesManager.json";
    // Where the blow-dry plays and how far it bobs.
    static constexpr Engine::Vector3 kBlowHairAt{1.0f, 3.1f, -1.43f};
    static constexpr float kBlowHairLowY = 2.5f, kBlowHairHalfLoop = 0.5f;
    static constexpr Engine::Vector3 kWashAt{-0.29f, 2.84f, 0.0f};
    static constexpr float kDelayCallBack = 2.0f;
    // Seconds before the particle leaves, units a second it flies, and the button's step right.
    static constexpr float kFlyWait = 0.5f, kFlySpeed = 6.0f, kTaskBtnStep = 0.3f;

    static ParticlesManager* Instance() { return s_Instance.get(); }
    // Makes the manager from its template when none is live (start-up calls it once).
    static ParticlesManager* Ensure();

    // design names, in their template order
    System FlyToTaskParticles, FlyToTaskStartNormalParticles, FlyToTaskStartFaceParticles,
        FlyToTaskStartWholeParticles, BlowHairAnimation, WashAnimation, LegHairAnimation, ArmHairAnimation,
        WashHairAnimation, SmallStartParticles, SmallEndParticles, SmallStartParticles2, SmallEndParticles2,
        EyeEndParticles, EyeStartParticles, LipEndParticles, LipStartParticles, HairStartParticles,
        HairEndParticles, NecklaceEndParticles, NecklaceStartParticles, FaceEndParticles, FaceStartParticles,
        TieEndParticles, TieStartParticles, TaskBtnCompleteParticles, DressUpStartParticle,
        DressUpEndParticle, DressUpClickParticle, DressStartPartParticle, DressStartPartParticle2,
        DressEndPartParticle, DressEndPartParticle2, BagEndParticles, BagEndParticles2;
    Engine::Tween blowHairSequence;  // design name
    Engine::Vector3 taskBtnPos;      // design name

    void Awake() override;
    void OnDestroy() override;

    // The restart family: each restarts its system at the transform's world position.
    void PlaySmallStart(Engine::Transform* trans);
    void PlaySmallStart2(Engine::Transform* trans);
    void PlaySmallEnd(Engine::Transform* trans);
    void PlaySmallEnd2(Engine::Transform* trans);
    void PlayEyeStartParticle(Engine::Transform* trans);
    void PlayEyeEndParticle(Engine::Transform* trans);
    void PlayLipStartParticle(Engine::Transform* trans);
    void PlayLipEndParticle(Engine::Transform* trans);
    void PlayHairStartPartParticle(Engine::Transform* trans);
    void PlayHairEndPartParticle(Engine::Transform* trans);
    void PlayNecklaceStartParticle(Engine::Transform* trans);
    void PlayNecklaceEndParticle(Engine::Transform* trans);
    void PlayFaceStartParticle(Engine::Transform* trans);
    void PlayFaceEndParticle(Engine::Transform* trans);
    void PlayTieStartParticle(Engine::Transform* trans);
    void PlayTieEndParticle(Engine::Transform* trans);
    void PlayDressStartPartParticle(Engine::Transform* trans);
    void PlayDressPartStartParticle2(Engine::Transform* trans);
    void PlayDressEndPartParticle(Engine::Transform* trans);
    void PlayDressPartEndParticle2(Engine::Transform* trans);
    void PlayBagEndParticle(Engine::Transform* trans);
    void PlayBagEndParticle2(Engine::Transform* trans);
    // At the current character's whole-body places; nothing (logged) without its row.
    void PlayDressUpStartParticle();
    void PlayDressUpEndParticle();
    void PlayDressUpClickParticle(Engine::Vector3 position);
    // Moved there and played, no restart.
    void PlayArmHairAnimation(Engine::Vector3 position);
    void PlayLegHairAnimation(Engine::Vector3 position);
    void PlayWashHairAnimation(Engine::Vector3 position);
    void PlayWashAnimation(Engine::Transform* transform, std::function<void()> callBack);
    void PlayBlowHairAniamtion(bool play);  // design name
    // The button may be a UI object: its place on the screen is taken into the world through the
    // main camera, again at each flight, so the particle lands on it wherever the camera moved.
    void SetTaskBtnPos(Engine::Transform* trans);
    // The home page hands its button at its start, which may come before start-up makes the
    // manager: then the manager takes it when it is made.
    static void HandTaskBtn(Engine::Transform* trans);
    // The world point the next flight aims at (before its step right); false without a button.
    bool TaskBtnWorldPos(Engine::Vector3& out) const;
    void PlayFlyTaskParticle(FlyTaskParticleType type, Engine::Vector3 startPos,
                             std::function<void()> showDone, bool needAddTaskBtnPos);
    Engine::Coroutine DelayCallBack(std::function<void()> callBack);

    // Moves the system there; a running one is stopped with its children and cleared first.
    static void Restart(const System& system, Engine::Vector3 at);
    // A transform's place in the world: a UI object's screen point on the main camera's plane (z 0).
    static Engine::Vector3 WorldPointOf(Engine::Transform* trans);

  private:
    Engine::Coroutine FlyTask(FlyTaskParticleType type, Engine::Vector3 startPos,
                              std::function<void()> showDone, bool needAddTaskBtnPos);
    void RestartAt(const System& system, Engine::Transform* trans);
    Engine::Ref<Engine::Transform> m_TaskBtn;
    float m_TaskBtnShift = 0;  // the steps right taken so far
    static inline Engine::Ref<ParticlesManager> s_Instance;
    static inline Engine::Ref<Engine::Transform> s_PendingTaskBtn;
};

}  // namespace DrelkGame
