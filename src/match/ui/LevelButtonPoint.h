#pragma once
// The places of a level map's buttons: given in the template, or read once from marker objects.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame::MatchGame::UI {

class LevelButtonPoint : public Engine::MonoBehaviour {
  public:
    // Paths of the marker objects below this one.
    std::vector<std::string> points;     // design name
    std::vector<Engine::Vector3> poses;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    // `poses`, first filled from the markers' local positions when empty.
    const std::vector<Engine::Vector3>& GetPoses();
};

}  // namespace DrelkGame::MatchGame::UI
