#pragma once
// Reads a story part from its JSON file (the format is in the README's data section). Objects
// carry ids and refer to each other by them, so a talk shared by scene lists, `nextTalk` and
// choices, or a character used by many foregrounds, is written once. Every reference is checked:
// a missing talk, scene or character, a field of the wrong kind or an unknown field fails the
// whole file with one message naming the file and the object. A chapter may come from a resource
// update, so the file is held to bounds (size, nesting, text lengths, numbers, waits, prices, video
// paths) and the part must be playable to its end (StoryPartChecks).
#include <memory>
#include <string>

#include "story/StoryPart.h"

namespace DrelkGame {

class StoryPartLoader {
  public:
    static constexpr int kFormat = 1;
    // The bounds of a story file; the shipped chapters are far inside them.
    static constexpr size_t kMaxFileBytes = 4 << 20;
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxTextBytes = 2000;  // a line, a label, a path: the typewriter types it
    static constexpr size_t kMaxIdBytes = 200;
    static constexpr size_t kMaxListEntries = 5000;
    static constexpr size_t kMaxScenes = 200;
    static constexpr float kMaxSeconds = 600;
    static constexpr int32_t kMaxPrice = 100000;

    // Null with `error` set when the text is not a valid story part.
    static std::shared_ptr<StoryPart> Parse(const std::string& text, const std::string& source,
                                            std::string* error);
};

}  // namespace DrelkGame
