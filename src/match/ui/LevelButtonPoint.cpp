#include "match/ui/LevelButtonPoint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace DrelkGame::MatchGame::UI {

void LevelButtonPoint::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("points", points);
    v.Field("poses", poses);
}

const std::vector<Engine::Vector3>& LevelButtonPoint::GetPoses() {
    if (!poses.empty()) return poses;
    for (const std::string& path : points) {
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        // A missing marker keeps its place in the list, so later buttons do not shift.
        poses.push_back(t ? t->localPosition() : Engine::Vector3{});
    }
    return poses;
}

}  // namespace DrelkGame::MatchGame::UI
