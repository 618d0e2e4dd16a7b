/*
 * Builds a sequence of an interval followed by a callback, and can nest it at the end of another
 * sequence.
 */
#include "ui/effects/TweenSequenceExtensions.h"

namespace DrelkGame {

Engine::Sequence TweenSequenceExtensions::Action(std::function<void()> action, float delay) {
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.AppendInterval(delay);
    // Captured by copy, since the callback outlives this call.
    sequence.AppendCallback([action] {
        if (action) action();
    });
    return sequence;
}

void TweenSequenceExtensions::AppendDelayedCallback(Engine::Sequence& sequence, std::function<void()> action,
                                                    float delay) {
    sequence.Append(Action(std::move(action), delay));
}

}  // namespace DrelkGame
