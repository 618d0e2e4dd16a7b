/*
 * Keeps the shared state behind world renderers: the list of enabled ones, their draw rank and the
 * material they draw with. OnEnable and OnDisable maintain the list, and the destructor removes
 * whatever is left. The material has up to three forms: the shared one, a private clone made by
 * material(), and a cached clone carrying the property block.
 */
#include "engine/world/WorldRenderer.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/SortingLayer.h"

namespace Engine {

namespace {
std::vector<WorldRenderer*>& Active() {
    static std::vector<WorldRenderer*> list;
    return list;
}
int64_t& NextSequence() {
    static int64_t n = 0;
    return n;
}
}  // namespace

// Pre-increment makes the first sequence 1; numbers are not reused, so creation order stays a
// strict tie-break.
WorldRenderer::WorldRenderer() : m_SortingLayerId(SortingLayer::DefaultID()), m_Sequence(++NextSequence()) {}

WorldRenderer::~WorldRenderer() {
    auto& a = Active();
    // Repeats the removal done in OnDisable so that no dangling pointer stays in the list; it does
    // nothing when the renderer is already gone.
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

const std::vector<WorldRenderer*>& WorldRenderer::ActiveRenderers() {
    return Active();
}

void WorldRenderer::OnEnable() {
    auto& a = Active();
    // The search keeps a renderer from being listed twice if it is enabled again without a disable
    // between.
    if (std::find(a.begin(), a.end(), this) == a.end()) a.push_back(this);
}

void WorldRenderer::OnDisable() {
    auto& a = Active();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
    m_Visible = false;
}

void WorldRenderer::SetSortingLayerID(int id) {
    m_SortingLayerId = SortingLayer::IsValid(id) ? id : SortingLayer::DefaultID();
}

std::string WorldRenderer::sortingLayerName() const {
    return SortingLayer::IDToName(m_SortingLayerId);
}

void WorldRenderer::SetSortingLayerName(const std::string& name) {
    m_SortingLayerId = SortingLayer::NameToID(name);
}

SortKey WorldRenderer::sortKey() const {
    return {SortingLayer::GetLayerValueFromID(m_SortingLayerId), m_SortingOrder};
}

std::shared_ptr<Material> WorldRenderer::material() {
    if (!m_OwnMaterial) {
        // The clone replaces m_Material itself, so sharedMaterial() returns the private copy from
        // here on, while other holders of the old material are unaffected.
        m_Material = m_Material ? m_Material->Clone() : Material::Create("Sprites/Default");
        m_OwnMaterial = true;
    }
    return m_Material;
}

void WorldRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block == m_PropertyBlock) return;
    m_PropertyBlock = block;
    m_BlockDirty = true;
}

std::shared_ptr<Material> WorldRenderer::materialForDrawing() {
    if (m_PropertyBlock.isEmpty()) return m_Material;
    const uint64_t version = m_Material ? m_Material->version() : 0;
    // The cached clone is rebuilt when the block, the base material or the base's version changes.
    // m_BlockBase is an owning pointer, so a new material cannot appear at the old base's address
    // and pass for it.
    if (m_BlockDirty || !m_BlockMaterial || m_BlockBase != m_Material || m_BlockBaseVersion != version) {
        m_BlockMaterial = m_Material ? m_Material->Clone() : Material::Create("Sprites/Default");
        m_PropertyBlock.ApplyTo(*m_BlockMaterial);
        m_BlockBase = m_Material;
        m_BlockBaseVersion = version;
        m_BlockDirty = false;
    }
    return m_BlockMaterial;
}

void WorldRenderer::Reflect(FieldVisitor& v) {
    // The layer travels by name rather than by id. The property block is not reflected, so a copy
    // starts without it.
    std::string layer = sortingLayerName();
    v.Field("sortingLayer", layer);
    v.Field("sortingOrder", m_SortingOrder);
    if (!v.reading()) {
        // A material made from a shader name travels as that name (template files stay readable);
        // any other is shared with the copy through its asset key.
        if (!m_Material)
            m_MaterialRef.clear();
        else if (!m_FromShaderName || m_OwnMaterial)
            m_MaterialRef = UIAssetResolver::TransientKey(m_Material);
        else
            m_MaterialRef = m_Material->shader();
    }
    v.Field("material", m_MaterialRef);
    if (v.reading()) {
        SetSortingLayerName(layer);
        m_FromShaderName = false;
        if (m_MaterialRef.empty()) {
            m_Material.reset();
        } else {
            // A copy made from a live renderer shares the material until it asks for its own.
            m_Material = UIAssetResolver::ResolveMaterial(m_MaterialRef);
            // A leading '#' marks an asset key: "Sprites/Default" sets the flag, a reference
            // starting with '#' does not. The empty case was handled above, so index 0 exists.
            m_FromShaderName = m_MaterialRef[0] != '#';
        }
        m_OwnMaterial = false;
    }
}

SortKey TopSortKeyOf(const GameObject* go, bool* found) {
    SortKey best;
    bool any = false;
    auto consider = [&](const std::vector<WorldRenderer*>& list) {
        // The `any` flag lets the first enabled renderer win whatever its key; against the default
        // {0, 0} alone, a lone {-1, 0} would lose. Layers compare first, so {1, 0} beats {0, 5}.
        for (auto* r : list)
            if (r->isActiveAndEnabled() && (!any || best < r->sortKey())) {
                best = r->sortKey();
                any = true;
            }
    };
    if (go) {
        consider(go->GetComponents<WorldRenderer>());
        // Reached also when the object has renderers but none of them is enabled.
        if (!any) consider(go->GetComponentsInChildren<WorldRenderer>());
    }
    if (found) *found = any;
    if (!any) best = {SortingLayer::GetLayerValueFromID(SortingLayer::DefaultID()), 0};
    return best;
}

}  // namespace Engine
