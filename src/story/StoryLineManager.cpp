/*
 * Builds the player's chapter line from dash-separated table text and moves the player along it.
 * The line, current chapter and history live in the user model, which is fetched afresh through
 * ProxyManager, while the manager holds table rows and a history text derived from them.
 * Construction first fills the line and then enters a chapter, because the next, previous and
 * position lookups search that line. After a login the history is replaced, and the line too when
 * its row is found, before the current chapter is entered again.
 */
#include "story/StoryLineManager.h"

#include "engine/log/Log.h"
#include "foundations/io/CommandMessageLog.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryProgressContext.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

const std::vector<int32_t>& Line() {
    // Static, so the returned reference stays valid when there is no user; an absent user then
    // reads as an empty line.
    static const std::vector<int32_t> none;
    auto user = ProxyManager::userProxy();
    return user ? user->Model().StoryLineConfig : none;
}

int32_t CurrentChapterId() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().ChapterID : 0;
}

const DRStoryLine* LineRow(const std::vector<const DRStoryLine*>& lines, int32_t id) {
    for (const DRStoryLine* row : lines)
        if (row && row->Id() == id) return row;
    return nullptr;
}

}  // namespace

// The line must exist before a chapter is entered. Logging is switched on last, so restoring the
// chapter here is not reported as a switch.
StoryLineManager::StoryLineManager() {
    CreateLineConfig();
    InitCurrentChapter();
    logChapterSwitch = true;
}

const DRStoryTaskDB* StoryLineManager::GetStoryPart(int32_t partID) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRStoryTaskDB>() : nullptr;
    return table ? table->GetDataRow(partID) : nullptr;
}

// The first match counts: an id that occurs twice is placed at its earlier position.
int StoryLineManager::GetChapterIndex(int32_t chapterId) {
    const std::vector<int32_t>& line = Line();
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == chapterId) return static_cast<int>(i);
    return -1;
}

int32_t StoryLineManager::GetLastChapterId() {
    const std::vector<int32_t>& line = Line();
    return line.empty() ? -1 : line.back();
}

// The chapter itself is included: on 10-20-30, chapter 20 gives 10 and 20. An id outside the line
// gives an empty list, for which the login code has a fallback.
std::vector<int32_t> StoryLineManager::GetChaptersUpTo(int32_t chapterId) {
    const std::vector<int32_t>& line = Line();
    int at = GetChapterIndex(chapterId);
    if (at < 0) return {};
    return std::vector<int32_t>(line.begin(), line.begin() + at + 1);
}

void StoryLineManager::ReplaceHistory(const std::vector<int32_t>& history) {
    if (auto user = ProxyManager::userProxy()) user->ReplaceStoryLineHistory(history);
    Instance().RefreshHistoryText();
}

void StoryLineManager::CreateLineConfig() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRStoryLine>() : nullptr;
    auto user = ProxyManager::userProxy();
    if (!table || !user) return;
    for (const DRStoryLine* row : table->GetAllDataRows()) storyLines.push_back(row);
    // A player who already has a line is offered only the part of the row from the last held
    // chapter on, so chapters added at the row's end can follow. A line still empty after that is
    // started from the first table row.
    if (!Line().empty()) {
        int32_t last = Line().back();
        if (const DRStoryLine* row = LineRow(storyLines, user->Model().StoryLineID))
            BuildLineConfig(last, row->StoryLine());
    }
    if (Line().empty() && !storyLines.empty()) {
        user->SetStoryLineId(storyLines.front()->Id());
        BuildLineConfig(0, storyLines.front()->StoryLine());
    }
}

// Appends to the player's line without clearing it. A startChapterId of 0 takes the whole text;
// otherwise ids go in from its first occurrence, that id included: 3 on "1-2-3-4" passes 3 and 4.
// An id not found passes nothing, since start stays at ids.size().
void StoryLineManager::BuildLineConfig(int32_t startChapterId, const std::string& storyLine) {
    std::vector<int32_t> ids;
    size_t from = 0;
    while (from <= storyLine.size()) {
        size_t dash = storyLine.find('-', from);
        std::string piece =
            storyLine.substr(from, dash == std::string::npos ? std::string::npos : dash - from);
        // stoi stops at the first character it cannot use, so used must reach the end of the
        // piece: "12a" converts to 12 with used 2 of 3 and is left out. Empty pieces, as after a
        // trailing dash, and out-of-range numbers are dropped too.
        size_t used = 0;
        int value = 0;
        bool ok = !piece.empty();
        try {
            value = ok ? std::stoi(piece, &used) : 0;
        } catch (const std::exception&) {
            ok = false;
        }
        // A piece that is not a number is a data fault: it is left out rather than read as 0.
        if (ok && used == piece.size())
            ids.push_back(value);
        else
            Log::Error(Str("StoryLineManager: the story line '", storyLine, "' holds '", piece,
                           "', which is not a chapter id; it is left out"));
        if (dash == std::string::npos) break;
        from = dash + 1;
    }
    size_t start = 0;
    if (startChapterId != 0) {
        start = ids.size();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == startChapterId) {
                start = i;
                break;
            }
    }
    auto user = ProxyManager::userProxy();
    if (!user) return;
    for (size_t i = start; i < ids.size(); ++i) user->AddStoryLineConfig(ids[i]);
}

