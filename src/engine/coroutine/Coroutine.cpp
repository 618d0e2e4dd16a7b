/*
 * Runs coroutines across frames from one shared list of entries, each holding a root coroutine and
 * its owner. Start runs the body up to its first wait, which leaves a WaitState in the promise of
 * the step that is waiting. The Tick functions then walk the list, find the innermost step of each
 * coroutine and resume it once its wait is met in that pass. Finish destroys the frames, but the
 * entry itself stays listed until the outermost pass ends, so indices hold while coroutines start
 * and stop others.
 */
#include "engine/coroutine/Coroutine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

void Coroutine::promise_type::unhandled_exception() {
    // ChildAwaiter::await_resume reads this flag and throws CoroutineChildFailed into the parent,
    // which is how a failure climbs through nested sequences.
    failed = true;
    try {
        // Rethrows the exception in flight so that the handlers below can sort it by type.
        throw;
    } catch (const CoroutineChildFailed&) {
        // The failing step logged it already.
    } catch (const std::exception& e) {
        Log::Error(Str("coroutine ended by an exception: ", e.what()));
    } catch (...) {
        Log::Error("coroutine ended by an unknown exception");
    }
}

void WaitAwaiter::await_suspend(Coroutine::Handle h) {
    // Take the state out: from here on the awaiter owns nothing.
    std::unique_ptr<WaitState> owned(std::exchange(m_State, nullptr));
    // An awaiter whose state is already gone falls back to waiting one frame.
    WaitState s = owned ? std::move(*owned) : WaitState(WaitKind::NextFrame);
    s.frame = Time::frameCount();
    // Turns the duration into a deadline: 0.5 seconds asked for at game time 10.0 becomes a target
    // of 10.5. The real-time case does the same on its own clock.
    if (s.kind == WaitKind::Seconds) s.target = Time::timeAsDouble() + s.target;
    if (s.kind == WaitKind::SecondsRealtime) s.target = Time::realtimeSinceStartupAsDouble() + s.target;
    h.promise().wait = std::move(s);
}

WaitAwaiter NextFrame() {
    return WaitAwaiter(WaitState(WaitKind::NextFrame));
}
WaitAwaiter WaitForSeconds(float seconds) {
    return WaitAwaiter(WaitState(WaitKind::Seconds, seconds));
}
WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return WaitAwaiter(WaitState(WaitKind::SecondsRealtime, seconds));
}
WaitAwaiter MakePredicateWait(WaitKind kind, std::function<bool()> p) {
    return WaitAwaiter(WaitState(kind, 0, std::move(p)));
}
WaitAwaiter EndOfFrame() {
    return WaitAwaiter(WaitState(WaitKind::EndOfFrame));
}
WaitAwaiter WaitForFixedUpdate() {
    return WaitAwaiter(WaitState(WaitKind::FixedUpdate));
}

namespace {
enum class Pass { Main, EndOfFrame, Fixed };

struct Entry {
    uint64_t id = 0;
    // Kept for comparing owners in StopAll and CountFor; whether the owner still exists is asked
    // of ownerRef.
    MonoBehaviour* owner = nullptr;
    Ref<Object> ownerRef;
    // Owned by the entry once Start has released it from the Coroutine, and destroyed in Finish.
    Coroutine::Handle root;
    bool finished = false;
    bool running = false;
    // Set when a stop arrives while the body is executing; Step acts on it once the body suspends.
    bool stopRequested = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<Entry>> entries;
    // Holds the entries that have not finished. The raw pointers survive growth of the vector
    // because each entry is its own heap object.
    std::unordered_map<uint64_t, Entry*> byId;
    uint64_t nextId = 1;
    // Counts passes in progress, since a coroutine body may itself trigger another pass.
    int passDepth = 0;
};
SchedulerState& S() {
    static SchedulerState s;
    return s;
}

// Marks the entry finished before destroying the frame, because destructors of the coroutine's
// locals may call back into the scheduler and must find it already ended. Destroying the root also
// destroys nested sequences, whose Coroutine objects live in their parents' frames.
void Finish(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    S().byId.erase(e.id);
    if (e.root) e.root.destroy();
    e.root = {};
}

Coroutine::Handle Leaf(Coroutine::Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

bool Satisfied(WaitState& w, Pass pass) {
    switch (w.kind) {
        case WaitKind::EndOfFrame:
            return pass == Pass::EndOfFrame;
        case WaitKind::FixedUpdate:
            return pass == Pass::Fixed;
        // A parent is not resumed from here: the final suspend of its child hands control straight
        // back to it.
        case WaitKind::Child:
            return false;
        default:
            break;
    }
    // The two kinds answered above skip this frame check and can be met in the frame they began;
    // the rest need a later frame and the main pass.
    if (pass != Pass::Main || Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // The small tolerance keeps rounding in the summed time from costing an extra frame.
            return Time::timeAsDouble() >= w.target - 1e-9;
        case WaitKind::SecondsRealtime:
            return Time::realtimeSinceStartupAsDouble() >= w.target - 1e-9;
        case WaitKind::Until:
            return !w.predicate || w.predicate();
        case WaitKind::While:
            return !w.predicate || !w.predicate();
        default:
            return false;
    }
}

// Resumes the innermost waiting step of `e`; returns after it suspends again or ends.
void Step(Entry& e, Coroutine::Handle leaf) {
    // Cleared before resuming, because the body records its next wait during resume and a later
    // reset would wipe it. The leaf is not touched afterwards, as its frame may be gone by then.
    leaf.promise().wait = WaitState();
    e.running = true;
    leaf.resume();
    e.running = false;
    // A frame cannot be destroyed while it executes, so a stop requested from inside takes effect
    // here.
    if (e.stopRequested || e.root.done()) Finish(e);
}

void RunPass(Pass pass) {
    auto& s = S();
    ++s.passDepth;
    // The count is fixed up front: coroutines started during this pass have already run their
    // first step and wait for a later pass. Indexing is used because Start may reallocate the
    // vector.
    size_t n = s.entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = s.entries[i].get();
        // A running entry is met when a pass is triggered from inside that coroutine's body.
        if (e->finished || e->running) continue;
        if (!e->ownerRef) {
            Finish(*e);
            continue;
        }
        Coroutine::Handle leaf = Leaf(e->root);
        bool ok = false;
        // Wait predicates run here, outside the coroutine body, so their exceptions do not reach
        // unhandled_exception.
        try {
            ok = Satisfied(leaf.promise().wait, pass);
        } catch (const std::exception& ex) {
            Log::Error(Str("coroutine wait condition failed: ", ex.what()));
            Finish(*e);
            continue;
        }
        if (ok) Step(*e, leaf);
    }
    // Only the outermost pass removes entries; erasing in a nested one would shift the indices the
    // outer loop is using.
    if (--s.passDepth == 0) {
        auto& v = s.entries;
        v.erase(std::remove_if(v.begin(), v.end(), [](auto& p) { return p->finished; }), v.end());
    }
}
}  // namespace

