#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Alpha multiplies down the tree,
// interactable and blocksRaycasts combine with AND; a group with ignoreParentGroups starts afresh
// and ignores the groups above it. Groups apply through nested canvases too.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class CanvasGroup final : public MonoBehaviour, public ICanvasRaycastFilter {
  public:
    CanvasGroup();
    ~CanvasGroup() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = Mathf::Clamp01(a); }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    bool IsRaycastLocationValid(Vector2, Camera*) const override { return m_BlocksRaycasts; }

    // The combined values for an object, from the enabled groups on it and above it.
    static float CombinedAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);

  private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
