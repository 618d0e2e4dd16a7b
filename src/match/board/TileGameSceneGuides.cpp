// The tile game's side of the match guide: what the guide may read of the running level, the
// request once the board is in place, and the guided presses.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "guides/GuideSwitches.h"
#include "guides/match/MatchGuideHooks.h"
#include "guides/match/MatchGuideManager.h"
#include "match/board/BoosterBtn.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/levels/LevelConfigManager.h"
#include "match/ui/TileGameUi.h"

namespace DrelkGame {
namespace {

// Links the match guide to the running level. InstallGuideHooks fills the guide's hooks with
// functions that look up the scene or the button at each call, so no scene pointer is stored and a
// missing one gives null, an empty list or no action. The board's entry routine calls
// StartLevelGuide once the tiles are dropping into place, and GuidePress moves the guide forward.
BoosterBtn* Button(Engine::GameObject* go) {
    return go ? go->GetComponent<BoosterBtn>() : nullptr;
}

}  // namespace

void TileGameScene::InstallGuideHooks() {
    MatchGuideHooks& h = MatchGuideHooks::Get();
    h.uiTransform = []() -> Engine::Transform* {
        TileGameScene* s = Instance();
        return s && s->ui ? s->ui->transform() : nullptr;
    };
    // These are the places where the tiles belong, while tileLocalHeights gives their present
    // heights. Both follow the order of tileItems, so equal indices mean the same tile as long as
    // the list has not changed between the calls.
    h.tileOriginalPositions = [] {
        std::vector<Engine::Vector3> out;
        if (TileGameScene* s = Instance())
            for (TileItem* t : s->tileItems) out.push_back(t->originalPos);
        return out;
    };
    h.tileLocalHeights = [] {
        std::vector<float> out;
        if (TileGameScene* s = Instance())
            for (TileItem* t : s->tileItems) out.push_back(t->transform()->localPosition().y);
        return out;
    };
    h.uiCamera = []() -> Engine::Camera* { return nullptr; };
    h.bottomBooster = [](BoosterType type) -> Engine::GameObject* {
        TileGameScene* s = Instance();
        BoosterBtn* b = s && s->ui ? s->ui->GetBottomBooster(type) : nullptr;
        return b ? b->gameObject() : nullptr;
    };
    h.boosterIcon = [](Engine::GameObject* go) -> std::shared_ptr<Engine::Sprite> {
        BoosterBtn* b = Button(go);
        return b && b->boosterIcon ? b->boosterIcon->sprite() : nullptr;
    };
    h.showAmountGroup = [](Engine::GameObject* go, bool show) {
        if (BoosterBtn* b = Button(go)) b->ShowAmountGroup(show);
    };
    h.refreshAmount = [](Engine::GameObject* go) {
        if (BoosterBtn* b = Button(go)) b->RefreshAmount();
    };
    h.updateAmount = [](Engine::GameObject* go, int amount) {
        if (BoosterBtn* b = Button(go)) b->UpdateAmount(amount);
    };
    h.playSound = [](const std::string& name) { TileBoardHooks::Get().PlaySound(name); };
    h.cycleLimit = [] { return LevelConfigManager::LevelCircleIndex; };
}

void TileGameScene::StartLevelGuide() {
    // The switch is tested before Ensure, so the manager is not requested while guides are off.
    if (!GuideSwitches::Enabled()) return;
    MatchGuideManager* manager = MatchGuideManager::Ensure();
    if (!manager) return;
    manager->Try2ShowGuide(playLevel, playLevel, [](bool) {});
}

// Moves the guide on only for a tile that can be pressed and is not from the tray, and only while
// the bar has room. The tile itself is not moved here.
void TileGameScene::GuidePress(TileItem* tile) {
    MatchGuideManager* manager = MatchGuideManager::instance;
    if (!manager || !manager->inGuide || !tile || !tile->canResponse || tile->hasEnterRollBackBar) return;
    if (!recycleBin || recycleBin->IsFull()) return;
    manager->NextGuide();
}

}  // namespace DrelkGame
