/*
 * Resolves a scroll view, reads its world corners and writes them as one clip vector to the
 * renderers below. All of it happens in Start, so a later move of the view or a renderer added
 * afterwards is not picked up.
 */
#include "ui/effects/UIEffectClipRect.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/world/WorldRenderer.h"

namespace DrelkGame {

void UIEffectClipRect::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("m_ScrollView", scrollViewPath);
}

void UIEffectClipRect::Start() {
    // A view assigned beforehand wins over the path.
    if (!m_ScrollView) {
        Engine::Transform* t = scrollViewPath.empty() ? transform() : transform()->Find(scrollViewPath);
        m_ScrollView = t ? t->gameObject()->rectTransform() : nullptr;
    }
    if (!m_ScrollView) {
        Engine::Log::Warning("UIEffectClipRect on " + gameObject()->name() + ": no scroll view at '" +
                             scrollViewPath + "'");
        return;
    }
    m_ScrollView->GetWorldCorners(cornersForScrollView.data());
    auto renderers = GetComponentsInChildren<Engine::WorldRenderer>(false);
    if (renderers.empty()) return;
    // Corners 0 and 2 are diagonal opposites, lower left and upper right, so together they give
    // all four edges.
    const Engine::Vector4 clip{cornersForScrollView[0].x, cornersForScrollView[0].y,
                               cornersForScrollView[2].x, cornersForScrollView[2].y};
    for (Engine::WorldRenderer* r : renderers) r->material()->SetVector("_ClipRect", clip);
}

}  // namespace DrelkGame
