// The boosters on the board and the undo of the gloves.
#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "match/BoosterStore.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/BoosterBtn.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/board/TilePlacement.h"
#include "match/board/TileRollBackHelper.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

// Checks, starts and carries out the boosters of the board. HandleBoosterClick is the gate: it
// refuses a press that comes at a bad moment, sets InUseBoosterModel and branches by type.
// Rollback and the extra slot finish within the call, while the gloves, the magnet and the fan go
// on in a sequence or a coroutine that clears the flag at its end. The CanEffect methods answer
// beforehand whether a booster would do anything, and for rollback and magnet they use the same
// pickers as the press itself. Unless the press is direct, a booster that takes effect is paid
// for.
void TileGameScene::StartGloves(TileStepRecord record) {
    TileItem* t = record.tile;
    Engine::Ref<TileGameScene> self(this);
    Engine::Ref<TileItem> tile(t);
    if (m_GloverSpine) {
        const Engine::Vector3 p = t->transform()->position();
        m_GloverSpine->transform()->SetPosition({p.x, p.y - 1, 0});
        m_GloverSpine->SetActive(true);
    }
    auto seq = Engine::Sequence::Create();
    // The glove shows for 0.65 s, the tile travels for 0.5 s, and only then do the lists change.
    // InUseBoosterModel thus stays set for about 1.15 s, and the glove is hidden a second after
    // that.
    seq.AppendInterval(0.65f);
    seq.AppendCallback([self, tile, record] {
        if (!self || !tile) return;
        Engine::Tweens::Move(tile->transform(), record.position, 0.5f);
        // A tile going back to the tray keeps its size; one going back to the board grows to full
        // scale.
        if (!tile->hasEnterRollBackBar) Engine::Tweens::Scale(tile->transform(), 1.0f, 0.5f);
        if (self->m_GloverSpine)
            Engine::Tweens::Move(self->m_GloverSpine->transform(),
                                 {record.position.x, record.position.y - 1, 0}, 0.5f);
    });
    seq.AppendInterval(0.5f);
    seq.AppendCallback([self, tile] {
        if (!self) return;
        TileGameScene& s = *self;
        if (tile) {
            // The tile leaves the bar and returns to where it came from, the tray or the board.
            // The cover states are refreshed afterwards because a returned board tile can cover
            // others again.
            s.recycleBin->RemoveItem(tile.get());
            if (tile->hasEnterRollBackBar) {
                tile->PutInRollBackBar();
                if (s.tileRollBackHelper) s.tileRollBackHelper->Add(tile.get());
            } else {
                s.tileItems.push_back(tile.get());
                tile->DeclineLayer();
                tile->isReach = false;
            }
        }
        s.UpdateSceneTile();
        s.InUseBoosterModel = false;
        // The record was copied when the gloves started, so its entry can be dropped this late.
        // The test is for a list that was emptied in the meantime.
        if (!s.tileStepDatas.empty()) s.tileStepDatas.pop_back();
    });
    seq.AppendInterval(1.0f);
    seq.AppendCallback([self] {
        if (self && self->m_GloverSpine) self->m_GloverSpine->SetActive(false);
    });
    seq.SetTarget(Engine::Ref<Engine::Object>(this));
}

// Passing false keeps the check silent: an empty bar gives an empty list and no toast.
bool TileGameScene::RollbackCanEffect() {
    auto tiles = PickRollbackTiles(false);
    return tiles && !tiles->empty();
}

bool TileGameScene::MagnetCanEffect() {
    auto match = GetRadomMatch();
    return match && match->size() >= 3;
}

bool TileGameScene::AddSlotCanEffect() const {
    // The limit is one slot above the base number, so a bar that has its extra slot gets no second
    // one.
    return recycleBin && recycleBin->MaxTileNum < RecycleBin::kBaseSlots + 1;
}

bool TileGameScene::BoosterCanEffect(BoosterType type) {
    switch (type) {
        case BoosterType::Gloves:
            return GlovesCanEffect();
        case BoosterType::Rollback:
            return RollbackCanEffect();
        case BoosterType::Magnet:
            return MagnetCanEffect();
        case BoosterType::Fan:
            return true;
        case BoosterType::AddSlot:
        case BoosterType::Limit_AddSlot:
            return AddSlotCanEffect();
    }
    return false;
}

