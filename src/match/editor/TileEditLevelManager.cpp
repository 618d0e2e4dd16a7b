// The editor's set-up and frame, its grid, counts, layers and random pool.
#include "match/editor/TileEditLevelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"
#include "match/core/ObjectPool.h"
#include "match/editor/OneShowLayer.h"
#include "match/editor/TileEditLevelParts.h"
#include "match/editor/TileImageIcon.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

using TileEditParts::SetText;
using TileEditParts::WholeNumber;

namespace {

constexpr int kMaxGrid = 30;  // a bigger grid than this is a typing slip, not a level

Engine::Ref<TileEditLevelManager>& InstanceRef() {
    static Engine::Ref<TileEditLevelManager> instance;
    return instance;
}

}  // namespace

TileEditLevelManager* TileEditLevelManager::Instance() {
    return InstanceRef().get();
}

void TileEditLevelManager::Awake() {
    InstanceRef() = Engine::Ref<TileEditLevelManager>(this);
    TileItem::editorHalfCell = kHalf;
}

void TileEditLevelManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying an older one does not
    // unregister a newer one that awoke in the meantime.
    if (InstanceRef().get() == this) InstanceRef() = nullptr;
}

// Builds the controls and the grid before it subscribes to the fields and toggles, so nothing done
// during the set-up comes back through these handlers.
void TileEditLevelManager::Start() {
    CreateLayerControls();
    RebuildGrid();
    CreateTileIcons();
    if (widthText) widthText->onValueChanged() += [this](const std::string& t) { OnGridWidthChanged(t); };
    if (heightText) heightText->onValueChanged() += [this](const std::string& t) { OnGridHeightChanged(t); };
    if (showAllLayerToggle)
        showAllLayerToggle->onValueChanged() += [this](bool on) { OnShowAllLayersChanged(on); };
    if (clearToggle) clearToggle->onValueChanged() += [this](bool on) { OnClearToggleChanged(on); };
    selectId = -1;
    m_Started = true;
}

// Copies the oneShowLayer template once per layer, numbered from 1, and offers the same names in
// the same order in the draw dropdown.
void TileEditLevelManager::CreateLayerControls() {
    if (!oneShowLayer) return;
    Engine::Transform* parent = oneShowLayer->transform()->parent();
    std::vector<std::string> entries;
    for (int n = 1; n <= kLayers; ++n) {
        Engine::GameObject* copy = Engine::Instantiate(oneShowLayer->gameObject(), parent, false);
        copy->SetName("layer" + std::to_string(n));
        copy->SetActive(true);
        // The copy's Start has not linked it to showLayerList yet; it needs its number first,
        // because Start looks that number up.
        copy->GetComponent<OneShowLayer>()->UpdateLayer(n);
        copy->transform()->SetLocalScale({1, 1, 1});
        entries.push_back("第" + std::to_string(n) + "层");
    }
    if (drawDropdown) drawDropdown->AddOptions(entries);
}

void TileEditLevelManager::CreateTileIcons() {
    if (!TileImageIcon || !selectTile) return;
    // Runs up to and including kFaces, so id 0 gets an icon too and there are kFaces + 1 of them.
    for (int id = 0; id <= kFaces; ++id) {
        Engine::GameObject* copy = Engine::Instantiate(TileImageIcon->gameObject(), selectTile, false);
        copy->SetName("icon" + std::to_string(id));
        // Inside this class the member TileImageIcon hides the type of the same name, hence the
        // DrelkGame:: in front.
        copy->GetComponent<DrelkGame::TileImageIcon>()->ShowImage(id, 0);
        copy->SetActive(true);
        copy->transform()->SetLocalPosition({1, 1, 1});
        copy->transform()->SetLocalScale({1, 1, 1});
    }
}

