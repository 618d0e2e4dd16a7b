/*
 * Turns the frame's mouse or touch state into enter, exit, down, up, click, drag, drop and scroll
 * calls on objects. Process takes the touch or the mouse path; both refresh a pointer's position
 * and hit, then run press, hover and drag on the same PointerEventData, so later steps rely on
 * what earlier ones stored there. Pointers live in m_Pointers between frames, which is how a
 * release finds its press. Handlers may destroy objects or change the canvases, so state kept
 * between calls holds its objects by Ref.
 */
#include "engine/events/PointerInputModule.h"

#include <algorithm>

#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasTree.h"

namespace Engine {

namespace {
// Mouse buttons use negative ids and fingers ids from 0 up; the sign alone tells the two kinds
// apart in the code below.
constexpr int kMouseLeft = -1, kMouseRight = -2, kMouseMiddle = -3;

// Nearest object that is a or b itself or an ancestor of both; null when either is null or they
// share no ancestor. For a button and the panel holding it, the result is the panel.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Compares squares, which avoids a root, and includes the limit: with threshold 10, a move of (6,
// 8) gives 36 + 64 = 100 and starts the drag.
bool ShouldStartDrag(Vector2 pressPos, Vector2 pos, float threshold, bool useThreshold) {
    return !useThreshold || (pressPos - pos).sqrMagnitude() >= threshold * threshold;
}
}  // namespace

// Sends no events. With m_HaveMouse false, the next ProcessMouse uses zero delta and raycasts even
// if the mouse is still.
void PointerInputModule::Clear() {
    m_Pointers.clear();
    m_HaveMouse = false;
}

// The result points into m_Pointers, so it is good only until that entry is erased; a lifted
// finger's entry goes at the start of the next Process.
PointerEventData* PointerInputModule::GetPointerData(int pointerId) {
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : &it->second.data;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    auto over = [](const Pointer& p) { return p.overUI && p.data.pointerCurrentRaycast.gameObject.alive(); };
    auto it = m_Pointers.find(pointerId);
    if (it != m_Pointers.end()) return over(it->second);
    // With touch there is no single pointer for the default id -1, so it asks whether any finger
    // is over UI.
    if (pointerId == kMouseLeft && Input::touchSupported())
        return std::any_of(m_Pointers.begin(), m_Pointers.end(),
                           [&](auto& kv) { return kv.first >= 0 && over(kv.second); });
    return false;
}

// The created flag tells the caller that data.position holds no earlier position yet, so a delta
// must not be computed from it.
PointerInputModule::Pointer& PointerInputModule::GetOrCreate(int id, bool& created) {
    auto it = m_Pointers.find(id);
    created = it == m_Pointers.end();
    if (created) {
        it = m_Pointers.emplace(id, Pointer{}).first;
        it->second.data.pointerId = id;
    }
    return it->second;
}

void PointerInputModule::RaycastPointer(Pointer& p) {
    m_Owner.RaycastAll(p.data, m_Results, m_Modules);
    p.data.pointerCurrentRaycast = RaycastResult{};
    p.hit.reset();
    p.overUI = false;
    // Results come sorted, so the first living object is the hit. m_Modules runs parallel to
    // m_Results and tells whether that hit is UI; with no living hit, the values reset above
    // stand.
    for (size_t i = 0; i < m_Results.size(); ++i)
        if (m_Results[i].gameObject.alive()) {
            p.data.pointerCurrentRaycast = m_Results[i];
            p.hit = m_Results[i].gameObject;
            p.overUI = m_Modules[i]->hitsUI();
            break;
        }
    m_Results.clear();
}

void PointerInputModule::Process() {
    // The tree as this frame's raycasts see it; handlers below may change it, and the next frame
    // must notice.
    const auto generation = CanvasTree::generation();
    // Pointers released last frame were kept so "over UI" could be asked on the release frame.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();)
        it = it->second.ended ? m_Pointers.erase(it) : std::next(it);
    if (Input::touchSupported()) {
        // Runs once per switch, since DropPointers(false) also clears m_HaveMouse.
        if (m_HaveMouse) DropPointers(false);  // touches have taken over from the mouse
        ProcessTouches();
    } else {
        ProcessMouse();
    }
    // If the generation was 7 at the start and a handler moved it to 8, 7 is stored; the next
    // ProcessMouse sees 8, and raycasts though the mouse is still.
    m_LastGeneration = generation;
}

void PointerInputModule::ProcessMouse() {
    Vector3 mp = Input::mousePosition();
    Vector2 pos{mp.x, mp.y};
    bool created;
    // This reference is used until the end of the method, across the GetOrCreate calls for the
    // other buttons, so m_Pointers must keep references valid when other ids are inserted.
    Pointer& left = GetOrCreate(kMouseLeft, created);
    PointerEventData& data = left.data;
    data.delta = created || !m_HaveMouse ? Vector2{} : pos - data.position;
    data.position = pos;
    data.scrollDelta = Input::mouseScrollDelta();
    data.button = InputButton::Left;

    // A cached hit whose object has died (a world object, say) is never used again.
    bool staleHit =
        data.pointerCurrentRaycast.gameObject.raw() && !data.pointerCurrentRaycast.gameObject.alive();
    // A still mouse keeps last frame's hit unless one of these says it may be out of date.
    bool anyChange = created || !m_HaveMouse || data.delta.sqrMagnitude() > 0 || data.IsScrolling() ||
                     staleHit || m_LastGeneration != CanvasTree::generation();
    for (int b = 0; b < 3; ++b)
        anyChange = anyChange || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b);
    // Set only now, because the delta and anyChange above need last frame's value.
    m_HaveMouse = true;
    if (anyChange) RaycastPointer(left);