// Chooses up to three bar tiles for the tray: all of them when there are three or fewer, otherwise
// tiles with no equal neighbour first, then random others. Faces 1, 1, 2, 3, 3 give the single 2
// and two random tiles out of 1, 1, 3, 3. With notify set, an empty bar shows a toast and returns
// nullopt.
std::optional<std::vector<TileItem*>> TileGameScene::PickRollbackTiles(bool notify) {
    std::vector<TileItem*> copy = recycleBin ? recycleBin->tileItems : std::vector<TileItem*>{};
    if (copy.empty()) {
        if (notify) {
            TileBoardHooks::Get().Toast("30544");
            return std::nullopt;
        }
        return std::vector<TileItem*>{};
    }
    if (copy.size() <= 3) return copy;
    std::vector<TileItem*> singles;
    // The decrement inside the condition lets the unsigned index reach 0 and stop without
    // wrapping. Going backwards, an erase moves only tiles that were already looked at.
    for (size_t i = copy.size(); i-- > 0;) {
        if (i >= copy.size()) continue;
        const int face = copy[i]->tileType;
        bool single;
        if (i == 0)
            single = copy.size() < 2 || copy[1]->tileType != face;
        else
            single = copy[i - 1]->tileType != face && (i + 1 >= copy.size() || copy[i + 1]->tileType != face);
        if (single) {
            singles.push_back(copy[i]);
            copy.erase(copy.begin() + static_cast<long>(i));
        }
    }
    auto shuffle = [this](std::vector<TileItem*>& v) {
        // Range has to leave out its upper bound, because the result is an index: with i = 5 the
        // partner is one of 0 to 4.
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(random.Range(0, int(i)))]);
    };
    if (singles.size() > 3) {
        shuffle(singles);
        singles.resize(3);
        return singles;
    }
    if (singles.size() == 3) return singles;
    shuffle(copy);
    // The singles are kept, and the shuffled rest only fills the places up to three.
    for (size_t i = 0; singles.size() < 3 && i < copy.size(); ++i) singles.push_back(copy[i]);
    return singles;
}

