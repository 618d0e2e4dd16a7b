/*
 * Gives one tile its pictures, drawing order, state flags and flights. A tile is set up by
 * UpdateData, covered or freed by UpdateTileState, raised on a press, and then flies to the slot
 * bar, where RecycleMc fades it out and returns it. The scene reads canResponse, isRecycle and
 * hasEnterRollBackBar to decide what a touch may do, so the methods change those flags together
 * with the look. A second UpdateData with float coordinates, along with the trigger methods,
 * serves tiles laid out without a running TileGameScene.
 */
#include "match/board/TileItem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "match/board/BoardLayout.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "themes/TileThemeManager.h"

namespace DrelkGame {

namespace {

// The selected tile set, read at each set-up so a new choice shows on the next tiles.
std::string ThemeAtlas() {
    return "3TileTexture/" + std::to_string(TileThemeManager::Instance().SelectId);
}

// An empty sprite name leaves the renderer without a picture. The face starts this way, as its
// picture depends on the type that LoadSprites reads later.
Engine::SpriteRenderer* Child(Engine::Transform* parent, const char* name, const std::string& sprite,
                              Engine::Vector3 local) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    if (!sprite.empty()) r->SetSpriteRef(sprite);
    return r;
}

// A quadratic Bezier from `s` over the midpoint raised by `lift` to `d`, as ten points.
std::vector<Engine::Vector3> Arc(Engine::Vector3 s, Engine::Vector3 d, float lift) {
    Engine::Vector3 c = (s + d) * 0.5f;
    c.y += lift;
    std::vector<Engine::Vector3> pts;
    for (int k = 1; k <= 10; ++k) {
        const float t = k / 10.0f, u = 1 - t;
        pts.push_back(s * (u * u) + c * (2 * u * t) + d * (t * t));
    }
    return pts;
}

// The tween is registered on the renderer's transform, so ResetItem can stop it with KillTarget.
// Getter and setter check the Ref because the tween may outlive the renderer.
Engine::Tween Fade(Engine::SpriteRenderer* r, float to, float duration) {
    Engine::Ref<Engine::SpriteRenderer> ref(r);
    return Engine::Tween::To([ref] { return ref ? ref->color().a : 0.0f; },
                             [ref](float a) {
                                 if (!ref) return;
                                 auto c = ref->color();
                                 c.a = a;
                                 ref->SetColor(c);
                             },
                             to, duration)
        .SetTarget(Engine::Ref<Engine::Object>(r->transform()));
}

}  // namespace

// The collider is what lets HitTile find the tile under a finger.
TileItem* TileItem::Create(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create("Tile", parent);
    auto* col = go->AddComponent<Engine::BoxCollider2D>();
    col->SetSize({1.45f, 1.4f});
    return go->AddComponent<TileItem>();
}

void TileItem::Awake() {
    Engine::Transform* t = transform();
    // Creating the children again would give a copy two of each. The names looked up here must
    // match those below; only select may be missing.
    if (auto* c = t->Find("bg")) {  // a copy already carries its renderers
        mainSprite = c->GetComponent<Engine::SpriteRenderer>();
        collectSprite = t->Find("collect")->GetComponent<Engine::SpriteRenderer>();
        showSprite = t->Find("face")->GetComponent<Engine::SpriteRenderer>();
        maskSprite = t->Find("mask")->GetComponent<Engine::SpriteRenderer>();
        growSprite = t->Find("glow")->GetComponent<Engine::SpriteRenderer>();
        trailEffect = t->Find("trail")->gameObject();
        if (auto* sel = t->Find("select")) selectSprite = sel->GetComponent<Engine::SpriteRenderer>();
        return;
    }
    mainSprite = Child(t, "bg", ThemeAtlas() + "/tile_bg", {0, 0, 0});
    collectSprite = Child(t, "collect", ThemeAtlas() + "/tile_collect", {0.45f, 0.42f, 0});
    showSprite = Child(t, "face", "", {0, 0.1f, 0});
    maskSprite = Child(t, "mask", ThemeAtlas() + "/tile_mask", {0, 0, 0});
    growSprite = Child(t, "glow", ThemeAtlas() + "/tile_glow", {0, 0, 0});
    trailEffect = Child(t, "trail", "atlas/TileBoard/booster_hint", {0, 0, 0})->gameObject();
    trailEffect->transform()->SetLocalScale({0.6f, 0.6f, 1});
    selectSprite = Child(t, "select", "atlas/TileBoard/booster_hint", {0, 0, 0});
    selectSprite->gameObject()->SetActive(false);
    collectSprite->gameObject()->SetActive(false);
    maskSprite->gameObject()->SetActive(false);
    growSprite->gameObject()->SetActive(false);
    trailEffect->SetActive(false);
}

