/*
 * Looks up objects, skeleton views and labels by path below an owner. A missing owner, child or
 * component gives null or does nothing, so callers can use optional parts of a layout with a
 * single check.
 */
#include "makeover/decoration/DecorationView.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

Engine::SkeletonGraphic* FindDecorationView(Engine::GameObject* owner, const std::string& childPath) {
    if (!owner) return nullptr;
    // A view on the owner itself wins, even when the child path also names one.
    if (auto* own = owner->GetComponent<Engine::SkeletonGraphic>()) return own;
    if (childPath.empty()) return nullptr;
    Engine::Transform* t = owner->transform()->Find(childPath);
    // A child that exists but carries no skeleton view gives null as well.
    return t ? t->gameObject()->GetComponent<Engine::SkeletonGraphic>() : nullptr;
}

}  // namespace DrelkGame

#include "engine/ui/Text.h"

namespace DrelkGame {

Engine::GameObject* DecorationChild(Engine::GameObject* owner, const std::string& path) {
    if (!owner) return nullptr;
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void DecorationSetText(Engine::GameObject* owner, const std::string& path, const std::string& text) {
    if (Engine::GameObject* go = DecorationChild(owner, path))
        if (auto* label = go->GetComponent<Engine::Text>()) label->SetText(text);
}

}  // namespace DrelkGame
