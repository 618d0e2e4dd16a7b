/*
 * Small null-tolerant helpers for the phone screens that find objects by path, set sprites by key
 * and fade a whole subtree within a sequence.
 */
#include "story/phone/StoryPhoneSprites.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "story/StoryTweens.h"

namespace DrelkGame {

void StoryPhoneSprites::Set(Engine::Image* image, const std::string& key) {
    // An empty key leaves the image's present sprite in place.
    if (!image || key.empty()) return;
    image->SetSprite(Engine::UIAssetResolver::ResolveSprite(key));
}

Engine::GameObject* StoryPhoneSprites::Find(Engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    // An empty path means the root itself.
    if (path.empty()) return root->gameObject();
    Engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::RectTransform* StoryPhoneSprites::Rect(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}

// Images come first, then texts; components that are not enabled are left out.
std::vector<Engine::Graphic*> StoryPhoneSprites::Graphics(Engine::GameObject* root) {
    std::vector<Engine::Graphic*> out;
    if (!root) return out;
    for (auto* img : root->GetComponentsInChildren<Engine::Image>(false))
        if (img->enabled()) out.push_back(img);
    for (auto* txt : root->GetComponentsInChildren<Engine::Text>(false))
        if (txt->enabled()) out.push_back(txt);
    return out;
}

void StoryPhoneSprites::JoinFade(Engine::Sequence& seq, Engine::GameObject* root, bool in, float duration) {
    for (Engine::Graphic* g : Graphics(root)) {
        // The goal is read before the alpha is zeroed, or it would be 0 as well. A graphic at 0.6
        // drops to 0 and fades back to 0.6, so half-transparent parts keep their look.
        float target = in ? g->color().a : 0.0f;
        if (in) StoryTweens::SetAlpha(g, 0);
        seq.Join(StoryTweens::Fade(g, target, duration));
    }
}

}  // namespace DrelkGame
