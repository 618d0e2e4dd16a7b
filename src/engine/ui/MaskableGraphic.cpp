/*
 * Chooses between the base material and a stencil copy according to how many masks enclose the
 * graphic. Changes only set a flag; the depth is counted when materialForRendering next leads to
 * GetModifiedMaterial. The stencil material held is given back to StencilMaterial when it is
 * replaced, when the graphic is disabled and on destruction.
 */
#include "engine/ui/MaskableGraphic.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/StencilMaterial.h"

namespace Engine {

MaskableGraphic::~MaskableGraphic() {
    StencilMaterial::Remove(m_MaskMaterial);
}

void MaskableGraphic::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v.Field("maskable", m_Maskable);
    // Reading writes m_Maskable directly, past SetMaskable, so the recount has to be requested
    // here.
    if (v.reading()) RecalculateMasking();
}

void MaskableGraphic::OnEnable() {
    Graphic::OnEnable();
    RecalculateMasking();
}

void MaskableGraphic::OnDisable() {
    Graphic::OnDisable();
    StencilMaterial::Remove(m_MaskMaterial);
    m_MaskMaterial.reset();
    RecalculateMasking();
}

void MaskableGraphic::OnTransformParentChanged() {
    RecalculateMasking();
}

void MaskableGraphic::SetMaskable(bool on) {
    if (m_Maskable == on) return;
    m_Maskable = on;
    RecalculateMasking();
    SetMaterialDirty();
}

void MaskableGraphic::RecalculateMasking() {
    m_ShouldRecalculateStencil = true;
}

std::shared_ptr<Material> MaskableGraphic::materialForRendering() const {
    auto* self = const_cast<MaskableGraphic*>(this);
    // Catches masks switched anywhere since the last call, at the cost of a recount even when the
    // mask was unrelated.
    if (self->m_MaskGeneration != Mask::generation()) {
        self->m_MaskGeneration = Mask::generation();
        self->m_ShouldRecalculateStencil = true;
    }
    return self->GetModifiedMaterial(m_Material);
}

std::shared_ptr<Material> MaskableGraphic::GetModifiedMaterial(
    const std::shared_ptr<Material>& baseMaterial) {
    if (m_ShouldRecalculateStencil) {
        m_StencilValue = 0;
        if (m_Maskable)
            m_StencilValue = MaskUtilities::GetStencilDepth(
                transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
        m_ShouldRecalculateStencil = false;
    }
    Mask* own = m_StencilValue > 0 ? GetComponent<Mask>() : nullptr;
    if (m_StencilValue > 0 && !(own && own->MaskEnabled())) {
        // One bit per enclosing mask: depth 1 gives 1, depth 2 gives 3, depth 3 gives 7. The cap
        // at 8 keeps the value within 255, so deeper nesting shares that value.
        int ref = (1 << std::min(m_StencilValue, 8)) - 1;
        auto mat = StencilMaterial::Add(baseMaterial, ref, StencilOperation::Keep, CompareFunction::Equal,
                                        ColorWriteAll, ref, 0);
        // The old material is released only after the new one is taken, so a material that stays
        // the same is not let go in between.
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = mat;
        return mat;
    }
    StencilMaterial::Remove(m_MaskMaterial);
    m_MaskMaterial.reset();
    return baseMaterial;
}

}  // namespace Engine