void StoryLineManager::InitCurrentChapter() {
    int32_t chapter = CurrentChapterId();
    if (chapter < 1)
        SwitchToNextChapter();
    else
        SwitchChapter(chapter);
}

int32_t StoryLineManager::GetNextChapterId(int32_t chapterId) const {
    const std::vector<int32_t>& line = Line();
    // An absent id has index -1, so i + 1 is 0 and the line's first chapter comes back.
    // InitCurrentChapter relies on this to enter the story when the current chapter is 0.
    int i = GetChapterIndex(chapterId);
    return i + 1 < static_cast<int>(line.size()) ? line[static_cast<size_t>(i + 1)] : -1;
}

int32_t StoryLineManager::GetPreviousChapterId(int32_t chapterId) const {
    const std::vector<int32_t>& line = Line();
    // The first chapter gives -1 here and an absent id -2; both end as -1.
    int i = GetChapterIndex(chapterId) - 1;
    return i < 0 || i >= static_cast<int>(line.size()) ? -1 : line[static_cast<size_t>(i)];
}

void StoryLineManager::SwitchToNextChapter() {
    int32_t next = GetNextChapterId(CurrentChapterId());
    if (next > 0) SwitchChapter(next);
}

void StoryLineManager::SwitchChapter(int32_t chapterId) {
    auto user = ProxyManager::userProxy();
    if (logChapterSwitch) {
        // Taken before the chapter is added to the history, so n is the length before this switch.
        int n = user ? static_cast<int>(user->Model().StroyLineHistroy.size()) : 0;
        int32_t p = GetPreviousChapterId(chapterId);
        CommandMessageLog::AppendMessage("storyid :" + std::to_string(p));
        CommandMessageLog::AppendMessage("storyid seq :" + std::to_string(n));
        StoryProgressContext::ReportChapterCount("chapter_count", std::to_string(n), std::to_string(p));
    }
    currentStoryPart = GetStoryPart(chapterId);
    nextStoryParts.clear();
    int32_t next = GetNextChapterId(chapterId);
    if (next > 0)
        if (const DRStoryTaskDB* row = GetStoryPart(next)) nextStoryParts.push_back(row);
    if (!user) return;
    user->SetChapterID(chapterId);
    user->AddStoryLineHistory(chapterId);
    const std::vector<int32_t>& history = user->Model().StroyLineHistroy;
    // The second-last history entry supplies the previous row, so this must follow the append
    // above.
    if (history.size() >= 2) previousStoryPart = GetStoryPart(history[history.size() - 2]);
    RefreshHistoryText();
}

bool StoryLineManager::IsAt(const DRStoryTaskDB* part, int index) const {
    if (!part) part = currentStoryPart;
    const std::vector<int32_t>& line = Line();
    if (!part || line.empty()) return false;
    // Negative indexes count from the end: on a line of 6, -1 becomes 5. A line too short for the
    // index gives false.
    int at = index < 0 ? static_cast<int>(line.size()) + index : index;
    return at >= 0 && at < static_cast<int>(line.size()) && line[static_cast<size_t>(at)] == part->Id();
}

bool StoryLineManager::IsFirstChapter(const DRStoryTaskDB* part) const {
    return IsAt(part, 0);
}
bool StoryLineManager::IsSecondChapter(const DRStoryTaskDB* part) const {
    return IsAt(part, 1);
}
bool StoryLineManager::IsFifthChapter(const DRStoryTaskDB* part) const {
    return IsAt(part, 4);
}
bool StoryLineManager::IsLastChapter(const DRStoryTaskDB* part) const {
    return IsAt(part, -1);
}

std::string StoryLineManager::GetOpeningChaptersText() const {
    std::string text;
    for (int32_t id : Line()) {
        const DRStoryTaskDB* row = GetStoryPart(id);
        if (row && row->LineID() <= 4) text += std::to_string(id) + "_";
    }
    return text;
}

void StoryLineManager::UpateStoryLineAfterLogin(int32_t chapterId, int32_t /*storyLineId*/) {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const DRStoryLine* row = LineRow(storyLines, user->Model().StoryLineID);
    if (row) {
        // Cleared first because BuildLineConfig only appends.
        user->ClearStoryLineConfig();
        BuildLineConfig(0, row->StoryLine());
    } else {
        // Emptying the line without a row to rebuild it from would strand the player.
        Log::Error(Str("StoryLineManager: the story line ", user->Model().StoryLineID,
                       " of the login has no row; the player's line is kept"));
    }
    // Reads the line, so it must come after the rebuild; a chapter not on it becomes a one-entry
    // history. The history is replaced before SwitchChapter, which looks up the previous chapter
    // in it.
    std::vector<int32_t> history = GetChaptersUpTo(chapterId);
    if (history.empty()) history.push_back(chapterId);
    user->ReplaceStoryLineHistory(history);
    SwitchChapter(user->Model().ChapterID);
    StoryCharacterCatalog::RebuildCharacterTypeList();
}

void StoryLineManager::RefreshHistoryText() {
    historyText.clear();
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const std::vector<int32_t>& history = user->Model().StroyLineHistroy;
    for (size_t i = 0; i < history.size(); ++i) historyText += (i ? "-" : "") + std::to_string(history[i]);
}

}  // namespace DrelkGame
