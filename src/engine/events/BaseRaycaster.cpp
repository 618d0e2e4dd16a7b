/*
 * Enabled raycasters sit in one shared list, which they join in OnEnable and leave in OnDisable;
 * EventSystem::RaycastAll walks a copy of it.
 */
#include "engine/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/ui/CanvasTree.h"

namespace Engine {

namespace {
std::vector<BaseRaycaster*>& List() {
    static std::vector<BaseRaycaster*> list;
    return list;
}
}  // namespace

const std::vector<BaseRaycaster*>& RaycasterManager::raycasters() {
    return List();
}

void RaycasterManager::Add(BaseRaycaster* r) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), r) == l.end()) l.push_back(r);
}

void RaycasterManager::Remove(BaseRaycaster* r) {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), r), l.end());
}

void BaseRaycaster::OnEnable() {
    RaycasterManager::Add(this);
    // A still mouse reuses its last hit until the generation changes, so the bump makes it raycast
    // again.
    CanvasTree::BumpGeneration();
}

void BaseRaycaster::OnDisable() {
    RaycasterManager::Remove(this);
    CanvasTree::BumpGeneration();
}

}  // namespace Engine
