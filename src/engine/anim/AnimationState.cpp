/*
 * Keeps a chain of entries per track and moves them through time, calling handlers as keys and
 * ends are passed. Update scales the delta and calls UpdateTrack, which uses Advance to move the
 * current entry and switches to the queued one when its delay is reached; Apply then turns the
 * resulting times into slot attachments. Handlers run in the middle of this work and may replace
 * or clear entries, so state is changed before a handler is called and checked again after it.
 * Comparisons use a small tolerance, because float steps rarely add up to an exact key time.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
constexpr double kEps = 1e-6;
// Bounds the work of one update when a long step meets a very short animation.
constexpr int kMaxLoopsPerUpdate = 10000;
}  // namespace

float TrackEntry::animationTime() const {
    double d = m_Animation->duration();
    double t = std::max(0.0, m_TrackTime);
    if (d <= 0) return 0;
    if (!m_Loop) return static_cast<float>(std::min(t, d));
    double r = std::fmod(t, d);
    // A remainder just short of the duration is rounding at a loop end: with d = 1 and t =
    // 2.9999999 the result is 0, not the last frame.
    if (d - r < kEps) r = 0;
    return static_cast<float>(r);
}

// Null data becomes an empty set, so m_Data can be used without a check and lookups simply fail.
AnimationState::AnimationState(std::shared_ptr<SkeletonData> data)
    : m_Data(data ? std::move(data) : std::make_shared<SkeletonData>()) {}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const std::string& name, bool loop) {
    if (track < 0) {
        Log::Error(Str("skeleton ", m_Data->name(), ": track ", track, " is not a track"));
        return nullptr;
    }
    auto anim = m_Data->FindAnimation(name);
    if (!anim) {
        Log::Error(Str("skeleton ", m_Data->name(), ": animation '", name, "' not found"));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->m_Animation = anim;
    e->m_Track = track;
    e->m_Loop = loop;
    // Grown only once the track and the name have passed, so a failed call adds no track; callers
    // may index m_Tracks right after a non-null result.
    if (static_cast<int>(m_Tracks.size()) <= track) m_Tracks.resize(static_cast<size_t>(track) + 1);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = NewEntry(track, name, loop);
    if (!e) return nullptr;
    auto old = m_Tracks[static_cast<size_t>(track)];
    // The new entry is in place before the old one ends, so an onEnd handler that asks for the
    // current entry gets the new one.
    m_Tracks[static_cast<size_t>(track)] = e;
    if (old) {
        old->m_Next.reset();
        EndEntry(old);
    }
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    auto e = NewEntry(track, name, loop);
    if (!e) return nullptr;
    auto& head = m_Tracks[static_cast<size_t>(track)];
    if (!head) {
        e->m_Delay = std::max(0.0f, delay);
        // The delay is played as negative time: 0.5 starts at -0.5, and Advance fires nothing
        // until the time comes up to 0.
        e->m_TrackTime = -e->m_Delay;
        head = e;
        return e;
    }
    TrackEntry* last = head.get();
    while (last->m_Next) last = last->m_Next.get();
    if (delay <= 0) {
        // From the end of the last entry's loop in progress (its first loop when it is queued).
        double d = last->m_Animation->duration();
        double end = d;
        // With a duration of 2 and the entry at 4.5, the loop in progress ends at ceil(2.25) * 2 =
        // 6, so a delay of -0.5 becomes 5.5. The tolerance keeps an entry standing at 4.0 on the
        // end at 4 instead of adding a loop.
        if (last == head.get() && last->m_Loop && d > 0 && last->m_TrackTime > 0)
            end = std::max(1.0, std::ceil(last->m_TrackTime / d - kEps)) * d;
        delay = static_cast<float>(std::max(0.0, end + delay));
    }
    e->m_Delay = delay;
    last->m_Next = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return nullptr;
    return m_Tracks[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return;
    auto e = m_Tracks[static_cast<size_t>(track)];
    // Emptied before the entry ends, so an onEnd handler can start something new here without it
    // being wiped.
    m_Tracks[static_cast<size_t>(track)].reset();
    if (e) {
        e->m_Next.reset();
        EndEntry(e);
    }
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(m_Tracks.size()); ++i) ClearTrack(i);
}

void AnimationState::Fire(Action<TrackEntry*>& mine, Action<TrackEntry*>& entry, TrackEntry* e) {
    entry.Invoke(e);
    mine.Invoke(e);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& e) {
    if (!e || e->m_Ended) return;
    // Set before the handlers run, so an entry ended again from inside one does not fire onEnd
    // twice.
    e->m_Ended = true;
    auto keep = e;
    Fire(m_OnEnd, keep->m_OnEnd, keep.get());
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& e, float dtFloat) {
    double dt = dtFloat;
    double t0 = e->m_TrackTime, t1 = t0 + dt;
    e->m_TrackTime = t1;
    if (t1 < -kEps) return;  // still waiting out its delay
    bool first = false;
    if (!e->m_Started) {
        e->m_Started = true;
        first = true;
        Fire(m_OnStart, e->m_OnStart, e.get());
        // An onStart handler may have replaced or cleared this entry; its events must then stay
        // silent.
        if (e->m_Ended) return;
    }
    const Animation& anim = *e->m_Animation;
    double d = anim.duration();
    double a0 = std::max(0.0, t0), a1 = std::max(0.0, t1);
    // A step covers the times after a0 up to and including a1, so a key on the border of two steps
    // fires once. The first step also takes keys at or before a0, or a key at time 0 would be
    // lost.
    auto inRange = [&](double t) {
        return (first && t <= a0 + kEps) ? t <= a1 + kEps : (t > a0 + kEps && t <= a1 + kEps);
    };
    auto fireEvent = [&](const EventKey& k) {
        SkeletonEvent ev{k.name, k.time, k.intValue, k.floatValue, k.stringValue};
        e->m_OnEvent.Invoke(e.get(), ev);
        m_OnEvent.Invoke(e.get(), ev);
        return !e->m_Ended;
    };
    auto complete = [&]() {
        ++e->m_Completions;
        Fire(m_OnComplete, e->m_OnComplete, e.get());
        return !e->m_Ended;
    };

    if (d <= kEps) {
        // A zero-length animation completes on its first update (and, looping, on every update).
        if (!first && (!e->m_Loop || dt <= 0)) return;
        for (auto& k : anim.events())
            if (!fireEvent(k)) return;
        complete();
        return;
    }
    if (!e->m_Loop) {
        // A finished entry stays current and its time runs on, but it fires no more events or
        // completions.
        if (e->m_Completions > 0) return;
        for (auto& k : anim.events())
            if (k.time <= d + kEps && inRange(k.time))
                if (!fireEvent(k)) return;
        if (a1 + kEps >= d) complete();
        return;
    }
    long long k0 = static_cast<long long>(std::floor(a0 / d + kEps));
    if (first) k0 = 0;
    // Walks the loops the step touches, starting one early so that a key on a loop border is not
    // missed. With d = 1 and a step from 1.9 to 3.2, loops 1 and 2 complete at 2 and 3, and loop 3
    // fires its keys up to 0.2.
    for (long long k = std::max(0LL, k0 - 1), n = 0; k * d <= a1 + kEps && n < kMaxLoopsPerUpdate; ++k, ++n) {
        double start = static_cast<double>(k) * d;
        for (auto& ev : anim.events())
            if (inRange(start + ev.time))
                if (!fireEvent(ev)) return;
        double end = start + d;
        if (end > a0 + kEps && end <= a1 + kEps)
            if (!complete()) return;
    }
}

void AnimationState::UpdateTrack(int track, float dt) {
    // A copy, so the entry outlives a handler that replaces it or makes m_Tracks grow.
    auto e = m_Tracks[static_cast<size_t>(track)];
    for (int guard = 0; e && guard < 1000; ++guard) {
        float step = dt * e->m_TimeScale;
        auto n = e->m_Next;
        // Both sides are in this entry's own scaled time, since the next entry's delay counts from
        // this one's start.
        if (n && step + kEps >= n->m_Delay - e->m_TrackTime) {
            float used = static_cast<float>(std::max(0.0, n->m_Delay - e->m_TrackTime));
            Advance(e, used);
            // A handler changed the track or its queue, so n may no longer be next and the rest of
            // the step is dropped.
            if (m_Tracks[static_cast<size_t>(track)] != e || e->m_Next != n) return;
            // Turns the leftover back into unscaled time for the next entry: dt 0.5 at scale 2 is
            // a step of 1.0, and if 0.4 is used, 0.6 / 2 = 0.3 goes on.
            dt = e->m_TimeScale != 0 ? (step - used) / e->m_TimeScale : 0.0f;
            if (dt < 0) dt = 0;
            e->m_Next.reset();
            m_Tracks[static_cast<size_t>(track)] = n;
            EndEntry(e);
            if (m_Tracks[static_cast<size_t>(track)] != n) return;
            e = n;
            continue;
        }
        Advance(e, step);
        return;
    }
}

void AnimationState::Update(float delta) {
    float dt = delta * m_TimeScale;
    for (int i = 0; i < static_cast<int>(m_Tracks.size()); ++i) UpdateTrack(i, dt);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (auto& e : m_Tracks) {
        if (!e || !e->m_Started || e->m_Ended) continue;
        const auto& keys = e->m_Animation->attachmentKeys();
        if (keys.empty()) continue;
        float t = e->animationTime();
        // Once complete, the entry shows its end even if its track time was set back.
        if (!e->m_Loop && e->isComplete()) t = e->animationEnd();
        // Per keyed slot: the last key at or before t; before the first key, the setup attachment.
        std::vector<const AttachmentKey*> shown(skeleton.slots().size(), nullptr);
        std::vector<bool> keyed(skeleton.slots().size(), false);
        for (auto& k : keys) {
            if (k.slotIndex < 0 || k.slotIndex >= static_cast<int>(shown.size())) continue;
            keyed[static_cast<size_t>(k.slotIndex)] = true;
            // A later key overwrites an earlier one, so this relies on each slot's keys being in
            // time order.
            if (k.time <= t + kEps) shown[static_cast<size_t>(k.slotIndex)] = &k;
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            if (!keyed[i]) continue;
            Slot& slot = skeleton.slots()[i];
            const std::string& name = shown[i] ? shown[i]->attachmentName : slot.data().attachmentName;
            // Skips the lookup when the slot already shows this name; a slot that has the name but
            // no attachment is tried again.
            if (name == slot.attachmentName() && (name.empty() || slot.attachment())) continue;
            slot.SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(static_cast<int>(i), name));
        }
    }
}

}  // namespace Engine
