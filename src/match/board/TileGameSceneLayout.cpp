/*
 * Builds the tile game's scene in code and fits it to the camera. Build makes the world objects
 * first, then the HUD on the scene's canvas, and hands over to BuildScreenLayer, which adds the
 * mask, revive effects, fly-in slots, coin pop-up and balloon. The results are stored in the scene
 * and its slot bar, which share them with the game code. FitToCamera needs those objects and finds
 * several by name, so names and parents are part of the contract. The banner methods reuse one
 * hidden HUD panel.
 */
#include "match/board/TileGameSceneLayout.h"

#include <algorithm>

#include "ads/GiftArea.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/board/BoosterBtn.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileFxPool.h"
#include "match/board/TileGameScene.h"
#include "match/ui/TileGameUi.h"
#include "player/lives/LiveCurrentCell.h"
#include "themes/BackgroundChange.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/layout/AdjustTopMargin.h"

namespace DrelkGame {

namespace {

constexpr const char* kBoard = "atlas/TileBoard/";
constexpr const char* kReliveBurstSkeleton = "MatchFx/ReliveBurst";
constexpr const char* kHud = "atlas/TileHud/";
constexpr float kBoosterRowY = 200;  // the booster row's middle over the screen's bottom, canvas units

// The sorting order decides which sprite covers which: the backdrop has -1000, the tray 800, the
// bar's parts 900 to 903 and the booster effects 3000. Tiles raised by TileItem::RiseLayer start
// near 1000, so they pass over the bar but under the booster effects.
Engine::SpriteRenderer* Sprite(Engine::Transform* parent, const char* name, const std::string& ref, int order,
                               Engine::Vector3 local = {}, float scale = 1.0f) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->SetSpriteRef(ref);
    r->SetSortingOrder(order);
    return r;
}

// Both anchors are the same point, so the rectangle does not stretch with its parent and the size
// delta is its real size. With anchor {0.5, 1} and position {0, -190} it sits 190 units below the
// middle of the parent's top edge.
Engine::RectTransform* UiRect(Engine::GameObject* go, Engine::Vector2 anchor, Engine::Vector2 pos,
                              Engine::Vector2 size) {
    auto* rt = go->rectTransform();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

// Labels ignore raycasts, so they cannot take a press meant for the button or board beneath. The
// outline is a default that a caller may recolour, as the coin pop-up does.
Engine::Text* UiText(Engine::Transform* parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 pos,
                     Engine::Vector2 size, int fontSize, Engine::Color color) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    UiRect(go, anchor, pos, size);
    auto* t = go->AddComponent<Engine::Text>();
    t->SetFontSize(fontSize);
    t->SetFontStyle(Engine::FontStyle::Bold);
    t->SetAlignment(Engine::TextAnchor::MiddleCenter);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    auto* o = go->AddComponent<Engine::Outline>();
    o->SetEffectColor({0.25f, 0.12f, 0.4f, 1});
    o->SetEffectDistance({3, -3});
    return t;
}

// Without the localization component the key itself is returned, so a label shows its number and
// not an empty text.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// Raycasts are off because TileGameScene::HandlePress drops any press that is over a UI object. A
// decorative picture that caught them would make the tiles behind it dead to the touch.
Engine::Image* UiImage(Engine::Transform* parent, const char* name, const std::string& sprite,
                       Engine::Vector2 anchor, Engine::Vector2 pos, Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    UiRect(go, anchor, pos, size);
    auto* img = go->AddComponent<Engine::Image>();
    img->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
    img->SetRaycastTarget(false);
    return img;
}

}  // namespace

