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
    static constexpr float length = 1.66f;  // design name; a cell in world units
    static constexpr float kHalf = length / 2;
    static constexpr int kLayers = 30;
    static constexpr int kFaces = 40;
    static constexpr int kMaxLevel = 1500;
    static constexpr const char* kMissingPool = "缺少随机图案,保存失败";
    static constexpr const char* kOverlap = "存在叠牌，名字 = ";
    static constexpr const char* kFailed = ",保存失败";
    static constexpr const char* kLevelOutOfRange = "关卡编号超出范围 ";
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

    Engine::InputField* levelText = nullptr;            // design name
    std::vector<TileItem*> list;                        // design name
    std::vector<TileItemBg*> bgList;                    // design name
    MatchGame::Core::ObjectPool* tilePool = nullptr;    // design name
    MatchGame::Core::ObjectPool* tileBgPool = nullptr;  // design name
    DrelkGame::TileImageIcon* TileImageIcon = nullptr;  // design name; the face icon template
    Engine::Transform* selectTile = nullptr;            // design name
    Engine::Transform* difficultyTile = nullptr;        // design name
    int selectId = -1;                                  // design name
    int curLevel = 0;                                   // design name
    Engine::InputField* widthText = nullptr;            // design name
    Engine::InputField* heightText = nullptr;           // design name
    int gridWidth = 9, gridHeight = 9;                  // design name
    Engine::Text* totalTileText = nullptr;              // design name
    Engine::Text* isThreeMultipleText = nullptr;        // design name
    // Tiles per face id (0 random), in the order the faces were first counted; never lowered.
    std::vector<std::pair<int, int>> tileTypeDic;                                            // design name
    Engine::Camera* camera = nullptr;                                                        // design name
    Engine::Text* curLevelTxt = nullptr;                                                     // design name
    Engine::Text* curlevelText = nullptr;                                                    // design name
    Engine::Toggle* showAllLayerToggle = nullptr;                                            // design name
    OneShowLayer* oneShowLayer = nullptr;                                                    // design name
    std::vector<int> showLayerList;                                                          // design name
    Engine::Toggle* randomTileToggle = nullptr;                                              // design name
    Engine::Toggle* pileTileToggle = nullptr;                                                // design name
    Engine::InputField* pileInputField = nullptr;                                            // design name
    Engine::Dropdown* pileIDropdown = nullptr;                                               // design name
    std::vector<int> randomList;                                                             // design name
    TileItem* selectTileItem = nullptr;                                                      // design name
    std::vector<TileItem*> selectPileList;                                                   // design name
    Engine::Dropdown* drawDropdown = nullptr;                                                // design name
    Engine::Dropdown* positionDropdown = nullptr;                                            // design name
    Engine::Toggle* clearToggle = nullptr;                                                   // design name
    Engine::Toggle* offsetToggle = nullptr;                                                  // design name
    int shiftX = 0, shiftY = 0;                                                              // design name
    int areaMin = 50, mirrorSum = 800, areaMax = 750, growthPasses = 15, growthChance = 90,  // design name
        firstLayerChance = 50;                                                               // design name
    Engine::InputField* randomMin = nullptr;                                                 // design name
    Engine::InputField* randomMax = nullptr;                                                 // design name
    Engine::InputField* randomLevel = nullptr;                                               // design name
    Engine::InputField* oneLayerRate = nullptr;                                              // design name
    Engine::InputField* hightLayerRate = nullptr;                                            // design name
    Engine::Text* randomNumTxt = nullptr;                                                    // design name
    Engine::Text* printTxt = nullptr;                                                        // design name
    Engine::Text* warningTxt = nullptr;                                                      // design name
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
