// Level numbers and files: opening, saving (with the checks that keep a level playable) and the
// random level.
#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "match/board/LevelFileReader.h"
#include "match/board/LevelInfo.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"
#include "match/core/ObjectPool.h"
#include "match/editor/TileEditLevelManager.h"
#include "match/editor/TileEditLevelParts.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

using TileEditParts::Face;
using TileEditParts::FieldNumber;
using TileEditParts::SetText;
using TileEditParts::WholeNumber;

// Level numbers and files.

void TileEditLevelManager::OpenLevel() {
    // Without a readable number the current level and its board stay as they are.
    auto n = FieldNumber(levelText);
    if (!n) return;
    curLevel = *n;
    LoadLevel(curLevel);
    SetText(curlevelText, std::to_string(curLevel));
}

void TileEditLevelManager::NewLevel() {
    // The board is cleared before the number is read, so an unreadable field still leaves an empty
    // board, under the old curLevel.
    Reset();
    auto n = FieldNumber(levelText);
    if (!n) return;
    curLevel = *n;
    SetText(curlevelText, std::to_string(curLevel));
}

void TileEditLevelManager::NextLevel() {
    // At kMaxLevel the step stays put and loads the same level again, which drops unsaved changes.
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

// A level without a file leaves an empty board and an empty random pool; the callers have set
// curLevel already, so a later save creates that file.
void TileEditLevelManager::LoadLevel(int level) {
    Reset();
    // The loop ends only because DestroyImmediate lowers childCount at once; a deferred destroy
    // would keep it spinning.
    if (difficultyTile)
        while (difficultyTile->childCount() > 0)
            Engine::Object::DestroyImmediate(
                difficultyTile->GetChild(difficultyTile->childCount() - 1)->gameObject());
    // Emptied before loading, because LoadLevelFromText adds the level's own faces to whatever is
    // in the pool.
    randomList.clear();
    SetText(randomNumTxt, "0");
    auto text = LevelFileReader::ReadText(level);
    if (!text) return;
    SetText(curLevelTxt, std::to_string(level));
    LoadLevelFromText(*text);
}

// Leaves randomList and the counts in tileTypeDic alone; the loading methods clear those.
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

// Does not clear the board itself: LoadLevel and RandomLevel call Reset first. All tiles are
// checked in one pass and placed in a second, so a refused level places none.
bool TileEditLevelManager::LoadLevelFromText(const std::string& text) {
    tileTypeDic.clear();
    std::string why;
    auto info = LevelInfo::FromJson(text, &why);
    const size_t n = info ? info->map.size() : 0;
    // The loops below index all four lists up to the size of map.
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
    // One x above 900 moves the whole level a cell to the left: 150 and 950 become 50 and 850. A
    // tile at 50 would become -50 and be refused below.
    if (std::any_of(rec.x.begin(), rec.x.end(), [](int x) { return x > 900; }))
        for (int& x : rec.x) x -= 100;
    for (size_t i = 0; i < n; ++i) {
        // Negative values need their own test, as -50 / 100 is 0 in integer division and would
        // pass for column 0. On a grid 9 wide, 899 is column 8 and fits, while 900 is column 9 and
        // does not.
        if (rec.x[i] < 0 || rec.z[i] < 0 || rec.x[i] / 100 >= gridWidth || rec.z[i] / 100 >= gridHeight ||
            rec.y[i] < 0 || rec.y[i] >= kLayers) {
            // The grid cannot hold it: loading part of it would lose the rest at the next save.
            Warn("关卡超出网格(第" + std::to_string(i) + "块),请先放大网格");
            Engine::Log::Warning("level editor: tile " + std::to_string(i) + " lies off the grid");
            return false;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        // The hundreds give the cell and the rest the offset inside it: x 350 is column 3 plus 50
        // / 100 of a cell, 0.83 world units to the right. z works the same way, downward.
        const int x = rec.x[i], z = rec.z[i];
        TileItemBg* cell = CellAt(x / 100, z / 100);
        const int layer = rec.y[i] + 1;
        if (std::find(cell->fillList.begin(), cell->fillList.end(), layer) == cell->fillList.end())
            cell->fillList.push_back(layer);
        const Engine::Vector3 at = cell->transform()->position();
        TileItem* t = TakeTile(std::to_string(layer) + "_" + CellName(cell), layer,
                               {at.x + length * (x % 100) / 100.0f, at.y - length * (z % 100) / 100.0f},
                               rec.map[i] + 1, x, z);
        // Faces in the file are one lower than in the editor, so -1 there is the random slot 0
        // here. Save subtracts the one again.
        Count(rec.map[i] + 1);
        list.push_back(t);
        if (positionDropdown) positionDropdown->SetValueWithoutNotify(rec.position);
    }
    for (int id : rec.randomType) AddRandomTile(id);
    UpdateTileCount();
    // Filled before the event goes out, so that a listener reading the list finds all 30 layers.
    for (int l = 1; l <= kLayers; ++l)
        if (std::find(showLayerList.begin(), showLayerList.end(), l) == showLayerList.end())
            showLayerList.push_back(l);
    if (showAllLayerToggle) showAllLayerToggle->SetIsOnWithoutNotify(true);
    StringEventBus::Instance().Dispatch(BusEventNames::ShowLayerEvent);
    UpdateTile();
    return true;
}

// Every check comes before the write, so a refused save changes neither the file nor the board.
bool TileEditLevelManager::Save() {
    // Level files are read by number from 1 up; a number outside the editor's steps would be a file
    // no level plays (or a name the game never asks for).
    if (curLevel < 1 || curLevel > kMaxLevel) {
        Warn(std::string(kLevelOutOfRange) + "1-" + std::to_string(kMaxLevel) + kFailed);
        return false;
    }
    LevelInfo rec;
    int randoms = 0;
    for (const TileItem* t : list) {
        // Adds the nudges not yet folded in: lx 300 with one step left is saved as 250.
        rec.x.push_back(t->tileInfo.lx + 50 * static_cast<int>(t->tileDir.x));
        rec.y.push_back(t->tileInfo.layer - 1);
        rec.z.push_back(t->tileInfo.ly + 50 * static_cast<int>(t->tileDir.y));
        rec.map.push_back(Face(t) - 1);
        if (Face(t) == 0) ++randoms;
    }
    rec.position = positionDropdown ? positionDropdown->value() : 0;
    rec.randomType = randomList;
    // Random tiles get their faces from the pool, so an empty one is accepted only on a board
    // without such tiles.
    if (randomList.empty() && randoms > 0) {
        Warn(kMissingPool);
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < list.size(); ++j) {
            if (i == j || rec.y[i] != rec.y[j]) continue;
            // A full cell is 100, so tiles of one layer clash when they are at most half a cell
            // apart on both axes: 300 and 350 in the same row are refused, 300 and 400 are not.
            // The warning names the tile that comes later in the list.
            if (std::abs(rec.x[i] - rec.x[j]) <= 50 && std::abs(rec.z[i] - rec.z[j]) <= 50) {
                Warn(std::string(kOverlap) + list[j]->gameObject()->name() + kFailed);
                return false;
            }
        }
    // The game refuses a level with a tile off its board: saving one would only look like success.
    for (size_t i = 0; i < list.size(); ++i)
        if (rec.x[i] < 0 || rec.z[i] < 0 || rec.x[i] / 100 >= LevelInfo::kGridSize ||
            rec.z[i] / 100 >= LevelInfo::kGridSize || rec.y[i] < 0) {
            // The limit is the game's kGridSize, not the editor's gridWidth and gridHeight.
            Warn(std::string(kOffBoard) + list[i]->gameObject()->name() + kFailed);
            return false;
        }
    // Taken before the reload below, which counts the faces anew, and shown after it, because
    // Reset blanks printTxt.
    const std::string summary = Summary();
    const std::string path = SavePath(curLevel);
    // With an error code the call does not throw; a folder that could not be made shows up as a
    // failed write.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!Engine::SafeFile::WriteReplacing(path, rec.ToJson())) {
        Warn("无法写入 " + path + kFailed);
        Engine::Log::Error("level editor: cannot write " + path);
        return false;
    }
    Engine::Log::Info("level editor: saved level " + std::to_string(curLevel) + " to " + path);
    // Reading the file back shows the board as saved, with the nudges now part of the recorded
    // coordinates.
    LoadLevel(curLevel);
    SetText(printTxt, summary);
    return true;
}

// Random tiles are counted on the board as it stands, the other faces from tileTypeDic, which does
// not drop when a tile is removed.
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
    // Paired with `fields` by index, so both arrays must keep the same order. An empty or absent
    // field keeps the value used last.
    int* targets[] = {&areaMin, &areaMax, &growthPasses, &firstLayerChance, &growthChance};
    Engine::InputField* fields[] = {randomMin, randomMax, randomLevel, oneLayerRate, hightLayerRate};
    for (int i = 0; i < 5; ++i) {
        if (!fields[i] || fields[i]->text().empty()) continue;
        auto n = WholeNumber(fields[i]->text());
        // Leaves before Reset, so a mistyped setting does not cost the board; settings read before
        // it are kept.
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
    // Goes through the same text loader as a file, and so through the same grid checks. Nothing is
    // written until Save.
    LoadLevelFromText(RandomLevelGenerator::Generate(s, random).ToJson());
}

}  // namespace DrelkGame
