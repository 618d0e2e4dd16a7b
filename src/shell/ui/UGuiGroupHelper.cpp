#include "shell/ui/UGuiGroupHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace DrelkGame {

void UGuiGroupHelper::EnsureCanvas() {
    if (m_CachedCanvas) return;
    m_CachedCanvas = GetComponent<Engine::Canvas>();
    if (!m_CachedCanvas) m_CachedCanvas = gameObject()->AddComponent<Engine::Canvas>();
    if (!GetComponent<Engine::GraphicRaycaster>()) gameObject()->AddComponent<Engine::GraphicRaycaster>();
    // The group's canvas is the root of its forms' canvases, so it carries the screen scaling: forms
    // are laid out at the reference resolution and scaled to the screen's width (the boot's
    // CanvasScalerAdjust moves wider screens to the height).
    if (!GetComponent<Engine::CanvasScaler>()) {
        auto* scaler = gameObject()->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1125.0f, 2436.0f});
        scaler->SetMatchWidthOrHeight(0.0f);
    }
}

void UGuiGroupHelper::Awake() {
    EnsureCanvas();
}

void UGuiGroupHelper::SetDepth(int depth) {
    Framework::UIGroupHelper::SetDepth(depth);
    // The group sets its depth while it is being made, possibly before this helper woke.
    EnsureCanvas();
    m_Depth = depth;
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}

void UGuiGroupHelper::Start() {
    EnsureCanvas();
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(m_Depth * DepthFactor);
    if (auto* rect = gameObject()->rectTransform()) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

}  // namespace DrelkGame
