/*
 * Decides whether the current play may touch the player's stored place, and builds the keys that
 * paid choices and replies are stored under. Kept is the gate for recording and for looking up
 * payments: when it is false, payments are taken directly from the balance and nothing counts as
 * already paid. Resume reads the place back when a chapter is opened again. The chapter and scene
 * come from StoryProgressContext, so that must be up to date before a payment.
 */
#include "story/StoryPlace.h"

#include <algorithm>

#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryProgressContext.h"
#include "story/StoryTalk.h"

namespace DrelkGame {

std::string StoryPlace::ChoiceKey(const StoryTalk& talk, const StorySelection& selection) {
    const auto& list = talk.selections;
    // The choice is found by address, so `selection` must be an element of talk.selections and not
    // a copy. The second choice of talk "t12" gives "t12#1". As the position is part of the key,
    // reordering a talk's choices changes which one counts as paid.
    auto index = std::find_if(list.begin(), list.end(),
                              [&selection](const StorySelection& s) { return &s == &selection; }) -
                 list.begin();
    return talk.objectId + "#" + std::to_string(index);
}

bool StoryPlace::Kept() {
    auto user = ProxyManager::userProxy();
    // The player's own chapter must also be the one being played; chapter 0 or below never counts.
    return user && StoryCharacterCatalog::ReplayChapterId == -1 && user->Model().ChapterID > 0 &&
           user->Model().ChapterID == StoryProgressContext::ChapterId;
}

void StoryPlace::Reached(int32_t sceneIndex, const StoryTalk& talk) {
    if (!Kept()) return;
    // The proxy is used without a null test because Kept has just found one.
    ProxyManager::userProxy()->SetStoryPlace(StoryProgressContext::ChapterId, sceneIndex, talk.objectId);
}

bool StoryPlace::PayChoice(const StoryTalk& talk, const StorySelection& selection) {
    auto user = ProxyManager::userProxy();
    if (!user) return false;
    if (!Kept()) {  // a replay charges as before, and keeps no place
        // A balance equal to the price is enough.
        if (user->Model().CoinCount < selection.coinCost) return false;
        user->AddCoin(-selection.coinCost, true);
        return true;
    }
    // Scene counts from 1 and the stored index from 0: the third scene is stored as 2. Whether the
    // choice was paid earlier is not checked here; Paid answers that.
    return user->PayStoryChoice(selection.coinCost, StoryProgressContext::ChapterId,
                                StoryProgressContext::Scene - 1, talk.objectId, ChoiceKey(talk, selection));
}

bool StoryPlace::Paid(const StoryTalk& talk, const StorySelection& selection) {
    if (!Kept()) return false;
    const UserModel& m = ProxyManager::userProxy()->Model();
    // The stored keys belong to one chapter, so an equal key left by another chapter must not
    // count.
    if (m.storyPlaceChapterId != StoryProgressContext::ChapterId) return false;
    const std::string key = ChoiceKey(talk, selection);
    return std::find(m.storyPaidChoices.begin(), m.storyPaidChoices.end(), key) != m.storyPaidChoices.end();
}

namespace {
// Replies share the list of paid choices. The word in the key keeps them apart: "t12#reply0" is
// the first message, "t12#0" the first choice.
std::string ReplyKey(const StoryTalk& talk, size_t messageIndex) {
    return talk.objectId + "#reply" + std::to_string(messageIndex);
}
}  // namespace

bool StoryPlace::PayReply(const StoryTalk& talk, size_t messageIndex, int32_t diamonds) {
    auto user = ProxyManager::userProxy();
    if (!user) return false;
    // Follows PayChoice, with diamonds in place of coins.
    if (!Kept()) {  // a replay charges as before, and keeps no place
        if (user->Model().DiamondCount < diamonds) return false;
        user->AddDiamond(-diamonds, true);
        return true;
    }
    return user->PayStoryReply(diamonds, StoryProgressContext::ChapterId, StoryProgressContext::Scene - 1,
                               talk.objectId, ReplyKey(talk, messageIndex));
}

bool StoryPlace::ReplyPaid(const StoryTalk& talk, size_t messageIndex) {
    if (!Kept()) return false;
    const UserModel& m = ProxyManager::userProxy()->Model();
    // The same chapter check as in Paid, since both read one list.
    if (m.storyPlaceChapterId != StoryProgressContext::ChapterId) return false;
    const std::string key = ReplyKey(talk, messageIndex);
    return std::find(m.storyPaidChoices.begin(), m.storyPaidChoices.end(), key) != m.storyPaidChoices.end();
}

bool StoryPlace::Resume(int32_t& sceneIndex, std::string& talkId) {
    auto user = ProxyManager::userProxy();
    // Kept is not used here: the stored place is compared with the player's current chapter in the
    // record, so the answer does not depend on StoryProgressContext.
    if (!user || StoryCharacterCatalog::ReplayChapterId != -1) return false;
    const UserModel& m = user->Model();
    if (m.storyPlaceChapterId <= 0 || m.storyPlaceChapterId != m.ChapterID || m.storyPlaceTalkId.empty())
        return false;
    // The outputs are written only on success. The index is not checked against the part;
    // StoryPartUI::PlayFrom does that for the pair it is given.
    sceneIndex = m.storyPlaceSceneIndex;
    talkId = m.storyPlaceTalkId;
    return true;
}

void StoryPlace::Clear() {
    // Does nothing without a user. Kept is not asked, so the caller chooses when the place may go.
    if (auto user = ProxyManager::userProxy()) user->ClearStoryPlace();
}

}  // namespace DrelkGame
