#include "match/editor/TileEditLevelManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "match/board/LevelFileReader.h"
#include "match/board/LevelInfo.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"
#include "match/core/ObjectPool.h"
#include "match/editor/OneShowLayer.h"
#include "match/editor/TileImageIcon.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

namespace {

constexpr int kMaxGrid = 30;  // a bigger grid than this is a typing slip, not a level

Engine::Ref<TileEditLevelManager>& InstanceRef() {
    static Engine::Ref<TileEditLevelManager> instance;
    return instance;
}

std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    if (b < e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e || b == e) return std::nullopt;
    return v;
}

std::optional<int> FieldNumber(const Engine::InputField* field) {
    return field ? WholeNumber(field->text()) : std::nullopt;
}

void SetText(Engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

template <class T>
T* InParents(Engine::Collider2D* c) {
    for (Engine::Transform* t = c ? c->transform() : nullptr; t; t = t->parent())
        if (auto* found = t->GetComponent<T>()) return found;
    return nullptr;
}

int Face(const TileItem* t) {
    return t->tileInfo.type;
}

void ShowFace(TileItem* t) {
    // The random slot has no face of a theme: the editor shows its own picture.
    if (Face(t) == 0 && t->showSprite) t->showSprite->SetSpriteRef("atlas/TileEditor/random_face");
    if (t->selectSprite) {
        t->selectSprite->SetSpriteRef("atlas/TileEditor/select");
        t->selectSprite->SetSortingOrder(t->maskSprite->sortingOrder() + 1);
    }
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
    if (InstanceRef().get() == this) InstanceRef() = nullptr;
}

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

void TileEditLevelManager::CreateLayerControls() {
    if (!oneShowLayer) return;
    Engine::Transform* parent = oneShowLayer->transform()->parent();
    std::vector<std::string> entries;
    for (int n = 1; n <= kLayers; ++n) {
        Engine::GameObject* copy = Engine::Instantiate(oneShowLayer->gameObject(), parent, false);
        copy->SetName("layer" + std::to_string(n));
        copy->SetActive(true);
        copy->GetComponent<OneShowLayer>()->UpdateLayer(n);
        copy->transform()->SetLocalScale({1, 1, 1});
        entries.push_back("第" + std::to_string(n) + "层");
    }
    if (drawDropdown) drawDropdown->AddOptions(entries);
}

void TileEditLevelManager::CreateTileIcons() {
    if (!TileImageIcon || !selectTile) return;
    for (int id = 0; id <= kFaces; ++id) {
        Engine::GameObject* copy = Engine::Instantiate(TileImageIcon->gameObject(), selectTile, false);
        copy->SetName("icon" + std::to_string(id));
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
    p.z = -camera->transform()->position().z;
    const Engine::Vector3 w = camera->ScreenToWorldPoint(p);
    const Engine::Vector2 world{w.x, w.y};
    if (Engine::Input::GetMouseButtonDown(0) && !overUi && !LeftClick(world)) return;
    if (Engine::Input::GetMouseButtonDown(1) && !overUi && !RightClick(world)) return;
    // Typing a number into a field is not a nudge.
    if (events && events->currentSelectedGameObject())
        if (auto* f = events->currentSelectedGameObject()->GetComponent<Engine::InputField>();
            f && f->isFocused())
            return;
    for (Engine::KeyCode k : {Engine::KeyCode::S, Engine::KeyCode::W, Engine::KeyCode::D, Engine::KeyCode::A})
        if (Engine::Input::GetKeyUp(k)) KeyReleased(k);
}

// Level numbers and files.

void TileEditLevelManager::OpenLevel() {
    auto n = FieldNumber(levelText);
    if (!n) return;
    curLevel = *n;
    LoadLevel(curLevel);
    SetText(curlevelText, std::to_string(curLevel));
}

void TileEditLevelManager::NewLevel() {
    Reset();
    auto n = FieldNumber(levelText);
    if (!n) return;
    curLevel = *n;
    SetText(curlevelText, std::to_string(curLevel));
}

void TileEditLevelManager::NextLevel() {
    curLevel = std::min(curLevel + 1, kMaxLevel);
    LoadLevel(curLevel);
    SetText(curlevelText, std::to_string(curLevel));
}

void TileEditLevelManager::PreLevel() {
    curLevel = std::max(curLevel - 1, 1);
    LoadLevel(curLevel);
    SetText(curlevelText, std::to_string(curLevel));
}

std::string TileEditLevelManager::SavePath(int level) {
    return Engine::Application::dataPath() + "/TileNewLevel/" + std::to_string(level) + ".json";
}

void TileEditLevelManager::LoadLevel(int level) {
    Reset();
    if (difficultyTile)
        while (difficultyTile->childCount() > 0)
            Engine::Object::DestroyImmediate(
                difficultyTile->GetChild(difficultyTile->childCount() - 1)->gameObject());
    randomList.clear();
    SetText(randomNumTxt, "0");
    auto text = LevelFileReader::ReadText(level);
    if (!text) return;
    SetText(curLevelTxt, std::to_string(level));
    LoadLevelFromText(*text);
}

void TileEditLevelManager::Reset() {
    SetText(warningTxt, "");
    SetText(printTxt, "");
    for (TileItem* t : list) {
        t->Reset();
        t->ShowSelect(false);
        if (tilePool) tilePool->ReturnObject(t->gameObject());
    }
    list.clear();
    // The selection would otherwise point at tiles back in the pool, and keys would move them.
    selectTileItem = nullptr;
    selectPileList.clear();
}

bool TileEditLevelManager::LoadLevelFromText(const std::string& text) {
    tileTypeDic.clear();
    std::string why;
    auto info = LevelInfo::FromJson(text, &why);
    const size_t n = info ? info->map.size() : 0;
    if (info && (info->x.size() != n || info->y.size() != n || info->z.size() != n)) {
        info.reset();
        why = "the lists x, y, z and map differ in length";
    }
    if (!info) {
        Warn("关卡文件无法读取: " + why);
        Engine::Log::Warning("level editor: a level text that cannot be read: " + why);
        return false;
    }
    LevelInfo& rec = *info;
    if (std::any_of(rec.x.begin(), rec.x.end(), [](int x) { return x > 900; }))
        for (int& x : rec.x) x -= 100;
    for (size_t i = 0; i < n; ++i) {
        if (rec.x[i] < 0 || rec.z[i] < 0 || rec.x[i] / 100 >= gridWidth || rec.z[i] / 100 >= gridHeight ||
            rec.y[i] < 0 || rec.y[i] >= kLayers) {
            // The grid cannot hold it: loading part of it would lose the rest at the next save.
            Warn("关卡超出网格(第" + std::to_string(i) + "块),请先放大网格");
            Engine::Log::Warning("level editor: tile " + std::to_string(i) + " lies off the grid");
            return false;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const int x = rec.x[i], z = rec.z[i];
        TileItemBg* cell = CellAt(x / 100, z / 100);
        const int layer = rec.y[i] + 1;
        if (std::find(cell->fillList.begin(), cell->fillList.end(), layer) == cell->fillList.end())
            cell->fillList.push_back(layer);
        const Engine::Vector3 at = cell->transform()->position();
        TileItem* t = TakeTile(std::to_string(layer) + "_" + CellName(cell), layer,
                               {at.x + length * (x % 100) / 100.0f, at.y - length * (z % 100) / 100.0f},
                               rec.map[i] + 1, x, z);
        Count(rec.map[i] + 1);
        list.push_back(t);
        if (positionDropdown) positionDropdown->SetValueWithoutNotify(rec.position);
    }
    for (int id : rec.randomType) AddRandomTile(id);
    UpdateTileCount();
    for (int l = 1; l <= kLayers; ++l)
        if (std::find(showLayerList.begin(), showLayerList.end(), l) == showLayerList.end())
            showLayerList.push_back(l);
    if (showAllLayerToggle) showAllLayerToggle->SetIsOnWithoutNotify(true);
    StringEventBus::Instance().Dispatch(BusEventNames::ShowLayerEvent);
    UpdateTile();
    return true;
}

bool TileEditLevelManager::Save() {
    LevelInfo rec;
    int randoms = 0;
    for (const TileItem* t : list) {
        rec.x.push_back(t->tileInfo.lx + 50 * static_cast<int>(t->tileDir.x));
        rec.y.push_back(t->tileInfo.layer - 1);
        rec.z.push_back(t->tileInfo.ly + 50 * static_cast<int>(t->tileDir.y));
        rec.map.push_back(Face(t) - 1);
        if (Face(t) == 0) ++randoms;
    }
    rec.position = positionDropdown ? positionDropdown->value() : 0;
    rec.randomType = randomList;
    if (randomList.empty() && randoms > 0) {
        Warn(kMissingPool);
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < list.size(); ++j) {
            if (i == j || rec.y[i] != rec.y[j]) continue;
            if (std::abs(rec.x[i] - rec.x[j]) <= 50 && std::abs(rec.z[i] - rec.z[j]) <= 50) {
                Warn(std::string(kOverlap) + list[j]->gameObject()->name() + kFailed);
                return false;
            }
        }
    // The game refuses a level with a tile off its board: saving one would only look like success.
    for (size_t i = 0; i < list.size(); ++i)
        if (rec.x[i] < 0 || rec.z[i] < 0 || rec.x[i] / 100 >= LevelInfo::kGridSize ||
            rec.z[i] / 100 >= LevelInfo::kGridSize || rec.y[i] < 0) {
            Warn(std::string(kOffBoard) + list[i]->gameObject()->name() + kFailed);
            return false;
        }
    const std::string summary = Summary();
    const std::string path = SavePath(curLevel);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!Engine::SafeFile::WriteReplacing(path, rec.ToJson())) {
        Warn("无法写入 " + path + kFailed);
        Engine::Log::Error("level editor: cannot write " + path);
        return false;
    }
    Engine::Log::Info("level editor: saved level " + std::to_string(curLevel) + " to " + path);
    LoadLevel(curLevel);
    SetText(printTxt, summary);
    return true;
}

std::string TileEditLevelManager::Summary() const {
    int randoms = 0;
    for (const TileItem* t : list)
        if (Face(t) == 0) ++randoms;
    std::string lines;
    for (const auto& [face, count] : tileTypeDic)
        if (face != 0) lines += "种类" + std::to_string(face) + "数量： " + std::to_string(count) + "\n";
    return "图案类型数：" + std::to_string(randomList.size()) +
           "     随机棋子数: " + std::to_string(randoms) + "\n" + lines;
}

void TileEditLevelManager::RandomLevel() {
    RandomLevelGenerator::Settings s;
    int* targets[] = {&areaMin, &areaMax, &growthPasses, &firstLayerChance, &growthChance};
    Engine::InputField* fields[] = {randomMin, randomMax, randomLevel, oneLayerRate, hightLayerRate};
    for (int i = 0; i < 5; ++i) {
        if (!fields[i] || fields[i]->text().empty()) continue;
        auto n = WholeNumber(fields[i]->text());
        if (!n) return;
        *targets[i] = *n;
    }
    Reset();
    auto n = FieldNumber(levelText);
    if (!n) return;
    curLevel = *n;
    SetText(curlevelText, std::to_string(curLevel));
    s.areaMin = areaMin;
    s.areaMax = areaMax;
    s.growthPasses = growthPasses;
    s.firstLayerChance = firstLayerChance;
    s.growthChance = growthChance;
    s.mirrorSum = mirrorSum;
    LoadLevelFromText(RandomLevelGenerator::Generate(s, random).ToJson());
}

// Grid, counts, layers and the pool.

void TileEditLevelManager::OnGridWidthChanged(const std::string& text) {
    auto n = WholeNumber(text);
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

Engine::Vector3 TileEditLevelManager::CellWorld(int c, int r) const {
    return {length * (c - (gridWidth - 1) / 2.0f), length * ((gridHeight - 1) / 2.0f - r), 2};
}

void TileEditLevelManager::RebuildGrid() {
    for (TileItemBg* cell : bgList)
        if (tileBgPool) tileBgPool->ReturnObject(cell->gameObject());
    bgList.clear();
    if (!tileBgPool) return;
    for (int c = 0; c < gridWidth; ++c)
        for (int r = 0; r < gridHeight; ++r) {
            Engine::GameObject* go = tileBgPool->GetObject();
            auto* cell = go->GetComponent<TileItemBg>();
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
    const float w = gridWidth * length + 1.0f, h = gridHeight * length + 1.0f;
    const float half = std::max(h / 2, w / (2 * aspect * kGridShare));
    camera->SetOrthographicSize(half);
    // The grid's centre sits in the middle of the left share.
    const float halfW = half * aspect;
    camera->transform()->SetPosition({halfW * (1 - kGridShare), 0, -10});
}

TileItemBg* TileEditLevelManager::CellAt(int column, int row) const {
    const size_t i = static_cast<size_t>(column * gridHeight + row);
    return column >= 0 && row >= 0 && column < gridWidth && row < gridHeight && i < bgList.size() ? bgList[i]
                                                                                                  : nullptr;
}

std::string TileEditLevelManager::CellName(const TileItemBg* cell) const {
    return std::to_string(cell->x / 100) + "_" + std::to_string(cell->y / 100);
}

void TileEditLevelManager::UpdateTileCount() {
    SetText(totalTileText, std::to_string(list.size()));
    SetText(isThreeMultipleText, list.size() % 3 == 0 ? "是" : "否");
}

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
    selectId = -1;
    StringEventBus::Instance().Dispatch(BusEventNames::SelectIconEvent);
}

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

void TileEditLevelManager::RemoveRandomTile(int id) {
    randomList.erase(std::remove(randomList.begin(), randomList.end(), id), randomList.end());
    SetText(randomNumTxt, std::to_string(randomList.size()));
}

bool TileEditLevelManager::GetSetRandomImage() const {
    return randomTileToggle && randomTileToggle->isOn();
}

void TileEditLevelManager::UpdateTile() {
    for (TileItem* t : list)
        t->gameObject()->SetActive(std::find(showLayerList.begin(), showLayerList.end(), t->tileInfo.layer) !=
                                   showLayerList.end());
}

TileItem* TileEditLevelManager::FindTileByName(const std::string& name) const {
    for (TileItem* t : list)
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

// Drawing, selecting, removing.

int TileEditLevelManager::DrawLayer() const {
    return drawDropdown ? drawDropdown->value() : 0;
}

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

void TileEditLevelManager::Select(TileItem* tile) {
    if (selectTileItem) selectTileItem->ShowSelect(false);
    selectTileItem = tile;
    if (tile) tile->ShowSelect(true);
    selectPileList.clear();
}

void TileEditLevelManager::DrawSingle(TileItemBg* cell, int layer) {
    const Engine::Vector3 at = cell->transform()->position();
    TileItem* t = TakeTile(std::to_string(layer) + "_" + CellName(cell), layer, {at.x, at.y}, selectId,
                           cell->x, cell->y);
    list.push_back(t);
    Select(t);
    Count(selectId);
    UpdateTileCount();
}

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
        if (k == count - 1) t->ShowText(std::to_string(count));
        Count(0);
        UpdateTileCount();
    }
    return true;
}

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

bool TileEditLevelManager::LeftClick(Engine::Vector2 world) {
    const int layer = DrawLayer();
    const bool erase = clearToggle && clearToggle->isOn();
    if (layer == 0 && !erase) return false;
    const std::vector<Engine::Collider2D*> hits = Engine::Physics2D::OverlapPointAll(world);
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
            const int ly = tile->tileInfo.ly + 50 * static_cast<int>(tile->tileDir.y);
            const Engine::Vector3 at = tile->transform()->position();
            tile->UpdateData(layer, at.x, at.y, selectId != -1 ? selectId : Face(tile), lx, ly);
            ShowFace(tile);
            tile->ShowSelect(true);
            continue;
        }
        if (layer == 0) continue;  // erasing touches tiles only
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
        shiftY -= dy;
        ShiftAllTiles();
        return;
    }
    Nudge(dx, dy);
}

void TileEditLevelManager::ShiftAllTiles() {
    for (TileItem* t : list) t->UpdateOffsetData(shiftX, shiftY);
    shiftX = shiftY = 0;
}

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
    const NudgeDirection d = dx > 0   ? NudgeDirection::right
                             : dx < 0 ? NudgeDirection::left
                             : dy > 0 ? NudgeDirection::down
                                      : NudgeDirection::up;
    if (selectTileItem && selectTileItem->CanMove(d)) move(selectTileItem);
    for (TileItem* t : selectPileList) move(t);
}

}  // namespace DrelkGame
