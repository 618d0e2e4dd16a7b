#pragma once
// A looping demonstration of one booster on a miniature board: twelve demo tiles with their
// cover masks, a slot bar, a glove skeleton ("wuzhu" grabs, "songkai" lets go), a magnet, a fan
// and bursts. Shown by the booster guide dialog (source "guide") and the buy-booster dialog
// ("buy"); each Show starts a demonstration 0.32 s later, Reset puts the board back at rest
// (tiles 0 to 8 masked, 9 to 11 bare). Distances are in units of `unit` canvas units (one unit
// of the board's own camera).
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "player/item/BoosterType.h"

namespace Engine {
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class BoosterGuideUI : public Engine::MonoBehaviour {
  public:
    static constexpr int kTiles = 12;
    static constexpr float kShowDelay = 0.32f;

    static constexpr const char* kTemplate = "templates/guides/BoosterGuideDemo";
    // The demo board of the shipped template, made once under `holder` (null when it does not load).
    static BoosterGuideUI* Attach(Engine::Transform* holder);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Show(BoosterType type, const std::string& source);
    void Reset();
    void Init();

    // design names
    Engine::GameObject* bar = nullptr;
    std::vector<Engine::Transform*> tiles;
    std::vector<Engine::GameObject*> tileMasks;
    std::vector<Engine::Transform*> barTrans;
    std::vector<Engine::Vector3> tileStartPositions;
    std::vector<Engine::Vector3> barLiftPositions;
    Engine::SkeletonGraphic* gloveAnim = nullptr;
    Engine::GameObject* magnetAnim = nullptr;
    Engine::GameObject* fanEffect = nullptr;
    std::vector<Engine::GameObject*> baokaiEffect;
    Engine::Transform* boardCenter = nullptr;
    std::string source;
    BoosterType boosterType = BoosterType::Gloves;
    bool initialized = false;
    Engine::Sequence demoSequence;

    float unit = 100.0f;

  private:
    Engine::Coroutine DelayedDemo();
    void RunDemo();
    void PlayGloves();
    void PlayRollback();
    void PlayMagnet();
    Engine::Coroutine PlayFan();
    // One canvas unit of this board in world space.
    float Unit() const;
    void SetMask(int i, bool shown);
    void RotateAroundCentre(Engine::Transform* t, float degrees);

    Engine::CoroutineHandle m_Pending, m_Fan;
    bool m_HasPending = false, m_HasFan = false;
};

}  // namespace DrelkGame
