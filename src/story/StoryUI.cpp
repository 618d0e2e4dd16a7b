/*
 * Offers a tap to the children in the order they were added, then to the element itself, which
 * takes nothing unless HandleSelfClick is overridden.
 */
#include "story/StoryUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace DrelkGame {

bool StoryUI::HandleClickEvent(const ClickArgs* args) {
    // A copy: a child's handling may add close-ups to this list.
    std::vector<Engine::Ref<StoryUI>> children = m_ChildUIs;
    for (const Engine::Ref<StoryUI>& child : children)
        if (child && child->HandleClickEvent(args)) return true;
    return HandleSelfClick(args);
}

bool StoryUI::HandleSelfClick(const ClickArgs* /*args*/) {
    return false;
}

void StoryUI::AddChild(StoryUI* child) {
    m_ChildUIs.emplace_back(child);
}

// Removes one entry per call, so a child added twice has to be removed twice; an unknown child
// changes nothing.
void StoryUI::RemoveChild(StoryUI* child) {
    auto it = std::find_if(m_ChildUIs.begin(), m_ChildUIs.end(),
                           [child](const Engine::Ref<StoryUI>& r) { return r.raw() == child; });
    if (it != m_ChildUIs.end()) m_ChildUIs.erase(it);
}

Engine::GameObject* StoryUI::FindChild(const std::string& path) const {
    // An empty path counts as not configured and gives null without the warning.
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    if (!t) Engine::Log::Warning(Engine::Str(name(), ": no object '", path, "' below it"));
    return t ? t->gameObject() : nullptr;
}

}  // namespace DrelkGame
