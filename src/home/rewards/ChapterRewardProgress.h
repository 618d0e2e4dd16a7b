#pragma once
// How far the reward of a chapter has got, kept across runs: the preference "chapterReward" holds
// the step (1 box opened, 2 rewards granted, 3 left for the story) and "chapterRewardChapter" the
// chapter it belongs to. A step saved for another chapter, or without its chapter (an older save),
// reads as 0, so a chapter's reward is never skipped for the step of another.
//
// Writes go to memory; the caller saves them, with the grant they belong to.
#include <cstdint>

namespace DrelkGame {

class ChapterRewardProgress {
  public:
    static constexpr const char* kKey = "chapterReward";
    static constexpr const char* kChapterKey = "chapterRewardChapter";
    static constexpr int kOpened = 1;
    static constexpr int kGranted = 2;
    static constexpr int kLeft = 3;

    static int Read(int32_t chapterId);
    static void Write(int state, int32_t chapterId);
    // The chapter whose reward runs now: the player's current chapter, 0 without a player.
    static int32_t CurrentChapter();
};

}  // namespace DrelkGame
