// Drawing, selecting and removing tiles with the pointer, and moving them with the keys.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"
#include "match/core/ObjectPool.h"
#include "match/editor/TileEditLevelManager.h"
#include "match/editor/TileEditLevelParts.h"

namespace DrelkGame {

using TileEditParts::Face;
using TileEditParts::FieldNumber;

namespace {

// Climbs from the collider's own transform to the root and returns the first T it meets, so a
// collider on a child object still leads to its tile or cell. A null collider, or a chain without
// a T, gives nullptr.
template <class T>
T* InParents(Engine::Collider2D* c) {
    for (Engine::Transform* t = c ? c->transform() : nullptr; t; t = t->parent())
        if (auto* found = t->GetComponent<T>()) return found;
    return nullptr;
}

// Called after UpdateData, both for a tile fresh from the pool and for one that gets another face.
void ShowFace(TileItem* t) {
    // The random slot has no face of a theme: the editor shows its own picture.
    if (Face(t) == 0 && t->showSprite) t->showSprite->SetSpriteRef("atlas/TileEditor/random_face");
    if (t->selectSprite) {
        t->selectSprite->SetSpriteRef("atlas/TileEditor/select");
        // One above the mask, so that the selection frame is drawn over the tile and not hidden
        // behind it.
        t->selectSprite->SetSortingOrder(t->maskSprite->sortingOrder() + 1);
    }
}

}  // namespace

// The dropdown's index serves directly as the layer number. 0, also the result without a dropdown,
// means that no layer is chosen, and LeftClick then draws nothing.
int TileEditLevelManager::DrawLayer() const {
    return drawDropdown ? drawDropdown->value() : 0;
}

// Fills a pooled tile but neither lists, counts nor selects it; the caller does that. `world` is
// where the tile is shown, while lx and ly are its recorded coordinates, in which a cell measures
// 100 and y grows downward.
TileItem* TileEditLevelManager::TakeTile(const std::string& name, int layer, Engine::Vector2 world, int face,
                                         int lx, int ly) {
    Engine::GameObject* go = tilePool->GetObject();
    go->SetName(name);
    auto* t = go->GetComponent<TileItem>();
    t->UpdateData(layer, world.x, world.y, face, lx, ly);
    t->ShowSelect(false);
    ShowFace(t);
    if (auto* label = t->transform()->Find("text"))
        if (auto* c = label->GetComponent<Engine::Canvas>()) c->SetWorldCamera(camera);
    return t;
}

// Drops the pile selection too, so keys move either the one tile or the pile. The old highlight
// goes off before the new one goes on, which keeps a tile that is selected twice highlighted. Null
// just deselects.
void TileEditLevelManager::Select(TileItem* tile) {
    if (selectTileItem) selectTileItem->ShowSelect(false);
    selectTileItem = tile;
    if (tile) tile->ShowSelect(true);
    selectPileList.clear();
}

// Callers make sure selectId is not -1. The name, layer then cell, is the key by which the click
// handlers later look the tile up, so both sides must build it the same way.
void TileEditLevelManager::DrawSingle(TileItemBg* cell, int layer) {
    const Engine::Vector3 at = cell->transform()->position();
    TileItem* t = TakeTile(std::to_string(layer) + "_" + CellName(cell), layer, {at.x, at.y}, selectId,
                           cell->x, cell->y);
    list.push_back(t);
    Select(t);
    Count(selectId);
    UpdateTileCount();
}

// Stacks random tiles (face 0) on layers 1 to count, whatever the drawing layer and chosen face
// are. Each lies 0.07 world units and 7 recorded units beyond the one before: with direction right
// and a count of 4, the last has k = 3, layer 4, w.x + 0.21 and lx + 21. A count of zero or less
// draws nothing and still returns true.
bool TileEditLevelManager::DrawPile(TileItemBg* cell, bool asSelection) {
    auto n = FieldNumber(pileInputField);
    if (!n) return false;
    const int count = std::min(*n, kLayers);
    const int dir = pileIDropdown ? pileIDropdown->value() : 0;
    const Engine::Vector3 at = cell->transform()->position();
    for (int k = 0; k < count; ++k) {
        Engine::Vector2 w{at.x, at.y};
        int lx = cell->x, ly = cell->y;
        switch (dir) {
            case 0:  // down
                // World y grows upward and ly downward, hence the opposite signs here and in the
                // next case.
                w.y -= 0.07f * k, ly += 7 * k;
                break;
            case 1:  // up
                w.y += 0.07f * k, ly -= 7 * k;
                break;
            case 2:  // right
                w.x += 0.07f * k, lx += 7 * k;
                break;
            default:  // left
                w.x -= 0.07f * k, lx -= 7 * k;
                break;
        }
        TileItem* t = TakeTile(std::to_string(k + 1) + "_" + CellName(cell), k + 1, w, 0, lx, ly);
        list.push_back(t);
        if (asSelection) selectPileList.push_back(t);
        // Only the last tile, on the highest layer, carries the number of tiles in the pile.
        if (k == count - 1) t->ShowText(std::to_string(count));
        Count(0);
        UpdateTileCount();
    }
    return true;
}

// Clears every reference the editor's lists and selection hold before the tile goes back to the
// pool, since the pool may hand the same object out again. The cell's fillList keeps the layer,
// which is why LeftClick also looks for the tile by name.
void TileEditLevelManager::RemoveTile(TileItem* tile) {
    list.erase(std::remove(list.begin(), list.end(), tile), list.end());
    selectPileList.erase(std::remove(selectPileList.begin(), selectPileList.end(), tile),
                         selectPileList.end());
    if (selectTileItem == tile) selectTileItem = nullptr;
    tile->ShowSelect(false);
    tile->ShowText("");
    tilePool->ReturnObject(tile->gameObject());
    UpdateTileCount();
}

// Erasing removes one tile per click and stops. Drawing goes on through all hits, so one click can
// select a tile and also reach the cell under it.
bool TileEditLevelManager::LeftClick(Engine::Vector2 world) {
    const int layer = DrawLayer();
    const bool erase = clearToggle && clearToggle->isOn();
    if (layer == 0 && !erase) return false;
    const std::vector<Engine::Collider2D*> hits = Engine::Physics2D::OverlapPointAll(world);
    // Runs from the last hit to the first; testing before the decrement ends the loop at 0 without
    // wrapping the unsigned index.
    for (size_t h = hits.size(); h-- > 0;) {
        TileItemBg* cell = InParents<TileItemBg>(hits[h]);
        if (!cell) {
            TileItem* tile = InParents<TileItem>(hits[h]);
            if (!tile || std::find(list.begin(), list.end(), tile) == list.end()) continue;
            if (erase) {
                RemoveTile(tile);
                return true;
            }
            if (tile->tileInfo.layer != layer) continue;
            if (selectTileItem) selectTileItem->ShowSelect(false);
            // A click on the tile that is already selected only deselects it.
            if (selectTileItem == tile) {
                selectTileItem = nullptr;
                continue;
            }
            selectTileItem = tile;
            tile->ShowSelect(true);
            selectPileList.clear();
            // Fold the nudges into the recorded coordinates first: setting the data anew zeroes
            // them, and the tile stays where it is shown.
            const int lx = tile->tileInfo.lx + 50 * static_cast<int>(tile->tileDir.x);
            // For example, a tile recorded at ly 300 and nudged one step down has tileDir.y 1 and
            // becomes 350.
            const int ly = tile->tileInfo.ly + 50 * static_cast<int>(tile->tileDir.y);
            const Engine::Vector3 at = tile->transform()->position();
            tile->UpdateData(layer, at.x, at.y, selectId != -1 ? selectId : Face(tile), lx, ly);
            ShowFace(tile);
            tile->ShowSelect(true);
            continue;
        }
        if (layer == 0) continue;  // erasing touches tiles only
        // An entry in fillList says that the layer was used here at some time, not that a tile is
        // still there.
        const bool used =
            std::find(cell->fillList.begin(), cell->fillList.end(), layer) != cell->fillList.end();
        const bool pile = pileTileToggle && pileTileToggle->isOn();
        if (used) {
            if (FindTileByName(std::to_string(layer) + "_" + CellName(cell))) continue;
            if (pile) {
                if (!DrawPile(cell, false)) return false;
            } else if (selectId == -1) {
                continue;
            } else {
                DrawSingle(cell, layer);
            }
        } else {
            cell->fillList.push_back(layer);
            if (pile) {
                // DrawPile only appends to the selection, so the previous pile has to be dropped
                // first.
                selectPileList.clear();
                if (!DrawPile(cell, true)) return false;
            } else if (selectId == -1) {
                return false;
            } else {
                DrawSingle(cell, layer);
            }
        }
    }
    return true;
}

// Cells find their tile by name, so a tile nudged away is still removed by a click on the cell it
// was drawn on. The check against `list` keeps a tile removed earlier in this loop from going back
// to the pool twice.
bool TileEditLevelManager::RightClick(Engine::Vector2 world) {
    const int layer = DrawLayer();
    for (Engine::Collider2D* hit : Engine::Physics2D::OverlapPointAll(world)) {
        if (TileItemBg* cell = InParents<TileItemBg>(hit)) {
            if (std::find(cell->fillList.begin(), cell->fillList.end(), layer) == cell->fillList.end())
                continue;
            if (TileItem* t = FindTileByName(std::to_string(layer) + "_" + CellName(cell))) RemoveTile(t);
            continue;
        }
        TileItem* tile = InParents<TileItem>(hit);
        if (tile && tile->tileInfo.layer == layer && std::find(list.begin(), list.end(), tile) != list.end())
            RemoveTile(tile);
    }
    return true;
}

void TileEditLevelManager::KeyReleased(Engine::KeyCode key) {
    int dx = 0, dy = 0;  // half cells, right and down
    switch (key) {
        case Engine::KeyCode::S:
            dy = 1;
            break;
        case Engine::KeyCode::W:
            dy = -1;
            break;
        case Engine::KeyCode::D:
            dx = 1;
            break;
        case Engine::KeyCode::A:
            dx = -1;
            break;
        default:
            return;
    }
    if (offsetToggle && offsetToggle->isOn()) {
        shiftX += dx;
        // dy counts downward but shiftY upward.
        shiftY -= dy;
        ShiftAllTiles();
        return;
    }
    Nudge(dx, dy);
}

void TileEditLevelManager::ShiftAllTiles() {
    for (TileItem* t : list) t->UpdateOffsetData(shiftX, shiftY);
    // Zeroed once applied, so that the next key adds one step and does not repeat the earlier
    // ones.
    shiftX = shiftY = 0;
}

// Moves the shown position and counts the step in tileDir, leaving lx and ly alone; Save adds 50
// per step. Two presses of D on a tile at lx 400 move it 1.66 world units and save it as 500.
void TileEditLevelManager::Nudge(int dx, int dy) {
    auto move = [dx, dy](TileItem* t) {
        Engine::Vector3 p = t->transform()->position();
        p.x += kHalf * dx;
        p.y -= kHalf * dy;
        t->transform()->SetPosition(p);
        t->tileInfo.x = p.x;
        t->tileInfo.y = p.y;
        t->tileDir.x += static_cast<float>(dx);
        t->tileDir.y += static_cast<float>(dy);
    };
    // KeyReleased passes exactly one nonzero step, so what is left at the end can only be up.
    const NudgeDirection d = dx > 0   ? NudgeDirection::right
                             : dx < 0 ? NudgeDirection::left
                             : dy > 0 ? NudgeDirection::down
                                      : NudgeDirection::up;
    if (selectTileItem && selectTileItem->CanMove(d)) move(selectTileItem);
    for (TileItem* t : selectPileList) move(t);
}

}  // namespace DrelkGame
