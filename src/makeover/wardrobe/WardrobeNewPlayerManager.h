#pragma once
// When the wardrobe is open to the player, whether the player counts once as new to it, the
// wardrobe characters of the chapters reached, and the one-time wardrobe trial (with 500 money).
// It also keeps, for the home page, whether a character was just unlocked and which (not saved).
#include <cstdint>
#include <vector>

#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class WardrobeNewPlayerManager : public Singleton<WardrobeNewPlayerManager> {
  public:
    static constexpr int32_t WardrobeUnlockLevel = 46;  // design name
    static constexpr const char* kHavsCheckedNewPlayer = "HavsCheckedNewPlayer";
    static constexpr const char* kClearOldUserNotInExp1Data = "ClearOldUserNotInExp1Data";
    static constexpr int32_t kWardrobeTrailer = 10141;
    static constexpr int32_t kTrialMoney = 500;

    // design names
    bool HasNewUnlockedCharacter = false;
    int32_t NewUnlockedCharacterId = 0;

    // Story-line index of the current chapter at least 5 and match level at least 46.
    static bool IsWardrobeActive();
    // The current chapter's story-line index (the chapters before it).
    static size_t ChaptersBefore() { return ChaptersUpTo(false).size(); }
    void CheckIsNewPlayer();
    void DecideNewPlayer();
    void CheckHave(const std::vector<int32_t>& chapterIds);
    void UnlockCharactersUpToCurrentChapter();
    void UnlockCharactersOfPassedChapters();
    // Opens the trial once per install and gives 500 money; true when it opened it.
    bool TryShowWardrobeTrial();

  private:
    // The chapters from the first of the line up to the current one (included or not).
    static std::vector<int32_t> ChaptersUpTo(bool includeCurrent);
    static bool AnyUnlocks(const std::vector<int32_t>& chapterIds);
};

}  // namespace DrelkGame
