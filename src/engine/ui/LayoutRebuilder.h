#pragma once
// Runs layout passes. Marked rects are rebuilt in the next canvas update (after LateUpdate), from
// the topmost layout group above them, shallow roots first. Layout groups and size fitters also
// watch their own rect and their children each update and mark themselves when those change, so
// resizing a screen or adding a child needs no call.
#include "engine/core/RectTransform.h"

namespace Engine {

class LayoutRebuilder {
  public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `rect` and everything below it now (rect is the root of the pass).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Internal: the canvas update runs the queue.
    static void RebuildPending();
    static size_t pendingCount();
    static void ClearPending();
    // Internal: enabled layout groups and size fitters, checked for outside changes each update.
    static void Watch(Component* controller);
    static void Unwatch(Component* controller);
    static void CheckWatched();
};

}  // namespace Engine
