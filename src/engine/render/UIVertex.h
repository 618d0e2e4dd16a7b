#pragma once
// The vertex every graphic's mesh is made of.
#include "engine/math/Vector.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;

    static UIVertex simpleVert() { return {}; }
};

}  // namespace Engine
