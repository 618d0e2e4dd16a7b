#pragma once
// The primary pointer and the back key as the game's screens hear them: presses, releases, double
// clicks, drags and quick swipes of the left mouse button or the first touch, and escapeClick for
// a back key (Escape on a desktop) pressed in a frame without pointer activity. The procedures
// subscribe to escapeClick on enter and unsubscribe on leave. Created at launch.
#include <vector>

#include "engine/core/Action.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class InputManager : public MonoSingleton<InputManager> {
  public:
    // design names
    static constexpr float DOUBLE_CLICK_TIME = 0.35f;
    static constexpr float DOUBLE_CLICK_DISTANCE = 20.0f;
    static constexpr float DRAG_DISTANCE = 50.0f;

    Engine::Action<> mouseDown, mouseUp, doubleClick, mouseHover, mouseDragStart, escapeClick;  // design name
    // Movement since the previous frame (screen pixels); unit direction of a quick swipe.
    Engine::Action<Engine::Vector2> mouseDrag, mouseSlide;  // design name

    // Nothing to prepare: creating the instance is the point.
    void Init() {}
    // Off: nothing is raised and the queries read as nothing.
    void SetEnable(bool enable) { m_Enabled = enable; }
    bool enabled() const { return m_Enabled; }

    bool GetKey(Engine::KeyCode key) const { return m_Enabled && Engine::Input::GetKey(key); }
    bool GetKeyDown(Engine::KeyCode key) const { return m_Enabled && Engine::Input::GetKeyDown(key); }
    bool GetKeyUp(Engine::KeyCode key) const { return m_Enabled && Engine::Input::GetKeyUp(key); }
    // Null while off.
    const std::vector<Engine::Touch>* touchs();  // design name
    // Zero while off (and then the press the tests measure from is forgotten).
    Engine::Vector3 mousePosition();  // design name
    // design name
    float mouseScrollWheelAxis() const { return m_Enabled ? Engine::Input::mouseScrollDelta().y : 0.0f; }
    // The first touch's movement since the previous frame, on or off.
    Engine::Vector2 GetMoveDelta() const;

    void Update() override;

    // design names
    // What the tests measure from.
    Engine::Vector3 lastPressPosition;
    float lastPressTime = 0.0f;
    Engine::Vector3 previousPointerPosition;
    bool isDragging = false;

  private:
    bool DoubleClickTest(Engine::Vector3 pointer, float now);
    bool QuickMoveTest(Engine::Vector3 pointer, float now, Engine::Vector2& direction) const;
    static bool PointerOverUI();

    bool m_Enabled = true;
    std::vector<Engine::Touch> m_Touches;
};

}  // namespace DrelkGame
