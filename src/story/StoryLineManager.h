#pragma once
// The story line: which chapter the player is in and which follow. The current chapter is the
// player's ChapterID; the line is the player's StoryLineConfig (chapter ids in order). The rest of
// the story line arrives with the story player.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/singleton/LazySingleton.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRStoryTaskDB.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

class StoryLineManager : public LazySingleton<StoryLineManager> {
    DRELK_LAZY_SINGLETON(StoryLineManager)
    StoryLineManager() = default;

  public:
    // Set when the second chapter's story ended; the main page reads and clears it.
    static inline bool SecondChapterStoryEnded = false;

    // The chapter's row of the "StoryTaskDB" table, or null (also while the table is not loaded).
    static const DRStoryTaskDB* GetStoryPart(int32_t partID) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto* table = tables ? tables->GetDataTable<DRStoryTaskDB>() : nullptr;
        return table ? table->GetDataRow(partID) : nullptr;
    }
    // The position of the chapter in the player's story line; -1 when absent.
    static int GetChapterIndex(int32_t chapterId) {
        const std::vector<int32_t>& line = Line();
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == chapterId) return static_cast<int>(i);
        return -1;
    }

    // The current chapter's row, or null (before the first chapter).
    const DRStoryTaskDB* CurrentPart() const { return GetStoryPart(CurrentChapterId()); }
    // The rows of the chapters after the current one in the story line.
    std::vector<const DRStoryTaskDB*> NextParts() const {
        std::vector<const DRStoryTaskDB*> out;
        int at = GetChapterIndex(CurrentChapterId());
        if (at < 0) return out;
        const std::vector<int32_t>& line = Line();
        for (size_t i = static_cast<size_t>(at) + 1; i < line.size(); ++i)
            if (const DRStoryTaskDB* row = GetStoryPart(line[i])) out.push_back(row);
        return out;
    }
    // `part` (the current part when null) is the line's last entry.
    bool IsLastChapter(const DRStoryTaskDB* part = nullptr) const { return IsAt(part, -1); }
    // `part` (the current part when null) is the line's second entry.
    bool IsSecondChapter(const DRStoryTaskDB* part = nullptr) const { return IsAt(part, 1); }
    // The opening chapters of the line, for tracking: "1,2".
    std::string GetOpeningChaptersText() const {
        std::string text;
        const std::vector<int32_t>& line = Line();
        for (size_t i = 0; i < line.size() && i < 2; ++i) text += (i ? "," : "") + std::to_string(line[i]);
        return text;
    }
    void OnPreloadDone() {}

  private:
    static int32_t CurrentChapterId() {
        auto user = ProxyManager::userProxy();
        return user ? user->Model().ChapterID : 0;
    }
    static const std::vector<int32_t>& Line() {
        static const std::vector<int32_t> none;
        auto user = ProxyManager::userProxy();
        return user ? user->Model().StoryLineConfig : none;
    }
    // Position `index` of the line, counted from the end when negative.
    bool IsAt(const DRStoryTaskDB* part, int index) const {
        if (!part) part = CurrentPart();
        const std::vector<int32_t>& line = Line();
        if (!part || line.empty()) return false;
        int at = index < 0 ? static_cast<int>(line.size()) + index : index;
        return at >= 0 && at < static_cast<int>(line.size()) && line[static_cast<size_t>(at)] == part->Id();
    }
};

}  // namespace DrelkGame
