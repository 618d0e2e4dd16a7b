#pragma once
// Stand-in until the player state code brings its server reward record: an item id and count as
// the server sends them, where id 999 asks for one item picked at random from random_ids (picked
// once per record, so every later read sees the same item).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Random.h"

namespace DrelkGame {

class OldItemData {
public:
    static constexpr int32_t RandomId = 999;

    int32_t id = 0;
    int32_t num = 0;
    std::optional<std::vector<int32_t>> random_ids;

    int32_t RealId() {
        if (id != RandomId) return id;
        if (_cachedId >= 0) return _cachedId;
        if (random_ids && !random_ids->empty())
            _cachedId = (*random_ids)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(random_ids->size())))];
        return _cachedId;
    }

private:
    int32_t _cachedId = -1;
};

}  // namespace DrelkGame
