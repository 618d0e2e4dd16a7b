#pragma once
// Reads a story part from its JSON file (the format is in the README's data section). Objects
// carry ids and refer to each other by them, so a talk shared by scene lists, `nextTalk` and
// choices, or a character used by many foregrounds, is written once. Every reference is checked:
// a missing talk, scene or character, a field of the wrong kind or an unknown field fails the
// whole file with one message naming the file and the object.
#include <memory>
#include <string>

#include "story/StoryPart.h"

namespace DrelkGame {

class StoryPartLoader {
  public:
    static constexpr int kFormat = 1;

    // Null with `error` set when the text is not a valid story part.
    static std::shared_ptr<StoryPart> Parse(const std::string& text, const std::string& source,
                                            std::string* error);
};

}  // namespace DrelkGame
