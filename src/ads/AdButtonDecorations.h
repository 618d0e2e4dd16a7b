#pragma once
// Two decorations of rewarded-ad buttons, each on its template object and running by itself while
// the object is active: a finger that wiggles at the ad icon for 4 s in every 10 s, and the "+2"
// tag of the 2 silver coins that every paid ad adds for players with the VIP club's features.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace DrelkGame {

class AdIconFingerAction : public Engine::MonoBehaviour {
  public:
    static constexpr float WaitSeconds = 10.0f;
    static constexpr float LegSeconds = 0.4f;
    static constexpr int Legs = 10;

    std::string finger = "Finger";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
    bool fingerShown() const;

  private:
    Engine::Transform* Finger() const;
    Engine::Sequence m_Loop;
};

class AdAddSliverView : public Engine::MonoBehaviour {
  public:
    // design names
    std::string txtNum = "Tag/Num";
    std::string obj = "Tag";

    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    Engine::Transform* At(const std::string& path) const;
    bool m_Named = false;
};

}  // namespace DrelkGame
