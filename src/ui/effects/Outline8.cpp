#include "ui/effects/Outline8.h"

#include "engine/ui/UIColor.h"

namespace DrelkGame {

void Outline8::ModifyVertices(std::vector<Engine::UIVertex>& verts) {
    if (!IsActive()) return;
    const int n = static_cast<int>(verts.size());
    // Room for the final size up front, so the copies never regrow the list.
    if (verts.capacity() < static_cast<size_t>(n) * 9) verts.reserve(static_cast<size_t>(n) * 9);
    const Engine::Color32 c = Engine::ToColor32Even(effectColor());
    const Engine::Vector2 d = effectDistance();
    // Each step turns the latest block of originals into a copy and moves the originals on.
    int start = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            ApplyShadow(verts, c, start, start + n, d.x * static_cast<float>(i), d.y * static_cast<float>(j));
            start += n;
        }
}

}  // namespace DrelkGame
