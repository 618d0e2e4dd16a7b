#pragma once
// The retry dialog's process-wide flag: set at start and whenever the retry dialog opens, cleared
// when the tile game loads a level, so a retry is offered at most once a level attempt.
namespace DrelkGame {

class StreakWinRetryFlag {
  public:
    static inline bool HasShownRetry = true;  // design name
};

}  // namespace DrelkGame
