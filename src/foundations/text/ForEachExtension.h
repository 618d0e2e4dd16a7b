#pragma once
// Runs an action on every element of a sequence and hands the sequence back for chaining.
#include <utility>

namespace DrelkGame {

class ForEachExtension {
  public:
    template <class Sequence, class Action>
    static Sequence& ForEach(Sequence& sequence, Action&& action) {
        for (auto& element : sequence) action(element);
        return sequence;
    }
    template <class Sequence, class Action>
    static const Sequence& ForEach(const Sequence& sequence, Action&& action) {
        for (const auto& element : sequence) action(element);
        return sequence;
    }
};

}  // namespace DrelkGame
