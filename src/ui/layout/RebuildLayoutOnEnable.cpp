/*
 * Waits for the frame to end, so layout changes made earlier in it are counted in, then rebuilds
 * the fitters' rectangles one by one and refreshes the canvases last, once the sizes stand.
 */
#include "ui/layout/RebuildLayoutOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"

namespace DrelkGame {

Engine::Coroutine RebuildLayoutOnEnable::Rebuild() {
    co_await Engine::EndOfFrame();
    for (auto* fitter : GetComponentsInChildren<Engine::ContentSizeFitter>(false))
        if (fitter->enabled())
            if (auto* rect = fitter->gameObject()->rectTransform())
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Engine::Canvas::ForceUpdateCanvases();
}

}  // namespace DrelkGame