void TileItem::LoadSprites() {
    const std::string atlas = ThemeAtlas();
    showSprite->SetSpriteRef(atlas + "/" + std::to_string(tileType) + "_sh");
    mainSprite->SetSpriteRef(atlas + "/tile_bg");
    maskSprite->SetSpriteRef(atlas + "/tile_mask");
    growSprite->SetSpriteRef(atlas + "/tile_glow");
    collectSprite->SetSpriteRef(atlas + "/tile_collect");
}

void TileItem::SetOrders(int bg, int collect, int face) {
    mainSprite->SetSortingOrder(bg);
    collectSprite->SetSortingOrder(collect);
    showSprite->SetSortingOrder(face);
}

// Makes a reused tile like new. Flags, callbacks, tweens and looks all have to go, or the tile
// would bring traces of its last game along.
void TileItem::ResetItem() {
    hasEnterRollBackBar = isReach = isRecycle = goldTile = false;
    isMatch = false;
    curlayer = 0;
    maskSprite->gameObject()->SetActive(false);
    collectSprite->gameObject()->SetActive(false);
    growSprite->gameObject()->SetActive(false);
    trailEffect->SetActive(false);
    canResponse = true;
    goldLayer = 1;
    onFlyEnd = nullptr;
    onFlyTopEnd = nullptr;
    flyTween = {};
    // The tweens are stopped before scales and colours are restored, because one still running
    // would write its own values over them.
    Engine::Tween::KillTarget(transform());
    Engine::Tween::KillTarget(mainSprite->transform());
    Engine::Tween::KillTarget(showSprite->transform());
    mainSprite->transform()->SetLocalScale({1, 1, 1});
    showSprite->transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalRotation(Engine::Quaternion::identity());
    mainSprite->SetColor(Engine::Color::white());
    showSprite->SetColor(Engine::Color::white());
}

void TileItem::UpdateData(int layer, int type, int x, int y) {
    ResetItem();
    curlayer = layer;
    tileType = type;
    xPos = x;
    yPos = y;
    collectSprite->gameObject()->SetActive(false);
    LoadSprites();
    showSprite->transform()->SetLocalPosition({0, 0.1f, 0});
    // The parts are two apart around the base order, from the back at b - 2 through the collect
    // mark and the face to the mask at b + 4. The mask is on top so that it darkens all of them.
    const int b = BoardLayout::BaseOrder(curlayer, yPos);
    SetOrders(b - 2, b, b + 2);
    maskSprite->SetSortingOrder(b + 4);
}

void TileItem::UpdateType(int type) {
    tileType = type;
    LoadSprites();
}

// A covered tile gets the mask and refuses touches. Both change together, as ForceHideMask later
// derives the mask from canResponse.
void TileItem::UpdateTileState(bool over) {
    maskSprite->gameObject()->SetActive(over);
    canResponse = !over;
}

// Changes the look only. Passing false brings the mask back just for tiles that are still covered.
void TileItem::ForceHideMask(bool hide) {
    maskSprite->gameObject()->SetActive(!hide && !canResponse);
}

// The orders are only ever raised here: a back at 40 goes to 1000, with the face at 1001 and the
// collect mark at 999, while higher ones stay. The back's old value is saved first because the
// collect mark is computed from it after the back has changed.
void TileItem::RiseLayer() {
    isRecycle = true;
    const int bgBefore = mainSprite->sortingOrder();
    mainSprite->SetSortingOrder(std::max(bgBefore, 1000));
    showSprite->SetSortingOrder(std::max(showSprite->sortingOrder(), 1001));
    collectSprite->SetSortingOrder(std::max(bgBefore, 999));
}