// The slot bar has to exist before the HUD part, which stores the extra-slot button and its badge
// in it. The scene's canvas and camera are looked up here and not created.
void TileGameSceneLayout::Build(TileGameScene& s) {
    Engine::Transform* root = s.transform();
    // The board camera is the one of this scene (others may still be loaded while it comes up).
    s.camera = nullptr;
    // Only root objects are searched and the first camera found wins. If there is none, the
    // pointer stays null and FitToCamera and HitTile return early.
    if (Engine::Scene* scene = s.gameObject()->scene())
        for (Engine::GameObject* go : scene->GetRootGameObjects())
            if (auto* cam = go->GetComponent<Engine::Camera>()) {
                s.camera = cam;
                break;
            }
    s.layout.centerY = 1.6f;
    s.m_BoardRoot = Engine::GameObject::Create("Board", root);
    // The board's effects are kept for reuse.
    Engine::GameObject::Create("TileFxPool", root)->AddComponent<TileFxPool>();
    // The selected board background; it loads its picture when it starts.
    Sprite(root, "Backdrop", "", -1000, {0, 0, 20})->gameObject()->AddComponent<BackgroundChange>();

    // The slot bar: nine anchors, the extra slot's anchor and two of a revive.
    Engine::GameObject* barGo = Engine::GameObject::Create("RecycleBin", root);
    auto* bin = barGo->AddComponent<RecycleBin>();
    s.recycleBin = bin;
    bin->bg =
        Sprite(barGo->transform(), "bg", std::string(kBoard) + "bar_bg_0", 900, {0.0f, 0.02f, 0}, 0.97f);
    bin->bgTop =
        Sprite(barGo->transform(), "bgTop", std::string(kBoard) + "bar_top_0", 901, {0, 0.75f, 0}, 0.97f);
    // The pictures are stored in one list, bodies first: entries 0 to 2 are the bar's bodies and 3
    // to 5 its tops, so the top that goes with body p is entry p + 3.
    for (int p = 0; p < 3; ++p) bin->sprites.push_back(std::string(kBoard) + "bar_bg_" + std::to_string(p));
    for (int p = 0; p < 3; ++p) bin->sprites.push_back(std::string(kBoard) + "bar_top_" + std::to_string(p));
    for (int i = 0; i < RecycleBin::kLayoutAnchors; ++i) {
        Engine::GameObject* a = Engine::GameObject::Create("pos" + std::to_string(i), barGo->transform());
        // Anchors 0 to 7 are centred on the bar: the first is at -3.5 * 1.34 = -4.69 and the
        // eighth at 4.69. An anchor after those continues to the right, at 6.03.
        a->transform()->SetLocalPosition({(i - 3.5f) * kSlotSpacing, 0.05f, 0});
        bin->tilePos.push_back(a->transform());
        // The base slots and one more get a slot picture. The anchors after them are bare
        // positions.
        if (i < RecycleBin::kBaseSlots + 1)
            Sprite(a->transform(), "slot", std::string(kBoard) + "bar_slot", 902, {}, 0.86f);
    }
    Engine::GameObject* extra = Engine::GameObject::Create("extraPos", barGo->transform());
    // This stands straight above anchor 7. The height of 1.5 is the one FitToCamera uses for the
    // tray's backdrop, so tiles put here lie on that band.
    extra->transform()->SetLocalPosition({3.5f * kSlotSpacing, 1.5f, 0});
    bin->extraPos = extra->transform();
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* r =
            Engine::GameObject::Create("relivePos" + std::to_string(i), barGo->transform());
        // The two places lie above anchors 6 and 7, in the same row as extraPos; the second one
        // has the same coordinates as extraPos.
        r->transform()->SetLocalPosition({(2.5f + i) * kSlotSpacing, 1.5f, 0});
        bin->posForRelive.push_back(r->transform());
    }
    // Three spacings, 4.02, is halfway between anchor 6 at 3.35 and anchor 7 at 4.69, so the line
    // separates the extra slot from the ones before it.
    auto* line = Sprite(barGo->transform(), "addLine", std::string(kBoard) + "bar_add_line", 903,
                        {3.0f * kSlotSpacing, 0.05f, 0}, 0.9f);
    bin->addLine = line->gameObject();
    bin->addLine->SetActive(false);
    // The bar does not know the scene's type through these hooks: it reports steps and asks for
    // the end-of-game check by calling back.
    bin->addStepData = [&s](TileItem* t, Engine::Vector3 p) { s.AddStepData(t, p); };
    bin->clearStepDatas = [&s] { s.ClearStepDatas(); };
    bin->isGameEnd = [&s] { s.IsGameEnd(); };
    s.m_TrayBack =
        Sprite(root, "TrayBack", std::string(kBoard) + "tray_bg", 800, {0, 0, 0}, 0.97f)->gameObject();
    s.m_TrayBack->SetName("TrayBack");
    // An empty tray is a bare band over the bar: its back comes with its first tile.
    s.m_TrayBack->SetActive(false);

    // Booster effects.
    s.m_GloverSpine =
        Sprite(root, "Glove", std::string(kBoard) + "icon_booster_0", 3000, {}, 1.6f)->gameObject();
    s.m_FanEffect =
        Sprite(root, "Fan", std::string(kBoard) + "icon_booster_2", 3000, {0, s.layout.centerY, 0}, 5.0f)
            ->gameObject();
    // The magnet stands where it pulls to; its picture hangs 2.5 above that, over the bar.
    s.m_MagnetAnim = Engine::GameObject::Create("Magnet", root);
    Sprite(s.m_MagnetAnim->transform(), "icon", std::string(kBoard) + "icon_booster_3", 3000, {0, 2.5f, 0},
           1.6f);
    // The effects are built once and stay hidden until a booster shows them.
    for (auto* fx : {s.m_GloverSpine, s.m_FanEffect, s.m_MagnetAnim}) fx->SetActive(false);

    // The HUD's board-side parts on the scene's canvas.
    Engine::GameObject* canvas = nullptr;
    if (Engine::Scene* scene = s.gameObject()->scene())
        for (Engine::GameObject* go : scene->GetRootGameObjects())
            if (go->GetComponent<Engine::Canvas>()) {
                canvas = go;
                break;
            }
    // Without a canvas the board itself is complete, but the labels, the buttons and s.ui stay
    // unset. That is why code such as Update and FitToCamera tests these pointers before use.
    if (!canvas) return;
    s.canvas = Engine::Ref<Engine::Canvas>(canvas->GetComponent<Engine::Canvas>());
    Engine::GameObject* hud = Engine::GameObject::CreateUI("TileHud", canvas->transform());
    auto* hrt = hud->rectTransform();
    // Anchors at opposite corners with a zero size delta make the HUD cover the whole canvas, so
    // the children's edge and corner anchors refer to the screen's edges.
    hrt->SetAnchorMin({0, 0});
    hrt->SetAnchorMax({1, 1});
    hrt->SetSizeDelta({0, 0});
    hud->AddComponent<AdjustTopMargin>();  // its top row moves below a notch
    UiImage(hud->transform(), "LevelBack", std::string(kBoard) + "bar_bg_0", {0.5f, 1}, {0, -190},
            {620, 140});
    s.m_LevelText =
        UiText(hud->transform(), "LevelText", {0.5f, 1}, {0, -186}, {600, 120}, 64, Engine::Color::white());
    s.m_HardText =
        UiText(hud->transform(), "HardText", {0.5f, 1}, {0, -300}, {600, 90}, 46, {1, 0.85f, 0.3f, 1});
    s.m_HardText->gameObject()->SetActive(false);
    // The names Gold, icon and num form the paths that BuildScreenLayer gives to TileGameUi.
    // Rename them in both places.
    Engine::GameObject* gold = Engine::GameObject::CreateUI("Gold", hud->transform());
    UiRect(gold, {1, 1}, {-170, -190}, {260, 110});
    s.m_GoldIcon =
        UiImage(gold->transform(), "icon", "3TileTexture/Gold/teshuyuansu", {0, 0.5f}, {55, 0}, {100, 100})
            ->gameObject();
    s.m_GoldText =
        UiText(gold->transform(), "num", {0, 0.5f}, {170, 0}, {150, 100}, 52, Engine::Color::white());
    gold->SetActive(false);
    // The top bar's lives cell, in the top right corner above the gold counter, clear of the
    // difficulty label under the level: its add button opens the get-life dialog.
    if (LiveCurrentCell* lives = LiveCurrentCell::Create(hud->transform())) {
        lives->gameObject()->SetName("LiveCurrentCell");
        UiRect(lives->gameObject(), {1, 1}, {-190, -70}, {280, 90});
    }

    // FitToCamera finds this row by the path TileHud/BottomBtns and moves it as a whole, so the
    // buttons need positions only within the row.
    Engine::GameObject* bottom = Engine::GameObject::CreateUI("BottomBtns", hud->transform());
    UiRect(bottom, {0.5f, 0}, {0, kBoosterRowY}, {1000, 240});
    const BoosterType types[] = {BoosterType::Gloves, BoosterType::Rollback, BoosterType::Magnet,
                                 BoosterType::Fan};
    for (int i = 0; i < 4; ++i) {
        BoosterBtn* b = BoosterBtn::Create(bottom->transform(), types[i], 200);
        // The four buttons are centred in the row at x = -360, -120, 120 and 360.
        b->gameObject()->rectTransform()->SetAnchoredPosition({(i - 1.5f) * 240.0f, 0});
        b->onClick = [&s](BoosterType t) { s.HandleBoosterClick(t, false); };
        s.bottomBtns.push_back(b);
    }
    // The extra-slot button is a child of the HUD and not of the row, because FitToCamera places
    // it over the eighth slot, apart from the other boosters.
    BoosterBtn* add = BoosterBtn::Create(hud->transform(), BoosterType::AddSlot, 150);
    add->gameObject()->SetName("AddSlotBtn");
    add->onClick = [&s](BoosterType t) { s.HandleBoosterClick(t, false); };
    bin->addSlotTrans = add->transform();
    Engine::GameObject* limit = Engine::GameObject::CreateUI("LimitBadge", add->transform());
    UiRect(limit, {0.5f, 0}, {0, -10}, {150, 56});
    auto* limitText =
        UiText(limit->transform(), "time", {0.5f, 0.5f}, {0, 0}, {150, 56}, 38, {1, 1, 0.6f, 1});
    bin->addSlotLimitState = limit;
    // The bar gets a function instead of the label, so it can show the remaining time without
    // depending on the UI text type.
    bin->setLimitTimeText = [limitText](const std::string& text) { limitText->SetText(text); };
    limit->SetActive(false);

    // ShowHardTip and ShowBanner find the children by the names text and back, and both write to
    // this one panel.
    Engine::GameObject* banner = Engine::GameObject::CreateUI("Banner", hud->transform());
    UiRect(banner, {0.5f, 0.5f}, {0, 250}, {1000, 260});
    UiImage(banner->transform(), "back", std::string(kBoard) + "bar_bg_1", {0.5f, 0.5f}, {0, 0}, {1000, 260});
    Engine::Text* words =
        UiText(banner->transform(), "text", {0.5f, 0.5f}, {0, 5}, {980, 220}, 96, Engine::Color::white());
    // The longer languages' "super hard level" shrinks to its strip rather than run out of it.
    words->SetResizeTextForBestFit(true);
    words->SetResizeTextMinSize(68);
    words->SetResizeTextMaxSize(96);
    banner->SetActive(false);
    s.m_VictoryBanner = banner;
    // This comes last because the screen layer refers to the HUD parts made above and sorts its
    // mask and glows beneath them.
    BuildScreenLayer(s, hud);
}

