#pragma once
// One character of the story: its name, its statuses (expressions or outfits, each with a standing
// picture) and its undertake figure.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "story/StoryLocalization.h"

namespace DrelkGame {

class StoryCharacter {
  public:
    struct UndertakeReplaceSkin {
        std::string originSkin;
        std::string replaceSkin;
    };
    struct Status {
        std::string statusName;
        // Sprite key of the standing picture.
        std::string statusSprite;
        std::string undertakeBaseSkin;
        std::vector<UndertakeReplaceSkin> undertakeReplaceSkins;
        std::vector<std::string> undertakeAdditionalSkins;
    };

    // design names
    static constexpr float CLOSEUP_SHOW_TIME = 0.3f;
    static constexpr float CLOSEUP_HIDE_TIME = 0.3f;
    static constexpr float CHARACTER_SHOW_TIME = 0.3f;
    static constexpr float CHARACTER_HIDE_TIME = 0.3f;
    static constexpr float DEFAULT_UNDERTAKE_SCALE = 1.275f;
    static inline const Engine::Vector3 DEFAULT_UNDERTAKE_OFFSET{0, -0.45f, 0};

    // The object's id in its story file.
    std::string objectId;
    int32_t characterID = 0;
    std::string characterName;
    int32_t characterNameLocalizationId = 0;
    std::vector<Status> statusList;
    // Template path of the undertake figure; empty: the character has none.
    std::string undertakePrefab;
    float undertakeScale = 1;
    Engine::Vector3 undertalePrefabOffset{0, 0, 0};
    std::map<std::string, bool> foldoutMap;

    std::string LocalizationCharacterName() const {
        return StoryLocalization::Text(characterName, characterNameLocalizationId);
    }
    // The first status of that name, or null.
    const Status* GetStatus(const std::string& statusName) const {
        for (const Status& s : statusList)
            if (s.statusName == statusName) return &s;
        return nullptr;
    }
};

}  // namespace DrelkGame