    // Left button: press, move, drag.
    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    ProcessMove(left);
    ProcessDrag(left);

    // Right and middle share the left pointer's position and hit.
    const int ids[2] = {kMouseRight, kMouseMiddle};
    const InputButton buttons[2] = {InputButton::Right, InputButton::Middle};
    for (int i = 0; i < 2; ++i) {
        int b = i + 1;
        bool pressed = Input::GetMouseButtonDown(b), released = Input::GetMouseButtonUp(b);
        auto it = m_Pointers.find(ids[i]);
        // Right and middle get an entry at their first press; before that there is nothing to
        // release or drag.
        if (it == m_Pointers.end() && !pressed) continue;
        bool made;
        Pointer& p = GetOrCreate(ids[i], made);
        p.data.delta = made ? Vector2{} : pos - p.data.position;
        p.data.position = pos;
        p.data.button = buttons[i];
        p.data.pointerCurrentRaycast = data.pointerCurrentRaycast;
        p.hit = left.hit;
        p.overUI = left.overUI;
        // Only pointerEnter is copied, not hovered. With hovered empty, dropping these entries
        // sends no second round of exits.
        p.data.pointerEnter = data.pointerEnter;  // hover belongs to the left pointer
        ProcessPress(p, pressed, released);
        ProcessDrag(p);
    }

    // Scroll comes last and reads the hit through its Ref again, as a press or drag handler may
    // have destroyed the object. The nearest scroll handler upwards takes it.
    if (data.IsScrolling())
        if (GameObject* over = data.pointerCurrentRaycast.gameObject.get())
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over,
                                                            [&](IScrollHandler& h) { h.OnScroll(data); });
}

// Drops fingers when touches is true, mouse pointers otherwise. With false, finger 0 gives true !=
// false and stays, while id -1 gives false != false and goes. The dropped ones send exits only.
void PointerInputModule::DropPointers(bool touches) {
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        if ((it->first >= 0) != touches) {
            ++it;
            continue;
        }
        HandlePointerExitAndEnter(it->second.data, nullptr);
        it = m_Pointers.erase(it);
    }
    if (!touches) m_HaveMouse = false;
}

void PointerInputModule::ProcessTouches() {
    int n = Input::touchCount();
    std::vector<int> seen;
    for (int i = 0; i < n; ++i) seen.push_back(Input::GetTouch(i).fingerId);
    // Fingers that vanished without an end (input reset, lost focus) leave quietly.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            HandlePointerExitAndEnter(it->second.data, nullptr);
            it = m_Pointers.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        bool created;
        Pointer& p = GetOrCreate(t.fingerId, created);
        p.data.button = InputButton::Left;
        p.data.delta = created ? Vector2{} : t.position - p.data.position;
        p.data.position = t.position;
        // Unlike the mouse, a finger is raycast every frame, without the test for changes.
        RaycastPointer(p);
        bool pressed = t.phase == TouchPhase::Began;
        bool canceled = t.phase == TouchPhase::Canceled;
        bool released = t.phase == TouchPhase::Ended || canceled;
        ProcessPress(p, pressed, released, canceled);
        if (!released) {
            ProcessMove(p);
            ProcessDrag(p);
        } else {
            // A lifted finger hovers nothing, so its exits go out now; the entry and its overUI
            // stay until the next Process.
            HandlePointerExitAndEnter(p.data, nullptr);
            p.ended = true;
        }
    }
}

// Over empty space the handler found is null, which differs from the living selection and clears
// it.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo) {
    GameObject* selected = m_Owner.currentSelectedGameObject();
    if (!selected) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected) m_Owner.SetSelectedGameObject(nullptr);
}

