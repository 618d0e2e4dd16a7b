// A story part (a chapter, with its phone screens and overlays) as the story loads it: parsed,
// every reference resolved and the part checked playable to its end.
#include "fuzz/FuzzSupport.h"
#include "story/StoryPartLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    std::string error;
    auto part = DrelkGame::StoryPartLoader::Parse(Fuzz::Text(data, size), "fuzz.json", &error);
    if (!part && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
