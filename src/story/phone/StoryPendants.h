#pragma once
// The data of the live stream and phone call overlays.
#include <cstdint>
#include <string>
#include <vector>

#include "story/StoryLocalization.h"
#include "story/StoryPendant.h"

namespace DrelkGame {

class StoryBulletScreen {
  public:
    std::string sender;
    std::string content;
    int32_t contentLocalizationId = 0;

    std::string LocalizationContent() const {
        return StoryLocalization::Text(content, contentLocalizationId);
    }
};

class StoryBullectScreenList {  // design name
  public:
    std::vector<StoryBulletScreen> bulletList;
};

class StoryLiveStreaming : public StoryPendant {
  public:
    std::string anchorName;
    int32_t anchorNameLocalizationId = 0;
    std::string anchorImg;
    std::string liveWatchNum;
    int32_t liveWatchNumLocalizationId = 0;
    std::vector<StoryBullectScreenList> totalBullets;

    // The streamer's name as the chats write it (a name keeps its form, in the script of the language).
    std::string LocalizationAnchorName() const {
        return StoryLocalization::Text(anchorName, anchorNameLocalizationId);
    }
    std::string LocalizationWatchNum() const {
        return StoryLocalization::Text(liveWatchNum, liveWatchNumLocalizationId);
    }
};

enum class PhoneCallType : int32_t { ReceiveCall = 0, GiveCall = 1 };
enum class PhoneCallState : int32_t { Receiving = 0, Sending = 1, Talking = 2 };

class StoryPhoneCall : public StoryPendant {
  public:
    std::string characterName;
    int32_t characterNameLocalizationId = 0;
    std::string characterAvatar;
    std::string phoneBg;
    PhoneCallType phoneCallType = PhoneCallType::ReceiveCall;
    int32_t talkNum = 0;
    bool firstTalkClickable = false;

    std::string LocalizationCharacterName() const {
        return StoryLocalization::Text(characterName, characterNameLocalizationId);
    }
};

}  // namespace DrelkGame
