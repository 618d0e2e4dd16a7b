#pragma once
// The player's place in the story. The story is the player's own copy of a story line
// (UserModel::StoryLineConfig, chapter ids in order); ChapterID is the current chapter and
// StroyLineHistroy the chapters entered so far. The manager builds the copy from the story line
// table, moves between chapters and answers the position questions of the rest of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/singleton/LazySingleton.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryTaskDB.h"

namespace DrelkGame {

class StoryLineManager : public LazySingleton<StoryLineManager> {
    DRELK_LAZY_SINGLETON(StoryLineManager)
    StoryLineManager();

  public:
    // design names
    std::string historyText;
    bool logChapterSwitch = false;
    // Set when the story of the line's second chapter ends; the home page shows its task arrow
    // while it is set and clears it when the task button is tapped.
    bool showTaskArrow = false;
    std::vector<const DRStoryLine*> storyLines;
    std::vector<const DRStoryTaskDB*> nextStoryParts;
    const DRStoryTaskDB* currentStoryPart = nullptr;
    const DRStoryTaskDB* previousStoryPart = nullptr;

    void CreateLineConfig();
    void BuildLineConfig(int32_t startChapterId, const std::string& storyLine);
    void InitCurrentChapter();
    void SwitchChapter(int32_t chapterId);
    void SwitchToNextChapter();
    int32_t GetNextChapterId(int32_t chapterId) const;
    int32_t GetPreviousChapterId(int32_t chapterId) const;
    // The row (the current chapter's when null) is the line's first, second, fifth or last
    // chapter; false on an empty line or without a row.
    bool IsFirstChapter(const DRStoryTaskDB* part = nullptr) const;
    bool IsSecondChapter(const DRStoryTaskDB* part = nullptr) const;
    bool IsFifthChapter(const DRStoryTaskDB* part = nullptr) const;
    bool IsLastChapter(const DRStoryTaskDB* part = nullptr) const;
    // The line's chapters of line ids up to 4, each followed by "_".
    std::string GetOpeningChaptersText() const;
    void UpateStoryLineAfterLogin(int32_t chapterId, int32_t storyLineId);  // design name
    void RefreshHistoryText();
    void OnPreloadDone() {}

    // The current chapter's row (null before the first chapter).
    const DRStoryTaskDB* CurrentPart() const { return currentStoryPart; }
    const std::vector<const DRStoryTaskDB*>& NextParts() const { return nextStoryParts; }

    // The position of the chapter in the player's line, -1 when absent.
    static int GetChapterIndex(int32_t chapterId);
    // The chapter's story task row, or null (also while the table is not loaded).
    static const DRStoryTaskDB* GetStoryPart(int32_t partID);
    // The line's last id; -1 on an empty line.
    static int32_t GetLastChapterId();
    static std::vector<int32_t> GetChaptersUpTo(int32_t chapterId);
    static void ReplaceHistory(const std::vector<int32_t>& history);

  private:
    bool IsAt(const DRStoryTaskDB* part, int index) const;
};

}  // namespace DrelkGame
