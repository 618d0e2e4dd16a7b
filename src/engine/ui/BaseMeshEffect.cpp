/*
 * Marks the neighbouring graphic's vertices dirty whenever the effect is enabled, disabled or
 * destroyed, so its mesh is rebuilt with or without the effect.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"

namespace Engine {

Graphic* BaseMeshEffect::graphic() const {
    return gameObject() ? GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    SetGraphicDirty();
}
void BaseMeshEffect::OnDisable() {
    SetGraphicDirty();
}
void BaseMeshEffect::OnDestroy() {
    SetGraphicDirty();
}

}  // namespace Engine
