#pragma once
// Small helpers for screens that are built in code rather than from a template:
// a UI object with its rect, an image of an atlas sprite, a label, a button.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"

namespace DrelkGame::UiBuild {

inline Engine::GameObject* Rect(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                                Engine::Vector2 pos, Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

// A rect that fills its parent.
inline Engine::GameObject* Stretch(Engine::Transform* parent, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return go;
}

inline Engine::Image* AddImage(Engine::GameObject* go, const std::string& sprite, bool sliced = false,
                               bool raycast = false) {
    auto* img = go->AddComponent<Engine::Image>();
    img->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
    if (sliced) img->SetType(Engine::Image::Type::Sliced);
    img->SetRaycastTarget(raycast);
    return img;
}

inline Engine::Image* Picture(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                              Engine::Vector2 anchor, Engine::Vector2 pos, Engine::Vector2 size,
                              bool sliced = false) {
    return AddImage(Rect(parent, name, anchor, pos, size), sprite, sliced);
}

inline Engine::Text* Label(Engine::Transform* parent, const std::string& name, const std::string& text,
                           Engine::Vector2 anchor, Engine::Vector2 pos, Engine::Vector2 size, int fontSize,
                           Engine::Color color, bool outline = true) {
    Engine::GameObject* go = Rect(parent, name, anchor, pos, size);
    auto* t = go->AddComponent<Engine::Text>();
    t->SetFontSize(fontSize);
    t->SetFontStyle(Engine::FontStyle::Bold);
    t->SetAlignment(Engine::TextAnchor::MiddleCenter);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    t->SetText(text);
    if (outline) {
        auto* o = go->AddComponent<Engine::Outline>();
        o->SetEffectColor({0.25f, 0.12f, 0.4f, 1});
        o->SetEffectDistance({2, -2});
    }
    return t;
}

// Lets a label shrink to fit its box, from its size down to `minSize` (kept readable), so a long
// word of another language stays whole.
inline Engine::Text* FitLabel(Engine::Text* t, int minSize) {
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMaxSize(t->fontSize());
    t->SetResizeTextMinSize(std::min(minSize, t->fontSize()));
    return t;
}

// A button showing an atlas sprite; its image takes the presses.
inline Engine::Button* ImageButton(Engine::Transform* parent, const std::string& name,
                                   const std::string& sprite, Engine::Vector2 anchor, Engine::Vector2 pos,
                                   Engine::Vector2 size, bool sliced = false) {
    Engine::GameObject* go = Rect(parent, name, anchor, pos, size);
    auto* img = AddImage(go, sprite, sliced, true);
    auto* b = go->AddComponent<Engine::Button>();
    b->SetTargetGraphic(img);
    return b;
}

inline void SetAlpha(Engine::Graphic* g, float a) {
    if (!g) return;
    Engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

// Tweens a graphic's alpha, keeping its colour.
inline Engine::Tween Fade(Engine::Graphic* g, float to, float duration) {
    Engine::Ref<Engine::Graphic> ref(g);
    return Engine::Tween::To([ref] { return ref ? ref->color().a : 0.0f; },
                             [ref](float a) { SetAlpha(ref.get(), a); }, to, duration)
        .SetTarget(Engine::Ref<Engine::Object>(g));
}

}  // namespace DrelkGame::UiBuild
