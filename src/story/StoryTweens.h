/*
 * Changes a single part of a colour or size, at once or over time, and leaves the other parts as
 * they are. The tweens write through the setters and hold their target by reference, so once it is
 * gone they read 0 and write nothing.
 */
#pragma once
// Tween shortcuts the story screens share: graphic alpha, rect height and width.
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace DrelkGame {

struct StoryTweens {
    static void SetAlpha(Engine::Graphic* g, float a) {
        if (!g) return;
        Engine::Color c = g->color();
        c.a = a;
        g->SetColor(c);
    }
    static Engine::Tween Fade(Engine::Graphic* g, float to, float duration) {
        // A null graphic still gives a tween of the full duration, so a sequence built with it
        // keeps its timing.
        if (!g) return Engine::Tween::Value(0.0f, 0.0f, duration, [](float) {});
        Engine::Ref<Engine::Graphic> ref(g);
        return Engine::Tween::To([ref] { return ref ? ref->color().a : 0.0f; },
                                 [ref](float a) { SetAlpha(ref.get(), a); }, to, duration)
            .SetTarget(Engine::Ref<Engine::Object>(g));
    }
    static void SetHeight(Engine::RectTransform* rt, float h) {
        if (!rt) return;
        Engine::Vector2 s = rt->sizeDelta();
        rt->SetSizeDelta({s.x, h});
    }
    static void SetWidth(Engine::RectTransform* rt, float w) {
        if (!rt) return;
        Engine::Vector2 s = rt->sizeDelta();
        rt->SetSizeDelta({w, s.y});
    }
    // The width is read again on each step, so a width set meanwhile is kept.
    static Engine::Tween Height(Engine::RectTransform* rt, float to, float duration) {
        Engine::Ref<Engine::RectTransform> ref(rt);
        return Engine::Tween::To([ref] { return ref ? ref->sizeDelta().y : 0.0f; },
                                 [ref](float h) { SetHeight(ref.get(), h); }, to, duration)
            .SetTarget(Engine::Ref<Engine::Object>(rt));
    }
};

}  // namespace DrelkGame
