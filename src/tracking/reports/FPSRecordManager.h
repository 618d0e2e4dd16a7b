#pragma once
// Counts frame hitches over a stretch of play: a frame more than twice the average of the three
// before it is jank from 0.084 s and big jank from 0.125 s. The story player starts and ends a
// Story record around each part.
#include <cstdint>
#include <deque>
#include <vector>

#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

enum class FpsRecordType : int32_t { None = 0, Story = 1, Match = 2 };

class FPSRecordManager : public MonoSingleton<FPSRecordManager> {
  public:
    bool WantsUpdates() const override { return false; }

    void StartRecord(FpsRecordType recordType);
    // One sampling step for the frame just passed, `d` its duration in seconds.
    void OnUpdate(float d);
    // Hands the figures on when the type is the one started; `obj`'s first value is the level or part.
    void EndRecord(FpsRecordType recordType, const std::vector<int32_t>& obj);

    // design names
    float recordTime = 0;
    int32_t jank = 0;
    int32_t bigJank = 0;
    FpsRecordType recordType = FpsRecordType::None;
    std::deque<float> frameTimeQueue;
};

}  // namespace DrelkGame
