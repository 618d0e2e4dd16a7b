#pragma once
// Holds the tile break particles of a template; it plays nothing itself.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame::MatchGame::UI {

class TileParticles : public Engine::MonoBehaviour {
  public:
    std::vector<std::string> fragmentParticles;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace DrelkGame::MatchGame::UI
