// The board: the tiles laid from the level, what covers them and their gold faces, the undo records,
// the tile pool and the driver's report of it all.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Camera.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileFxPool.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileGameSceneLayout.h"
#include "match/board/TileItem.h"
#include "match/board/TileRollBackHelper.h"
#include "match/ui/TileGameUi.h"

namespace DrelkGame {

// ---------------------------------------------------------------------------------------------
// Laying the tiles

void TileGameScene::CreateTiles() {
    FitCameraToLevel();
    int gold = 0;
    const LevelInfo& info = *levelInfo;
    for (size_t i = 0; i < info.map.size(); ++i) {
        TileItem* t = TakeTile();
        // A tile from the pool may still have the scale of its last use, such as the 0.84 of the
        // magnet.
        t->transform()->SetLocalScale({1, 1, 1});
        // Level coordinates count hundredths of a cell: the quotient gives the cell, the remainder
        // a shift inside it. With x = 250 and z = 130 the tile starts from column 2, row 1, then
        // goes half a tile to the right and 0.3 of a tile down.
        const int x = info.x[i], z = info.z[i], layer = info.y[i] + 1;
        t->gameObject()->SetName(std::to_string(layer) + "_" + std::to_string(x / 100) + "_" +
                                 std::to_string(z / 100));
        // The positions are stored column by column, so the column is multiplied by the board
        // height.
        Engine::Vector3 p = tilePosList[static_cast<size_t>((x / 100) * layout.height + z / 100)];
        p.x += layout.tileWidth * static_cast<float>(x % 100) / 100.0f;
        p.y -= layout.tileHeight * static_cast<float>(z % 100) / 100.0f;
        t->originalPos = p;
        // The tile waits 20 units above its place until ShowTileMcRoutine drops it to originalPos.
        t->transform()->SetPosition({p.x, p.y + 20.0f, p.z});
        // The face is kept as the map value plus one, while the gold test below compares the raw
        // map value. Code that starts from tileType must compare with goldType + 1 instead.
        t->UpdateData(layer, info.map[i] + 1, x, z);
        if (info.map[i] == goldType) {
            t->UpdateGoldTile(true, 1, false);
            ++gold;
        }
        tileItems.push_back(t);
    }
    collectMaxNum = gold;
    if (ui) ui->UpdateLevel(playLevel);
    UpdateSceneTile();
    boardEntering = true;
    StartCoroutine(ShowTileMcRoutine());
    // The attempt number is captured so that a popup scheduled for an earlier attempt is dropped
    // when its delay runs out. The delay follows the entry: 0.015 s per tile, 0.8 s for the fall
    // and 0.5 s of rest, which makes 2.8 s for 100 tiles.
    const int attempt = m_Attempt;
    Invoke(
        [this, attempt] {
            if (attempt == m_Attempt) ShowPopup();
        },
        static_cast<float>(tileItems.size()) * 0.015f + 0.8f + 0.5f);
}

void TileGameScene::ShowTileMc() {
    StartCoroutine(ShowTileMcRoutine());
}

Engine::Coroutine TileGameScene::ShowTileMcRoutine() {
    // This reorders tileItems itself, so the tiles drop from the lowest xPos to the highest and
    // later searches see them in that order too. Tiles with equal xPos keep the order of the
    // level.
    std::stable_sort(tileItems.begin(), tileItems.end(),
                     [](const TileItem* a, const TileItem* b) { return a->xPos < b->xPos; });
    TileBoardHooks::Get().PlaySound("qipan_chuxian");
    // The loop waits between tiles, so it walks a copy that changes to tileItems can't disturb.
    const std::vector<TileItem*> order = tileItems;
    for (size_t i = 0; i < order.size(); ++i) {
        TileItem* t = order[i];
        t->ForceHideMask(true);
        // The move can outlast the tile, so its callback holds a Ref and tests it first.
        Engine::Ref<TileItem> ref(t);
        Engine::Tweens::Move(t->transform(), t->originalPos, 0.8f)
            .SetId(static_cast<int>(i))
            .OnComplete([ref] {
                if (ref) ref->ForceHideMask(false);
            });
        co_await Engine::WaitForSeconds(0.015f);
    }
    co_await Engine::WaitForSeconds(0.5f);
    // HandleBoosterClick refuses every booster until this is set. boardEntering stays on for three
    // seconds more.
    gameStart = true;
    StartLevelGuide();
    co_await Engine::WaitForSeconds(3.0f);
    boardEntering = false;
}

// ---------------------------------------------------------------------------------------------
// Board state

bool TileGameScene::IsCovered(const TileItem* tile) const {
    // Only tiles in tileItems can cover another, so one that has gone to the bar or the tray stops
    // covering as soon as it is erased from the list.
    for (const TileItem* u : tileItems)
        if (BoardLayout::Covers(u->curlayer, u->xPos, u->yPos, tile->curlayer, tile->xPos, tile->yPos))
            return true;
    return false;
}

// Each tile is tested against the whole list, up to 10,000 checks for 100 tiles. Code that removes
// several tiles therefore erases them all and then calls this once.
void TileGameScene::UpdateSceneTile() {
    for (TileItem* t : tileItems) t->UpdateTileState(IsCovered(t));
}

// Only gold tiles that can be pressed now move up a layer; the others keep theirs until they are
// free.
void TileGameScene::UpdateGoldTile() {
    for (TileItem* t : tileItems)
        if (t->goldTile && t->canResponse) t->UpdateGoldTile(true, t->goldLayer + 1, true);
}

// A copy makes the flight to the gold icon, which leaves the tile itself free to go into the bar
// or be recycled at once.
void TileGameScene::CollectGoldTile(TileItem* tile) {
    Engine::GameObject* copyGo = Engine::GameObject::Create("GoldFly", m_BoardRoot->transform());
    copyGo->transform()->SetPosition(tile->transform()->position());
    TileItem* copy = copyGo->AddComponent<TileItem>();
    copy->UpdateData(tile->curlayer, tile->tileType, tile->xPos, tile->yPos);
    copy->UpdateGoldInfo(true);
    TileFxPool* pool = TileFxPool::Instance();
    Engine::Ref<Engine::GameObject> trail(pool ? pool->Take(TileFxPool::Kind::FishTrail, copyGo->transform())
                                               : nullptr);
    // The count rises when the flight starts, but the UI is refreshed only when the copy arrives.
    ++collectNum;
    tile->goldLayer = 5;
    tile->UpdateGoldInfo(false);
    Engine::Vector3 dst = m_GoldIcon ? TileGameSceneLayout::GoldIconWorld(*this) : Engine::Vector3{0, 10, 0};
    // Scene, copy and trail may each be gone when the flight ends, so the callback holds them by
    // Ref and tests each one.
    Engine::Ref<TileGameScene> self(this);
    Engine::Ref<Engine::GameObject> copyRef(copyGo);
    copy->FlyToTop(
        [self, copyRef, trail] {
            // The trail goes back for the next gold tile before its copy goes.
            if (TileFxPool* p = TileFxPool::Instance(); p && trail) p->Return(trail.get());
            if (copyRef) Engine::Object::DestroyImmediate(copyRef.get());
            if (self && self->ui) {
                self->ui->UpdateLevel(self->playLevel);
                self->ui->PlayCollectEffect();
            }
        },
        dst);
}

// ---------------------------------------------------------------------------------------------
// Undo records and the tile pool

void TileGameScene::AddStepData(TileItem* tile, Engine::Vector3 position) {
    // Records are added and removed at the back, so the gloves undo the latest step first.
    tileStepDatas.push_back({tile, position});
}

// Reuses the tile that was returned last, or creates one when the pool is empty. A reused tile
// still has its old data until the caller fills it again; its returnToPool callback is set once,
// at creation.
TileItem* TileGameScene::TakeTile() {
    TileItem* t = nullptr;
    if (!m_Pool.empty()) {
        t = m_Pool.back();
        m_Pool.pop_back();
        t->gameObject()->SetActive(true);
    } else {
        t = TileItem::Create(m_BoardRoot->transform());
        Engine::Ref<TileGameScene> self(this);
        t->returnToPool = [self](TileItem* item) {
            if (self) self->ReturnTile(item);
        };
    }
    return t;
}

void TileGameScene::ReturnTile(TileItem* tile) {
    if (tile->gameObject()->activeSelf()) tile->gameObject()->SetActive(false);
    // A tile returned twice is listed once; otherwise TakeTile could hand the same object to two
    // places on the board.
    if (std::find(m_Pool.begin(), m_Pool.end(), tile) == m_Pool.end()) m_Pool.push_back(tile);
}

// ---------------------------------------------------------------------------------------------
// The driver's view

namespace {
// Whether a press at a screen point is over UI (a guide's dim outside its holes, a dialog, the HUD),
// which keeps it from the board.
bool OverUi(Engine::Vector3 s) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    Engine::PointerEventData data;
    data.position = {s.x, s.y};
    std::vector<Engine::RaycastResult> hits;
    std::vector<Engine::BaseRaycaster*> modules;
    events->RaycastAll(data, hits, modules);
    // Only the front hit decides: UI that lies behind something else does not count as blocking.
    return !hits.empty() && hits.front().isValid() && !modules.empty() && modules.front()->hitsUI();
}
}  // namespace