void TileEditLevelManager::Update() {
    if (!camera) return;
    auto* events = Engine::EventSystem::current();
    const bool overUi = events && events->IsPointerOverGameObject();
    Engine::Vector3 p = Engine::Input::mousePosition();
    // ScreenToWorldPoint takes z as the distance from the camera. With the camera at z -10 this
    // gives 10, which puts the point on the world plane z = 0.
    p.z = -camera->transform()->position().z;
    const Engine::Vector3 w = camera->ScreenToWorldPoint(p);
    const Engine::Vector2 world{w.x, w.y};
    // A click handler that returns false ends the frame's input here, so neither the other button
    // nor the keys are looked at.
    if (Engine::Input::GetMouseButtonDown(0) && !overUi && !LeftClick(world)) return;
    if (Engine::Input::GetMouseButtonDown(1) && !overUi && !RightClick(world)) return;
    // Typing a number into a field is not a nudge.
    if (events && events->currentSelectedGameObject())
        if (auto* f = events->currentSelectedGameObject()->GetComponent<Engine::InputField>();
            f && f->isFocused())
            return;
    // Reacts to the release, so holding a key down does not repeat the step.
    for (Engine::KeyCode k : {Engine::KeyCode::S, Engine::KeyCode::W, Engine::KeyCode::D, Engine::KeyCode::A})
        if (Engine::Input::GetKeyUp(k)) KeyReleased(k);
}

// Grid, counts, layers and the pool.

void TileEditLevelManager::OnGridWidthChanged(const std::string& text) {
    auto n = WholeNumber(text);
    // Half-typed or out-of-range text leaves the present grid standing; 1 to kMaxGrid is accepted.
    if (!n || *n < 1 || *n > kMaxGrid) return;
    gridWidth = *n;
    RebuildGrid();
}

void TileEditLevelManager::OnGridHeightChanged(const std::string& text) {
    auto n = WholeNumber(text);
    if (!n || *n < 1 || *n > kMaxGrid) return;
    gridHeight = *n;
    RebuildGrid();
}

// Centres the grid on the world origin with row 0 at the top. For a width of 7, column 0 lies at
// -3 * length and column 3 at 0; for a width of 8, column 0 lies at -3.5 * length.
Engine::Vector3 TileEditLevelManager::CellWorld(int c, int r) const {
    return {length * (c - (gridWidth - 1) / 2.0f), length * ((gridHeight - 1) / 2.0f - r), 2};
}

// Hands the old cells back to the pool and lays out new ones column by column. CellAt computes its
// index from that order, so the two loops must not be swapped. Placed tiles in list are not
// touched.
void TileEditLevelManager::RebuildGrid() {
    for (TileItemBg* cell : bgList)
        if (tileBgPool) tileBgPool->ReturnObject(cell->gameObject());
    bgList.clear();
    if (!tileBgPool) return;
    for (int c = 0; c < gridWidth; ++c)
        for (int r = 0; r < gridHeight; ++r) {
            Engine::GameObject* go = tileBgPool->GetObject();
            auto* cell = go->GetComponent<TileItemBg>();
            // Cells count 100 units per step, the scale CellName divides by to get back the
            // "column_row" name given below.
            cell->x = c * 100;
            cell->y = r * 100;
            go->SetName(std::to_string(c) + "_" + std::to_string(r));
            go->transform()->SetPosition(CellWorld(c, r));
            bgList.push_back(cell);
        }
    FitCamera();
}

void TileEditLevelManager::FitCamera() {
    if (!camera) return;
    const float aspect = static_cast<float>(std::max(1, camera->pixelWidth())) /
                         static_cast<float>(std::max(1, camera->pixelHeight()));
    // The grid takes the left part of the window, the controls the rest.
    constexpr float kGridShare = 0.5f;
    // The extra 1.0 leaves half a world unit free on each side of the grid.
    const float w = gridWidth * length + 1.0f, h = gridHeight * length + 1.0f;
    // The half height must fit the grid's height and also its width within the left share. With w
    // 12, h 8 and aspect 2 the two needs are 4 and 6; 6 wins, the view is 24 wide and its left
    // half is exactly 12.
    const float half = std::max(h / 2, w / (2 * aspect * kGridShare));
    camera->SetOrthographicSize(half);
    // The grid's centre sits in the middle of the left share.
    const float halfW = half * aspect;
    // Moves the camera right, so that the origin falls in the middle of the left share. With halfW
    // 12 the camera stands at x 6 and sees -6 to 18, whose left half runs from -6 to 6.
    camera->transform()->SetPosition({halfW * (1 - kGridShare), 0, -10});
}

