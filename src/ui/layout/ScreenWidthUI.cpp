/*
 * Gives the same width to the layout element, as a wish for a parent layout, and to the rectangle
 * itself; whichever is absent is skipped.
 */
#include "ui/layout/ScreenWidthUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElement.h"

namespace DrelkGame {

void ScreenWidthUI::UpdateWidth(float width) {
    if (auto* element = GetComponent<Engine::LayoutElement>()) element->SetPreferredWidth(width);
    if (auto* rect = gameObject()->rectTransform())
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace DrelkGame
