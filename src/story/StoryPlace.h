#pragma once
// The player's place in the chapter being read, kept in the player's record: the talk shown last
// and the choices paid, written with a choice's coins in one save. A kill mid-chapter then
// resumes at that talk, and a choice paid before the kill is not charged again. Replays from the
// story directory and test play keep no place.
#include <cstddef>
#include <cstdint>
#include <string>

namespace DrelkGame {

class StorySelection;
class StoryTalk;

class StoryPlace {
  public:
    // The key a paid choice is kept under: the talk's id and the choice's number in it.
    static std::string ChoiceKey(const StoryTalk& talk, const StorySelection& selection);
    // Whether this play keeps a place: the player's own chapter, not a replay.
    static bool Kept();
    // At every talk shown.
    static void Reached(int32_t sceneIndex, const StoryTalk& talk);
    // Takes the coins and records the choice and the place, in one save. False (nothing taken)
    // when the player has too few coins.
    static bool PayChoice(const StoryTalk& talk, const StorySelection& selection);
    static bool Paid(const StoryTalk& talk, const StorySelection& selection);
    // A chat's paid reply, kept under the talk's id and the message's place in the chat: the
    // diamonds, the reply and the place in one save. False (nothing taken) when short of diamonds.
    static bool PayReply(const StoryTalk& talk, size_t messageIndex, int32_t diamonds);
    static bool ReplyPaid(const StoryTalk& talk, size_t messageIndex);
    // Where the current chapter was left: false when it was not.
    static bool Resume(int32_t& sceneIndex, std::string& talkId);
    // The part ended.
    static void Clear();
};

}  // namespace DrelkGame
