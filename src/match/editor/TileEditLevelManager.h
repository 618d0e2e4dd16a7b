#pragma once
// The level editor: a grid of cells, a board of tiles drawn on them in up to 30 layers, a palette
// of faces, a random pool, and the save of the board as a level file that the game plays
// (data/TileNewLevel/<level>.json). The left button draws, selects and (in erase mode) removes
// tiles, the right button removes tiles of the drawing layer, and W, A, S and D move the selected
// tile (or the whole board) by half a cell. Its logic runs without a window: the pointer and key
// handlers take world points and keys, and the controls are plain UI objects.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "match/editor/RandomLevelGenerator.h"

namespace Engine {
class Camera;
class Dropdown;
class InputField;
class Text;
class Toggle;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class OneShowLayer;
class TileImageIcon;
class TileItem;
class TileItemBg;
namespace MatchGame::Core {
class ObjectPool;
}

class TileEditLevelManager : public Engine::MonoBehaviour {
  public:
    static constexpr float length = 1.66f;  // a cell in world units
    static constexpr float kHalf = length / 2;
    static constexpr int kLayers = 30;
    static constexpr int kFaces = 40;
    static constexpr int kMaxLevel = 1500;
    static constexpr const char* kMissingPool = "缺少随机图案,保存失败";
    static constexpr const char* kOverlap = "存在叠牌，名字 = ";
    static constexpr const char* kFailed = ",保存失败";
    static constexpr const char* kOffBoard = "棋子超出棋盘，名字 = ";

    static TileEditLevelManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Buttons and fields.
    void OpenLevel();
    void NewLevel();
    void NextLevel();
    void PreLevel();
    // Writes the board as level `curLevel`; false with `warningTxt` set when refused.
    bool Save();
    void RandomLevel();
    void PreOperate() {}
    void NextOperate() {}
    void OnGridWidthChanged(const std::string& text);
    void OnGridHeightChanged(const std::string& text);
    void OnShowAllLayersChanged(bool on);
    void OnClearToggleChanged(bool on);

    // What the layer toggles, the icons and the generator call.
    void LoadLevel(int level);
    void Reset();
    void AddRandomTile(int id);
    void RemoveRandomTile(int id);
    bool GetSetRandomImage() const;
    void UpdateTile();
    // Builds the board from a level text; false (with a warning) when the text is not a level
    // the grid can hold, leaving the board empty.
    bool LoadLevelFromText(const std::string& text);

    // Pointer and keys. The pointer handlers return false when the rest of the frame's input is
    // to be skipped.
    bool LeftClick(Engine::Vector2 world);
    bool RightClick(Engine::Vector2 world);
    void KeyReleased(Engine::KeyCode key);

    void RebuildGrid();
    void UpdateTileCount();
    TileItem* FindTileByName(const std::string& name) const;
    TileItemBg* CellAt(int column, int row) const;
    Engine::Vector3 CellWorld(int column, int row) const;
    // The file a save of `level` writes (in the data folder the game reads its levels from).
    static std::string SavePath(int level);
    // The save summary, as `printTxt` shows it after a save.
    std::string Summary() const;
    // Fits the camera to the grid, leaving the right part of the window to the controls.
    void FitCamera();

    Engine::InputField* levelText = nullptr;
    std::vector<TileItem*> list;
    std::vector<TileItemBg*> bgList;
    MatchGame::Core::ObjectPool* tilePool = nullptr;
    MatchGame::Core::ObjectPool* tileBgPool = nullptr;
    DrelkGame::TileImageIcon* TileImageIcon = nullptr;  // the face icon template
    Engine::Transform* selectTile = nullptr;
    Engine::Transform* difficultyTile = nullptr;
    int selectId = -1;
    int curLevel = 0;
    Engine::InputField* widthText = nullptr;
    Engine::InputField* heightText = nullptr;
    int gridWidth = 9, gridHeight = 9;
    Engine::Text* totalTileText = nullptr;
    Engine::Text* isThreeMultipleText = nullptr;
    // Tiles per face id (0 random), in the order the faces were first counted; never lowered.
    std::vector<std::pair<int, int>> tileTypeDic;
    Engine::Camera* camera = nullptr;
    Engine::Text* curLevelTxt = nullptr;
    Engine::Text* curlevelText = nullptr;
    Engine::Toggle* showAllLayerToggle = nullptr;
    OneShowLayer* oneShowLayer = nullptr;
    std::vector<int> showLayerList;
    Engine::Toggle* randomTileToggle = nullptr;
    Engine::Toggle* pileTileToggle = nullptr;
    Engine::InputField* pileInputField = nullptr;
    Engine::Dropdown* pileIDropdown = nullptr;
    std::vector<int> randomList;
    TileItem* selectTileItem = nullptr;
    std::vector<TileItem*> selectPileList;
    Engine::Dropdown* drawDropdown = nullptr;
    Engine::Dropdown* positionDropdown = nullptr;
    Engine::Toggle* clearToggle = nullptr;
    Engine::Toggle* offsetToggle = nullptr;
    int shiftX = 0, shiftY = 0;
    int areaMin = 50, mirrorSum = 800, areaMax = 750, growthPasses = 15, growthChance = 90,
        firstLayerChance = 50;
    Engine::InputField* randomMin = nullptr;
    Engine::InputField* randomMax = nullptr;
    Engine::InputField* randomLevel = nullptr;
    Engine::InputField* oneLayerRate = nullptr;
    Engine::InputField* hightLayerRate = nullptr;
    Engine::Text* randomNumTxt = nullptr;
    Engine::Text* printTxt = nullptr;
    Engine::Text* warningTxt = nullptr;
    // The generator's draws.
    Engine::RandomGenerator random{20261230u};

  private:
    void CreateLayerControls();
    void CreateTileIcons();
    TileItem* TakeTile(const std::string& name, int layer, Engine::Vector2 world, int face, int lx, int ly);
    void DrawSingle(TileItemBg* cell, int layer);
    // False when the pile count is not a whole number.
    bool DrawPile(TileItemBg* cell, bool asSelection);
    void RemoveTile(TileItem* tile);
    void Select(TileItem* tile);
    void Count(int face);
    void Warn(const std::string& text);
    void ShiftAllTiles();
    void Nudge(int dx, int dy);
    int DrawLayer() const;
    std::string CellName(const TileItemBg* cell) const;
    bool m_Started = false;
};

}  // namespace DrelkGame
