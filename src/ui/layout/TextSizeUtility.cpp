/*
 * Measures with the component's own generation settings at the canvas scale, then divides that
 * scale out again. A null component gives a zero size.
 */
#include "ui/layout/TextSizeUtility.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace DrelkGame {

Engine::Vector2 TextSizeUtility::GetPreferredSize(const std::string& text, Engine::Text* component,
                                                  float width) {
    if (!component) return {};
    Engine::Canvas* canvas = component->canvas();
    // Falls back to 1 because the results are divided by it.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    Engine::TextGenerationSettings settings = component->GetGenerationSettings({width, 0});
    settings.scaleFactor = scale;
    settings.color = Engine::Color::white();
    settings.pivot = {0.5f, 0.5f};
    Engine::TextGenerator& generator = component->cachedTextGeneratorForLayout();
    const float preferredWidth = generator.GetPreferredWidth(text, settings);
    const float preferredHeight = generator.GetPreferredHeight(text, settings);
    // The cap is scaled like the measurement: at scale 2 and width 300, a measured 800 is cut to
    // 600 and returned as 300, while 500 gives 250.
    return {std::min(preferredWidth, scale * width) / scale, preferredHeight / scale};
}

}  // namespace DrelkGame
