/*
 * Keeps a reward step and the chapter it belongs to as two integer preferences that are written
 * together and checked against each other on reading.
 */
#include "home/rewards/ChapterRewardProgress.h"

#include "engine/io/Preferences.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

int ChapterRewardProgress::Read(int32_t chapterId) {
    // HasKey is needed because the default of 0 would match chapter 0, the id CurrentChapter gives
    // without a player, and let a step saved without its chapter through.
    if (!Engine::Preferences::HasKey(kChapterKey) || Engine::Preferences::GetInt(kChapterKey, 0) != chapterId)
        return 0;
    return Engine::Preferences::GetInt(kKey, 0);
}

void ChapterRewardProgress::Write(int state, int32_t chapterId) {
    Engine::Preferences::SetInt(kKey, state);
    Engine::Preferences::SetInt(kChapterKey, chapterId);
}

int32_t ChapterRewardProgress::CurrentChapter() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().ChapterID : 0;
}

}  // namespace DrelkGame
