/*
 * Input reaches objects through one frame hook: it picks the current system and runs Process,
 * which sends the keyboard events to the selection first and then lets the pointer module press,
 * hover and drag. That module calls back here for RaycastAll, the drag threshold and the
 * selection. Enabled systems share one static state, which OnEnable joins and OnDisable and the
 * destructor leave.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasTree.h"

namespace Engine {

namespace {
// Systems are kept in the order they were enabled; chosen is SetCurrent's pick and overrides that
// order while set.
struct SystemState {
    std::vector<EventSystem*> systems;
    EventSystem* chosen = nullptr;
    bool hookInstalled = false;
};
SystemState& S() {
    static SystemState s;
    return s;
}

// The hook is installed once and captures nothing: it asks for the current system each frame, so
// it serves whichever system is enabled then.
void InstallHook() {
    if (S().hookInstalled) return;
    S().hookInstalled = true;
    Runtime::AddHook(FramePhase::Input, [] {
        Input::BeginFrame();  // idempotent: the frame's input is in place before pointers are read
        if (EventSystem* es = EventSystem::current()) es->Process();
    });
}
}  // namespace

EventSystem::EventSystem() : m_Module(*this) {}

EventSystem::~EventSystem() {
    auto& s = S();
    s.systems.erase(std::remove(s.systems.begin(), s.systems.end(), this), s.systems.end());
    if (s.chosen == this) s.chosen = nullptr;
}

void EventSystem::Reflect(FieldVisitor& v) {
    v.Field("pixelDragThreshold", m_DragThreshold);
    v.Field("sendNavigationEvents", m_SendNavigation);
    // ShouldStartDrag squares the threshold, so a loaded -5 would act as 5; it becomes 0 here, as
    // in SetPixelDragThreshold.
    if (v.reading() && m_DragThreshold < 0) m_DragThreshold = 0;
}

void EventSystem::Awake() {
    InstallHook();
}

void EventSystem::OnEnable() {
    auto& s = S();
    if (std::find(s.systems.begin(), s.systems.end(), this) == s.systems.end()) s.systems.push_back(this);
}

void EventSystem::OnDisable() {
    auto& s = S();
    s.systems.erase(std::remove(s.systems.begin(), s.systems.end(), this), s.systems.end());
    if (s.chosen == this) s.chosen = nullptr;
    // Pointers are dropped without exit events; after enabling again the mouse starts with zero
    // delta and a new raycast.
    m_Module.Clear();
}

EventSystem* EventSystem::current() {
    auto& s = S();
    if (s.chosen) return s.chosen;
    return s.systems.empty() ? nullptr : s.systems.front();
}

void EventSystem::SetCurrent(EventSystem* es) {
    S().chosen = es && es->isActiveAndEnabled() ? es : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data;
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& eventData) {
    if (m_Selecting) return;  // a select handler selecting again would recurse
    if (go && !go->IsAlive()) go = nullptr;
    if (m_Selected.get() == go) return;
    m_Selecting = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_Selecting};
    GameObject* old = m_Selected.get();
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
    // Assigned between the two events: deselect handlers still read the old object as selected,
    // select handlers the new one.
    m_Selected = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(eventData); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return const_cast<PointerInputModule&>(m_Module).IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    std::vector<BaseRaycaster*> modules;
    RaycastAll(eventData, results, modules);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results,
                             std::vector<BaseRaycaster*>& modules) {
    results.clear();
    modules.clear();
    CanvasTree::QueryScope scope;  // one walk of the canvases for every raycaster
    // A copy, since a raycaster enabled or disabled during the loop would change the shared list.
    std::vector<BaseRaycaster*> raycasters = RaycasterManager::raycasters();
    std::vector<RaycastResult> hits;
    std::vector<BaseRaycaster*> owners;
    for (BaseRaycaster* r : raycasters) {
        if (!(r && r->IsAlive()) || !r->isActiveAndEnabled()) continue;
        size_t before = hits.size();
        r->Raycast(eventData, hits);
        // Gives the hits just appended to r, keeping owners parallel to hits; index then restarts
        // at 0 for each raycaster.
        owners.resize(hits.size(), r);
        for (size_t i = before; i < hits.size(); ++i) hits[i].index = static_cast<int>(i - before);
    }
    std::vector<size_t> order(hits.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so hits equal in all keys keep the raycasters' enable order. If A and B have equal
    // priority and each returns two hits that tie up to distance, the result is A0, B0, A1, B1.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const RaycastResult &x = hits[a], &y = hits[b];
        if (owners[a] != owners[b]) {
            int pa = owners[a]->sortOrderPriority(), pb = owners[b]->sortOrderPriority();
            if (pa != pb) return pa > pb;
        }
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer > y.sortingLayer;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
        if (x.depth != y.depth) return x.depth > y.depth;
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.index < y.index;
    });
    results.reserve(order.size());
    modules.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        results.push_back(hits[order[i]]);
        results.back().index = static_cast<int>(i);
        modules.push_back(owners[order[i]]);
    }
}

void EventSystem::SendSelectionEvents() {
    GameObject* sel = m_Selected.get();
    if (!sel) return;
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    if (!m_SendNavigation) return;
    // The selection is read again for each key, because the handler before may have moved it; the
    // shared data carries its used flag along.
    if (Input::GetKeyDown(KeyCode::Return))
        ExecuteEvents::Execute<ISubmitHandler>(m_Selected.get(),
                                               [&](ISubmitHandler& h) { h.OnSubmit(data); });
    if (Input::GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute<ICancelHandler>(m_Selected.get(),
                                               [&](ICancelHandler& h) { h.OnCancel(data); });
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    Ref<EventSystem> self(this);
    SendSelectionEvents();
    // A selection handler may destroy this system, so no member is touched before self is tested.
    if (!self) return;
    CanvasTree::QueryScope scope;
    m_Module.Process();
}

}  // namespace Engine
