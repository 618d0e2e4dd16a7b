#pragma once
// The story data the narrator and image choice screens read, and the timed exchange's items
// (held with the story, read by no screen).
#include <cstdint>
#include <string>
#include <vector>

#include "story/StoryLocalization.h"
#include "story/StoryPrefabData.h"

namespace DrelkGame {

class StoryTalk;

class StoryNarattor : public StoryPrefabData {  // design name
  public:
    int32_t contentLocalizationId = 0;
    std::string content;

    std::string LocalizationContent() const {
        return StoryLocalization::Text(content, contentLocalizationId);
    }
};

class StoryImageSelection {
  public:
    std::string Image;  // design names
    std::string Icon;
    std::string Desc;
    int32_t DescLocalizationId = 0;
    const StoryTalk* nextTalk = nullptr;

    std::string LocalizationDesc() const { return StoryLocalization::Text(Desc, DescLocalizationId); }
};

class StoryImageSelections : public StoryPrefabData {
  public:
    std::string DefaultSprite;  // design names
    std::vector<StoryImageSelection> Selections;
};

class MsgTalkItem {
  public:
    std::string avatar;
    std::string content;
    bool isSelf = false;
    float delay = 0.5f;
};

class MessageTalk {
  public:
    std::vector<MsgTalkItem> talkItems;
};

}  // namespace DrelkGame
