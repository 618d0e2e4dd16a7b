#pragma once
// Base of the interactive controls: an interactable flag (combined with the canvas groups above),
// pointer hover/press tracking, selection through the event system, and a visual transition of a
// target graphic between the states normal, highlighted, pressed, selected and disabled: a colour
// tint (faded), a sprite swap on an Image, or a scale of the target. Keyboard navigation between
// controls is not supported.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PathRef.h"

namespace Engine {

class Image;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Sprites for the swap transition, by asset key (templates) or set in code.
struct SpriteState {
    std::string highlightedKey, pressedKey, selectedKey, disabledKey;
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct ScaleBlock {
    float normalScale = 1.0f, highlightedScale = 1.0f, pressedScale = 0.95f, selectedScale = 1.0f,
          disabledScale = 1.0f;
};

class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Scale = 3 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& s);
    const ScaleBlock& scales() const { return m_Scales; }
    void SetScales(const ScaleBlock& s);
    // The graphic the transition acts on; by default the graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return m_PointerInside; }
    bool isPointerDown() const { return m_PointerDown; }
    bool hasSelection() const { return m_HasSelection; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

  protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    // Clears hover, press and selection (disable, interactable off).
    void InstantClearState();

  private:
    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    ScaleBlock m_Scales;
    PathRef<Graphic> m_TargetGraphic;
    bool m_PointerInside = false, m_PointerDown = false, m_HasSelection = false;
    bool m_LastInteractable = true;
    SelectionState m_Shown = SelectionState::Normal;
    bool m_HasShown = false;
};

}  // namespace Engine
