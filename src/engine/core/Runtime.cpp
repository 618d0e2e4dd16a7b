/*
 * Drives the engine frame by frame and decides when components start, update and die. Components
 * are registered in two lists of raw pointers and each stores its own slot index, so leaving
 * blanks the slot and a later pass compacts the list. Destruction has two stages: a queue of
 * targets waiting for their time, then lists that own the dead until FlushDestroys frees them. The
 * shared state sits behind R() and is used without a lock, so calls belong on one thread.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {

// Frame systems defined beside their owners.
void TickTimers();
void TickTweens();
void ClearTimers();
void ClearTweens();

namespace {
enum UpdateKind { kUpdate, kLateUpdate, kFixedUpdate };

// atTime is in scaled game time, so a time scale of 0 holds a delayed destroy back. The target is
// tested before use, as it may have died by another route.
struct DestroyEntry {
    Ref<Object> target;
    double atTime;
};

// A null in updates or starts is a slot whose component has left. The index a component stores
// must match its slot until the list is compacted or cleared.
struct RuntimeState {
    std::vector<Component*> updates;
    bool updatesDirty = false;
    std::vector<Component*> starts;
    std::vector<DestroyEntry> destroyQueue;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::map<int, std::pair<FramePhase, Runtime::Hook>> hooks;
    int nextHook = 1;
};
RuntimeState& R() {
    static RuntimeState r;
    return r;
}

void CallSafely(Component* c, void (Component::*fn)(), const char* what) {
    try {
        (c->*fn)();
    } catch (const std::exception& e) {
        Log::Error(Str(what, " of ", c->name(), " failed: ", e.what()));
    }
}
}  // namespace

int Runtime::AddHook(FramePhase phase, Hook hook) {
    int id = R().nextHook++;
    R().hooks[id] = {phase, std::move(hook)};
    return id;
}

void Runtime::RemoveHook(int id) {
    R().hooks.erase(id);
}

void Runtime::RunHooks(FramePhase phase) {
    // Works on copies, so a hook may add or remove hooks while the pass runs; one removed midway
    // still runs this once.
    std::vector<Hook> run;
    for (auto& [id, h] : R().hooks)
        if (h.first == phase) run.push_back(h.second);
    for (auto& h : run) {
        try {
            h();
        } catch (const std::exception& e) {
            Log::Error(Str("frame hook failed: ", e.what()));
        }
    }
}

void Runtime::RegisterEnabled(Component* c) {
    auto& r = R();
    // A negative index means not listed, so a second registration changes nothing. A component
    // that has already started does not queue for Start again.
    if (!c->m_Started && c->m_StartIndex < 0) {
        c->m_StartIndex = static_cast<int>(r.starts.size());
        r.starts.push_back(c);
    }
    if (c->WantsUpdates() && c->m_UpdateIndex < 0) {
        c->m_UpdateIndex = static_cast<int>(r.updates.size());
        r.updates.push_back(c);
    }
}

void Runtime::UnregisterEnabled(Component* c) {
    auto& r = R();
    // Blanks the slot instead of erasing it: erasing would shift the slots behind it, and a
    // RunUpdates or RunStarts loop in progress would skip one. The identity test keeps an outdated
    // index from blanking another component's slot.
    if (c->m_UpdateIndex >= 0) {
        if (c->m_UpdateIndex < static_cast<int>(r.updates.size()) && r.updates[c->m_UpdateIndex] == c)
            r.updates[c->m_UpdateIndex] = nullptr;
        c->m_UpdateIndex = -1;
        r.updatesDirty = true;
    }
    if (c->m_StartIndex >= 0) {
        if (c->m_StartIndex < static_cast<int>(r.starts.size()) && r.starts[c->m_StartIndex] == c)
            r.starts[c->m_StartIndex] = nullptr;
        c->m_StartIndex = -1;
    }
}

size_t Runtime::updateCount() {
    size_t n = 0;
    for (auto* c : R().updates)
        if (c) ++n;
    return n;
}

void Runtime::RunStarts() {
    auto& r = R();
    // Start may enable more components; they join this pass.
    for (size_t i = 0; i < r.starts.size(); ++i) {
        Component* c = r.starts[i];
        if (!c) continue;
        r.starts[i] = nullptr;
        c->m_StartIndex = -1;
        // A component that is inactive by now drops out of the list; not having started, it is
        // queued again by the next RegisterEnabled.
        if (c->m_Started || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not tried again.
        c->m_Started = true;
        CallSafely(c, &Component::Start, "Start");
    }
    r.starts.clear();
}

void Runtime::RunUpdates(int which) {
    auto& r = R();
    // The count is taken once, so components added during the pass wait for the next one.
    size_t n = r.updates.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = r.updates[i];
        if (!c || !c->m_Started) continue;
        switch (which) {
            case kUpdate:
                CallSafely(c, &Component::Update, "Update");
                break;
            case kLateUpdate:
                CallSafely(c, &Component::LateUpdate, "LateUpdate");
                break;
            default:
                CallSafely(c, &Component::FixedUpdate, "FixedUpdate");
                break;
        }
    }
    if (r.updatesDirty) {
        auto& u = r.updates;
        // Compacts in order and renumbers: [A, null, C] becomes [A, C] and C's index goes from 2
        // to 1. Done after the loop, when no slot number is in use.
        u.erase(std::remove(u.begin(), u.end(), nullptr), u.end());
        for (size_t i = 0; i < u.size(); ++i) u[i]->m_UpdateIndex = static_cast<int>(i);
        r.updatesDirty = false;
    }
}

void Runtime::AdvanceTime() {
    double delta;
    if (ManualClock* manual = CurrentManualClock()) {
        manual->Advance(s_ManualStep);
        delta = s_ManualStep;
    } else {
        double now = CurrentClock().MonotonicSeconds();
        delta = s_LastMono < 0 ? 0.0 : now - s_LastMono;
        s_LastMono = now;
    }
    if (delta < 0) delta = 0;
    Time::s_FrameCount++;
    Time::s_UnscaledDeltaTime = static_cast<float>(delta);
    Time::s_UnscaledTime += delta;
    // The cap touches scaled time only. With a cap of 0.25 and a time scale of 2, a delta of 1
    // adds 1 to unscaled time but 0.5 to scaled time.
    double capped = std::min(delta, static_cast<double>(Time::s_MaximumDeltaTime));
    double scaled = capped * Time::s_TimeScale;
    Time::s_DeltaTime = static_cast<float>(scaled);
    Time::s_Time += scaled;
}

void Runtime::Frame() {
    s_InFrame = true;
    AdvanceTime();
    RunHooks(FramePhase::Input);

    RunStarts();
    int steps = 0;
    // With a fixed step of 0.02, a fixed time of 0 and s_Time at 0.05, steps land on 0.02 and 0.04
    // and the remaining 0.01 carries over. The 1e-9 absorbs rounding.
    while (Time::s_FixedTime + Time::s_FixedDeltaTime <= Time::s_Time + 1e-9) {
        if (++steps > 8) {  // never spiral: drop the backlog
            Time::s_FixedTime = Time::s_Time;
            break;
        }
        Time::s_FixedTime += Time::s_FixedDeltaTime;
        Time::s_InFixed = true;
        RunUpdates(kFixedUpdate);
        RunHooks(FramePhase::Physics);
        CoroutineScheduler::TickFixed();
        Time::s_InFixed = false;
    }

    RunStarts();
    RunUpdates(kUpdate);
    CoroutineScheduler::Tick();
    TickTimers();
    RunHooks(FramePhase::Timers);
    TickTweens();
    RunHooks(FramePhase::Tweens);
    RunUpdates(kLateUpdate);
    RunHooks(FramePhase::PostLate);
    MainThreadQueue::Drain();
    CoroutineScheduler::TickEndOfFrame();

    FlushDestroys();
    RunHooks(FramePhase::Render);
    s_InFrame = false;
}

void Runtime::RunFrames(int n) {
    for (int i = 0; i < n && !Application::quitRequested(); ++i) Frame();
}

void Runtime::RunSeconds(double seconds) {
    // Summed steps can end a hair short of the target; without the slack, one second at the
    // default manual step of 1/45 could take 46 frames instead of 45.
    double end = Time::s_UnscaledTime + seconds - 1e-9;
    while (Time::s_UnscaledTime < end && !Application::quitRequested()) Frame();
}

void Runtime::QueueDestroy(Object* obj, double atTime) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) go->SetDestroyPending();
    R().destroyQueue.push_back({Ref<Object>(obj), atTime});
}

void Runtime::KeepUntilFrameEnd(std::unique_ptr<GameObject> obj) {
    if (obj) R().deadObjects.push_back(std::move(obj));
}

void Runtime::KeepUntilFrameEnd(std::unique_ptr<Component> c) {
    if (c) R().deadComponents.push_back(std::move(c));
}

void Runtime::FlushDestroys() {
    auto& r = R();
    if (!r.destroyQueue.empty()) {
        // Moved out first, because destroying can queue more; such entries, and those not yet due,
        // wait for a later flush.
        auto queue = std::move(r.destroyQueue);
        r.destroyQueue.clear();
        double now = Time::s_Time;
        for (auto& e : queue) {
            if (!e.target) continue;
            if (e.atTime <= now + 1e-9)
                Object::DestroyImmediate(e.target.get());
            else
                r.destroyQueue.push_back(std::move(e));
        }
    }
    // Free what died this frame; destructors may queue more, so loop until quiet.
    while (!r.deadObjects.empty() || !r.deadComponents.empty()) {
        auto objs = std::move(r.deadObjects);
        auto comps = std::move(r.deadComponents);
        r.deadObjects.clear();
        r.deadComponents.clear();
        comps.clear();
        objs.clear();
    }
}

namespace {
template <class F>
void ForEachLiveComponent(F&& f) {
    // Collected first, since a callback may change the trees; a component destroyed by an earlier
    // callback is then skipped.
    std::vector<Ref<Component>> all;
    for (Scene* s : SceneManager::AllScenes())
        for (auto& root : s->roots())
            root->ForEachInTree(
                [&](GameObject* g) {
                    for (auto& c : g->components())
                        if (c->IsAlive() && c->enabled()) all.emplace_back(c.get());
                },
                false);
    for (auto& c : all)
        if (c) f(c.get());
}
}  // namespace

void Runtime::BroadcastPause(bool paused) {
    ForEachLiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}
void Runtime::BroadcastFocus(bool focused) {
    ForEachLiveComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}
void Runtime::BroadcastQuit() {
    ForEachLiveComponent([](Component* c) { c->OnApplicationQuit(); });
}

// Sources of callbacks go first, then the scenes, whose dead objects FlushDestroys frees before
// the lists are emptied. Hooks, the manual step and the fixed step keep their values.
void Runtime::Reset() {
    CoroutineScheduler::Clear();
    ClearTimers();
    ClearTweens();
    SceneManager::Reset();
    auto& r = R();
    r.destroyQueue.clear();
    FlushDestroys();
    r.updates.clear();
    r.starts.clear();
    r.updatesDirty = false;
    MainThreadQueue::Clear();
    Time::s_Time = Time::s_UnscaledTime = Time::s_FixedTime = 0;
    Time::s_DeltaTime = Time::s_UnscaledDeltaTime = 0;
    Time::s_TimeScale = 1;
    Time::s_FrameCount = 0;
    Time::s_InFixed = false;
    Time::s_StartMono = CurrentClock().MonotonicSeconds();
    s_LastMono = -1;
    Application::ResetQuit();
}

}  // namespace Engine
