#pragma once
// The canvas update, run once a frame after LateUpdate (and on Canvas::ForceUpdateCanvases):
//   colour fades -> root canvases fitted to the screen -> layout (watched controllers checked,
//   marked rects rebuilt, with the registered elements' Prelayout / Layout / PostLayout steps)
//   -> Canvas::willRenderCanvases -> PreRender elements -> dirty meshes rebuilt -> LatePreRender.
// The first canvas to wake installs the frame hook and the draw-list producer ("ui.canvases",
// order 1000).
#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class Graphic;

enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

// Something that wants a step in the canvas update (scroll views, input fields).
class ICanvasElement {
  public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

class CanvasUpdateRegistry {
  public:
    // `element` is a component implementing ICanvasElement; it runs in the next canvas update,
    // once however often it was registered. False for anything else.
    static bool RegisterCanvasElementForLayoutRebuild(Component* element);
    static bool RegisterCanvasElementForGraphicRebuild(Component* element);
    static void UnregisterCanvasElement(Component* element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    static void PerformUpdate();
    // Whether the frame loop already ran the update in this frame.
    static bool UpdatedThisFrame();
    // Installs the frame hook and the draw-list producer (once; again if the producer was removed).
    static void EnsureInstalled();

    // Internal: the enabled graphics, whose dirty meshes the update rebuilds.
    static void AddGraphic(Graphic* g);
    static void RemoveGraphic(Graphic* g);
    static size_t graphicCount();

  private:
    static void TickColorFades();
    static void RebuildDirtyGraphics();
};

}  // namespace Engine
