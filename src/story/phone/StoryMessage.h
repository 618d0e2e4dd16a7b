#pragma once
// One phone conversation: the phone's look and texts for the receive part of the message and
// social chat screens, and the messages the chat panel plays.
#include <cstdint>
#include <string>
#include <vector>

#include "story/StoryLocalization.h"
#include "story/StoryPrefabData.h"

namespace DrelkGame {

enum class MessageTalkStatus : int32_t { None = 0, Read = 1, SendFailed = 2, NotDelivered = 3 };

// One reply entry: on a choice message index 0 is the paid option, index 1 the free one; on the
// message after a choice, a text variant keyed by the chosen entry's id.
class StoryMessageTalkContent {
  public:
    int32_t id = 0;
    int32_t score = 0;
    std::string content;
    int32_t contentLocalizationId = 0;

    std::string LocalizationContent() const {
        return StoryLocalization::Text(content, contentLocalizationId);
    }
};

class StoryMessageTalk {
  public:
    std::string name;
    int32_t nameLocalizationId = 0;
    std::string avatar;
    bool isSelf = false;
    std::string content;
    int32_t contentLocalizationId = 0;
    std::string account;
    int32_t accountLocalizationId = 0;
    std::string targetName;
    int32_t targetNameLocalizationId = 0;
    // A sprite key: when set the message is a picture and its text is not shown.
    std::string image;
    bool readHeightandWidth = false;  // design name
    // Written back by the bubble when computed from the text.
    mutable float contentHeight = 60;
    mutable float contentWidth = 186;
    float scrollOffset = 0;
    float interval = 0;
    MessageTalkStatus status = MessageTalkStatus::None;
    std::vector<StoryMessageTalkContent> talkContent;

    std::string LocalizationName() const { return StoryLocalization::Text(name, nameLocalizationId); }
    std::string LocalizationContent() const {
        return StoryLocalization::Text(content, contentLocalizationId);
    }
    std::string LocalizationAccount() const {
        return StoryLocalization::Text(account, accountLocalizationId);
    }
    std::string LocalizationTargetName() const {
        return StoryLocalization::Text(targetName, targetNameLocalizationId);
    }
};

class StoryMessage : public StoryPrefabData {
  public:
    std::string date;
    int32_t dateLocalizationId = 0;
    std::string time;
    std::string phoneHoldImg;
    std::string phoneShellImg;
    std::string phoneBackgroundImg;
    StoryMessageTalk highlightTalk;
    std::string receiveMessageButtonText;
    int32_t receiveMsgBtnTextLocalizationId = 0;
    bool showReceiveMsgButton = false;
    bool shakePhone = false;
    bool skipReceiveMsgPart = false;
    std::vector<StoryMessageTalk> talkList;
    int32_t defaultShownMsgNum = 0;
    bool showButton = true;
    std::string buttonText;
    int32_t buttonTextLocalizationId = 0;

    // The authored date, or its text in the player's language when it has an id.
    std::string LocalizationDate() const { return StoryLocalization::Text(date, dateLocalizationId); }
    std::string ReceiveMsgLocalizationBtnText() const {
        return StoryLocalization::Text(receiveMessageButtonText, receiveMsgBtnTextLocalizationId);
    }
    std::string LocalizationButtonText() const {
        return StoryLocalization::Text(buttonText, buttonTextLocalizationId);
    }
};

}  // namespace DrelkGame