// Handles either edge or both: when a press and release fall in one frame, the two blocks run in
// order and can still give a full click. The object under the pointer is looked up once, before
// any handler runs.
void PointerInputModule::ProcessPress(Pointer& p, bool pressed, bool released, bool canceled) {
    PointerEventData& data = p.data;
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();

    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.Reset();
        // The selection goes before any down handler runs, so a control can take it in its own.
        DeselectIfSelectionChanged(over);
        // Hover is brought up to date before the down event, so an object gets its enter first.
        // Right and middle are left out, as they do not own the hover.
        if (data.pointerId == kMouseLeft || data.pointerId >= 0)
            if (data.pointerEnter.get() != over) {
                HandlePointerExitAndEnter(data, over);
                data.pointerEnter = over;
            }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // An object that handles clicks but not presses still becomes pointerPress, so the click
        // series below can track it.
        if (!newPressed) newPressed = clickHandler;
        float now = Time::unscaledTime();
        // The time runs from press to press. Quick presses on one object count 1, 2, 3; another
        // object, empty space or a longer pause starts again at 1.
        if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < kClickSeriesSeconds)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        data.pointerClick = clickHandler;
        data.lastPress = newPressed;
        // The drag target is fixed at press time. Its handler here may clear useDragThreshold,
        // which was set to true above, to let the first movement start the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }

    if (released) {
        // The up event goes to the pressed object wherever the pointer is now, and also on a
        // cancelled touch. It is skipped when ProcessDrag has already ended the press.
        if (GameObject* pressedGo = data.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(pressedGo,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* upClickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* clickTarget = data.pointerClick.get();
        // A click needs the same click handler at press and release: pressing a button's label and
        // releasing on its icon counts, as both lead up to the button. A release that clicks sends
        // no drop.
        if (!canceled && clickTarget && clickTarget == upClickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (!canceled && data.pointerDrag && data.dragging && over) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
        data.pointerClick.reset();
        // End-drag follows the drop, and dragging and pointerDrag are cleared after both, so those
        // handlers can still read what was dragged.
        if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag.reset();
        if (data.pointerId == kMouseLeft && data.pointerEnter.get() != over) {
            HandlePointerExitAndEnter(data, over);
            data.pointerEnter = over;
        }
    }
}

void PointerInputModule::ProcessMove(Pointer& p) {
    GameObject* over = p.data.pointerCurrentRaycast.gameObject.get();
    // A destroyed pointerEnter reads as null and so equals an empty hit; the hovered test then
    // makes sure its remaining ancestors still get their exits.
    if (p.data.pointerEnter.get() != over || (!over && !p.data.hovered.empty()))
        HandlePointerExitAndEnter(p.data, over);
}

void PointerInputModule::ProcessDrag(Pointer& p) {
    PointerEventData& data = p.data;
    GameObject* drag = data.pointerDrag.get();
    // Without movement this frame there is neither a drag start nor a drag event, even while the
    // button is held.
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(m_Owner.pixelDragThreshold()),
                        data.useDragThreshold)) {
        // The flag is set after the call, so begin-drag handlers still see dragging as false. The
        // first drag event follows in the same frame.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag taken by something other than the pressed object ends the press: no click follows.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Read again, since a begin-drag or up handler may have destroyed the drag target.
    if (GameObject* d = data.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from data.pointerEnter to newEnter, with null meaning nothing. With A and B side
// by side in a panel, going from A to B sends exit to A and enter to B; the panel is the common
// ancestor and hears nothing. Going from A to the panel sends just the exit.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Leaving everything: exits to every hovered object, deepest first (up from the object
    // entered last, then any that were moved away from it).
    if (!newEnter || !data.pointerEnter) {
        std::vector<Ref<GameObject>> hovered = data.hovered;
        auto isHovered = [&](const GameObject* g) {
            return std::any_of(hovered.begin(), hovered.end(),
                               [g](const Ref<GameObject>& r) { return r.raw() == g; });
        };
        // Refs throughout: a handler may destroy any of these objects at once.
        std::vector<Ref<GameObject>> order;
        for (GameObject* g = data.pointerEnter.get(); g; g = g->parent())
            if (isHovered(g)) order.emplace_back(g);
        // Adds hovered objects no longer above pointerEnter, such as ones given another parent;
        // walking the parents alone would miss their exits.
        for (auto& h : hovered)
            if (h && std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
        // Cleared before the exits go out; the local order list drives the loop, so handlers see
        // an empty hovered list.
        data.hovered.clear();
        for (const Ref<GameObject>& g : order)
            if (g)
                ExecuteEvents::Execute<IPointerExitHandler>(
                    g.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter && newEnter) return;
    GameObject* common = FindCommonRoot(data.pointerEnter.get(), newEnter);
    const Ref<GameObject> enterRef(newEnter);
    // Exits from the old object up to (not including) the common ancestor.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = data.pointerEnter.get(); g && g != common; g = g->parent()) chain.emplace_back(g);
    for (const Ref<GameObject>& g : chain) {
        if (g)
            ExecuteEvents::Execute<IPointerExitHandler>(
                g.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        auto& hv = data.hovered;
        hv.erase(std::remove(hv.begin(), hv.end(), g), hv.end());
    }
    // An exit handler may have destroyed what the pointer moves onto.
    if (!enterRef) {
        data.pointerEnter.reset();
        return;
    }
    // Set before the enter calls, so their handlers already read the new object as pointerEnter.
    data.pointerEnter = enterRef;
    chain.clear();
    // Enters also run deepest first, from newEnter up to but not including the common ancestor.
    // With no common ancestor, the whole chain to the root is entered.
    for (GameObject* g = newEnter; g && g != common; g = g->parent()) chain.emplace_back(g);
    for (const Ref<GameObject>& g : chain) {
        if (!g) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            g.get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.push_back(g);
    }
}

}  // namespace Engine
