/*
 * Finds the LevelButtonPoint that a map page names and hands out its button positions, looking the
 * component up anew on each call.
 */
#include "match/ui/MapConfig.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/ui/LevelButtonPoint.h"

namespace DrelkGame::MatchGame::UI {

void MapConfig::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("startPage", startPage);
    v.Field("background", background);
    v.Field("levelButtonPosConfig", levelButtonPosConfig);
}

LevelButtonPoint* MapConfig::PosConfig() const {
    Engine::Transform* t =
        levelButtonPosConfig.empty() ? transform() : transform()->Find(levelButtonPosConfig);
    return t ? t->gameObject()->GetComponent<LevelButtonPoint>() : nullptr;
}

// Returns a copy, so callers may change the list freely. Although const, the first call can make
// the LevelButtonPoint fill its own list.
std::vector<Engine::Vector3> MapConfig::GetPoses() const {
    LevelButtonPoint* config = PosConfig();
    return config ? config->GetPoses() : std::vector<Engine::Vector3>{};
}

}  // namespace DrelkGame::MatchGame::UI
