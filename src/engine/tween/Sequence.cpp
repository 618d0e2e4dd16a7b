/*
 * Plays a sorted list of child tweens and callbacks as a single tween with its own playhead. The
 * Sequence builders resolve their handle to a SequenceCore, check that it may still be edited,
 * adopt the child and place it on the timeline. During playback Render turns eased progress into a
 * time, and RenderNested moves the playhead there, seeking the children whose spans it touches.
 * Building has to be finished before the sequence starts, since later edits are refused.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace detail {

class SequenceCore final : public TweenCore {
  public:
    struct Item {
        double start = 0;
        double length = 0;
        std::shared_ptr<TweenCore> tween;  // or, without one, a callback
        std::function<void()> callback;
    };

    SequenceCore() { ease = EaseSpec{}; }  // linear, whatever the tween default

    bool IsSequence() const override { return true; }

    // A killed sequence refuses edits silently; a started one also logs a warning.
    bool Editable(const char* what) const {
        if (killed) return false;
        if (started) {
            Log::Warning(Str("sequence: ", what, " ignored once the sequence has started"));
            return false;
        }
        return true;
    }

    // Claims `t` for this sequence without adding it to the list, so a true result must be
    // followed by Place. A refused tween is left unchanged.
    bool Adopt(const std::shared_ptr<TweenCore>& t, const char* what) {
        if (!Editable(what)) return false;
        if (!t || t->killed) {
            Log::Warning(Str("sequence: ", what, " of a dead tween ignored"));
            return false;
        }
        bool loop = t.get() == this || t->parent;
        // Walks up the enclosing sequences: adding an ancestor to its own descendant would make a
        // cycle that seeks itself forever.
        for (SequenceCore* p = parent; p && !loop; p = p->parent) loop = p == t.get();
        if (loop) {
            Log::Warning(Str("sequence: ", what, " of a tween that already has a place ignored"));
            return false;
        }
        // An endless child has no finite length to reserve on the timeline.
        if (t->loops < 0) {
            Log::Warning("sequence: a tween looping without end plays once inside a sequence");
            t->loops = 1;
        }
        t->parent = this;
        return true;
    }

    // Places an adopted tween; its delay becomes a gap before it.
    void Place(double at, const std::shared_ptr<TweenCore>& t) {
        Item item;
        item.start = at + t->delay;
        item.length = t->FullLength();
        item.tween = t;
        // The gap is now part of item.start, so the child must not wait for it again. Placed at 1
        // with a delay of 0.25, it starts at 1.25, while a later Join still counts from 1.
        t->delay = 0;
        t->delayDone = true;
        Add(std::move(item), at);
    }

    void Add(Item item, double joinAt) {
        // upper_bound puts an item after those with the same start, so equal times play in the
        // order they were added.
        auto pos = std::upper_bound(items.begin(), items.end(), item.start,
                                    [](double s, const Item& i) { return s < i.start; });
        duration = std::max(duration, item.start + item.length);
        items.insert(pos, std::move(item));
        lastStart = joinAt;
    }

    void AddCallback(double at, std::function<void()> callback) {
        Item item;
        item.start = at;
        item.callback = std::move(callback);
        Add(std::move(item), at);
    }

    // Moving everything equally keeps the list sorted. lastStart is left to the caller.
    void Shift(double by) {
        for (Item& i : items) i.start += by;
        duration += by;
    }

    void Startup() override {}

    void Render(int64_t loop, double p, bool fire) override {
        double e = Eased(loop, p);
        // An ease that overshoots cannot push the playhead off the timeline: 1.1 of a 2 second
        // sequence stays at 2.
        RenderNested(std::clamp(e * duration, 0.0, duration), fire);
    }

    void OnLoopStart(int64_t) override {
        // A restarting pass begins from the start values; a yoyo pass turns around where it is.
        if (loopType != LoopType::Yoyo) RenderNested(-1, false);
    }

    // The items stay in the list here, since a callback may kill the sequence while RenderNested
    // is walking it; Release clears them.
    void OnKilled() override {
        for (Item& i : items)
            if (i.tween) i.tween->Kill(false);
    }

    void Release() override {
        TweenCore::Release();
        for (Item& i : items)
            if (i.tween) i.tween->Release();
        items.clear();
    }

    // Moves the sequence's own playhead from seqTime to `cur`. Forward: everything whose span the
    // move reaches is advanced in start order and callbacks passed are called. Back: started tweens
    // are put back in reverse order, without callbacks; reaching 0 rewinds completely, so the next
    // forward move fires the callbacks at 0 again.
    void RenderNested(double cur, bool fire) {
        const double prev = seqTime;
        if (cur > prev) {
            for (size_t i = 0; i < items.size() && !killed; ++i) {
                Item& it = items[i];
                // Items are sorted by start, so nothing further on has been reached either.
                if (it.start > cur) break;
                if (it.tween) {
                    // Children that had already ended at `prev` are skipped. The min lets a long
                    // step finish a child exactly: with start 1 and length 0.5, a move from 0.8 to
                    // 2 seeks it to 0.5.
                    if (prev < it.start + it.length && it.tween->TargetAlive())
                        it.tween->Seek(std::min(cur - it.start, it.length), true, fire);
                } else if (prev < it.start && fire && it.callback) {
                    it.callback();
                }
            }
        } else if (cur < prev) {
            if (cur <= 0) cur = -1;
            // Reverse order matters when several children drive the same value: the earliest one
            // writes last and leaves its own start value.
            for (size_t i = items.size(); i-- > 0 && !killed;) {
                Item& it = items[i];
                // Skips children not yet reached at `prev`, and those that are still past their
                // end at `cur`.
                if (!it.tween || !it.tween->started || prev < it.start || cur >= it.start + it.length)
                    continue;
                if (it.tween->TargetAlive()) it.tween->Seek(std::max(cur - it.start, 0.0), false, false);
            }
        }
        seqTime = cur;
    }

    std::vector<Item> items;
    double lastStart = 0;
    double seqTime = -1;  // -1: before the start, so things at 0 are still ahead
};

}  // namespace detail

namespace {
// Null for an empty handle or a plain tween, which turns the builders below into no-ops. The
// IsSequence test is what makes the static_cast valid.
detail::SequenceCore* Core(const std::shared_ptr<detail::TweenCore>& c) {
    return c && c->IsSequence() ? static_cast<detail::SequenceCore*>(c.get()) : nullptr;
}
// Negative and NaN times become 0.
double Seconds(float s) {
    return s > 0 ? s : 0.0;
}
}  // namespace

Sequence Sequence::Create() {
    return Sequence(detail::Launch(std::make_shared<detail::SequenceCore>()));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Core(m_Core); s && s->Adopt(tween.core(), "Append")) s->Place(s->duration, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = Core(m_Core); s && s->Adopt(tween.core(), "Prepend")) {
        // Must come before Place, which zeroes the delay read here. A 1 second tween with a delay
        // of 0.5 shifts the rest by 1.5 and then plays from 0.5 to 1.5.
        s->Shift(tween.core()->delay + tween.core()->FullLength());
        s->Place(0, tween.core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Core(m_Core); s && s->Adopt(tween.core(), "Join")) s->Place(s->lastStart, tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = Core(m_Core); s && s->Adopt(tween.core(), "Insert"))
        s->Place(Seconds(atTime), tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Core(m_Core); s && s->Editable("AppendInterval")) {
        // Taken before the duration grows, so a Join after the interval runs alongside it.
        s->lastStart = s->duration;
        s->duration += Seconds(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Core(m_Core); s && s->Editable("PrependInterval")) {
        s->Shift(Seconds(seconds));
        s->lastStart = 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback has no length, so the duration stays as it is, but a following Join starts at the
    // callback's time.
    if (auto* s = Core(m_Core); s && s->Editable("AppendCallback"))
        s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = Core(m_Core); s && s->Editable("InsertCallback"))
        s->AddCallback(Seconds(atTime), std::move(callback));
    return *this;
}

}  // namespace Engine
