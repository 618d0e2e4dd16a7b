/*
 * Swaps the image's material for a stencil variant that passes where the enclosing masks' bits are
 * not all set. The stencil depth is cached until m_ShouldRecalculateStencil is raised again.
 */
#include "ui/effects/RevertMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/StencilMaterial.h"

namespace DrelkGame {

std::shared_ptr<Engine::Material> RevertMask::GetModifiedMaterial(
    const std::shared_ptr<Engine::Material>& baseMaterial) {
    using namespace Engine;
    if (m_ShouldRecalculateStencil) {
        m_StencilValue = 0;
        if (maskable())
            m_StencilValue = MaskUtilities::GetStencilDepth(
                transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
        m_ShouldRecalculateStencil = false;
    }
    if (m_StencilValue > 0 && !GetComponent<Mask>()) {
        // One bit for each enclosing mask.
        const int ref = static_cast<int>((1u << (static_cast<unsigned>(m_StencilValue) & 31u)) - 1u);
        auto mat = StencilMaterial::Add(baseMaterial, ref, StencilOperation::Keep, CompareFunction::NotEqual,
                                        ColorWriteAll, ref, 0);
        // The old material goes only after the new one is added, so one that serves as both stays
        // in use throughout.
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = mat;
        return mat;
    }
    return baseMaterial;
}

}  // namespace DrelkGame
