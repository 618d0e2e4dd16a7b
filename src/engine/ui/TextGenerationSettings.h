#pragma once
// Everything a text layout depends on. Sizes and extents are in the text's local units; the
// generator multiplies them by scaleFactor and works (and answers) in pixels.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// Wrap: lines break at the extents' width. Overflow: lines run on.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate: lines that do not fit the extents' height are dropped. Overflow: all lines are kept.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    // Align lines by their glyphs' ink instead of their advances.
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The rectangle's size; output positions are relative to its pivot point.
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};

    bool operator==(const TextGenerationSettings& o) const {
        return font == o.font && color == o.color && fontSize == o.fontSize && lineSpacing == o.lineSpacing &&
               richText == o.richText && scaleFactor == o.scaleFactor && fontStyle == o.fontStyle &&
               textAnchor == o.textAnchor && alignByGeometry == o.alignByGeometry &&
               resizeTextForBestFit == o.resizeTextForBestFit && resizeTextMinSize == o.resizeTextMinSize &&
               resizeTextMaxSize == o.resizeTextMaxSize && horizontalOverflow == o.horizontalOverflow &&
               verticalOverflow == o.verticalOverflow && generationExtents == o.generationExtents &&
               pivot == o.pivot;
    }
};

}  // namespace Engine
