#pragma once
// One story part, played scene after scene. The part owns every object its file defines (scenes,
// talks, characters, phone-screen contents, pendants); the objects refer to each other by plain
// pointers that stay valid for as long as the part lives.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "story/StoryCharacter.h"
#include "story/StoryPendant.h"
#include "story/StoryPrefabData.h"
#include "story/StoryScene.h"
#include "story/StorySceneAndTalk.h"
#include "story/StoryTalk.h"
#include "story/UndertakeTestData.h"

namespace DrelkGame {

class StoryPart {
  public:
    // The file the part was read from, for log lines.
    std::string source;
    std::vector<const StoryScene*> scenes;
    std::vector<StorySkipArea> skipAreaList;
    std::vector<const StoryCharacter*> undertakeCharacterList;
    std::optional<UndertakeTestData> undertakeTestBgData;
    std::vector<UndertakeTestData> undertakeTestData;
    std::map<std::string, bool> foldoutMap;

    // The objects, owned here; deques keep their addresses as they grow.
    std::deque<StoryScene> ownedScenes;
    std::deque<StoryTalk> ownedTalks;
    std::deque<StoryCharacter> ownedCharacters;
    // Of the kinds the file names (a live stream, a phone call, a message, ...).
    std::deque<std::unique_ptr<StoryPendant>> ownedPendants;
    std::deque<std::unique_ptr<StoryPrefabData>> ownedPrefabData;
};

// The fixed names of the asset kinds a story uses, in their authoring order.
struct StoryAssetKinds {
    static const std::vector<std::string>& All() {
        static const std::vector<std::string> kinds = {
            "Background",  "DialogCharacter", "CloseupCharacter", "Message",  "DialogUI", "BGM",
            "SoundEffect", "HighQualityBg",   "NormalQualityBg",  "Particle", "Unknown"};
        return kinds;
    }
};

}  // namespace DrelkGame