TileItemBg* TileEditLevelManager::CellAt(int column, int row) const {
    const size_t i = static_cast<size_t>(column * gridHeight + row);
    // The row needs its own bound: with a height of 5, column 0 row 5 would otherwise give index
    // 5, which is column 1 row 0. The size test covers a list left empty for want of a pool.
    return column >= 0 && row >= 0 && column < gridWidth && row < gridHeight && i < bgList.size() ? bgList[i]
                                                                                                  : nullptr;
}

std::string TileEditLevelManager::CellName(const TileItemBg* cell) const {
    return std::to_string(cell->x / 100) + "_" + std::to_string(cell->y / 100);
}

void TileEditLevelManager::UpdateTileCount() {
    SetText(totalTileText, std::to_string(list.size()));
    // An empty board counts as a multiple of three as well.
    SetText(isThreeMultipleText, list.size() % 3 == 0 ? "是" : "否");
}

// tileTypeDic is a list of pairs searched from the front, so faces stay in the order they were
// first counted.
void TileEditLevelManager::Count(int face) {
    for (auto& [key, count] : tileTypeDic)
        if (key == face) {
            ++count;
            return;
        }
    tileTypeDic.emplace_back(face, 1);
}

void TileEditLevelManager::Warn(const std::string& text) {
    SetText(warningTxt, text);
}

// Changes the list first and sends the event after, because each OneShowLayer sets its toggle from
// the list on receiving it. The tiles are then updated through those toggles, not from here.
// Layers already shown are not added again.
void TileEditLevelManager::OnShowAllLayersChanged(bool on) {
    if (on) {
        for (int l = 1; l <= kLayers; ++l)
            if (std::find(showLayerList.begin(), showLayerList.end(), l) == showLayerList.end())
                showLayerList.push_back(l);
    } else {
        showLayerList.clear();
    }
    StringEventBus::Instance().Dispatch(BusEventNames::ShowLayerEvent);
}

void TileEditLevelManager::OnClearToggleChanged(bool on) {
    if (!on) return;
    if (pileTileToggle) pileTileToggle->SetIsOn(false);
    // Icon ids start at 0, so -1 means that none is selected. It is set before the event, so a
    // listener that reads selectId finds the new value.
    selectId = -1;
    StringEventBus::Instance().Dispatch(BusEventNames::SelectIconEvent);
}

// Adds a face to the random pool once; a repeated id changes nothing. The id is stored even when
// there is no template or parent to make an icon with.
void TileEditLevelManager::AddRandomTile(int id) {
    if (std::find(randomList.begin(), randomList.end(), id) != randomList.end()) return;
    if (TileImageIcon && difficultyTile) {
        Engine::GameObject* copy = Engine::Instantiate(TileImageIcon->gameObject(), difficultyTile, false);
        copy->SetName("pool" + std::to_string(id));
        copy->GetComponent<DrelkGame::TileImageIcon>()->ShowImage(id, 1);
        copy->SetActive(true);
        copy->transform()->SetLocalPosition({1, 1, 1});
        copy->transform()->SetLocalScale({1, 1, 1});
    }
    randomList.push_back(id);
    SetText(randomNumTxt, std::to_string(randomList.size()));
}

// Drops the id from the pool and refreshes the number; the "pool" icon made by AddRandomTile is
// not removed here. An id that is not in the pool does no harm.
void TileEditLevelManager::RemoveRandomTile(int id) {
    randomList.erase(std::remove(randomList.begin(), randomList.end(), id), randomList.end());
    SetText(randomNumTxt, std::to_string(randomList.size()));
}

bool TileEditLevelManager::GetSetRandomImage() const {
    return randomTileToggle && randomTileToggle->isOn();
}

// Only switches the tiles' objects on or off. Hidden tiles stay in list, so UpdateTileCount and
// FindTileByName still include them.
void TileEditLevelManager::UpdateTile() {
    for (TileItem* t : list)
        t->gameObject()->SetActive(std::find(showLayerList.begin(), showLayerList.end(), t->tileInfo.layer) !=
                                   showLayerList.end());
}

// Returns the first tile with that name, or null when there is none.
TileItem* TileEditLevelManager::FindTileByName(const std::string& name) const {
    for (TileItem* t : list)
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

}  // namespace DrelkGame
