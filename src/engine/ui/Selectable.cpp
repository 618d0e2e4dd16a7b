/*
 * Derives one visual state from the interactable flag, the canvas groups and the pointer and
 * selection flags, and shows it on the target. Event handlers and setters change their inputs,
 * then call EvaluateAndTransition, which skips a state already shown unless told to be instant and
 * hands the rest to DoStateTransition. Update polls for canvas group changes. Enabling shows the
 * current state at once, and disabling clears the flags and resets the visuals.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"

namespace Engine {

void Selectable::Reflect(FieldVisitor& v) {
    v.Field("interactable", m_Interactable);
    v.Enum("transition", m_Transition);
    m_TargetGraphic.Reflect(v, "targetGraphic", this);
    v.Field("normalColor", m_Colors.normalColor);
    v.Field("highlightedColor", m_Colors.highlightedColor);
    v.Field("pressedColor", m_Colors.pressedColor);
    v.Field("selectedColor", m_Colors.selectedColor);
    v.Field("disabledColor", m_Colors.disabledColor);
    v.Field("colorMultiplier", m_Colors.colorMultiplier);
    v.Field("fadeDuration", m_Colors.fadeDuration);
    v.Field("highlightedSprite", m_SpriteState.highlightedKey);
    v.Field("pressedSprite", m_SpriteState.pressedKey);
    v.Field("selectedSprite", m_SpriteState.selectedKey);
    v.Field("disabledSprite", m_SpriteState.disabledKey);
    v.Field("normalScale", m_Scales.normalScale);
    v.Field("highlightedScale", m_Scales.highlightedScale);
    v.Field("pressedScale", m_Scales.pressedScale);
    v.Field("selectedScale", m_Scales.selectedScale);
    v.Field("disabledScale", m_Scales.disabledScale);
    // Only the keys are visited as fields, so the sprites must be looked up again after reading,
    // before the transition that may show one.
    if (v.reading()) {
        SpriteState& s = m_SpriteState;
        s.highlightedSprite = UIAssetResolver::ResolveSprite(s.highlightedKey);
        s.pressedSprite = UIAssetResolver::ResolveSprite(s.pressedKey);
        s.selectedSprite = UIAssetResolver::ResolveSprite(s.selectedKey);
        s.disabledSprite = UIAssetResolver::ResolveSprite(s.disabledKey);
        if (isActiveAndEnabled()) EvaluateAndTransition(true);
    }
}

void Selectable::OnEnable() {
    m_LastInteractable = IsInteractable();
    // Forgets the last shown state. Evaluations made while disabled record a state without drawing
    // it, so this one has to draw afresh.
    m_HasShown = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    InstantClearState();
}

void Selectable::Update() {
    // Canvas groups above can change without telling us.
    bool now = IsInteractable();
    if (now != m_LastInteractable) {
        m_LastInteractable = now;
        // Drops the press, or the control would come back as Pressed when it turns interactable
        // again.
        if (!now) m_PointerDown = false;
        EvaluateAndTransition();
    }
}

void Selectable::SetInteractable(bool on) {
    if (m_Interactable == on) return;
    m_Interactable = on;
    if (!on) {
        m_PointerDown = false;
        // A control switched off gives up the selection, but only if it holds it, so another
        // object's selection is left alone.
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    // Recorded here so that the next Update does not take this change for a new one.
    m_LastInteractable = IsInteractable();
    if (isActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition t) {
    m_Transition = t;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

// The state is the same but its look is not: without the instant flag, EvaluateAndTransition would
// see an unchanged state and skip the new colours. The sprite, scale, transition and target
// setters pass it for the same reason.
void Selectable::SetColors(const ColorBlock& c) {
    m_Colors = c;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetSpriteState(const SpriteState& s) {
    m_SpriteState = s;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetScales(const ScaleBlock& s) {
    m_Scales = s;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

Graphic* Selectable::targetGraphic() const {
    // A path that is set but finds nothing yields null, not the object's own graphic.
    if (Graphic* g = m_TargetGraphic.Get(this)) return g;
    // Not set: the graphic on our own object, found when needed so the order of adding does not matter.
    return m_TargetGraphic.path().empty() && gameObject() ? GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    m_TargetGraphic.Set(g);
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic());
}

// The order of the tests is the priority. A selected control held under the pointer is Pressed,
// becomes Selected on release, and Highlighted once deselected with the pointer still inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Fading is the default. An instant call also redraws a state that is already shown, which callers
// rely on after changing colours, sprites or scales.
void Selectable::EvaluateAndTransition(bool instant) {
    SelectionState s = currentSelectionState();
    if (m_HasShown && s == m_Shown && !instant) return;
    m_Shown = s;
    m_HasShown = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Keeps a disabled control from drawing over what InstantClearState reset; OnEnable catches up
    // later.
    if (!isActiveAndEnabled()) return;
    Graphic* g = targetGraphic();
    switch (m_Transition) {
        case Transition::ColorTint: {
            if (!g) return;
            const ColorBlock& c = m_Colors;
            Color col = state == SelectionState::Highlighted ? c.highlightedColor
                        : state == SelectionState::Pressed   ? c.pressedColor
                        : state == SelectionState::Selected  ? c.selectedColor
                        : state == SelectionState::Disabled  ? c.disabledColor
                                                             : c.normalColor;
            // Only the tint takes time; the sprite and scale cases below apply at once, whatever
            // `instant` says.
            g->CrossFadeColor(col * c.colorMultiplier, instant ? 0.0f : c.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            auto* img = dynamic_cast<Image*>(g);
            if (!img) return;
            const SpriteState& s = m_SpriteState;
            // Normal has no sprite of its own here, so it passes null to remove the override.
            img->SetOverrideSprite(state == SelectionState::Highlighted ? s.highlightedSprite
                                   : state == SelectionState::Pressed   ? s.pressedSprite
                                   : state == SelectionState::Selected  ? s.selectedSprite
                                   : state == SelectionState::Disabled  ? s.disabledSprite
                                                                        : nullptr);
            break;
        }
        case Transition::Scale: {
            // Works without a graphic by scaling the control itself. The local scale is
            // overwritten, not multiplied, so a scale set elsewhere on that transform is lost.
            Transform* t = g ? g->transform() : transform();
            const ScaleBlock& k = m_Scales;
            float f = state == SelectionState::Highlighted ? k.highlightedScale
                      : state == SelectionState::Pressed   ? k.pressedScale
                      : state == SelectionState::Selected  ? k.selectedScale
                      : state == SelectionState::Disabled  ? k.disabledScale
                                                           : k.normalScale;
            t->SetLocalScale({f, f, 1});
            break;
        }
        case Transition::None:
            break;
    }
}

// Writes to the target directly, because DoStateTransition does nothing once the control is
// inactive. The flags go too, so a hover or press from before the disable does not show at the
// next enable.
void Selectable::InstantClearState() {
    m_PointerInside = m_PointerDown = m_HasSelection = false;
    Graphic* g = targetGraphic();
    switch (m_Transition) {
        case Transition::ColorTint:
            // Resets to white, the neutral tint, and not to normalColor.
            if (g) g->CrossFadeColor(Color::white(), 0, true, true);
            break;
        case Transition::SpriteSwap:
            if (auto* img = dynamic_cast<Image*>(g)) img->SetOverrideSprite(nullptr);
            break;
        case Transition::Scale: {
            Transform* t = g ? g->transform() : transform();
            if (t) t->SetLocalScale({m_Scales.normalScale, m_Scales.normalScale, 1});
            break;
        }
        case Transition::None:
            break;
    }
    m_HasShown = false;
}

// Leaves m_HasSelection alone; OnSelect sets it when the event system reports the change. A call
// made while a selection is already in progress is dropped.
void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsInteractable()) {
        EventSystem* es = EventSystem::current();
        // Skips the call when this object is already selected, so pressing it again does not
        // select it anew.
        if (es && !es->alreadySelecting() && es->currentSelectedGameObject() != gameObject())
            es->SetSelectedGameObject(gameObject(), e);
    }
    // Set even when not interactable; currentSelectionState tests that first, so the control still
    // shows Disabled.
    m_PointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    m_PointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_PointerInside = true;
    EvaluateAndTransition();
}

// Leaving with the button held keeps the Pressed look, since the press outranks hover and ends
// only in OnPointerUp, on losing interactability or on disable.
void Selectable::OnPointerExit(PointerEventData&) {
    m_PointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
    EvaluateAndTransition();
}

// Falls back to Highlighted if the pointer is still inside, otherwise to Normal, unless a press or
// the disabled state outranks both.
void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
    EvaluateAndTransition();
}

}  // namespace Engine
