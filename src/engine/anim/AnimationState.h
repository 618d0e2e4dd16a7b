#pragma once
// Plays skeleton animations on numbered tracks. Each track has a current entry and a queue.
//
//  - SetAnimation replaces what the track plays (the old entry ends at once, its queue is
//    dropped); AddAnimation queues an entry after the last one. A queued entry starts `delay` seconds after
//    the entry before it started; a delay of 0 or less counts from the end of that entry's current
//    loop instead (plus the delay). On an empty track the entry waits `delay` seconds first.
//  - Callbacks, on the entry and on the state (entry handlers first):
//      onStart    the first update in which the entry plays (so handlers added right after
//                 SetAnimation are heard);
//      onEvent    each named event whose time the entry passes, in time order;
//      onComplete each time the entry reaches the end of its animation (every loop when looping);
//      onEnd      when the entry stops being current: replaced, cleared, or followed by a queued
//                 entry (also for an entry that never got to play). A finished non-looping entry
//                 stays current, holding its last keys, until then.
//  - A name the data lacks logs an error and returns null.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Action.h"

namespace Engine {

class Skeleton;
class AnimationState;

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class TrackEntry {
  public:
    const std::shared_ptr<Animation>& animation() const { return m_Animation; }
    const std::string& animationName() const { return m_Animation->name(); }
    int trackIndex() const { return m_Track; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool l) { m_Loop = l; }
    float delay() const { return m_Delay; }
    void SetDelay(float d) { m_Delay = d; }
    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float s) { m_TimeScale = s; }
    // Seconds played since the entry started (negative while a start delay runs).
    float trackTime() const { return static_cast<float>(m_TrackTime); }
    void SetTrackTime(float t) { m_TrackTime = t; }
    // Time within the animation: looped for looping entries, held at the end for others.
    float animationTime() const;
    float animationEnd() const { return m_Animation->duration(); }
    float mixDuration() const { return m_MixDuration; }
    void SetMixDuration(float d) { m_MixDuration = d; }
    // Reached the end of the animation at least once.
    bool isComplete() const { return m_Completions > 0; }
    const std::shared_ptr<TrackEntry>& next() const { return m_Next; }

    Action<TrackEntry*>& onStart() { return m_OnStart; }
    Action<TrackEntry*>& onComplete() { return m_OnComplete; }
    Action<TrackEntry*>& onEnd() { return m_OnEnd; }
    Action<TrackEntry*, const SkeletonEvent&>& onEvent() { return m_OnEvent; }

  private:
    friend class AnimationState;
    std::shared_ptr<Animation> m_Animation;
    int m_Track = 0;
    bool m_Loop = false;
    float m_Delay = 0;
    float m_TimeScale = 1;
    double m_TrackTime = 0;  // double: thousands of small steps must still land on exact loop ends
    float m_MixDuration = 0;
    int m_Completions = 0;
    bool m_Started = false;
    bool m_Ended = false;
    std::shared_ptr<TrackEntry> m_Next;  // the queue, as a chain
    Action<TrackEntry*> m_OnStart, m_OnComplete, m_OnEnd;
    Action<TrackEntry*, const SkeletonEvent&> m_OnEvent;
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<SkeletonData> data);

    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(m_Tracks.size()); }
    void ClearTrack(int track);
    void ClearTracks();

    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float s) { m_TimeScale = s; }

    // Moves every track on by `delta` seconds (times the time scales), firing callbacks.
    void Update(float delta);
    // Shows the attachment keys of the playing entries on `skeleton` (higher tracks win).
    void Apply(Skeleton& skeleton) const;

    Action<TrackEntry*>& onStart() { return m_OnStart; }
    Action<TrackEntry*>& onComplete() { return m_OnComplete; }
    Action<TrackEntry*>& onEnd() { return m_OnEnd; }
    Action<TrackEntry*, const SkeletonEvent&>& onEvent() { return m_OnEvent; }

    const std::shared_ptr<SkeletonData>& data() const { return m_Data; }

  private:
    std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& name, bool loop);
    void EndEntry(const std::shared_ptr<TrackEntry>& e);
    // Advances one entry by dt, firing start, events and completions.
    void Advance(const std::shared_ptr<TrackEntry>& e, float dt);
    void UpdateTrack(int track, float dt);
    void Fire(Action<TrackEntry*>& mine, Action<TrackEntry*>& entry, TrackEntry* e);

    std::shared_ptr<SkeletonData> m_Data;
    std::vector<std::shared_ptr<TrackEntry>> m_Tracks;
    float m_TimeScale = 1;
    Action<TrackEntry*> m_OnStart, m_OnComplete, m_OnEnd;
    Action<TrackEntry*, const SkeletonEvent&> m_OnEvent;
};

}  // namespace Engine
