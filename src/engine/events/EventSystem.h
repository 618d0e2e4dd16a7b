#pragma once
// The event system: one current instance (the first enabled, unless SetCurrent picks another)
// processes pointer input in the frame's input step (PointerInputModule.h has the rules), sends
// update-selected, submit (return) and cancel (escape) to the selected object, and keeps the
// selection. Escape and back are otherwise plain Input state for the game to read.
//
// Selection: SetSelectedGameObject sends deselect to the old object and select to the new one.
// A press clears the selection before any pointer-down handler runs, unless the press lands on the
// selected object or on something inside it whose nearest select handler is the selected object.
// So a press on empty space, on a plain image or on another control clears it; a control that
// wants the selection takes it in its own pointer-down handler. Destroyed objects read as no
// selection.
//
// Raycast order (RaycastAll): raycaster priority (screen UI above the world), then sorting layer,
// then sorting order (higher first), then depth in the draw order (later drawn first), then
// distance (nearer first), then the order the raycaster gave.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/PointerInputModule.h"

namespace Engine {

class BaseRaycaster;

class EventSystem : public MonoBehaviour {
  public:
    EventSystem();
    ~EventSystem() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static EventSystem* current();
    static void SetCurrent(EventSystem* es);

    GameObject* currentSelectedGameObject() const { return m_Selected.get(); }
    GameObject* firstSelectedGameObject() const { return m_FirstSelected.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { m_FirstSelected = go; }
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);
    bool alreadySelecting() const { return m_Selecting; }

    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int px) { m_DragThreshold = px < 0 ? 0 : px; }
    bool sendNavigationEvents() const { return m_SendNavigation; }
    void SetSendNavigationEvents(bool on) { m_SendNavigation = on; }

    // Whether the pointer (-1: the mouse; a finger id for a touch) is over UI this frame.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every raycaster's hits at the event's position, in the order above.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // The same, with the raycaster that produced each hit (parallel to the results).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults,
                    std::vector<BaseRaycaster*>& modules);

    // One frame of input; the frame's input step calls it for the current event system.
    void Process();
    PointerInputModule& inputModule() { return m_Module; }

  private:
    void SendSelectionEvents();
    Ref<GameObject> m_Selected, m_FirstSelected;
    bool m_Selecting = false;
    int m_DragThreshold = 10;
    bool m_SendNavigation = true;
    PointerInputModule m_Module;
};

}  // namespace Engine
