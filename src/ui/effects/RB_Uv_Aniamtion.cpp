#include "ui/effects/RB_Uv_Aniamtion.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/WorldRenderer.h"

namespace DrelkGame {

void RB_Uv_Aniamtion::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("x1speed", x1speed);
    v.Field("y1speed", y1speed);
}

void RB_Uv_Aniamtion::Update() {
    // The physics step, not the frame time: the speed follows the frame rate, as the effect has it.
    m_Offset += Engine::Vector2(x1speed, y1speed) * Engine::Time::fixedDeltaTime();
    if (auto* renderer = GetComponent<Engine::WorldRenderer>())
        if (auto material = renderer->material())
            material->SetVector("mainTextureOffset", {m_Offset.x, m_Offset.y, 0, 0});
}

}  // namespace DrelkGame
