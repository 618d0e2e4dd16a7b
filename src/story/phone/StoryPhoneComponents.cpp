/*
 * Binds component names to the classes that implement the phone screens and overlays, together
 * with the rich text and localized label components they use.
 */
#include "story/phone/StoryPhoneComponents.h"
#include "story/StoryTalkUI.h"

#include "engine/core/ComponentRegistry.h"
#include "settings/localization/LocalizationText.h"
#include "story/StoryPendantUI.h"
#include "story/phone/StoryImageSelectionsUI.h"
#include "story/phone/StoryLiveStreamUI.h"
#include "story/phone/StoryMessageTalkUI.h"
#include "story/phone/StoryMessageUI.h"
#include "story/phone/StoryMsgContentUI.h"
#include "story/phone/StoryMsgTalkUI.h"
#include "story/phone/StoryNarattorUI.h"
#include "story/phone/StoryPhoneCallUI.h"
#include "story/phone/StoryPhoneShakeUI.h"
#include "ui/richtext/RichTextComponents.h"

namespace DrelkGame {

// Has to run before one of these names is first looked up in the registry.
void RegisterStoryPhoneComponents() {
    using Engine::ComponentRegistry;
    // The comments and chats lay out their emoji.
    RegisterRichTextComponents();
    // The screens' fixed labels are dictionary texts.
    ComponentRegistry::Register<LocalizationText>("LocalizationText");
    // The string is the key and need not follow the class: renaming a class leaves the key as it
    // is, or templates using the old name no longer find it.
    ComponentRegistry::Register<StoryPendantUI>("StoryPendantUI");
    ComponentRegistry::Register<StoryPhoneCallUI>("StoryPhoneCallUI");
    ComponentRegistry::Register<StoryLiveStreamUI>("StoryLiveStreamUI");
    // This class, like StoryImageSelectionUI and StoryInsChatUI below, has no header of its own
    // name above; its declaration comes in through one of the others.
    ComponentRegistry::Register<StoryBulletUI>("StoryBulletUI");
    // The unusual spelling is part of the key and has to match letter for letter.
    ComponentRegistry::Register<StoryNarattorUI>("StoryNarattorUI");
    ComponentRegistry::Register<StoryPhoneShakeUI>("StoryPhoneShakeUI");
    ComponentRegistry::Register<StoryMessageTalkUI>("StoryMessageTalkUI");
    ComponentRegistry::Register<StoryImageSelectionsUI>("StoryImageSelectionsUI");
    ComponentRegistry::Register<StoryImageSelectionUI>("StoryImageSelectionUI");
    ComponentRegistry::Register<StoryMessageUI>("StoryMessageUI");
    ComponentRegistry::Register<StoryInsChatUI>("StoryInsChatUI");
    ComponentRegistry::Register<StoryMsgContentUI>("StoryMsgContentUI");
    ComponentRegistry::Register<StoryMsgTalkUI>("StoryMsgTalkUI");
}

}  // namespace DrelkGame