// The order is worked out again from layer and row, so RiseLayer has no need to save the old one.
void TileItem::DeclineLayer() {
    isRecycle = false;
    const int b = BoardLayout::BaseOrder(curlayer, yPos);
    SetOrders(b, b - 2, b + 2);
}

// Each step is two orders, so a tile's face stays below the back of the next: layer 0 has its face
// at 1001 and layer 1 its back at 1002.
void TileItem::ForceAddLayer(int layer) {
    SetOrders(2 * layer + 1000, 2 * layer + 999, 2 * layer + 1001);
}

// Clearing isRecycle makes the tile pressable again, and the other flag tells Tap and CancelPress
// to treat it as a tray tile.
void TileItem::PutInRollBackBar() {
    isRecycle = false;
    hasEnterRollBackBar = true;
}

void TileItem::FlyToRecycleBin(std::function<void(TileItem*)> action, Engine::Vector3 dst,
                               bool fromRollbackBar) {
    onFlyEnd = std::move(action);
    const Engine::Vector3 s = transform()->position();
    showSprite->transform()->SetLocalPosition({0, 0.1f, 0});
    // Tiles from the tray or with a yPos above 400 get the quicker, flatter flight: 0.15 s and a
    // lift of 3, against 0.25 s and 6.
    const bool shortFlight = fromRollbackBar || yPos > 400;
    const float T = shortFlight ? 0.15f : 0.25f, H = shortFlight ? 3.0f : 6.0f;
    Engine::Tweens::Scale(transform(), Engine::Vector3{1.3f, 1.3f, 1}, T / 2).OnComplete([this, T] {
        Engine::Tweens::Scale(transform(), Engine::Vector3{0.9f, 0.9f, 1}, T / 2);
    });
    Engine::Ref<TileItem> self(this);
    flyTween = Engine::Tweens::Path(transform(), Arc(s, dst, H), T, Engine::Tweens::PathType::Linear, 10)
                   .SetEase(Engine::Ease::Linear)
                   .OnComplete([self] {
                       if (!self) return;
                       // The callback is taken out and the member cleared before the call, so a
                       // new flight started inside it can store its own callback without losing
                       // it.
                       auto end = std::move(self->onFlyEnd);
                       self->onFlyEnd = nullptr;
                       if (end) end(self.get());
                   });
}

// Redirects a tile in flight, for example when its slot has shifted. The old flight ends without
// completing, onFlyEnd stays stored, and FinishFly calls it after the short move. A tile without a
// flight is left alone.
void TileItem::ChangePath(Engine::Vector3 pos) {
    if (!flyTween.core()) return;
    flyTween.Kill(false);
    flyTween = {};
    Engine::Ref<TileItem> self(this);
    Engine::Tweens::Move(transform(), pos, 0.1f).OnComplete([self] {
        if (self) self->FinishFly();
    });
}

void TileItem::FinishFly() {
    auto end = std::move(onFlyEnd);
    onFlyEnd = nullptr;
    if (end) end(this);
}

