/*
 * Turns the left mouse button and the first touch into events. Update treats each frame as a
 * press, a hold, a release or an escape key, in that order of preference. A press stores its time
 * and place in DoubleClickTest, and QuickMoveTest measures later frames against them to find drags
 * and swipes. isDragging and previousPointerPosition carry a drag from one frame to the next.
 */
#include "ui/input/InputManager.h"

#include "engine/events/EventSystem.h"
#include "engine/time/Time.h"

namespace DrelkGame {

namespace {

bool Pressed() {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}
bool Held() {
    if (Engine::Input::GetMouseButton(0)) return true;
    if (Engine::Input::touchCount() == 0) return false;
    const auto phase = Engine::Input::GetTouch(0).phase;
    return phase == Engine::TouchPhase::Moved || phase == Engine::TouchPhase::Stationary;
}
bool Released() {
    if (Engine::Input::GetMouseButtonUp(0)) return true;
    if (Engine::Input::touchCount() == 0) return false;
    const auto phase = Engine::Input::GetTouch(0).phase;
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}
Engine::Vector3 Pointer() {
    // The mouse supplies the position while its button is down or just released, matching the
    // tests above, which also ask the mouse first. Otherwise a mouse event could carry a touch's
    // position.
    if (Engine::Input::touchCount() > 0 && !Engine::Input::GetMouseButton(0) &&
        !Engine::Input::GetMouseButtonUp(0)) {
        const Engine::Vector2 p = Engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return Engine::Input::mousePosition();
}

}  // namespace

const std::vector<Engine::Touch>* InputManager::touchs() {
    if (!m_Enabled) return nullptr;
    // One buffer is reused, so the next call overwrites what an earlier returned pointer shows.
    m_Touches.clear();
    for (int i = 0; i < Engine::Input::touchCount(); ++i) m_Touches.push_back(Engine::Input::GetTouch(i));
    return &m_Touches;
}

Engine::Vector3 InputManager::mousePosition() {
    if (!m_Enabled) {
        lastPressPosition = {};
        return {};
    }
    return Engine::Input::mousePosition();
}

Engine::Vector2 InputManager::GetMoveDelta() const {
    return Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).deltaPosition : Engine::Vector2();
}

bool InputManager::PointerOverUI() {
    Engine::EventSystem* events = Engine::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

bool InputManager::DoubleClickTest(Engine::Vector3 pointer, float now) {
    const bool holds = now - lastPressTime < DOUBLE_CLICK_TIME &&
                       Engine::Vector3::Distance(pointer, lastPressPosition) < DOUBLE_CLICK_DISTANCE;
    // A third quick press is an ordinary press again.
    lastPressTime = holds ? 0.0f : now;
    lastPressPosition = pointer;
    return holds;
}

// True while the press is under 0.35 seconds old and the pointer is over 50 pixels away, so a slow
// press that moves later starts no drag. A move of 60 right and 80 up has length 100 and gives the
// direction (0.6, 0.8).
bool InputManager::QuickMoveTest(Engine::Vector3 pointer, float now, Engine::Vector2& direction) const {
    const Engine::Vector3 d = pointer - lastPressPosition;
    if (!(now - lastPressTime < DOUBLE_CLICK_TIME && d.magnitude() > DRAG_DISTANCE)) return false;
    const Engine::Vector2 flat{d.x, d.y};
    // Guards the division: the distance above includes z, so the flat part alone could be close to
    // zero.
    direction = flat.magnitude() > 1e-5f ? flat / flat.magnitude() : Engine::Vector2();
    return true;
}

void InputManager::Update() {
    if (!m_Enabled) return;
    const Engine::Vector3 pointer = Pointer();
    const float now = Engine::Time::realtimeSinceStartup();
    Engine::Vector2 direction;
    if (Pressed()) {
        isDragging = false;
        // A double click is raised even over UI, while an ordinary press there raises nothing.
        if (DoubleClickTest(pointer, now))
            doubleClick.Invoke();
        else if (!PointerOverUI())
            mouseDown.Invoke();
    } else if (Held()) {
        // The frame that starts a drag raises only mouseDragStart; movement is reported from the
        // next held frame on.
        if (isDragging) {
            mouseDrag.Invoke({pointer.x - previousPointerPosition.x, pointer.y - previousPointerPosition.y});
        } else if (QuickMoveTest(pointer, now, direction)) {
            isDragging = true;
            mouseDragStart.Invoke();
        }
        mouseHover.Invoke();
    } else if (Released()) {
        isDragging = false;
        // Measured from the press, not from the drag, so a drag let go within the time limit also
        // raises mouseSlide, just before mouseUp.
        if (QuickMoveTest(pointer, now, direction)) mouseSlide.Invoke(direction);
        mouseUp.Invoke();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        escapeClick.Invoke();
    }
    // Stored last, because the drag movement above needs the previous frame's position.
    previousPointerPosition = pointer;
}

}  // namespace DrelkGame
