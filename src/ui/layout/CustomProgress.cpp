/*
 * Turns a current value into a ratio of m_Max, then lets Show write the text and SetProgress size
 * the fill. The maximum has to be set before SetCurrent, because SetMax stores the number without
 * redrawing. Missing nodes are skipped, so a bar without a text still fills.
 */
#include "ui/layout/CustomProgress.h"

#include <algorithm>
#include <sstream>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void CustomProgress::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("progressRectTransform", progressRectTransform);
    v.Field("progressText", progressText);
    v.Field("flipText", flipText);
    v.Field("maxLength", maxLength);
}

void CustomProgress::SetProgress(float progress) {
    if (progress < 0 || progress > 1) return;
    Engine::Transform* t = transform()->Find(progressRectTransform);
    Engine::RectTransform* fill = t ? t->gameObject()->rectTransform() : nullptr;
    if (!fill) return;
    // With a maxLength of 100, a current of 30 out of 120 gives 0.25 and a fill 25 wide.
    fill->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, maxLength * progress);
}

void CustomProgress::Show(const std::string& current, float ratio) {
    if (!progressText.empty())
        if (Engine::Transform* t = transform()->Find(progressText))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) {
                const std::string max = std::to_string(m_Max);
                // The text keeps the unclamped value: 120 with a maximum of 100 reads "120/100"
                // beside a full bar.
                text->SetText(flipText ? max + "/" + current : current + "/" + max);
            }
    SetProgress(ratio);
}

// The cast to float matters here, as an integer division would give 0 for each value below the
// maximum.
void CustomProgress::SetCurrent(int current) {
    // A maximum of 0 gives no ratio: the bar is empty then, unless the current is above it.
    const float ratio = current < 0       ? 0.0f
                        : current > m_Max ? 1.0f
                        : m_Max > 0       ? std::min(1.0f, static_cast<float>(current) / m_Max)
                                          : 0.0f;
    Show(std::to_string(current), ratio);
}

void CustomProgress::SetCurrent(float current) {
    const float ratio = current < 0       ? 0.0f
                        : current > m_Max ? 1.0f
                        : m_Max > 0       ? std::min(1.0f, current / m_Max)
                                          : 0.0f;
    // A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
    std::ostringstream plain;
    plain << current;
    Show(plain.str(), ratio);
}

}  // namespace DrelkGame
