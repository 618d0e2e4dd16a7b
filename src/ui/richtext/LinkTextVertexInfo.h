#pragma once
// One underline segment of a link text: a line of the label, where its underline goes and how it
// looks. All zero on creation.
#include "engine/math/Vector.h"

namespace DrelkGame {

struct LinkTextVertexInfo {
    Engine::Color color{0, 0, 0, 0};  // the text's colour
    Engine::Vector3 position;         // line's first character: cursor x, cursor y - line height
    float width = 0;                  // the line's horizontal extent
    float height = 0;                 // thickness: font size / 10 (whole number), at least 1
    Engine::Vector2 pivot;            // by alignment: x 0 / 0.5 / 1, y 1 / 0.5 / 0
};

}  // namespace DrelkGame
