#pragma once
// What a talk shows in front of the background: a standing character, a phone screen template, a
// close-up or a video.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "story/StoryCharacter.h"

namespace DrelkGame {

class StoryPrefabData;

class StoryForeground {
  public:
    enum class StoryForegroundType { Character = 0, Prefab = 1, CloseUp = 2, Video = 3 };
    enum class CloseUpEnterType { FadeIn = 0, MoveIn = 1, ScaleIn = 2 };
    enum class CharacterSizeType { NormalSize = 0, PhoneCallSize = 1 };

    StoryForegroundType type = StoryForegroundType::Character;
    const StoryCharacter* character = nullptr;
    CharacterSizeType characterSizeType = CharacterSizeType::NormalSize;
    bool needUndertake = false;
    int32_t undertakeChapterId = 0;
    std::vector<int32_t> backupUndertakeChapterIdList;
    bool useDefaultSkin = false;
    // Run time: whether a dressed look was found.
    mutable bool setUndertakeSucceed = true;
    bool changeUndertakeBackground = false;
    std::string undertakeBackground;
    std::string status;
    // Template path for a phone screen.
    std::string prefab;
    // The shipped screen the file named by kind ("Message", "Narrator", ...), empty for a template
    // named by path.
    std::string screenKind;
    bool hasDialogue = false;
    std::string closeUp;
    float closeUpWidth = 0;
    Engine::Vector2 closeUpOffset{0, 0};
    CloseUpEnterType closeUpEnterType = CloseUpEnterType::FadeIn;
    Engine::Vector2 closeUpStartOffset{0, 0};
    float closeUpStartScale = 1;
    bool hasCustomEnterTime = false;
    float closeUpEnterDelay = 0;
    float customCloseUpEnterTime = 0.3f;
    bool closeUpExitAnim = true;
    int32_t closeUpLiveTime = 1;
    int32_t closeUpOrder = 0;
    const StoryPrefabData* prefabData = nullptr;
    std::string videoClipPath;
    float delay = 0;
    Engine::Vector2 undertakeMaskHorizontal{0, 0};
    Engine::Vector2 undertakeMaskVertical{0, 0};

    bool useUndertake() const { return needUndertake && setUndertakeSucceed; }  // design name
    // The standing picture's sprite key, empty when there is none.
    std::string GetStatusSprite() const {
        if (type != StoryForegroundType::Character || !character) return {};
        const StoryCharacter::Status* s = character->GetStatus(status);
        return s ? s->statusSprite : std::string();
    }
};

}  // namespace DrelkGame
