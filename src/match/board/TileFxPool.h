#pragma once
// The tile game's effect objects, kept for reuse: the burst of a cleared tile, the four bursts of a
// gold tile's stages, the gold trail and the gold tile's handle effect. Each kind has its own list
// of inactive objects under the pool; taking one makes it active under a new parent, returning it
// puts it back. The board scene makes one pool, which registers as the instance.
#include <array>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class TileFxPool : public Engine::MonoBehaviour {
  public:
    enum class Kind {
        MatchExplosion,
        FishExplosion1,
        FishExplosion2,
        FishExplosion3,
        FishExplosion4,
        FishTrail,
        FishHandle,
        Count
    };

    static TileFxPool* Instance();
    // The kind of an effect name the board plays ("matchExplosion", "fishExplosion1", ...,
    // "fishTrailFx", "fishHandleFx"); false for another name.
    static bool KindOf(const std::string& name, Kind& kind);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // An object of the kind, active under `parent` at local position 0 and scale 1.
    Engine::GameObject* Take(Kind kind, Engine::Transform* parent);
    // Back into its kind's list, inactive; an object of no kind of this pool is left alone.
    void Return(Engine::GameObject* obj);
    size_t Idle(Kind kind) const { return m_Idle[static_cast<size_t>(kind)].size(); }

  private:
    Engine::GameObject* Make(Kind kind);

    std::array<std::vector<Engine::Ref<Engine::GameObject>>, static_cast<size_t>(Kind::Count)> m_Idle;
};

// Marks an object of the pool with its kind.
class TileFx : public Engine::MonoBehaviour {
  public:
    TileFxPool::Kind kind = TileFxPool::Kind::MatchExplosion;
    bool WantsUpdates() const override { return false; }
};

// The gold tile's trail: a strip through the last places of the object it hangs under, thin and
// clear at its tail.
class GoldTrail : public Engine::MonoBehaviour {
  public:
    static constexpr int kPoints = 14;
    static constexpr float kStep = 0.02f;  // seconds between two recorded places

    void OnEnable() override;
    void Update() override;

  private:
    float m_Since = 0;
};

}  // namespace DrelkGame
