/*
 * Switches stencil masking on and off and filters pointer hits by the mask's rect. Enabling or
 * disabling raises a shared generation number, which MaskableGraphic compares with its own copy
 * when its material is asked for, so graphics below need not be visited here.
 */
#include "engine/ui/Mask.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {
// Starts above the -1 that graphics begin with, so their first comparison always differs.
int64_t s_MaskGeneration = 1;
}

int64_t Mask::generation() {
    return s_MaskGeneration;
}
void Mask::BumpGeneration() {
    ++s_MaskGeneration;
}

void Mask::Reflect(FieldVisitor& v) {
    v.Field("showMaskGraphic", m_ShowMaskGraphic);
}

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}
RectTransform* Mask::rectTransform() const {
    return gameObject()->rectTransform();
}

bool Mask::MaskEnabled() const {
    if (!isActiveAndEnabled()) return false;
    Graphic* g = graphic();
    return g && g->isActiveAndEnabled();
}

void Mask::OnEnable() {
    BumpGeneration();
    CanvasTree::BumpGeneration();
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

void Mask::OnDisable() {
    BumpGeneration();
    CanvasTree::BumpGeneration();
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    // A switched-off mask must not block input, so it accepts every point.
    if (!isActiveAndEnabled()) return true;
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

}  // namespace Engine
