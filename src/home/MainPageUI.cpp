/*
 * Connects the main page's play button to the level start and shows the player's current level.
 * OnInit adds the click handler, while OnOpen reads the previous scene and the level again, so a
 * page opened a second time does not show old values.
 */
#include "home/MainPageUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "player/lives/LiveCurrentCell.h"

namespace DrelkGame {

void MainPageUI::OnPlayButtonClick() {
    const int level = PuzzleMatchManager::CurrentLevel();
    if (PuzzleMatchManager* progress = PuzzleMatchManager::EnsureInstance())
        progress->lastSelectedLevel = level;
    LevelGoalDialogData request;
    request.levelNum = level;
    request.source = "home_play";
    request.playAction = &LiveCurrentCell::OnGoalDialogPlayClick;
    request.closeAction = [] {};
    LevelFlow::StartLevelWithGoalData(level, request);
}

void MainPageUI::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    // A template without the button, or without its Button component, just gets no handler.
    if (Engine::Transform* found = transform()->Find(playButton))
        if (auto* button = found->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([] { OnPlayButtonClick(); });
}

void MainPageUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    m_LastSceneId = 0;
    // The cast gives null when the data holds another type, and the id then stays at the 0 set
    // above.
    if (auto* p = std::any_cast<ISceneSwitcher*>(&userData); p && *p) m_LastSceneId = (*p)->PreviousSceneId();
    if (Engine::Transform* found = transform()->Find(playLevelText))
        if (auto* text = found->gameObject()->GetComponent<Engine::Text>())
            text->SetText("Level " + std::to_string(PuzzleMatchManager::CurrentLevel()));
}

}  // namespace DrelkGame
