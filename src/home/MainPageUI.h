#pragma once
// The main page (form 10000), in its small form until the home page code exists: opened with the
// home scene procedure as its data, it keeps that procedure's LastSceneId and the character the
// procedure hands it, and opens the task dialog on request.
#include <any>
#include <cstdint>

#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

class MainPageUI : public UGuiForm, public ILiveAndDiamondBar {
  public:
    // The stand-in page has no currency cells of its own yet; it keeps the order they are lifted to.
    void HighlightLiveAndDiamondBar(int sortingOrder) override { m_LiftedTo = sortingOrder; }
    void RemoveHighlightOfLiveAndDiamondBar() override { m_LiftedTo = 0; }
    // The order the life and diamond cells are lifted to; 0 while they are in place.
    int LiftedTo() const { return m_LiftedTo; }

    Engine::Ref<PoolPrefabBase> CurrentMixSkinManager;

    // The scene the player came from, as the opening procedure had it; 0 when opened without one.
    int32_t LastSceneId() const { return m_LastSceneId; }

    void ShowTaskDialog() { UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TaskDialog); }
    void OnTaskButtonClick() {
        StoryLineManager::Instance().showTaskArrow = false;
        ShowTaskDialog();
    }

  protected:
    void OnOpen(const std::any& userData) override {
        UGuiForm::OnOpen(userData);
        m_LastSceneId = 0;
        if (auto* p = std::any_cast<ISceneSwitcher*>(&userData); p && *p)
            m_LastSceneId = (*p)->PreviousSceneId();
    }

  private:
    int32_t m_LastSceneId = 0;
    int m_LiftedTo = 0;
};

}  // namespace DrelkGame
