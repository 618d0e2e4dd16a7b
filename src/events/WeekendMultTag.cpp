/*
 * Shows a multiplier as an "x" in its own size followed by the number.
 */
#include "events/WeekendMultTag.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void WeekendMultTag::Awake() {
    // The object's own text wins over the "Label" child's.
    m_mult = GetComponent<Engine::Text>();
    if (!m_mult)
        if (Engine::Transform* label = transform()->Find("Label"))
            m_mult = label->GetComponent<Engine::Text>();
}

void WeekendMultTag::SetMultiply(float multiply, int xSize) {
    m_Multiply = multiply;
    char digits[32];
    // Shortest exact form: 1.5 gives "1.5", 2 gives "2". No terminator is written, hence the end
    // pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, multiply).ptr;
    if (m_mult) m_mult->SetText("<size=" + std::to_string(xSize) + ">x</size>" + std::string(digits, end));
}

Engine::RectTransform* WeekendMultTag::Rect() {
    if (!m_rect) m_rect = gameObject()->rectTransform();
    return m_rect;
}

}  // namespace DrelkGame