CoroutineHandle CoroutineScheduler::Start(MonoBehaviour* owner, Coroutine co) {
    if (!co.valid()) return {};
    // On refusal the Coroutine parameter still owns its frame and destroys it on return.
    if (!(owner && owner->IsAlive()) || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning(Str("coroutine not started: '", owner ? owner->name() : std::string("?"),
                         "' is inactive or destroyed"));
        return {};
    }
    auto& s = S();
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->id = s.nextId++;
    e->owner = owner;
    e->ownerRef = Ref<Object>(owner);
    e->root = co.release();
    // Registered before the first step, so that StopAll called from the body already finds this
    // entry.
    s.byId[e->id] = e;
    s.entries.push_back(std::move(entry));
    CoroutineHandle h(e->id);
    // A body that never waits ends inside this call, and the handle returned then reports not
    // running.
    Step(*e, e->root);
    return h;
}

// Ids count upwards and are not reused, so an old handle finds nothing and gives false. For a
// coroutine that is executing, true means it will end at its next suspension.
bool CoroutineScheduler::Stop(CoroutineHandle h) {
    auto& s = S();
    auto it = s.byId.find(h.id());
    if (it == s.byId.end()) return false;
    Entry* e = it->second;
    if (e->running)
        e->stopRequested = true;
    else
        Finish(*e);
    return true;
}

void CoroutineScheduler::StopAll(MonoBehaviour* owner) {
    for (auto& e : S().entries) {
        if (e->finished || e->owner != owner) continue;
        if (e->running)
            e->stopRequested = true;
        else
            Finish(*e);
    }
}

bool CoroutineScheduler::IsRunning(CoroutineHandle h) {
    auto it = S().byId.find(h.id());
    // A coroutine with a pending stop counts as ended here and in CountFor, though Count includes
    // it until Finish runs.
    return it != S().byId.end() && !it->second->stopRequested;
}

size_t CoroutineScheduler::Count() {
    return S().byId.size();
}

double CoroutineScheduler::SecondsToNextStep() {
    double soonest = std::numeric_limits<double>::infinity();
    for (auto& e : S().entries) {
        if (e->finished || e->stopRequested || !e->ownerRef || !e->root) continue;
        const WaitState& w = Leaf(e->root).promise().wait;
        if (w.kind == WaitKind::Seconds) {
            // Game time is converted to real time: 1 second left at time scale 0.5 is 2 real
            // seconds. At scale 0 the wait cannot progress and adds no deadline.
            if (Time::timeScale() > 0)
                soonest =
                    std::min(soonest, std::max(0.0, w.target - Time::timeAsDouble()) / Time::timeScale());
        } else if (w.kind == WaitKind::SecondsRealtime) {
            soonest = std::min(soonest, std::max(0.0, w.target - Time::realtimeSinceStartupAsDouble()));
        } else {
            return 0;  // a frame, a condition to poll or the end of this frame
        }
    }
    return soonest;
}

size_t CoroutineScheduler::CountFor(const MonoBehaviour* owner) {
    size_t n = 0;
    for (auto& e : S().entries)
        if (!e->finished && !e->stopRequested && e->owner == owner) ++n;
    return n;
}

void CoroutineScheduler::Tick() {
    RunPass(Pass::Main);
}
void CoroutineScheduler::TickEndOfFrame() {
    RunPass(Pass::EndOfFrame);
}
void CoroutineScheduler::TickFixed() {
    RunPass(Pass::Fixed);
}

// The id counter is left alone, so handles from before the clear cannot match coroutines started
// later.
void CoroutineScheduler::Clear() {
    auto& s = S();
    auto entries = std::move(s.entries);
    s.entries.clear();
    for (auto& e : entries)
        if (!e->running) Finish(*e);
    s.byId.clear();
}

bool CoroutineHandle::running() const {
    return CoroutineScheduler::IsRunning(*this);
}

}  // namespace Engine