// Prefers a random face with at least three free tiles and otherwise takes one with three tiles
// anywhere on the board, covered or not. The result holds every tile found for that face, perhaps
// more than three, so callers have to cut it. It is nullopt when no face has three tiles.
std::optional<std::vector<TileItem*>> TileGameScene::GetRadomMatch() {
    std::vector<int> faces;
    std::map<int, std::vector<TileItem*>> free;
    for (TileItem* t : tileItems)
        if (t->canResponse) {
            if (!free.count(t->tileType)) faces.push_back(t->tileType);
            free[t->tileType].push_back(t);
        }
    std::vector<int> ready;
    for (int f : faces)
        if (free[f].size() >= 3) ready.push_back(f);
    if (!ready.empty())
        return free[ready[static_cast<size_t>(random.Range(0, static_cast<int>(ready.size())))]];
    std::vector<int> allFaces;
    std::map<int, std::vector<TileItem*>> all;
    for (TileItem* t : tileItems) {
        if (!all.count(t->tileType)) allFaces.push_back(t->tileType);
        all[t->tileType].push_back(t);
    }
    for (size_t i = allFaces.size(); i > 1; --i)
        std::swap(allFaces[i - 1], allFaces[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    for (int f : allFaces)
        if (all[f].size() >= 3) return all[f];
    return std::nullopt;
}

// The stock is not tested here; HandleBoosterClick must already have turned away a press that has
// nothing to pay with.
void TileGameScene::ConsumeBooster(BoosterType type) {
    const int n = BoosterStore::GetStock(type);
    BoosterStore::SetStock(type, n - 1);
    if (BoosterBtn* b = GetBottomBooster(type)) b->UpdateAmount(n - 1);
    GameEventTracker::TrackBoosterUse(static_cast<int32_t>(type), PuzzleMatchManager::CurrentLevel(),
                                      "normal_level", "self_gain", 1);
}

void TileGameScene::HandleBoosterClick(BoosterType type, bool direct) {
    // This happens before the refusals, so a press that does nothing still restarts the idle time
    // and hides the tips.
    idleTime = 0.0f;
    ShowBottomBtnsEffectTips(false);
    if (InUseBoosterModel) return;
    // Taps and boosters wait while the board enters, the bar matches by itself or the attempt is over.
    if (!gameStart || autoMatching || gameOverHandled) return;
    const bool addSlot = type == BoosterType::AddSlot || type == BoosterType::Limit_AddSlot;
    // A second extra slot in one attempt is refused before anything is taken or offered.
    if (addSlot && !AddSlotCanEffect()) return;
    // While the unlimited time runs, an extra slot counts as direct: it passes the stock test and
    // uses up neither stock nor a VIP slot.
    if (type == BoosterType::AddSlot && BoosterStore::GetUnlimitedLeftTime(BoosterType::Limit_AddSlot) > 0)
        direct = true;
    int stock = BoosterStore::GetStock(type);
    const int vipFree = TileBoardHooks::Get().VipFreeSlotsLeft(startWithSliverVip);
    if (type == BoosterType::AddSlot) stock += vipFree;
    if (stock <= 0 && !direct) {
        const auto& hooks = TileBoardHooks::Get();
        if (hooks.openBuyBooster) hooks.openBuyBooster(static_cast<int>(type));
        return;
    }
    // A tile still flying lands after the booster: a glove would take back the third tile of a
    // triple that then clears, leaving a tile on the board nobody can see or tap.
    if (recycleBin && recycleBin->HasFlyingTile()) return;
    // From here on each branch has to see that the flag is cleared again, at once or at the end of
    // its animation; left set, it would make the gate above refuse every later press.
    InUseBoosterModel = true;
    const auto& hooks = TileBoardHooks::Get();
    switch (type) {
        case BoosterType::Gloves:
            if (GlovesCanEffect()) {
                // The record is copied because StartGloves uses it over later frames, while the
                // list itself can change.
                TileStepRecord last = tileStepDatas.back();
                hooks.PlaySound("shoutao");
                StartGloves(last);
                if (!direct) ConsumeBooster(type);
            } else {
                hooks.Toast("30543");
                InUseBoosterModel = false;
            }
            return;
        case BoosterType::Rollback: {
            if (tileRollBackHelper) {
                auto tiles = PickRollbackTiles(true);
                if (tiles && !tiles->empty()) {
                    tileRollBackHelper->Layout();
                    for (TileItem* t : *tiles) {
                        const Engine::Vector3 to = tileRollBackHelper->GetNextPosition(0);
                        Engine::Tweens::Jump(t->transform(), to, 1.0f, 1, 0.5f);
                        Engine::Tweens::Scale(t->transform(), 0.9f, 0.2f);
                        tileRollBackHelper->Add(t);
                        t->ForceAddLayer(tileRollBackHelper->RowCount());
                        recycleBin->RemoveItem(t);
                        t->PutInRollBackBar();
                    }
                    if (!direct) ConsumeBooster(type);
                    hooks.PlaySound("cehxiao");
                    // Older undo records can point to tiles that have just left the bar for the
                    // tray, so the gloves start again from an empty history.
                    ClearStepDatas();
                    // The bar has room again (the ad revive comes this way): its next fill is a
                    // new full bar that must offer the revive again.
                    if (!recycleBin->IsFull()) m_RelivePending = false;
                }
            }
            recycleBin->UpdateTilePos();
            InUseBoosterModel = false;
            return;
        }
        case BoosterType::Fan:
            // The routine clears InUseBoosterModel when the faces are dealt, so this branch
            // returns with the flag still set.
            StartCoroutine(StartFanRoutine());
            hooks.PlaySound("fengshan");
            if (!direct) ConsumeBooster(type);
            return;
        case BoosterType::Magnet: {
            // Anchors 2 and 3 are read directly, so the bar must have at least four of them.
            const Engine::Vector3 a3 = recycleBin->tilePos[3]->position();
            if (m_MagnetAnim) {
                m_MagnetAnim->transform()->SetPosition({a3.x + 0.5f, a3.y - 0.5f, 0});
                m_MagnetAnim->SetActive(true);
            }
            auto match = GetRadomMatch();
            if (match && match->size() >= 3) {
                const Engine::Vector3 a2 = recycleBin->tilePos[2]->position();
                const Engine::Vector3 p0{a2.x + 0.5f, a2.y + 1.5f, a2.z};
                // A match can hold more than three tiles; only the first three are taken. They
                // line up 1.5 units apart, at p0.x, p0.x + 1.5 and p0.x + 3.
                std::vector<TileItem*> three(match->begin(), match->begin() + 3);
                for (int i = 0; i < 3; ++i) {
                    TileItem* t = three[static_cast<size_t>(i)];
                    t->RiseLayer();
                    Engine::Tweens::Move(t->transform(), {p0.x + 1.5f * i, p0.y, p0.z}, 0.5f);
                    Engine::Tweens::Scale(t->transform(), 0.84f, 0.5f);
                }
                hooks.PlaySound("citie");
                StartCoroutine(DelayRemoveItems(three));
                if (!direct) ConsumeBooster(type);
            } else {
                hooks.Toast("30550");
                // The magnet's effect would otherwise stay on: nothing else turns it off.
                if (m_MagnetAnim) m_MagnetAnim->SetActive(false);
                InUseBoosterModel = false;
            }
            return;
        }
        case BoosterType::AddSlot:
        case BoosterType::Limit_AddSlot:
            recycleBin->AddRecycleSlot();
            hooks.PlaySound("xiaochucaoadd");
            if (!direct) {
                // Free VIP slots are used before owned ones. With 2 owned and 1 free the stock
                // above is 3, so the button goes to 2 and the stored stock is left alone.
                if (vipFree <= 0) {
                    ConsumeBooster(BoosterType::AddSlot);
                } else {
                    if (hooks.useVipFreeSlot) hooks.useVipFreeSlot();
                    if (BoosterBtn* b = GetBottomBooster(BoosterType::AddSlot)) b->UpdateAmount(stock - 1);
                }
            }
            InUseBoosterModel = false;
            return;
    }
    InUseBoosterModel = false;
}

// The list is passed by value because the coroutine runs on after the caller's vector is gone. The
// first wait equals the 0.5 s in which the tiles gather.
Engine::Coroutine TileGameScene::DelayRemoveItems(std::vector<TileItem*> tiles) {
    co_await Engine::WaitForSeconds(0.5f);
    if (m_MagnetAnim) m_MagnetAnim->SetActive(false);
    // The three callbacks share one counter, so the sound and the test for the end of the game
    // come once, after the last tile has finished.
    auto finished = std::make_shared<int>(0);
    Engine::Ref<TileGameScene> self(this);
    for (TileItem* t : tiles) {
        // The gold copy takes its position and data from the tile, so it is made before the tile
        // is recycled.
        if (t->NeedFlyTop()) CollectGoldTile(t);
        tileItems.erase(std::remove(tileItems.begin(), tileItems.end(), t), tileItems.end());
        t->RecycleMc([self, finished] {
            if (++*finished < 3 || !self) return;
            TileBoardHooks::Get().PlaySound("qizi_xiaochu");
            if (self->tileItems.empty()) self->IsGameEnd();
        });
    }
    UpdateSceneTile();
    InUseBoosterModel = false;
}

// Spins the tiles around the board centre and deals their faces out anew. Places, layers and grid
// coordinates stay with the tiles; only the type and the gold layer change hands, so the number of
// tiles of each face remains the same.
Engine::Coroutine TileGameScene::StartFanRoutine() {
    if (m_FanEffect) m_FanEffect->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    const Engine::Vector3 c{0, layout.centerY, 0};
    std::vector<Engine::Vector3> places;
    std::vector<TilePlacement> placements;
    // Moves the tile along a circle around c and turns it by the same angle, so it keeps facing
    // the centre the same way.
    auto rotateAbout = [&](TileItem* t, float degrees) {
        Engine::Transform* tr = t->transform();
        const Engine::Vector3 p = tr->position() - c;
        const float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        tr->SetPosition({c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs, tr->position().z});
        tr->SetLocalEulerAngles({0, 0, tr->localEulerAngles().z + degrees});
    };
    const std::vector<TileItem*> tiles = tileItems;
    for (size_t i = 0; i < tiles.size(); ++i) {
        TileItem* t = tiles[i];
        places.push_back(t->transform()->position());
        t->transform()->SetPosition({c.x, c.y + 4.5f, c.z});
        // Tiles stand 10 degrees apart, and each further 36 are shifted by 5 degrees to fall
        // between the earlier ones: tile 37 gets 10 + 5 = 15 degrees.
        rotateAbout(t, static_cast<float>((10 * i) % 360 + 5 * (i / 36)));
        t->ForceHideMask(true);
        placements.push_back({t->curlayer, t->tileType, t->xPos, t->yPos, t->goldLayer});
    }
    // The spin counts frames, not seconds, so its length depends on the frame rate. Where it ends
    // does not matter, since position and rotation are both set again below.
    for (int frame = 0; frame < 50; ++frame) {
        co_await Engine::NextFrame();
        for (TileItem* t : tiles) rotateAbout(t, 60.0f);
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        TileItem* t = tiles[i];
        t->transform()->SetPosition(places[i]);
        t->transform()->SetLocalRotation(Engine::Quaternion::identity());
        const size_t pick = placements.size() == 1
                                ? 0
                                : static_cast<size_t>(random.Range(0, static_cast<int>(placements.size())));
        const TilePlacement p = placements[pick];
        // A drawn placement is removed, so each one is dealt exactly once.
        placements.erase(placements.begin() + static_cast<long>(pick));
        t->UpdateType(p.type);
        // Tile types are one above the map values, hence the + 1. The gold layer travels with the
        // gold face, and a tile that gets another face has its gold reset.
        if (p.type == goldType + 1)
            t->UpdateGoldTile(true, p.goldLayer, false);
        else
            t->ResetGold();
    }
    UpdateSceneTile();
    if (m_FanEffect) m_FanEffect->SetActive(false);
    InUseBoosterModel = false;
}

}  // namespace DrelkGame