// Shows the match: the glow comes on, face and back grow and fade for 0.18 s, and then the tile is
// restored and returned. The action runs after the return, so it must not count on the tile still
// being in place.
void TileItem::RecycleMc(std::function<void()> action) {
    isMatch = true;
    growSprite->gameObject()->SetActive(true);
    growSprite->SetSortingOrder(2000);
    Engine::Ref<TileItem> self(this);
    Fade(showSprite, 0.0f, 0.18f).OnComplete([self, action] {
        if (!self) return;
        self->growSprite->gameObject()->SetActive(false);
        self->showSprite->SetColor(Engine::Color::white());
        self->mainSprite->SetColor(Engine::Color::white());
        // Takes off exactly the 1000 that was added for the fade. The two amounts have to stay
        // equal.
        self->SetOrders(self->mainSprite->sortingOrder() - 1000, self->collectSprite->sortingOrder() - 1000,
                        self->showSprite->sortingOrder() - 1000);
        self->isMatch = false;
        // The position is read before the return, since the pool may move or reuse the tile, and
        // the explosion belongs where the match was.
        const Engine::Vector3 at = self->transform()->position();
        self->ReturnObject();
        if (action) action();
        TileBoardHooks::Get().PlayEffect("matchExplosion", at);
    });
    SetOrders(mainSprite->sortingOrder() + 1000, collectSprite->sortingOrder() + 1000,
              showSprite->sortingOrder() + 1000);
    Engine::Tweens::Scale(showSprite->transform(), 1.1f, 0.1f);
    Fade(mainSprite, 0.0f, 0.18f);
    Engine::Tweens::Scale(mainSprite->transform(), 1.1f, 0.1f);
    collectSprite->gameObject()->SetActive(false);
}

void TileItem::ShowTrailFx(bool show) {
    if (trailEffect) trailEffect->SetActive(show);
}

// Up to maxGoldLayer the tile shows the picture of its stage and the collect mark; beyond that it
// shows the plain gold picture without the mark.
void TileItem::UpdateGoldTile(bool state, int layer, bool effect) {
    goldLayer = layer;
    goldTile = state;
    if (layer > maxGoldLayer) {
        showSprite->SetSpriteRef(std::string(kGoldAtlas) + "/teshuyuansu");
        showSprite->transform()->SetLocalPosition({0, 0.1f, 0});
        collectSprite->gameObject()->SetActive(false);
    } else {
        showSprite->SetSpriteRef(std::string(kGoldAtlas) + "/teshuyuansu_" + std::to_string(layer));
        showSprite->transform()->SetLocalPosition({0, 0, 0});
        collectSprite->gameObject()->SetActive(true);
    }
    if (effect && layer >= 2 && layer <= 5) {
        static const char* const kStageFx[] = {"fishExplosion1", "fishExplosion2", "fishExplosion3",
                                               "fishExplosion4"};
        // Layers 2 to 5 map to entries 0 to 3, so layer 2 plays fishExplosion1. The range test
        // above keeps the index inside the table.
        TileBoardHooks::Get().PlayEffect(kStageFx[layer - 2], transform()->position());
        TileBoardHooks::Get().PlaySound("fish_broken");
    }
}

void TileItem::ResetGold() {
    goldTile = false;
    collectSprite->gameObject()->SetActive(false);
}

// More than a question: a yes also plays the handling effect. Call it once per tap, as Tap does.
bool TileItem::NeedFlyTop() {
    if (goldTile && goldLayer <= maxGoldLayer) {
        TileBoardHooks::Get().PlayEffect("fishHandleFx", transform()->position());
        return true;
    }
    return false;
}

void TileItem::UpdateGoldInfo(bool gold) {
    if (gold) {
        // These orders are far above those set for raised and matched tiles, so the gold tile is
        // drawn over them during its flight.
        showSprite->SetSortingOrder(20002);
        mainSprite->SetSortingOrder(20001);
        showSprite->SetSpriteRef(std::string(kGoldAtlas) + "/teshuyuansu_1");
    } else {
        showSprite->SetSpriteRef(std::string(kGoldAtlas) + "/teshuyuansu");
    }
}

// The tile swells for 0.2 s and then flies for 0.8 s. The negative lift bends the path downwards,
// 3 units below the straight line at its middle, and InCirc starts it slowly and ends it fast.
void TileItem::FlyToTop(std::function<void()> action, Engine::Vector3 dst) {
    onFlyTopEnd = std::move(action);
    const Engine::Vector3 s = transform()->position();
    Engine::Ref<TileItem> self(this);
    Engine::Tweens::Scale(transform(), Engine::Vector3{1.3f, 1.3f, 1}, 0.2f).OnComplete([self, s, dst] {
        if (!self) return;
        Engine::Tweens::Scale(self->transform(), Engine::Vector3{0.9f, 0.9f, 1}, 0.2f);
        Engine::Tweens::Path(self->transform(), Arc(s, dst, -6.0f), 0.8f, Engine::Tweens::PathType::Linear,
                             10)
            .SetEase(Engine::Ease::InCirc)
            .OnComplete([self] {
                if (!self) return;
                auto end = std::move(self->onFlyTopEnd);
                self->onFlyTopEnd = nullptr;
                if (end) end();
                TileBoardHooks::Get().PlaySound("fish_done");
            });
    });
}

