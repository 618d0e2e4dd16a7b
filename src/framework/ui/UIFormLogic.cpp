/*
 * Shows and hides a form as it opens, pauses, resumes and closes, through SetVisible, which acts
 * only between open and close.
 */
#include "framework/ui/UIFormLogic.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Framework {

namespace {
void SetLayerRecursively(Engine::GameObject* go, int layer) {
    go->ForEachInTree([layer](Engine::GameObject* g) { g->SetLayer(layer); });
}
}  // namespace

void UIFormLogic::SetVisible(bool visible) {
    if (!m_Available) {
        Engine::Log::Warning(Engine::Str("UI form ", name(), " is not open; its visibility stays"));
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::OnInit(const std::any& /*userData*/) {
    m_CachedTransform = transform();
    m_OriginalLayer = gameObject()->layer();
}

void UIFormLogic::OnOpen(const std::any& /*userData*/) {
    // Has to precede SetVisible, which would otherwise warn and leave the form hidden.
    m_Available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {
    // Undoes layer changes made while open, so the pooled instance starts its next open on the
    // root's original layer.
    SetLayerRecursively(gameObject(), m_OriginalLayer);
    // Comes before m_Available is cleared, because SetVisible refuses afterwards.
    SetVisible(false);
    m_Available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

}  // namespace Framework