// In the report "free" repeats canResponse, while "reach" also asks that no UI lies over the point
// and that HitTile finds this very tile there.
std::string TileGameScene::BoardReport() const {
    // m_State is used as the index, so the order of these names must follow the values of its
    // enum.
    static const char* const kStates[] = {"loading", "playing", "won", "lost"};
    nlohmann::json tiles = nlohmann::json::array();
    for (const TileItem* t : tileItems) {
        // originalPos gives the place where the tile belongs, even while it is still falling. Tray
        // tiles below are reported where they are at the moment.
        Engine::Vector3 s = camera ? camera->WorldToScreenPoint(t->originalPos) : Engine::Vector3{};
        tiles.push_back({{"name", t->gameObject()->name()},
                         {"face", t->tileType},
                         {"layer", t->curlayer},
                         {"x", t->xPos},
                         {"z", t->yPos},
                         {"free", t->canResponse},
                         {"reach", t->canResponse && !OverUi(s) && HitTile(s, nullptr) == t},
                         {"gold", t->goldTile && t->goldLayer <= t->maxGoldLayer},
                         {"screen", {static_cast<int>(s.x + 0.5f), static_cast<int>(s.y + 0.5f)}}});
    }
    nlohmann::json bar = nlohmann::json::array(), tray = nlohmann::json::array();
    if (recycleBin)
        for (const TileItem* t : recycleBin->tileItems) bar.push_back(t->tileType);
    nlohmann::json trayTiles = nlohmann::json::array();
    if (tileRollBackHelper)
        for (const TileItem* t : tileRollBackHelper->trayTiles) {
            tray.push_back(t->tileType);
            Engine::Vector3 s =
                camera ? camera->WorldToScreenPoint(t->transform()->position()) : Engine::Vector3{};
            // The cast cuts off the fraction, so adding 0.5 first rounds to the nearest pixel:
            // 12.6 becomes 13.
            trayTiles.push_back({{"face", t->tileType},
                                 {"screen", {static_cast<int>(s.x + 0.5f), static_cast<int>(s.y + 0.5f)}}});
        }
    nlohmann::json j = {{"level", playLevel},
                        {"state", kStates[static_cast<int>(m_State)]},
                        {"position", levelInfo ? levelInfo->position : 0},
                        {"tiles", tiles},
                        {"bar", bar},
                        {"tray", tray},
                        {"trayTiles", trayTiles},
                        {"slots", recycleBin ? recycleBin->MaxTileNum : 0},
                        {"collectNum", collectNum},
                        {"collectMax", collectMaxNum}};
    return j.dump();
}

}  // namespace DrelkGame
