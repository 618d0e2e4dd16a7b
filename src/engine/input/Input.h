#pragma once
// Mouse, touch and keyboard state as game code reads it: held, and went down or up this frame.
// The window (or the headless driver) feeds events in; the frame's input step turns them into
// this frame's state before anything else runs.
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    LeftControl,
    Count
};
// "escape", "return", "space", "a", "f1", ... ; KeyCode::None when unknown.
KeyCode KeyCodeFromName(const std::string& name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin lower-left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
  public:
    // Reading (valid for the current frame).
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKeyDown();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // Text typed this frame (for input fields).
    static const std::string& inputString();

    // Feeding (the window or the driver); applied at the next BeginFrame.
    static void FeedMouseMove(Vector2 screenPos);
    static void FeedMouseButton(int button, bool down, Vector2 screenPos);
    static void FeedScroll(Vector2 delta);
    static void FeedKey(KeyCode k, bool down);
    static void FeedText(const std::string& utf8);
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 screenPos);

    // The frame's input step: promotes fed events into this frame's state.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
