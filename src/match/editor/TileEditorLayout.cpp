/*
 * Builds the editor's scene in one pass and returns its manager with the control pointers filled
 * in. Small helpers turn a panel position and size into captions, fields, buttons, check boxes,
 * drop-downs and grids, and Build calls them row by row while a running y moves down the panel.
 * The camera and the two object pools come first, then the canvas, then the manager, because the
 * controls are stored in it and the button callbacks call it. Two inactive templates, an icon and
 * a layer toggle, are made last for the manager to copy.
 */
#include "match/editor/TileEditorLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"
#include "match/core/ObjectPool.h"
#include "match/editor/OneShowLayer.h"
#include "match/editor/TileEditLevelManager.h"
#include "match/editor/TileImageIcon.h"
#include "match/editor/TileLevel.h"
#include "match/effects/MatchUiBuild.h"

namespace DrelkGame {

namespace {

using namespace MatchUiBuild;

// The closing slash matters: Art joins folder and name without adding one, so "field" becomes
// "atlas/TileEditor/field".
constexpr const char* kAtlas = "atlas/TileEditor/";
constexpr Engine::Color kInk{0.16f, 0.12f, 0.24f, 1};
constexpr Engine::Color kLight{1, 0.97f, 0.9f, 1};

std::string Art(const char* name) {
    return std::string(kAtlas) + name;
}

// Controls are placed from the panel's top-left corner, in canvas units.
Engine::GameObject* At(Engine::Transform* panel, const std::string& name, float x, float y, float w,
                       float h) {
    // Both anchors and the pivot sit on the top-left corner, so the size delta is the real size
    // and the position is the offset of the control's own corner. The interface's y axis points
    // up, hence the minus sign: y = 14 puts the top edge 14 units below the panel's top.
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, panel);
    auto* rt = go->rectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    return go;
}

// The height is fixed at 36 and presses pass through. Every caption object gets the same name,
// "caption", so a caller that wants to change the text later has to keep the returned pointer.
Engine::Text* Caption(Engine::Transform* panel, const std::string& text, float x, float y, float w,
                      Engine::Color color = kLight, int size = 22) {
    Engine::GameObject* go = At(panel, "caption", x, y, w, 36);
    auto* t = go->AddComponent<Engine::Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(Engine::TextAnchor::MiddleLeft);
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}

// The text fills its parent and ignores raycasts, so a press on the words still reaches the
// control beneath them.
Engine::Text* InnerText(Engine::Transform* parent, const std::string& text, int size = 22) {
    auto* t = Stretch(parent, "Text")->AddComponent<Engine::Text>();
    t->SetFontSize(size);
    t->SetColor(kInk);
    t->SetAlignment(Engine::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}

// The start value is set without a change event, so no listener runs during the build. An empty
// value leaves the field blank, which FieldNumber reports as no number, not as 0.
Engine::InputField* Field(Engine::Transform* panel, const std::string& name, const std::string& value,
                          float x, float y, float w) {
    Engine::GameObject* go = At(panel, name, x, y, w, 40);
    auto* bg = AddImage(go, Art("field"), true, true);
    auto* f = go->AddComponent<Engine::InputField>();
    f->SetTargetGraphic(bg);
    f->SetTextComponent(InnerText(go->transform(), ""));
    f->SetContentType(Engine::InputField::ContentType::IntegerNumber);
    // A minus sign uses one of the five characters, so typed values run from -9999 to 99999 and
    // fit an int with ease.
    f->SetCharacterLimit(5);
    f->SetTextWithoutNotify(value);
    return f;
}

// The label also becomes the object's name, so renaming a button changes what a search by name
// finds.
Engine::Button* Btn(Engine::Transform* panel, const std::string& label, float x, float y, float w,
                    std::function<void()> action) {
    Engine::GameObject* go = At(panel, label, x, y, w, 44);
    auto* img = AddImage(go, Art("button"), true, true);
    auto* b = go->AddComponent<Engine::Button>();
    b->SetTargetGraphic(img);
    // InnerText writes in the dark ink used on fields; a button needs the light colour instead.
    InnerText(go->transform(), label)->SetColor(kLight);
    b->onClick() += std::move(action);
    return b;
}

// A check box with its label to the right.
Engine::Toggle* Check(Engine::Transform* parent, const std::string& name, const std::string& label, float x,
                      float y, float w) {
    Engine::GameObject* go = At(parent, name, x, y, w, 34);
    auto* hit = AddImage(go, Art("field"), true, true);
    hit->SetColor({1, 1, 1, 0});  // the row takes the presses; its box shows
    Engine::GameObject* box = Rect(go->transform(), "Background", {0, 0.5f}, {17, 0}, {30, 30});
    AddImage(box, Art("toggle_off"));
    Engine::GameObject* mark = Rect(box->transform(), "Checkmark", {0.5f, 0.5f}, {0, 0}, {26, 26});
    auto* markImg = AddImage(mark, Art("toggle_on"));
    // The x given is the label's middle. With w = 160 the label is 120 wide and centred at 40 + 60
    // = 100, so it covers 40 to 160 and stays clear of the box.
    Engine::GameObject* lab = Rect(go->transform(), "Label", {0, 0.5f}, {40 + (w - 40) / 2, 0}, {w - 40, 34});
    auto* t = lab->AddComponent<Engine::Text>();
    t->SetFontSize(20);
    t->SetColor(kLight);
    t->SetAlignment(Engine::TextAnchor::MiddleLeft);
    t->SetRaycastTarget(false);
    t->SetText(label);
    auto* toggle = go->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(hit);
    // The toggle shows or hides this check mark by its state; the box behind it stays visible.
    // Setting the state to off without an event makes the two agree from the start.
    toggle->SetGraphic(markImg);
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

// A choice is reported by its index, so the order of the entries is part of their meaning:
// reordering them changes what a reader of the value gets.
Engine::Dropdown* Chooser(Engine::Transform* panel, const std::string& name, std::vector<std::string> entries,
                          float x, float y, float w) {
    Engine::GameObject* go = At(panel, name, x, y, w, 40);
    auto* bg = AddImage(go, Art("field"), true, true);
    auto* d = go->AddComponent<Engine::Dropdown>();
    d->SetTargetGraphic(bg);
    d->SetCaptionText(InnerText(go->transform(), ""));
    d->SetItemHeight(34);
    d->AddOptions(entries);
    return d;
}

// Children are placed by the layout group, row after row with gaps of 4, so a position set on a
// child by hand does not last.
Engine::Transform* Grid(Engine::Transform* panel, const std::string& name, float x, float y, float w, float h,
                        Engine::Vector2 cell, int columns) {
    Engine::GameObject* go = At(panel, name, x, y, w, h);
    auto* g = go->AddComponent<Engine::GridLayoutGroup>();
    g->SetCellSize(cell);
    g->SetSpacing({4, 4});
    g->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(columns);
    return go->transform();
}

}  // namespace

TileEditLevelManager* TileEditorLayout::Build() {
    // Controls get no input without an event system, so one is made if the scene has none; an
    // existing one is kept.
    if (!Engine::EventSystem::current())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    Engine::GameObject* camGo = Engine::GameObject::Create("EditorCamera");
    // The camera stands back from the tiles' plane at z = 0. An orthographic size of 9 is half the
    // visible height, so 18 world units fit from bottom to top.
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(9);
    cam->SetBackgroundColor({0.33f, 0.42f, 0.58f, 1});

    // The pools and their templates (kept inactive under them).
    auto makePool = [](const char* name) {
        // The pool must exist before its template, because the template is created as its child;
        // the prefab reference is therefore set afterwards.
        Engine::GameObject* go = Engine::GameObject::Create(name);
        return go->AddComponent<MatchGame::Core::ObjectPool>();
    };
    MatchGame::Core::ObjectPool* tilePool = makePool("TilePool");
    TileItem* tileTpl = TileItem::Create(tilePool->transform());
    // Trigger contacts let a tile shade while a higher one covers it.
    tileTpl->gameObject()->GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    {
        // The pile number over a tile.
        Engine::GameObject* label = Engine::GameObject::CreateUI("text", tileTpl->transform());
        auto* c = label->AddComponent<Engine::Canvas>();
        c->SetRenderMode(Engine::RenderMode::WorldSpace);
        c->SetSortingOrder(5000);  // over every tile
        // The scale of 0.01 below turns canvas units into world units: the 140 by 80 area becomes
        // 1.4 by 0.8, and the font size of 60 becomes about 0.6. Change size and scale together.
        label->rectTransform()->SetSizeDelta({140, 80});
        label->transform()->SetLocalScale({0.01f, 0.01f, 1});
        label->transform()->SetLocalPosition({0.4f, 0.45f, 0});
        auto* t = label->AddComponent<Engine::Text>();
        t->SetFontSize(60);
        t->SetFontStyle(Engine::FontStyle::Bold);
        t->SetColor({1, 0.3f, 0.45f, 1});
        t->SetAlignment(Engine::TextAnchor::MiddleCenter);
        t->SetRaycastTarget(false);
    }
    // Switched off once complete, so the template itself neither draws nor touches the real tiles'
    // colliders.
    tileTpl->gameObject()->SetActive(false);
    tilePool->prefab = Engine::Ref<Engine::GameObject>(tileTpl->gameObject());

    MatchGame::Core::ObjectPool* cellPool = makePool("CellPool");
    Engine::GameObject* cellTpl = Engine::GameObject::Create("Cell", cellPool->transform());
    auto* cellSprite = cellTpl->AddComponent<Engine::SpriteRenderer>();
    cellSprite->SetSpriteRef(Art("cell"));
    // A negative order keeps the grid behind sprites that use the default order of 0.
    cellSprite->SetSortingOrder(-100);
    // The collider is 0.01 short on each side, so cells placed one length apart leave a gap of
    // 0.02 and a point never falls in two of them.
    cellTpl->AddComponent<Engine::BoxCollider2D>()->SetSize(
        {TileEditLevelManager::length - 0.02f, TileEditLevelManager::length - 0.02f});
    cellTpl->AddComponent<TileItemBg>();
    cellTpl->SetActive(false);
    cellPool->prefab = Engine::Ref<Engine::GameObject>(cellTpl);

    // The controls.
    Engine::GameObject* canvasGo = Engine::GameObject::CreateUI("EditorCanvas");
    canvasGo->AddComponent<Engine::Canvas>();
    auto* scaler = canvasGo->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // At 1600 by 1000 one canvas unit is one pixel; other window sizes scale the whole panel, so
    // the numbers below need no change.
    scaler->SetReferenceResolution({1600, 1000});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasGo->AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject* panelGo = Engine::GameObject::CreateUI("Panel", canvasGo->transform());
    auto* prt = panelGo->rectTransform();
    // The panel spans the right half of the canvas, less 16 units in each direction: 784 by 984 at
    // the reference size. The rows below end at y = 902, so about 80 units are left for new ones.
    prt->SetAnchorMin({0.5f, 0});
    prt->SetAnchorMax({1, 1});
    prt->SetSizeDelta({-16, -16});
    AddImage(panelGo, Art("panel"), true, true);
    panelGo->AddComponent<TileLevel>();
    Engine::Transform* p = panelGo->transform();

    Engine::GameObject* editorGo = Engine::GameObject::Create("TileEditLevelManager");
    // The pointers are assigned from outside after the component is added. Start runs only later,
    // so it finds them set, provided they are all assigned before Build returns.
    auto* e = editorGo->AddComponent<TileEditLevelManager>();
    e->camera = cam;
    e->tilePool = tilePool;
    e->tileBgPool = cellPool;

    float y = 14;
    // A 36-unit caption placed 2 lower than a 40-unit field shares its centre line: 16 + 18 and 14
    // + 20 are both 34. Later rows do the same by raising the field by 2 or 3.
    Caption(p, "关卡", 16, y + 2, 60);
    e->levelText = Field(p, "levelText", "1", 70, y, 90);
    // The callbacks hold the manager by plain pointer, so it has to live as long as these buttons
    // can be clicked.
    Btn(p, "打开", 170, y, 80, [e] { e->OpenLevel(); });
    Btn(p, "新建", 256, y, 80, [e] { e->NewLevel(); });
    Btn(p, "上一关", 342, y, 90, [e] { e->PreLevel(); });
    Btn(p, "下一关", 438, y, 90, [e] { e->NextLevel(); });
    Btn(p, "保存", 534, y, 80, [e] { e->Save(); });
    Btn(p, "撤销", 620, y, 80, [e] { e->PreOperate(); });
    Btn(p, "重做", 706, y, 60, [e] { e->NextOperate(); });
    y += 52;
    Caption(p, "当前关卡", 16, y, 100);
    e->curlevelText = Caption(p, "0", 110, y, 70, {1, 0.85f, 0.4f, 1});
    Caption(p, "已载入", 190, y, 80);
    e->curLevelTxt = Caption(p, "-", 266, y, 70, {1, 0.85f, 0.4f, 1});
    Caption(p, "宽", 350, y, 30);
    e->widthText = Field(p, "widthText", "9", 378, y - 2, 60);
    Caption(p, "高", 450, y, 30);
    e->heightText = Field(p, "heightText", "9", 478, y - 2, 60);
    Caption(p, "难度", 552, y, 50);
    // Despite the member's name, the entries are difficulty grades: index 0 is normal, 1 hard and
    // 2 very hard.
    e->positionDropdown = Chooser(p, "positionDropdown", {"普通", "困难", "超难"}, 604, y - 2, 160);
    y += 50;
    Caption(p, "绘制层", 16, y, 80);
    // The list starts with the "do not draw" entry alone, at index 0, so entries appended later
    // count from 1.
    e->drawDropdown = Chooser(p, "drawDropdown", {"不绘制"}, 96, y - 2, 150);
    e->showAllLayerToggle = Check(p, "showAllLayerToggle", "显示全部层", 262, y, 160);
    e->clearToggle = Check(p, "clearToggle", "擦除", 430, y, 100);
    e->offsetToggle = Check(p, "offsetToggle", "整体移动", 540, y, 140);
    y += 46;
    e->pileTileToggle = Check(p, "pileTileToggle", "堆叠", 16, y, 100);
    Caption(p, "张数", 122, y, 50);
    e->pileInputField = Field(p, "pileInputField", "3", 176, y - 3, 60);
    // Pile directions by index: 0 down, 1 up, 2 right, 3 left.
    e->pileIDropdown = Chooser(p, "pileIDropdown", {"向下", "向上", "向右", "向左"}, 246, y - 3, 110);
    e->randomTileToggle = Check(p, "randomTileToggle", "加入随机池", 380, y, 170);
    Caption(p, "随机池", 560, y, 70);
    e->randomNumTxt = Caption(p, "0", 632, y, 60, {1, 0.85f, 0.4f, 1});
    y += 46;
    Caption(p, "生成:最小", 16, y, 110);
    // The five generator fields start blank, which reads as "no number" and can be told apart from
    // a typed 0.
    e->randomMin = Field(p, "randomMin", "", 118, y - 3, 64);
    Caption(p, "最大", 190, y, 50);
    e->randomMax = Field(p, "randomMax", "", 238, y - 3, 64);
    Caption(p, "层数", 310, y, 50);
    e->randomLevel = Field(p, "randomLevel", "", 358, y - 3, 56);
    Caption(p, "首层%", 420, y, 70);
    e->oneLayerRate = Field(p, "oneLayerRate", "", 484, y - 3, 56);
    Caption(p, "生长%", 546, y, 70);
    e->hightLayerRate = Field(p, "hightLayerRate", "", 610, y - 3, 56);
    Btn(p, "随机生成", 674, y - 4, 92, [e] { e->RandomLevel(); });
    y += 46;
    Caption(p, "棋子数", 16, y, 80);
    e->totalTileText = Caption(p, "0", 96, y, 70, {1, 0.85f, 0.4f, 1});
    Caption(p, "三的倍数", 170, y, 100);
    // Starts as "yes" to agree with the count of 0 beside it, which is a multiple of three.
    e->isThreeMultipleText = Caption(p, "是", 270, y, 50, {1, 0.85f, 0.4f, 1});
    e->warningTxt = Caption(p, "", 330, y, 440, {1, 0.45f, 0.45f, 1});
    y += 40;
    e->printTxt = Caption(p, "", 16, y, 750, {0.75f, 1, 0.75f, 1}, 18);
    e->printTxt->rectTransform()->SetSizeDelta({750, 70});
    e->printTxt->SetAlignment(Engine::TextAnchor::UpperLeft);
    y += 74;

    // The palette and the random pool.
    Caption(p, "图案", 16, y, 80);
    y += 34;
    // Fourteen icons of 50 with 13 gaps of 4 take 752 of the 760 units, and three rows take 158 of
    // 162, so 42 icons fit.
    e->selectTile = Grid(p, "selectTile", 16, y, 760, 162, {50, 50}, 14);
    y += 172;
    Caption(p, "随机池图案(点击移除)", 16, y, 300);
    y += 34;
    e->difficultyTile = Grid(p, "difficultyTile", 16, y, 760, 64, {56, 56}, 13);
    y += 70;
    Caption(p, "显示的层", 16, y, 120);
    y += 34;
    // Six columns of 120 take 740 of the 760 units; the 30 toggles make five rows, 186 of 190
    // high.
    Engine::Transform* layers = Grid(p, "layers", 16, y, 760, 190, {120, 34}, 6);

    // The templates the editor copies: an icon and a layer toggle.
    Engine::GameObject* iconGo = Rect(p, "TileImageIcon", {0, 0}, {-500, -500}, {50, 50});
    auto* iconImg = AddImage(iconGo, Art("random_face"), false, true);
    iconGo->AddComponent<Engine::Button>()->SetTargetGraphic(iconImg);
    Rect(iconGo->transform(), "select", {0.5f, 0.5f}, {0, 0}, {56, 56})
        ->AddComponent<Engine::Image>()
        ->SetSprite(Engine::UIAssetResolver::ResolveSprite(Art("icon_select")));
    // The frame is larger than the icon and lies over it; if it took raycasts, it would catch the
    // clicks meant for the button.
    iconGo->transform()->Find("select")->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    iconGo->transform()->Find("select")->gameObject()->SetActive(false);
    // Added after the image, the button and the "select" child, because the component's Awake
    // looks all three up and hooks the click there.
    e->TileImageIcon = iconGo->AddComponent<TileImageIcon>();
    iconGo->SetActive(false);
    // The width of 120 and Check's height of 34 match the cell size of the layers grid. While
    // inactive, the template is skipped by the grid's layout.
    Engine::Toggle* layerTpl = Check(layers, "OneShowLayer", "", 0, 0, 120);
    e->oneShowLayer = layerTpl->gameObject()->AddComponent<OneShowLayer>();
    layerTpl->gameObject()->SetActive(false);
    return e;
}

}  // namespace DrelkGame
