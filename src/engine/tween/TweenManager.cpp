/*
 * Keeps the shared list of tweens, steps them each frame and serves bulk requests by target, by id
 * or for everything. Launch puts a tween in the list, Tick advances those that are playing and
 * kills those whose target died, and Compact then drops the killed ones and those a sequence has
 * taken over. The bulk calls go through ForEachLive and leave killed entries in place until a
 * later Compact.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/FrameSystems.h"

namespace Engine {

namespace detail {

// The list and the returned handle share ownership, so a handle can outlive the list entry.
Tween Launch(std::shared_ptr<TweenCore> core) {
    TweenManager::Add(core);
    return Tween(std::move(core));
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    s_Active.push_back(std::move(core));
}

void TweenManager::Tick(float scaledDt, float unscaledDt) {
    s_Ticking = true;
    // Tweens created during the pass are appended and take their first (zero) step in it too.
    for (size_t i = 0; i < s_Active.size(); ++i) {
        TweenCore* c = s_Active[i].get();  // owned by the list until Compact, even if it grows
        // A tween inside a sequence is moved by its parent through Seek; ticking it here as well
        // would advance it twice.
        if (c->parent || c->killed) continue;
        if (!c->TargetAlive()) {  // paused or finished ones too: nothing may keep a dead target
            c->Kill(false);
            continue;
        }
        if (!c->Playing()) continue;
        // An exception costs only the tween that threw: it is logged and killed without onKill,
        // and the loop goes on.
        try {
            c->Tick(scaledDt, unscaledDt);
        } catch (const std::exception& e) {
            Log::Error(Str("tween ", c->id.ToString(), " failed: ", e.what()));
            c->Kill(false);
        }
    }
    s_Ticking = false;
    Compact();
}

void TweenManager::Compact() {
    auto gone = [](const std::shared_ptr<TweenCore>& c) { return c->parent || c->killed; };
    // Released explicitly because a handle may still hold the core; erasing the entry alone would
    // keep its captures alive.
    for (auto& c : s_Active)
        if (c->killed && !c->parent) c->Release();  // a sequence releases its own tweens
    s_Active.erase(std::remove_if(s_Active.begin(), s_Active.end(), gone), s_Active.end());
    for (auto& c : s_Dead) c->Release();
    s_Dead.clear();
}

void TweenManager::Clear() {
    for (auto& c : s_Active) {
        if (!c->parent) c->Kill(false);
        // Moved to s_Dead rather than destroyed, because a callback may call Clear while Tick
        // still uses its raw pointer to that tween.
        s_Dead.push_back(std::move(c));
    }
    s_Active.clear();
    // Captures are freed at once unless a callback is running right now.
    if (!s_Ticking) Compact();
}

}  // namespace detail

using detail::TweenCore;
using detail::TweenManager;

namespace {
bool HasTarget(const TweenCore& c, const Object* target) {
    return target && c.hasTarget && c.target.alive() && c.target.raw() == target;
}
// An empty id matches nothing, so it cannot select the tweens whose own id is empty.
bool HasId(const TweenCore& c, const TweenId& id) {
    return !id.empty() && c.id == id;
}

// Returns true even when f throws, so a tween killed by the failure still counts in the caller's
// total.
template <class F>
bool Safely(TweenCore& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(Str("tween ", c.id.ToString(), " failed: ", e.what()));
        c.Kill(false);
    }
    return true;
}

// If Complete throws, Kill(true) is skipped and Safely kills the tween without onKill.
bool KillOne(TweenCore& c, bool complete) {
    return Safely(c, [&] {
        if (complete) c.Complete();
        c.Kill(true);
    });
}
}  // namespace

void TickTweens() {
    TweenManager::Tick(Time::deltaTime(), Time::unscaledDeltaTime());
}
bool TweensPlaying() {
    return TweenManager::ForEachLive([](TweenCore& c) { return c.Playing(); }) > 0;
}
void ClearTweens() {
    TweenManager::Clear();
}

int Tween::KillAll(bool complete) {
    return TweenManager::ForEachLive([&](TweenCore& c) { return KillOne(c, complete); });
}

int Tween::KillTarget(const Object* target, bool complete) {
    return TweenManager::ForEachLive(
        [&](TweenCore& c) { return HasTarget(c, target) && KillOne(c, complete); });
}

int Tween::KillId(const TweenId& id, bool complete) {
    return TweenManager::ForEachLive([&](TweenCore& c) { return HasId(c, id) && KillOne(c, complete); });
}

int Tween::CompleteTarget(const Object* target) {
    return TweenManager::ForEachLive([&](TweenCore& c) {
        return HasTarget(c, target) && !c.complete && Safely(c, [&] { c.Complete(); });
    });
}

int Tween::CompleteId(const TweenId& id) {
    return TweenManager::ForEachLive(
        [&](TweenCore& c) { return HasId(c, id) && !c.complete && Safely(c, [&] { c.Complete(); }); });
}

// Counts only tweens whose flag changes: with three matches, one of them already paused, the
// result is 2.
int Tween::PauseId(const TweenId& id) {
    return TweenManager::ForEachLive([&](TweenCore& c) {
        if (!HasId(c, id) || c.paused) return false;
        c.paused = true;
        return true;
    });
}

int Tween::PlayId(const TweenId& id) {
    return TweenManager::ForEachLive([&](TweenCore& c) {
        if (!HasId(c, id) || !c.paused) return false;
        c.paused = false;
        return true;
    });
}

int Tween::PauseAll() {
    return TweenManager::ForEachLive([](TweenCore& c) {
        if (c.paused) return false;
        c.paused = true;
        return true;
    });
}

int Tween::PlayAll() {
    return TweenManager::ForEachLive([](TweenCore& c) {
        if (!c.paused) return false;
        c.paused = false;
        return true;
    });
}

// With playingOnly false, paused tweens and completed ones not yet killed count as well.
bool Tween::IsTweening(const Object* target, bool playingOnly) {
    return TweenManager::ForEachLive(
               [&](TweenCore& c) { return HasTarget(c, target) && (!playingOnly || c.Playing()); }) > 0;
}

int Tween::ActiveCount() {
    return TweenManager::ForEachLive([](TweenCore&) { return true; });
}

int Tween::PlayingCount() {
    return TweenManager::ForEachLive([](TweenCore& c) { return c.Playing(); });
}

}  // namespace Engine