void TileItem::UpdateData(int layer, float x, float y, int type, int lx, int ly) {
    Reset();
    curlayer = layer;
    // The type is lent to LoadSprites just to pick the face, then tileType gets its old value
    // back. The new type is kept in tileInfo.
    const int keep = tileType;
    tileType = type;
    LoadSprites();
    tileType = keep;
    // Rows are 100 units and a layer adds 20: ly = 350 on layer 2 gives 3 + 40 = 43.
    const int a = ly / 100 + 20 * layer;
    SetOrders(a, a, a + 1);
    maskSprite->SetSortingOrder(a + 2);
    transform()->SetPosition({x, y, 1});
    tileInfo = TileStateRecord{x, y, layer, type, lx, ly};
}

// Lighter than ResetItem: cover state, direction and text are cleared, while tweens, colours and
// the gold state are left as they are.
void TileItem::Reset() {
    curlayer = 0;
    maskSprite->gameObject()->SetActive(false);
    coverCount = 0;
    isRecycle = false;
    canResponse = true;
    tileDir = {0, 0};
    ShowText("");
}

// Each axis of tileDir has a limit of one step either way. At y = -1 a move up is refused but one
// down is still allowed.
bool TileItem::CanMove(NudgeDirection info) const {
    switch (info) {
        case NudgeDirection::up:
            return tileDir.y > -1;
        case NudgeDirection::down:
            return tileDir.y < 1;
        case NudgeDirection::left:
            return tileDir.x > -1;
        case NudgeDirection::right:
            return tileDir.x < 1;
    }
    return false;
}

// Offsets count half cells, each 50 layout units. World y grows upwards and ly downwards, so a
// step of +1 in y adds to the one and takes 50 from the other.
void TileItem::UpdateOffsetData(int offsetX, int offsetY) {
    tileInfo.x += editorHalfCell * offsetX;
    tileInfo.y += editorHalfCell * offsetY;
    tileInfo.lx += 50 * offsetX;
    tileInfo.ly -= 50 * offsetY;
    transform()->SetPosition({tileInfo.x, tileInfo.y, 1});
}

void TileItem::ShowSelect(bool state) {
    if (selectSprite) selectSprite->gameObject()->SetActive(state);
}

// Does nothing for a tile without a text child, and Awake does not create one.
void TileItem::ShowText(const std::string& str) {
    if (auto* t = transform()->Find("text"))
        if (auto* text = t->GetComponent<Engine::Text>()) text->SetText(str);
}

// Counts covering tiles only when there is no TileGameScene. A tile on the same or a lower layer
// does not cover this one.
void TileItem::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (TileGameScene::Instance() || !other) return;
    auto* o = other->gameObject()->GetComponent<TileItem>();
    if (!o || o->curlayer <= curlayer) return;
    maskSprite->gameObject()->SetActive(true);
    canResponse = false;
    ++coverCount;
}

void TileItem::OnTriggerExit2D(Engine::Collider2D* other) {
    if (TileGameScene::Instance() || !other) return;
    auto* o = other->gameObject()->GetComponent<TileItem>();
    if (!o || o->curlayer <= curlayer) return;
    // The tile is freed when the last cover leaves: with two above it, the first exit leaves a
    // count of 1 and the mask stays.
    if (--coverCount <= 0) {
        maskSprite->gameObject()->SetActive(false);
        canResponse = true;
    }
}

// Without a pool the tile is just switched off and not destroyed, so pointers to it remain valid.
void TileItem::ReturnObject() {
    if (returnToPool)
        returnToPool(this);
    else
        gameObject()->SetActive(false);
}

}  // namespace DrelkGame