// Siblings are drawn in order, later ones on top. The mask, glow and burst are created after the
// labels and buttons, so they are moved to indexes 0, 1 and 2 to lie behind them. The indexes are
// set in rising order, as each move shifts the siblings after it.
void TileGameSceneLayout::BuildScreenLayer(TileGameScene& s, Engine::GameObject* hud) {
    // The dark mask over the board, clear until a fly-in or a guide darkens it.
    Engine::Image* mask = UiImage(hud->transform(), "Mask", "", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* mrt = mask->rectTransform();
    mrt->SetAnchorMin({0, 0});
    mrt->SetAnchorMax({1, 1});
    mrt->SetSizeDelta({0, 0});
    // Fully transparent at the start. The alpha does the darkening, so the object can stay active
    // all the time.
    mask->SetColor({0, 0, 0, 0});
    mask->transform()->SetSiblingIndex(0);
    // The revive's glow, then its burst, over the mask that darkens the board meanwhile and under
    // the buttons.
    Engine::Image* glow = UiImage(hud->transform(), "ReliveGlow", std::string(kBoard) + "booster_hint",
                                  {0.5f, 0.5f}, {0, 0}, {720, 720});
    glow->transform()->SetSiblingIndex(1);
    glow->gameObject()->SetActive(false);
    s.m_SuperReliveAnim = glow->gameObject();
    auto burstData = Engine::SkeletonData::Load(kReliveBurstSkeleton);
    // A missing skeleton is not fatal: it is logged, the object is still made, and
    // m_SuperReliveSpine is set either way.
    if (!burstData)
        Engine::Log::Warning(Engine::Str("TileGameSceneLayout: no skeleton '", kReliveBurstSkeleton,
                                         "'; the revive shows its glow only"));
    Engine::SkeletonGraphic* burst =
        Engine::SkeletonGraphic::NewSkeletonGraphicGameObject(burstData, hud->transform());
    burst->gameObject()->SetName("ReliveBurst");
    burst->SetRaycastTarget(false);
    UiRect(burst->gameObject(), {0.5f, 0.5f}, {0, 0}, {720, 720});
    burst->transform()->SetSiblingIndex(2);
    burst->gameObject()->SetActive(false);
    s.m_SuperReliveSpine = burst->gameObject();
    // Three fly-in slots in the middle of the screen, each an icon with a light behind it and a
    // trail after it.
    Engine::GameObject* flyIn = Engine::GameObject::CreateUI("FlyIn", hud->transform());
    UiRect(flyIn, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int k = 0; k < MatchGame::UI::TileGameUi::kSlots; ++k) {
        Engine::GameObject* slot =
            Engine::GameObject::CreateUI("Slot" + std::to_string(k), flyIn->transform());
        // Neighbouring slots are 300 apart around slot 1, so three slots stand at x = -300, 0 and
        // 300.
        UiRect(slot, {0.5f, 0.5f}, {(k - 1) * 300.0f, 150}, {220, 220});
        UiImage(slot->transform(), "Light", "atlas/UiHelpers/glow", {0.5f, 0.5f}, {0, 0}, {360, 360});
        UiImage(slot->transform(), "Trail", "atlas/UiHelpers/particle_star", {0.5f, 0.5f}, {0, -60},
                {120, 120});
        UiImage(slot->transform(), "Icon", std::string(kBoard) + "icon_booster_" + std::to_string(k),
                {0.5f, 0.5f}, {0, 0}, {200, 200});
        slot->SetActive(false);
    }
    BuildSliverCoinPopup(hud);
    BuildBalloon(hud);
    // The view is looked up by the name that BuildBalloon gives it, so this must follow that call.
    // The gift box asks the scene whether a booster would have an effect now, and gets false once
    // the scene is gone.
    if (Engine::Transform* view = hud->transform()->Find("BallonView"))
        if (auto* gift = view->gameObject()->GetComponent<GiftArea>()) {
            Engine::Ref<TileGameScene> scene(&s);
            gift->boosterCanEffect = [scene](BoosterType type) {
                return scene && scene->BoosterCanEffect(type);
            };
        }
    // The testers' button (test mode only), as the home page shows it.
    Engine::GameObject* test = Engine::GameObject::CreateUI("TestButton", hud->transform());
    UiRect(test, {0, 1}, {110, -330}, {150, 90});
    auto* testBack = test->AddComponent<Engine::Image>();
    testBack->SetSprite(Engine::UIAssetResolver::ResolveSprite("atlas/LevelDialogs:btn_green"));
    testBack->SetType(Engine::Image::Type::Sliced);
    test->AddComponent<Engine::Button>();
    UiText(test->transform(), "Label", {0.5f, 0.5f}, {0, 0}, {150, 90}, 40, Engine::Color::white())
        ->SetText("TEST");
    test->SetActive(false);

    // The component is added when the children it refers to by path already exist. It reads the
    // game's state through the functions below and keeps no pointer to the scene; each of them
    // checks its Ref first.
    auto* ui = hud->AddComponent<MatchGame::UI::TileGameUi>();
    ui->mainCamera = s.camera;
    ui->goldIcon = "Gold/icon";
    ui->goldNumTxt = "Gold/num";
    Engine::Ref<TileGameScene> scene(&s);
    ui->collectCount = [scene] {
        // A scene that is gone counts as 0 of 0, the same as a level with nothing to collect.
        return scene ? std::pair<int, int>{scene->collectNum, scene->collectMaxNum} : std::pair<int, int>{};
    };
    ui->hasCollect = [scene] { return scene && scene->collectMaxNum > 0; };
    // The button is looked up through the bar on each call, so null is a normal answer when the
    // bar or its button is not there.
    ui->addSlotButton = [scene]() -> BoosterBtn* {
        if (!scene || !scene->recycleBin || !scene->recycleBin->addSlotTrans) return nullptr;
        return scene->recycleBin->addSlotTrans->GetComponent<BoosterBtn>();
    };
    s.ui = ui;
}

void TileGameSceneLayout::BuildSliverCoinPopup(Engine::GameObject* hud) {
    // Under the level label on the left: the panel pops up there, the coin pops below it to the
    // right and hops in. Coin, start and panel share one parent and one anchor, as the hop works on
    // anchored positions.
    Engine::GameObject* popup = Engine::GameObject::CreateUI("SliverCoinAnim", hud->transform());
    // The parent has no size and sits in the HUD's top left corner, so the children's middle
    // anchors all fall on that corner and their positions count from it: {190, -340} is 190 to the
    // right and 340 down.
    UiRect(popup, {0, 1}, {0, 0}, {0, 0});
    Engine::GameObject* from = Engine::GameObject::CreateUI("From", popup->transform());
    // The start has the coin's own position, {400, -560}. Move both together, or the coin will not
    // appear where its hop begins.
    UiRect(from, {0.5f, 0.5f}, {400, -560}, {10, 10});
    Engine::GameObject* panel = Engine::GameObject::CreateUI("Panel", popup->transform());
    UiRect(panel, {0.5f, 0.5f}, {190, -340}, {270, 100});
    auto* back = panel->AddComponent<Engine::Image>();
    back->SetSprite(Engine::UIAssetResolver::ResolveSprite(std::string(kHud) + "sliver_panel"));
    back->SetType(Engine::Image::Type::Sliced);
    back->SetRaycastTarget(false);
    UiImage(panel->transform(), "Effect", std::string(kHud) + "sliver_glow", {0.5f, 0.5f}, {0, 0},
            {300, 300});
    UiImage(panel->transform(), "Icon", "atlas/Flight/silver_coin", {0.5f, 0.5f}, {-88, 2}, {96, 96});
    Engine::Text* balance =
        UiText(panel->transform(), "Count", {0.5f, 0.5f}, {38, 0}, {180, 90}, 44, {0.16f, 0.3f, 0.55f, 1});
    // Replaces the dark outline that UiText sets with a light one, since this text is dark on a
    // light panel.
    balance->GetComponent<Engine::Outline>()->SetEffectColor({1, 1, 1, 0.9f});
    panel->SetActive(false);
    Engine::GameObject* coin = Engine::GameObject::CreateUI("Coin", popup->transform());
    UiRect(coin, {0.5f, 0.5f}, {400, -560}, {130, 130});
    coin->AddComponent<Engine::Image>()->SetSprite(
        Engine::UIAssetResolver::ResolveSprite("atlas/Flight/silver_coin"));
    coin->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    UiText(coin->transform(), "Count", {0.5f, 0.5f}, {0, -70}, {180, 70}, 50, Engine::Color::white());
    popup->AddComponent<AddSliverCoinAnim>();
}

void TileGameSceneLayout::BuildBalloon(Engine::GameObject* hud) {
    // The balloon floats across the board with the gift box hanging from it; it waits off screen.
    Engine::GameObject* view = Engine::GameObject::CreateUI("BallonView", hud->transform());
    UiRect(view, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The box is a child of the balloon, 170 below its middle, so moving the balloon carries the
    // box along.
    Engine::Image* balloon = UiImage(view->transform(), "Balloon", std::string(kHud) + "balloon",
                                     {0.5f, 0.5f}, {760, -1500}, {192, 216});
    UiImage(balloon->transform(), "Box", std::string(kHud) + "gift_box", {0.5f, 0.5f}, {0, -170}, {170, 170});
    view->AddComponent<GiftArea>();
}

// The order matters: the camera is set first, then the bar, and only then the buttons, because
// their places are worked out by projecting the bar's world positions through the finished camera.
void TileGameSceneLayout::FitToCamera(TileGameScene& s) {
    if (!s.camera) return;
    Engine::Transform* camT = s.camera->transform();
    // The camera's height is remembered on the first call only. This method moves the camera, so
    // reading it again would take the shifted height for the original one.
    if (!s.m_ViewKnown) s.m_ViewY = camT->position().y, s.m_ViewKnown = true;
    s.m_ViewHalf = s.camera->orthographicSize();
    // At least one pixel each way, so that a window without size cannot cause a division by zero
    // below.
    const float pixelsH = static_cast<float>(std::max(1, s.camera->pixelHeight()));
    const float aspect = static_cast<float>(std::max(1, s.camera->pixelWidth())) / pixelsH;
    const float half = s.m_ViewHalf;
    const float halfW = half * aspect;
    // The banner ad's strip at the bottom is kept clear: the board's view (its bar and buttons)
    // is fitted into the screen above it, a little smaller.
    const float reserve = std::clamp(s.m_BannerReserve, 0.0f, pixelsH * 0.25f);
    // The view grows so that its old height fits into the pixels above the strip. With 2000
    // pixels, a strip of 200 and a half height of 10, the new half is 10 * 2000 / 1800 = 11.11.
    const float viewHalf = half * pixelsH / (pixelsH - reserve);
    const float bottom = s.m_ViewY - half;  // the view's lowest world line, at the strip's top
    Engine::Vector3 cam = camT->position();
    // The strip's height in world units is taken off below the old bottom line. In the example it
    // is 200 * 22.22 / 2000 = 2.22, so the camera stands 8.89 above that line and the top edge
    // stays at 20 above it, where it was.
    cam.y = bottom - reserve * 2 * viewHalf / pixelsH + viewHalf;
    camT->SetPosition(cam);
    s.camera->SetOrthographicSize(viewHalf);
    Engine::Transform* root = s.transform();
    if (auto* back = root->Find("Backdrop")) {
        // The backdrop follows the camera and is fitted to the enlarged view, so it also fills the
        // part behind the strip.
        back->SetPosition({cam.x, cam.y, 20});
        if (auto* change = back->GetComponent<BackgroundChange>())
            change->FitToView(viewHalf * aspect * 2, viewHalf * 2);
    }
    // The bar sits a fifth of the way up the screen, the tray just above it; the board fills
    // the space between the bar and the level label.
    const float barY = bottom + half * 2 * 0.205f;
    // Eight slots and a margin need 8 * 1.34 + 0.6 = 11.32 units. A view 10 wide scales the bar to
    // 0.88, while a wider one leaves it at full size.
    const float scale = std::min(1.0f, halfW * 2 / (8 * kSlotSpacing + 0.6f));
    if (s.recycleBin) {
        s.recycleBin->transform()->SetPosition({cam.x, barY, 0});
        s.recycleBin->transform()->SetLocalScale({scale, scale, 1});
    }
    if (auto* tray = root->Find("TrayBack")) {
        tray->SetPosition({cam.x, barY + 1.5f * scale, 0});
        tray->SetLocalScale({0.97f * scale, 0.97f * scale, 1});
    }
    // Extra-slot button over the eighth slot.
    if (s.recycleBin && s.recycleBin->addSlotTrans && s.recycleBin->tilePos.size() > 7) {
        const Engine::Vector3 p = s.camera->WorldToScreenPoint(s.recycleBin->tilePos[7]->position());
        s.recycleBin->addSlotTrans->SetPosition({p.x, p.y, 0});
    }
    // The booster buttons rise with the bar.
    if (auto* hud = s.canvas ? s.canvas->transform()->Find("TileHud/BottomBtns") : nullptr) {
        // Here scale is the canvas's pixels per unit and hides the bar's scale above. The lower
        // limit protects the division further down.
        const float scale = std::max(0.01f, s.canvas->scaleFactor());
        // Without a strip the bar is at 0.205 of the screen height and the rise is 0. In the
        // example above it is projected to pixel 569 instead of 410, so the row rises by 159
        // pixels, divided by the canvas scale.
        const float rise =
            s.recycleBin ? s.camera->WorldToScreenPoint({cam.x, barY, 0}).y - 0.205f * pixelsH : 0;
        if (auto* rt = hud->gameObject()->rectTransform())
            rt->SetAnchoredPosition({0, kBoosterRowY + rise / scale});
    }
}

// Position 2 selects one text and any other value the second. The panel hides itself again after
// 1.5 seconds.
void TileGameSceneLayout::ShowHardTip(TileGameScene& s, int position) {
    if (!s.m_VictoryBanner) return;
    if (auto* t = s.m_VictoryBanner->transform()->Find("text"))
        t->GetComponent<Engine::Text>()->SetText(Localized(position == 2 ? "30073" : "30072"));
    s.m_VictoryBanner->SetActive(true);
    // The timer holds a Ref, so it does nothing if the banner was destroyed in the meantime.
    Engine::Ref<Engine::GameObject> banner(s.m_VictoryBanner);
    s.Invoke(
        [banner] {
            if (banner) banner->SetActive(false);
        },
        1.5f);
}

// Text and back picture both depend on the result. In contrast to ShowHardTip no timer is started
// here, so the banner stays until other code hides it.
void TileGameSceneLayout::ShowBanner(TileGameScene& s, bool won) {
    if (!s.m_VictoryBanner) return;
    if (auto* t = s.m_VictoryBanner->transform()->Find("text"))
        t->GetComponent<Engine::Text>()->SetText(Localized(won ? "39601" : "35046"));
    if (auto* b = s.m_VictoryBanner->transform()->Find("back"))
        b->GetComponent<Engine::Image>()->SetSprite(
            Engine::UIAssetResolver::ResolveSprite(std::string(kBoard) + (won ? "bar_bg_0" : "bar_bg_2")));
    s.m_VictoryBanner->SetActive(true);
    // It starts small, and OutBack carries it slightly past full size before it settles.
    s.m_VictoryBanner->transform()->SetLocalScale({0.3f, 0.3f, 1});
    Engine::Tweens::Scale(s.m_VictoryBanner->transform(), 1.0f, 0.35f).SetEase(Engine::Ease::OutBack);
}

// Converts the counter's place on the canvas to the board's plane, so that a world object can fly
// to it. The icon's position is taken as screen pixels.
Engine::Vector3 TileGameSceneLayout::GoldIconWorld(TileGameScene& s) {
    // Without an icon or camera a point high above the middle is returned, so a caller still has a
    // target to fly to.
    if (!s.m_GoldIcon || !s.camera) return {0, 10, 0};
    Engine::Vector3 p = s.m_GoldIcon->transform()->position();
    // ScreenToWorldPoint takes z as the distance from the camera. This value reaches the plane z =
    // 0, where the board lies.
    p.z = -s.camera->transform()->position().z;
    Engine::Vector3 w = s.camera->ScreenToWorldPoint(p);
    w.z = 0;
    return w;
}

}  // namespace DrelkGame
