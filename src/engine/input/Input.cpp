/*
 * Queues raw mouse, keyboard and touch events and turns them once a frame into the state that game
 * code polls. The Feed functions append to a pending list under a mutex; BeginFrame clears last
 * frame's one-frame flags, takes the list and runs each event through Apply in order. When Apply
 * refuses an event, that one and the rest go back to the front of the list for the next frame. The
 * getters read the shared state without locking, so what they return holds until the next
 * BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

// One queued event. The kind decides which fields count: pos is a screen position for moves,
// buttons and touches, but the wheel delta for Scroll.
struct Fed {
    enum Kind { Move, Button, Scroll, Key, Text, TouchEvent } kind;
    int code = 0;  // button, key or finger
    bool down = false;
    Vector2 pos;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
};

struct TouchSlot {
    Touch touch;
    bool changedThisFrame = false;
};

struct InputState {
    // Guards pending alone. The rest of this struct is read and written without a lock, so only
    // feeding is prepared for another thread.
    std::mutex feedMutex;
    std::vector<Fed> pending;

    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 mousePos, lastMousePos, mouseDelta, scroll;
    std::string text;
    std::vector<TouchSlot> touches;
    // Stays set once a touch event has been applied, until Reset; from then on the mouse no longer
    // stands in for a finger.
    bool realTouchSeen = false;
    bool multiTouch = true;
    int64_t promotedFrame = -1;
    bool everPromoted = false;
};

// Built on first call, so the state exists even if something reaches it while other static objects
// are still being initialized.
InputState& S() {
    static InputState s;
    return s;
}

// The input step promotes fed events even when nobody else calls BeginFrame.
const int s_InputHook = Runtime::AddHook(FramePhase::Input, [] { Input::BeginFrame(); });

// Excludes both None and Count, so a key that passes is a usable index into the kKeys-sized
// arrays.
bool ValidKey(KeyCode k) {
    return k > KeyCode::None && k < KeyCode::Count;
}

// The pointer goes into the touches vector and is good only until a slot is added or erased.
TouchSlot* FindTouch(InputState& s, int finger) {
    for (auto& t : s.touches)
        if (t.touch.fingerId == finger) return &t;
    return nullptr;
}

// Applies one fed event; false when it must wait for the next frame (the same button, key or
// finger already changed this frame, so a press and release fed together both get seen).
bool Apply(InputState& s, const Fed& e, std::array<bool, kButtons>& buttonChanged,
           std::array<bool, kKeys>& keyChanged) {
    switch (e.kind) {
        case Fed::Move:
            s.mousePos = e.pos;
            return true;
        case Fed::Button: {
            // An unknown button counts as handled; returning false would hold up the queue behind
            // it in every frame.
            if (e.code < 0 || e.code >= kButtons) return true;
            if (buttonChanged[e.code]) return false;
            // Set after the wait check, so a postponed release does not move the pointer a frame
            // early.
            s.mousePos = e.pos;
            bool& held = s.buttonHeld[e.code];
            // A repeat of the current state, such as key auto-repeat in the same check below,
            // raises no down or up flag and does not use up this frame's one change.
            if (e.down != held) {
                held = e.down;
                (e.down ? s.buttonDown : s.buttonUp)[e.code] = true;
                buttonChanged[e.code] = true;
            }
            return true;
        }
        case Fed::Scroll:
            s.scroll += e.pos;
            return true;
        case Fed::Key: {
            // Indexed without a range check because FeedKey has already dropped invalid keys.
            int k = e.code;
            if (keyChanged[k]) return false;
            if (e.down != s.keyHeld[k]) {
                s.keyHeld[k] = e.down;
                (e.down ? s.keyDown : s.keyUp)[k] = true;
                keyChanged[k] = true;
            }
            return true;
        }
        case Fed::Text:
            s.text += e.text;
            return true;
        case Fed::TouchEvent: {
            s.realTouchSeen = true;
            bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
            TouchSlot* slot = FindTouch(s, e.code);
            // Other late events for an ended finger are swallowed, not postponed.
            if (slot &&
                (slot->touch.phase == TouchPhase::Ended || slot->touch.phase == TouchPhase::Canceled)) {
                // Ended this frame: a new touch of the same finger waits for the next one.
                return e.phase != TouchPhase::Began;
            }
            // A finger not yet known starts as Began whatever non-ending phase was fed, so readers
            // see a beginning even if the first event was a move.
            if (!slot) {
                if (ending) return true;  // nothing to end
                TouchSlot fresh;
                fresh.touch.fingerId = e.code;
                fresh.touch.position = e.pos;
                fresh.touch.phase = TouchPhase::Began;
                fresh.changedThisFrame = true;
                s.touches.push_back(fresh);
                return true;
            }
            // Moves merge within a frame, but an end or a new beginning waits once the finger has
            // changed. A tap fed as Began and Ended together shows Began in one frame and Ended in
            // the next.
            if (slot->changedThisFrame && (ending || e.phase == TouchPhase::Began)) return false;
            Touch& t = slot->touch;
            // Must come before position is overwritten. Moves from x 10 to 14 to 20 in one frame
            // add 4 and 6, giving a delta of 10.
            t.deltaPosition += e.pos - t.position;
            t.position = e.pos;
            if (e.phase == TouchPhase::Began) {
                t.phase = TouchPhase::Began;  // the finger went down again without an end
                t.deltaPosition = {};
            } else if (ending) {
                t.phase = e.phase;
            } else if (t.phase != TouchPhase::Began) {
                // Judged on the summed delta, so moving away and back within a frame reads as
                // Stationary. A touch that began this frame skips this and keeps Began.
                t.phase = t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
            }
            slot->changedThisFrame = true;
            return true;
        }
    }
    return true;
}

}  // namespace

KeyCode KeyCodeFromName(const std::string& name) {
    static const std::unordered_map<std::string, KeyCode> table = [] {
        std::unordered_map<std::string, KeyCode> t = {
            {"escape", KeyCode::Escape},       {"esc", KeyCode::Escape},
            {"back", KeyCode::Escape},         {"return", KeyCode::Return},
            {"enter", KeyCode::Return},        {"space", KeyCode::Space},
            {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
            {"delete", KeyCode::Delete},       {"left", KeyCode::Left},
            {"right", KeyCode::Right},         {"up", KeyCode::Up},
            {"down", KeyCode::Down},           {"leftshift", KeyCode::LeftShift},
            {"shift", KeyCode::LeftShift},     {"leftcontrol", KeyCode::LeftControl},
            {"ctrl", KeyCode::LeftControl},    {"control", KeyCode::LeftControl},
        };
        // Relies on A to Z being consecutive in KeyCode; the digits and F keys below need the same
        // of their ranges.
        for (int i = 0; i < 26; ++i)
            t[std::string(1, static_cast<char>('a' + i))] =
                static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        const char* digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int i = 0; i < 10; ++i) {
            auto k = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
            t[digits[i]] = k;
            t[std::string("alpha").append(digits[i])] = k;
        }
        for (int i = 1; i <= 12; ++i) {
            std::string name = "f";
            name.append(std::to_string(i));
            t[name] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i - 1);
        }
        return t;
    }();
    std::string lower;
    lower.reserve(name.size());
    // The cast to unsigned char matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    auto it = table.find(lower);
    return it == table.end() ? KeyCode::None : it->second;
}

void Input::BeginFrame() {
    auto& s = S();
    // Once per frame inside the frame loop; called by hand outside it (tests, tools) it always runs.
    int64_t frame = Time::frameCount();
    // A second run in the same frame would wipe the down and up flags before game code had read
    // them.
    if (Runtime::inFrame() && s.everPromoted && frame == s.promotedFrame) return;
    s.promotedFrame = frame;
    s.everPromoted = true;

    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.scroll = {};
    s.text.clear();
    // Taken before any event is applied, so mouseDelta at the end covers all of this frame's
    // movement.
    s.lastMousePos = s.mousePos;
    // Ended touches stay readable for the whole frame in which they ended and go only now.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const TouchSlot& t) {
                                       return t.touch.phase == TouchPhase::Ended ||
                                              t.touch.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        t.changedThisFrame = false;
    }

    std::vector<Fed> events;
    {
        std::lock_guard lock(s.feedMutex);
        // Swapping keeps the lock short: feeders can go on queuing while the events are applied.
        events.swap(s.pending);
    }
    std::array<bool, kButtons> buttonChanged{};
    std::array<bool, kKeys> keyChanged{};
    size_t done = 0;
    while (done < events.size() && Apply(s, events[done], buttonChanged, keyChanged)) ++done;
    if (done < events.size()) {
        std::lock_guard lock(s.feedMutex);
        // Goes in front of whatever was fed meanwhile, which keeps the original order. With press,
        // release, move queued for one button, this frame takes the press and the next takes
        // release and move.
        s.pending.insert(s.pending.begin(), events.begin() + static_cast<std::ptrdiff_t>(done), events.end());
    }
    s.mouseDelta = s.mousePos - s.lastMousePos;
}

void Input::Reset() {
    auto& s = S();
    {
        std::lock_guard lock(s.feedMutex);
        s.pending.clear();
    }
    s.keyHeld.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.buttonHeld.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    // Both positions are cleared together, so the next frame's delta is measured from the origin.
    s.mousePos = s.lastMousePos = s.mouseDelta = s.scroll = {};
    s.text.clear();
    s.touches.clear();
    s.realTouchSeen = false;
    s.multiTouch = true;
    s.promotedFrame = -1;
    s.everPromoted = false;
}

Vector3 Input::mousePosition() {
    return {S().mousePos.x, S().mousePos.y, 0};
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kButtons && S().buttonHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kButtons && S().buttonDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kButtons && S().buttonUp[b];
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
bool Input::GetKey(KeyCode k) {
    return ValidKey(k) && S().keyHeld[static_cast<int>(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return ValidKey(k) && S().keyDown[static_cast<int>(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return ValidKey(k) && S().keyUp[static_cast<int>(k)];
}

// Counts mouse buttons as well as keys, but only those that went down this frame; held ones and
// real touches do not count.
bool Input::anyKeyDown() {
    auto& s = S();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.buttonDown.begin(), s.buttonDown.end(), [](bool b) { return b; });
}

// Without real touches the left mouse button stands in for finger 0, so touch-reading code works
// with a mouse.
int Input::touchCount() {
    auto& s = S();
    // With multi-touch off the other fingers are still tracked, just not reported; when the first
    // one is removed, the next takes index 0.
    if (s.realTouchSeen)
        return s.multiTouch ? static_cast<int>(s.touches.size())
                            : std::min<int>(1, static_cast<int>(s.touches.size()));
    // The release frame counts too, so that GetTouch can still deliver the Ended phase.
    return s.buttonHeld[0] || s.buttonUp[0] ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    auto& s = S();
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount
    // first.
    if (index < 0 || index >= touchCount()) return {};
    if (s.realTouchSeen) return s.touches[static_cast<size_t>(index)].touch;
    Touch t;
    t.fingerId = 0;
    t.position = s.mousePos;
    // Zero on the press frame, because the mouse's travel to the press point is not part of the
    // touch.
    t.deltaPosition = s.buttonDown[0] ? Vector2{} : s.mouseDelta;
    if (s.buttonDown[0] && s.buttonUp[0])
        t.phase = TouchPhase::Ended;
    else if (s.buttonDown[0])
        t.phase = TouchPhase::Began;
    else if (s.buttonUp[0])
        t.phase = TouchPhase::Ended;
    else
        t.phase = s.mouseDelta.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

// A touch screen is known once the window has fed a real touch.
bool Input::touchSupported() {
    return S().realTouchSeen;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool on) {
    S().multiTouch = on;
}
// Refers to the live buffer, which the next BeginFrame clears; copy it to keep the text longer.
const std::string& Input::inputString() {
    return S().text;
}

void Input::FeedMouseMove(Vector2 p) {
    std::lock_guard lock(S().feedMutex);
    S().pending.push_back({Fed::Move, 0, false, p, TouchPhase::Began, {}});
}
void Input::FeedMouseButton(int button, bool down, Vector2 p) {
    std::lock_guard lock(S().feedMutex);
    S().pending.push_back({Fed::Button, button, down, p, TouchPhase::Began, {}});
}
void Input::FeedScroll(Vector2 delta) {
    std::lock_guard lock(S().feedMutex);
    S().pending.push_back({Fed::Scroll, 0, false, delta, TouchPhase::Began, {}});
}
void Input::FeedKey(KeyCode k, bool down) {
    // Apply depends on this check for its array index.
    if (!ValidKey(k)) return;
    std::lock_guard lock(S().feedMutex);
    S().pending.push_back({Fed::Key, static_cast<int>(k), down, {}, TouchPhase::Began, {}});
}
void Input::FeedText(const std::string& utf8) {
    if (utf8.empty()) return;
    std::lock_guard lock(S().feedMutex);
    S().pending.push_back({Fed::Text, 0, false, {}, TouchPhase::Began, utf8});
}
// Touch mode switches on when the event is applied, not here, so touchSupported can still be false
// right after this call.
void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 p) {
    std::lock_guard lock(S().feedMutex);
    S().pending.push_back({Fed::TouchEvent, fingerId, false, p, phase, {}});
}

}  // namespace Engine
