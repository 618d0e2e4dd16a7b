#pragma once
// Picks one entry of a list at random with integer weights (the gift box's booster, for one).
// Each list entry counts on its own, so an item listed twice gets both entries' chances.
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace DrelkGame {

class RandomPicker {
  public:
    // Draws r in 0..total-1 from the engine's shared random stream and returns ItemForDraw(r).
    // Weights are meant to be 0 or more; an item without a weight counts as weight 0.
    template <class T, class Map>
    static T PickWeighted(const std::vector<T>& list, const Map& dic) {
        if (list.empty()) {
            Engine::Log::Error("RandomPicker.PickWeighted: empty list");
            return T{};
        }
        int64_t total = 0;
        for (const T& item : list) total += WeightOf(item, dic);
        if (total > INT_MAX) total = INT_MAX;
        int r = total > 0 ? Engine::Random::Range(0, static_cast<int>(total)) : 0;
        return ItemForDraw(list, dic, r);
    }

    // The entry a draw selects: walking the list, the first entry after whose weight r is no longer
    // positive; the last entry when the walk ends.
    template <class T, class Map>
    static T ItemForDraw(const std::vector<T>& list, const Map& dic, int64_t r) {
        if (list.empty()) return T{};
        for (const T& item : list) {
            r -= WeightOf(item, dic);
            if (r <= 0) return item;
        }
        return list.back();
    }

  private:
    template <class T, class Map>
    static int64_t WeightOf(const T& item, const Map& dic) {
        auto it = dic.find(item);
        if (it == dic.end()) {
            Engine::Log::Error("RandomPicker.PickWeighted: an item has no weight; counted as 0");
            return 0;
        }
        return static_cast<int64_t>(it->second);
    }
};

}  // namespace DrelkGame
