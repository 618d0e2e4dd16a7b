// Input: presses and releases on the free tiles, the tap that sends a tile to the slot bar, and the
// idle hints.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "match/BoosterStore.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/board/TileRollBackHelper.h"
#include "match/ui/TileGameUi.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

// Given a wanted tile, only that tile counts and its state is not tested: RiseLayer sets isRecycle
// on the press, so the ordinary test would no longer find the tile at release. With null, the
// first overlapping tile wins that can respond, is not raised already and has room waiting in the
// bar.
TileItem* TileGameScene::HitTile(Engine::Vector3 screen, TileItem* wanted) const {
    if (!camera) return nullptr;
    // The z passed in is the distance from the camera to the plane z = 0, so a camera at z = -10
    // passes 10.
    const Engine::Vector3 w =
        camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform()->position().z});
    for (Engine::Collider2D* c : Engine::Physics2D::OverlapPointAll({w.x, w.y})) {
        auto* t = c->gameObject()->GetComponentInParent<TileItem>();
        if (!t) continue;
        if (wanted) {
            if (t == wanted) return t;
            continue;
        }
        if (t->canResponse && !t->isRecycle && recycleBin && !recycleBin->IsFull() &&
            recycleBin->HasFreeAnchor())
            return t;
    }
    return nullptr;
}

void TileGameScene::Update() {
    KeepClearOfBanner();
    if (m_TrayBack) m_TrayBack->SetActive(tileRollBackHelper && !tileRollBackHelper->IsEmpty());
    idleTime += Engine::Time::deltaTime();
    // The count restarts with each hint, so from level 11 on an idle player gets one about every
    // six seconds. A press restarts it too.
    if (idleTime >= 6.0f && playLevel >= 11) {
        idleTime = 0.0f;
        if (ShouldShowBalloon()) {
            balloonAllowed = false;
            if (ui) ui->ShowBallon();
        }
        ShowBottomBtnsEffectTips(true);
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        idleTime = 0.0f;
        HandlePress(Engine::Input::mousePosition());
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0)) HandleRelease(Engine::Input::mousePosition());
}

// The balloon is for a player short of help: at most 900 diamonds, none of the five boosters and
// fewer than five slots left. Update clears balloonAllowed when it shows one, which blocks the
// next until the flag is set again.
bool TileGameScene::ShouldShowBalloon() const {
    auto user = ProxyManager::userProxy();
    if (user && user->Model().DiamondCount >= 901) return false;
    int boosters = 0;
    for (BoosterType t : {BoosterType::Fan, BoosterType::Gloves, BoosterType::Magnet, BoosterType::Rollback,
                          BoosterType::AddSlot})
        boosters += BoosterStore::GetBoosterCount(t);
    return boosters < 1 && recycleBin && recycleBin->GetRemainSlotCount() < 5 && balloonAllowed &&
           playLevel > 9;
}

void TileGameScene::HandlePress(Engine::Vector3 screen) {
    // A press on the HUD (a booster button) is the HUD's.
    if (auto* es = Engine::EventSystem::current(); es && es->IsPointerOverGameObject()) return;
    // The board takes no press before the game starts, after it ends, or while a booster or the
    // automatic matching moves tiles itself.
    if (!gameStart || autoMatching || InUseBoosterModel || !inputReady || gameOverHandled) return;
    TileItem* t = HitTile(screen, nullptr);
    if (!t) return;
    GuidePress(t);
    t->RiseLayer();
    pressedTile = t;
    m_PressLift = StartCoroutine(PressLift());
    TileBoardHooks::Get().PlaySound("qizi_dianji");
}

Engine::Coroutine TileGameScene::PressLift() {
    co_await Engine::WaitForSeconds(0.2f);
    // The tile may have been released or put in the tray during the wait. A tap shorter than 0.2 s
    // therefore shows no lift.
    if (!pressedTile || pressedTile->hasEnterRollBackBar) co_return;
    m_PressScaleTween = Engine::Tweens::Scale(pressedTile->transform(), 1.1f, 0.1f);
    // The target is counted from originalPos and not from the current place, so repeated presses
    // cannot add up their lifts.
    m_PressMoveTween =
        Engine::Tweens::MoveY(pressedTile->transform(), pressedTile->originalPos.y + 0.3f, 0.1f);
}

void TileGameScene::HandleRelease(Engine::Vector3 screen) {
    if (autoMatching || InUseBoosterModel || !pressedTile) return;
    TileItem* t = HitTile(screen, pressedTile);
    if (!t) {
        CancelPress();
        return;
    }
    if (!t->canResponse || !recycleBin || recycleBin->IsFull() || !recycleBin->HasFreeAnchor()) return;
    Tap(t);
}

void TileGameScene::CancelPress() {
    TileItem* t = pressedTile;
    pressedTile = nullptr;
    if (!t) return;
    // PressLift does not move a tray tile, so only its drawing order is restored. Resetting it to
    // originalPos as below would take it out of the tray.
    if (t->hasEnterRollBackBar) {
        t->DeclineLayer();
        t->ForceAddLayer(0);
        return;
    }
    StopCoroutine(m_PressLift);
    t->DeclineLayer();
    // Both tweens end before scale and position are reset, or a running lift would overwrite the
    // reset values.
    m_PressScaleTween.Kill();
    m_PressMoveTween.Kill();
    t->transform()->SetLocalScale({1, 1, 1});
    t->transform()->SetPosition(t->originalPos);
}

void TileGameScene::Tap(TileItem* tile) {
    m_PressScaleTween.Kill();
    m_PressMoveTween.Kill();
    tile->transform()->SetLocalScale({1, 1, 1});
    TileBoardHooks::Get().Vibrate();
    StopCoroutine(m_PressLift);
    const bool fromTray = tile->hasEnterRollBackBar;
    if (fromTray) {
        if (tileRollBackHelper) tileRollBackHelper->Remove(tile);
    } else {
        tileItems.erase(std::remove(tileItems.begin(), tileItems.end(), tile), tileItems.end());
    }
    if (tile->NeedFlyTop()) CollectGoldTile(tile);
    // The landing is reported through a callback that can outlive this call, so it holds a Ref and
    // checks that the scene still exists.
    Engine::Ref<TileGameScene> self(this);
    recycleBin->AddTile(tile, fromTray, [self](bool match) {
        if (self) self->OnTapLanded(match);
    });
    UpdateGoldTile();
    UpdateSceneTile();
    pressedTile = nullptr;
    ShowBottomBtnsEffectTips(false);
}

}  // namespace DrelkGame
