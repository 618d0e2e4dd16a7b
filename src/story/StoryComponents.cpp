#include "story/StoryComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/proxy/UserProxy.h"
#include "story/StoryAutoPlayButton.h"
#include "story/StoryBackButton.h"
#include "story/StoryButtonUI.h"
#include "story/StoryCharacterUI.h"
#include "story/StoryCloseUpUI.h"
#include "story/StoryDialogUI.h"
#include "story/StoryLineManager.h"
#include "story/StoryManager.h"
#include "story/StoryPartUI.h"
#include "story/StoryRegionalLookUI.h"
#include "story/StorySceneUI.h"
#include "story/StorySelectionResultUI.h"
#include "story/StorySelectionUI.h"
#include "story/StorySkipButton.h"
#include "story/StoryTalkUI.h"
#include "story/StoryUndertake.h"
#include "story/StoryVideoPlayer.h"
#include "story/Typewriter.h"
#include "story/dialogs/BuyNewStoryDialog.h"
#include "story/dialogs/NewStoryUnlockDialog.h"
#include "story/directory/ChapterTaskBar.h"
#include "story/directory/StoryChapterCell.h"
#include "story/directory/StoryCharacterCell.h"
#include "story/directory/StoryDirSystemUI.h"
#include "story/phone/StoryPhoneComponents.h"

namespace DrelkGame {

void RegisterStoryComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<StoryManager>("StoryManager");
    ComponentRegistry::Register<StoryDirSystemUI>("StoryDirSystemUI");
    ComponentRegistry::Register<StoryChapterCell>("StoryChapterCell");
    ComponentRegistry::Register<StoryCharacterCell>("StoryCharacterCell");
    ComponentRegistry::Register<ChapterTaskBar>("ChapterTaskBar");
    ComponentRegistry::Register<StoryPartUI>("StoryPartUI");
    ComponentRegistry::Register<StorySceneUI>("StorySceneUI");
    ComponentRegistry::Register<StoryTalkUI>("StoryTalkUI");
    ComponentRegistry::Register<StoryCharacterUI>("StoryCharacterUI");
    ComponentRegistry::Register<StoryCloseUpUI>("StoryCloseUpUI");
    ComponentRegistry::Register<StoryDialogUI>("StoryDialogUI");
    ComponentRegistry::Register<StoryButtonUI>("StoryButtonUI");
    ComponentRegistry::Register<StorySelectionUI>("StorySelectionUI");
    ComponentRegistry::Register<StorySelectionResultUI>("StorySelectionResultUI");
    ComponentRegistry::Register<StoryRegionalLookUI>("StoryRegionalLookUI");
    ComponentRegistry::Register<StoryVideoPlayer>("StoryVideoPlayer");
    ComponentRegistry::Register<StoryUndertake>("StoryUndertake");
    ComponentRegistry::Register<StoryAutoPlayButton>("StoryAutoPlayButton");
    ComponentRegistry::Register<StorySkipButton>("StorySkipButton");
    ComponentRegistry::Register<StoryBackButton>("StoryBackButton");
    ComponentRegistry::Register<Typewriter>("Typewriter");
    ComponentRegistry::Register<BuyNewStoryDialog>("BuyNewStoryDialog");
    ComponentRegistry::Register<NewStoryUnlockDialog>("NewStoryUnlockDialog");
    RegisterStoryPhoneComponents();
    UserProxy::StoryLineRebuilder = [](int32_t chapterId, int32_t storyLineId) {
        StoryLineManager::Instance().UpateStoryLineAfterLogin(chapterId, storyLineId);
    };
}

}  // namespace DrelkGame
