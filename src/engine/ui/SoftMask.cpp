/*
 * Stores the settings of soft masks and of the graphics that respond to them, and bumps the
 * CanvasTree generation when they change or a component is enabled or disabled. No masking is done
 * here. A new setter that affects masking has to bump the generation as well.
 */
#include "engine/ui/SoftMask.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/UIAssetResolver.h"

namespace Engine {

void SoftMask::Reflect(FieldVisitor& v) {
    // A sprite set from code has no stored key, so a transient one is made to stand for it.
    std::string key = m_SpriteKey.empty() && m_Sprite ? UIAssetResolver::TransientKey(m_Sprite) : m_SpriteKey;
    const std::string before = key;
    v.Field("sprite", key);
    // Reading back the same key keeps the present sprite; a key without a loaded sprite is tried
    // again.
    if (v.reading() && (key != before || (!key.empty() && !m_Sprite))) {
        m_Sprite = UIAssetResolver::ResolveSprite(key);
        // Keys starting with '#' are not stored, so the next Reflect derives one from the sprite.
        m_SpriteKey = !key.empty() && key[0] == '#' ? std::string() : key;
        CanvasTree::BumpGeneration();
    }
}

void SoftMask::OnEnable() {
    CanvasTree::BumpGeneration();
}
void SoftMask::OnDisable() {
    CanvasTree::BumpGeneration();
}

void SoftMask::SetSprite(std::shared_ptr<Sprite> s) {
    if (m_Sprite == s) return;
    m_Sprite = std::move(s);
    // A key left from the former sprite would otherwise be written out for the new one.
    m_SpriteKey.clear();
    CanvasTree::BumpGeneration();
}

RectTransform* SoftMask::rectTransform() const {
    return gameObject()->rectTransform();
}

void SoftMaskable::Reflect(FieldVisitor& v) {
    v.Field("useStencil", m_UseStencil);
    v.Enum("maskInteraction", m_Interaction);
    if (v.reading()) CanvasTree::BumpGeneration();
}

void SoftMaskable::OnEnable() {
    CanvasTree::BumpGeneration();
}
void SoftMaskable::OnDisable() {
    CanvasTree::BumpGeneration();
}

void SoftMaskable::SetUseStencil(bool on) {
    m_UseStencil = on;
    CanvasTree::BumpGeneration();
}

void SoftMaskable::SetMaskInteraction(MaskInteraction m) {
    m_Interaction = m;
    CanvasTree::BumpGeneration();
}

}  // namespace Engine
