#pragma once
// The main page (form 10000), in its small form until the home page code exists: opened with the
// home scene procedure as its data, it keeps that procedure's LastSceneId and the character the
// procedure hands it, opens the task dialog on request, and has a play button that starts the
// player's next level through the level start request.
#include <any>
#include <cstdint>

#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "player/lives/IHomePageTabs.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

class MainPageUI : public UGuiForm, public ILiveAndDiamondBar, public IHomePageTabs {
  public:
    // The stand-in page has one tab and no skin view yet.
    int TabBarSelectIndex() const override { return 0; }
    void CloseSkinView() override {}
    // The stand-in page has no currency cells of its own yet; it keeps the order they are lifted to.
    void HighlightLiveAndDiamondBar(int sortingOrder) override { m_LiftedTo = sortingOrder; }
    void RemoveHighlightOfLiveAndDiamondBar() override { m_LiftedTo = 0; }
    // The order the life and diamond cells are lifted to; 0 while they are in place.
    int LiftedTo() const { return m_LiftedTo; }

    Engine::Ref<PoolPrefabBase> CurrentMixSkinManager;  // design name

    // The scene the player came from, as the opening procedure had it; 0 when opened without one.
    int32_t LastSceneId() const { return m_LastSceneId; }

    static constexpr const char* playButton = "BtnPlay";  // design name
    static constexpr const char* playLevelText = "BtnPlay/Level";

    // Starts the next level: the lives check and the scene change are the request's play action.
    static void OnPlayButtonClick();

    void ShowTaskDialog() { UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TaskDialog); }
    void OnTaskButtonClick() {
        StoryLineManager::Instance().showTaskArrow = false;
        ShowTaskDialog();
    }

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

  private:
    int32_t m_LastSceneId = 0;
    int m_LiftedTo = 0;
};

}  // namespace DrelkGame
