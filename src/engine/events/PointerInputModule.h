#pragma once
// Turns the mouse and touches into pointer events, once a frame in the input step.
//
// Pointers: the mouse is -1 (left), -2 (right), -3 (middle), sharing one position; each touch is
// its finger id. Touches are used once the window has fed a real touch; until then the mouse
// drives everything (Input's simulated touch is for game code only, so nothing is sent twice).
//
// For each pointer every frame: raycast (topmost hit) -> press or release -> enter/exit -> drag.
//  - Press: the selection is cleared first if the press is not on the selected object (or on a
//    selectable inside it), then pointer-down bubbles up to the first handler. Click handler and
//    drag handler are found by bubbling too; the drag handler gets initialize-potential-drag.
//  - Release: pointer-up to the pressed object; click to the click handler found at the press if
//    the click handler under the release point is the same object; otherwise drop to what is
//    under the pointer if a drag was on; then end-drag.
//  - Drag: begins once the pointer has moved pixelDragThreshold pixels from the press; a drag
//    taken by another object than the pressed one cancels the press (pointer-up, no click).
//  - Scroll (mouse wheel) bubbles to the first scroll handler under the mouse.
// The mouse is raycast only when it moved, a button or wheel changed, or the UI changed.
#include <map>
#include <vector>

#include "engine/events/EventInterfaces.h"

namespace Engine {

class BaseRaycaster;

class PointerInputModule {
  public:
    explicit PointerInputModule(EventSystem& owner) : m_Owner(owner) {}

    void Process();
    void Clear();
    // The pointer's data as of this frame (nullptr when the pointer is not known).
    PointerEventData* GetPointerData(int pointerId);
    // The pointer's topmost hit this frame is UI. -1 asks for the mouse, or, when touches drive
    // input, for any touch.
    bool IsPointerOverGameObject(int pointerId) const;
    // Presses on one object closer together than this count up clickCount.
    static constexpr float kClickSeriesSeconds = 0.3f;

  private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> hit;  // liveness of data.pointerCurrentRaycast.gameObject
        bool overUI = false;
        bool ended = false;  // released last frame: dropped at the next frame
    };
    struct ButtonState {
        bool pressed = false, released = false;
    };
    Pointer& GetOrCreate(int id, bool& created);
    void ProcessMouse();
    void ProcessTouches();
    void RaycastPointer(Pointer& p);
    void ProcessPress(Pointer& p, bool pressed, bool released, bool canceled = false);
    void ProcessMove(Pointer& p);
    void ProcessDrag(Pointer& p);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo);
    void DropPointers(bool touches);

    EventSystem& m_Owner;
    std::map<int, Pointer> m_Pointers;
    std::vector<RaycastResult> m_Results;
    std::vector<BaseRaycaster*> m_Modules;
    uint64_t m_LastGeneration = 0;
    bool m_HaveMouse = false;
};

}  // namespace Engine
