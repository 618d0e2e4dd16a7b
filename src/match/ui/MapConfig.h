#pragma once
// A level map page's look and the places of its level buttons.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame::MatchGame::UI {

class LevelButtonPoint;

class MapConfig : public Engine::MonoBehaviour {
  public:
    // design names
    std::string startPage;
    std::string background;
    // Path of the object carrying the LevelButtonPoint; empty: this object.
    std::string levelButtonPosConfig;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    // The button places of `levelButtonPosConfig`; none without it.
    std::vector<Engine::Vector3> GetPoses() const;

  private:
    LevelButtonPoint* PosConfig() const;
};

}  // namespace DrelkGame::MatchGame::UI
