/*
 * Starts a coroutine on each enable that waits for a width, then passes the grid's measurements to
 * CellWidth and writes the result back. The cell height is an input and stays unchanged, so
 * adapting again at the same width gives the same cells.
 */
#include "ui/layout/ContentSizeAdapt.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace DrelkGame {

void ContentSizeAdapt::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("LineCellCount", LineCellCount);
    v.Field("AdaptWidth", AdaptWidth);
}

void ContentSizeAdapt::OnEnable() {
    StartCoroutine(Adapt());
}

float ContentSizeAdapt::CellWidth(float W, float S, float H, int lineCellCount) {
    // Sets aside two spacings more than the count: W 1000, S 10 and 3 cells give (1000 - 50) / 3 =
    // 316.7.
    if (lineCellCount >= 1) return (W - S * (lineCellCount + 2)) / lineCellCount;
    // The last count that still came closer to square cells (equal distances keep the smaller).
    float previous = std::abs(H - (W - S * 3));
    int n = 2;
    for (;; ++n) {
        const float d = std::abs(H - (W - S * (n + 2)) / n);
        // The negated test also stops on NaN, and the cap ends a search that keeps improving, as
        // with H and S both 0.
        if (!(d < previous) || n > 1000) break;
        previous = d;
    }
    // The loop stops one past the best count. For W 1000, S 10, H 300 the distances are 670, 180,
    // 16.7 and 65, so n ends at 4 and m is 3, giving a width of (1000 - 30) / 3 = 323.3.
    const int m = n - 1;
    return (W - S * m) / m;
}

Engine::Coroutine ContentSizeAdapt::Adapt() {
    auto* scroll = GetComponent<Engine::ScrollRect>();
    auto* rect = gameObject()->rectTransform();
    auto* grid =
        scroll && scroll->content() ? scroll->content()->GetComponent<Engine::GridLayoutGroup>() : nullptr;
    if (!AdaptWidth || !rect || !grid) co_return;
    while (rect->rect().width == 0) co_await Engine::NextFrame();
    // The width comes from this object's own rect, while padding and spacing come from the grid on
    // the scroll content.
    const float W = rect->rect().width - grid->padding().left - grid->padding().right;
    const float S = grid->spacing().x, H = grid->cellSize().y;
    grid->SetCellSize({CellWidth(W, S, H, LineCellCount), H});
}

}  // namespace DrelkGame
