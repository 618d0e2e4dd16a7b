// The level editor without its window: drawing, selecting, nudging, piles, the palette, the
// random pool and the layer toggles, loading, and saving level files the game then reads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/time/Clock.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/MatchComponents.h"
#include "match/board/LevelFileReader.h"
#include "match/board/MatchBoardComponents.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"
#include "match/editor/OneShowLayer.h"
#include "match/editor/TileEditLevelManager.h"
#include "match/editor/TileEditorLayout.h"
#include "match/editor/TileImageIcon.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"
#include "support/EngineTest.h"
#include "support/TestFolder.h"

using namespace DrelkGame;
using Engine::KeyCode;

namespace {

class LevelEditorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = TestSupport::FreshTestFolder("drelk-editor");
        std::filesystem::create_directories(data / "TileNewLevel");
        Engine::Application::SetDataPath(data.string());
        Engine::RegisterEngineComponents();
        RegisterMatchComponents();
        RegisterMatchBoardComponents();
        e = TileEditorLayout::Build();
        Frames(2);  // the editor starts, then the controls it made
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetDataPath(DRELK_DATA);
        std::filesystem::remove_all(data);
    }

    Engine::Vector2 At(int column, int row, float dx = 0, float dy = 0) const {
        const Engine::Vector3 w = e->CellWorld(column, row);
        return {w.x + dx, w.y + dy};
    }
    void Layer(int layer) { e->drawDropdown->SetValue(layer); }
    TileImageIcon* Icon(int id, bool pool = false) {
        Engine::Transform* parent = pool ? e->difficultyTile : e->selectTile;
        auto* t = parent->Find((pool ? "pool" : "icon") + std::to_string(id));
        return t ? t->GetComponent<TileImageIcon>() : nullptr;
    }
    bool Marked(int id) { return Icon(id)->select->activeSelf(); }
    // Draws one tile of `face` on layer `layer` at a cell.
    TileItem* Draw(int face, int layer, int column, int row) {
        Layer(layer);
        if (e->selectId != face) Icon(face)->OnClick();
        EXPECT_TRUE(e->LeftClick(At(column, row)));
        return e->selectTileItem;
    }
    void Write(int level, const std::string& json) {
        std::ofstream(data / "TileNewLevel" / (std::to_string(level) + ".json")) << json;
    }
    bool Saved(int level) const { return std::filesystem::exists(TileEditLevelManager::SavePath(level)); }

    std::filesystem::path data;
    TileEditLevelManager* e = nullptr;
};

TEST_F(LevelEditorTest, StartsWithGridPaletteLayersAndAnEmptyBoard) {
    EXPECT_EQ(e->bgList.size(), 81u);
    EXPECT_EQ(e->bgList[4 * 9 + 5]->gameObject()->name(), "4_5");
    EXPECT_EQ(e->drawDropdown->options().size(), 31u);
    EXPECT_EQ(e->drawDropdown->options()[12].text, "第12层");
    EXPECT_EQ(e->selectTile->childCount(), 41);
    EXPECT_EQ(e->selectId, -1);
    // An empty board counts 0, a multiple of three, and saves (as level 1) with empty lists.
    e->UpdateTileCount();
    EXPECT_EQ(e->totalTileText->text(), "0");
    EXPECT_EQ(e->isThreeMultipleText->text(), "是");
    e->positionDropdown->SetValue(2);
    e->curLevel = 1;
    ASSERT_TRUE(e->Save());
    auto saved = LevelInfo::FromJson(*LevelFileReader::ReadText(1));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->map.empty());
    EXPECT_EQ(saved->position, 2);
    // Without a drawing layer a click does nothing.
    Layer(0);
    Icon(5)->OnClick();
    EXPECT_FALSE(e->LeftClick(At(0, 0)));
    EXPECT_TRUE(e->list.empty());
}

// What the editor saves, the game reads back tile for tile.
TEST_F(LevelEditorTest, SavedLevelLoadsInTheGameAsDrawn) {
    e->levelText->SetText("7");
    e->NewLevel();
    Draw(5, 1, 0, 0);
    Draw(5, 1, 2, 0);
    TileItem* nudged = Draw(5, 1, 4, 1);
    e->KeyReleased(KeyCode::D);  // half a cell right
    e->KeyReleased(KeyCode::D);  // refused: one half cell at most
    e->KeyReleased(KeyCode::S);  // half a cell down
    EXPECT_NEAR(nudged->transform()->position().x, At(4, 1).x + TileEditLevelManager::kHalf, 1e-4);
    Draw(0, 2, 1, 0);
    Draw(0, 2, 3, 0);
    Draw(0, 2, 5, 0);
    e->randomTileToggle->SetIsOn(true);
    Icon(9)->OnClick();
    e->positionDropdown->SetValue(1);
    EXPECT_EQ(e->totalTileText->text(), "6");
    ASSERT_TRUE(e->Save()) << e->warningTxt->text();
    EXPECT_EQ(e->warningTxt->text(), "");
    EXPECT_EQ(e->printTxt->text(), "图案类型数：1     随机棋子数: 3\n种类5数量： 3\n");

    std::string why;
    auto level = LevelFileReader::Load(7, &why);
    ASSERT_TRUE(level) << why;
    EXPECT_EQ(level->x, (std::vector<int>{0, 200, 450, 100, 300, 500}));
    EXPECT_EQ(level->z, (std::vector<int>{0, 0, 150, 0, 0, 0}));
    EXPECT_EQ(level->y, (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(level->map, (std::vector<int>{4, 4, 4, -1, -1, -1}));
    EXPECT_EQ(level->randomType, std::vector<int>{9});
    EXPECT_EQ(level->position, 1);
    // The save reloaded the level: the same board, the nudge now part of its coordinates.
    ASSERT_EQ(e->list.size(), 6u);
    EXPECT_EQ(e->curLevelTxt->text(), "7");
    EXPECT_EQ(e->list[2]->tileInfo.lx, 450);
    EXPECT_EQ(e->list[2]->tileDir.x, 0);
    EXPECT_NEAR(e->list[2]->transform()->position().x, At(4, 1).x + TileEditLevelManager::kHalf, 1e-4);
}

// Choosing a nudged tile again sets its data anew; the saved file still matches the screen.
TEST_F(LevelEditorTest, ReselectingANudgedTileKeepsTheNudge) {
    TileItem* t = Draw(3, 1, 2, 2);
    e->KeyReleased(KeyCode::D);
    const Engine::Vector2 shown{t->transform()->position().x, t->transform()->position().y};
    EXPECT_TRUE(e->LeftClick(shown));  // the selected tile again: no tile selected, data unchanged
    EXPECT_EQ(e->selectTileItem, nullptr);
    EXPECT_EQ(t->tileDir.x, 1);
    EXPECT_TRUE(e->LeftClick(shown));  // chosen again
    EXPECT_EQ(e->selectTileItem, t);
    EXPECT_EQ(t->tileDir.x, 0);
    EXPECT_EQ(t->tileInfo.lx, 250);
    EXPECT_NEAR(t->transform()->position().x, shown.x, 1e-4);
    e->KeyReleased(KeyCode::D);  // a new nudge from where it is shown
    e->randomTileToggle->SetIsOn(true);
    Icon(1)->OnClick();
    e->curLevel = 1;
    ASSERT_TRUE(e->Save()) << e->warningTxt->text();
    auto saved = LevelInfo::FromJson(*LevelFileReader::ReadText(1));
    EXPECT_EQ(saved->x, std::vector<int>{300});
}

TEST_F(LevelEditorTest, SaveRefusesRandomTilesWithoutPoolAndOverlapsOnALayer) {
    struct Case {
        const char* name;
        const char* level;
        const char* warning;  // empty: saved
    };
    const std::string pool = R"(,"randomType":[4])";
    const Case cases[] = {
        {"random tiles, no pool", R"({"x":[0],"y":[0],"z":[0],"map":[-1],"randomType":[]})",
         TileEditLevelManager::kMissingPool},
        {"random tiles, one face", R"({"x":[0],"y":[0],"z":[0],"map":[-1],"randomType":[3]})", ""},
        {"fixed faces need no pool", R"({"x":[0],"y":[0],"z":[0],"map":[2]})", ""},
        {"50 apart both ways", R"({"x":[100,150],"y":[0,0],"z":[100,150],"map":[1,2]})",
         "存在叠牌，名字 = 1_1_1,保存失败"},
        {"100 apart one way", R"({"x":[100,200],"y":[0,0],"z":[100,150],"map":[1,2]})", ""},
        {"other layers", R"({"x":[100,150],"y":[0,1],"z":[100,150],"map":[1,2]})", ""},
        {"same spot", R"({"x":[300,300],"y":[2,2],"z":[0,0],"map":[1,1]})",
         "存在叠牌，名字 = 3_3_0,保存失败"},
    };
    int level = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(level, c.level);
        e->curLevel = level;
        e->LoadLevel(level);
        ASSERT_FALSE(e->list.empty());
        std::filesystem::remove(TileEditLevelManager::SavePath(level));
        const bool ok = e->Save();
        EXPECT_EQ(ok, std::string(c.warning).empty());
        EXPECT_EQ(e->warningTxt->text(), c.warning);
        EXPECT_EQ(Saved(level), ok);
        ++level;
    }
    // A refused save leaves the board and an earlier file alone.
    Write(200, R"({"x":[0],"y":[0],"z":[0],"map":[-1],"randomType":[]})");
    e->curLevel = 200;
    e->LoadLevel(200);
    EXPECT_FALSE(e->Save());
    EXPECT_EQ(e->list.size(), 1u);
    EXPECT_EQ(*LevelFileReader::ReadText(200), R"({"x":[0],"y":[0],"z":[0],"map":[-1],"randomType":[]})");
    // A tile shifted off the game's board would save a level the game refuses.
    e->AddRandomTile(2);
    e->offsetToggle->SetIsOn(true);
    e->KeyReleased(KeyCode::A);
    EXPECT_EQ(e->list[0]->tileInfo.lx, -50);
    EXPECT_FALSE(e->Save());
    EXPECT_EQ(e->warningTxt->text(), "棋子超出棋盘，名字 = 1_0_0,保存失败");
}

TEST_F(LevelEditorTest, LoadingTalliesByFaceAndShiftsWideLevels) {
    Write(
        3,
        R"({"x":[950,200,950],"y":[0,1,0],"z":[0,100,250],"map":[4,-1,4],"randomType":[6,2],"position":2})");
    e->levelText->SetText("3");
    e->OpenLevel();
    ASSERT_EQ(e->list.size(), 3u);
    EXPECT_EQ(e->curlevelText->text(), "3");
    EXPECT_EQ(e->list[0]->tileInfo.lx, 850);
    EXPECT_EQ(e->list[1]->tileInfo.lx, 100);
    EXPECT_EQ(e->list[2]->tileInfo.lx, 850);
    EXPECT_EQ(e->list[2]->gameObject()->name(), "1_8_2");
    EXPECT_NEAR(e->list[2]->transform()->position().x, At(8, 2).x + TileEditLevelManager::length / 2, 1e-4);
    EXPECT_NEAR(e->list[2]->transform()->position().y, At(8, 2).y - TileEditLevelManager::length / 2, 1e-4);
    EXPECT_EQ(e->positionDropdown->value(), 2);
    EXPECT_EQ(e->randomList, (std::vector<int>{6, 2}));
    EXPECT_EQ(e->randomNumTxt->text(), "2");
    EXPECT_EQ(e->isThreeMultipleText->text(), "是");
    // A drawn tile of the same face is counted with the loaded ones.
    Draw(5, 1, 0, 5);
    EXPECT_EQ(e->tileTypeDic, (std::vector<std::pair<int, int>>{{5, 3}, {0, 1}}));
    EXPECT_NE(e->Summary().find("种类5数量： 3\n"), std::string::npos);
    EXPECT_EQ(e->Summary().find("种类0"), std::string::npos);
    // Opening another level takes the pool icons away; a missing level leaves an empty board.
    e->levelText->SetText("4");
    e->OpenLevel();
    EXPECT_TRUE(e->list.empty());
    EXPECT_EQ(e->difficultyTile->childCount(), 0);
    EXPECT_EQ(e->curLevelTxt->text(), "3");
    EXPECT_EQ(e->selectTileItem, nullptr);
    // A level the grid cannot hold is refused whole, and a level text that is not a number opens nothing.
    Write(5, R"({"x":[0,900],"y":[0,0],"z":[0,0],"map":[1,1]})");
    e->levelText->SetText("5");
    e->OpenLevel();
    EXPECT_TRUE(e->list.empty());
    EXPECT_NE(e->warningTxt->text().find("网格"), std::string::npos);
    e->levelText->SetText("x");
    e->OpenLevel();
    EXPECT_EQ(e->curLevel, 5);
}

TEST_F(LevelEditorTest, PileOfThreeDownward) {
    Layer(4);
    e->pileTileToggle->SetIsOn(true);
    e->pileInputField->SetText("3");
    e->pileIDropdown->SetValue(0);
    ASSERT_TRUE(e->LeftClick(At(2, 3)));
    ASSERT_EQ(e->list.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(e->list[k]->tileInfo.layer, k + 1);
        EXPECT_EQ(e->list[k]->tileInfo.lx, 200);
        EXPECT_EQ(e->list[k]->tileInfo.ly, 300 + 7 * k);
        EXPECT_EQ(e->list[k]->tileInfo.type, 0);
    }
    EXPECT_EQ(e->list[2]->transform()->Find("text")->GetComponent<Engine::Text>()->text(), "3");
    EXPECT_EQ(e->selectPileList.size(), 3u);
    // The pile moves together with the keys, without the one-step limit.
    e->KeyReleased(KeyCode::D);
    e->KeyReleased(KeyCode::D);
    EXPECT_EQ(e->list[0]->tileDir.x, 2);
    // A pile count that is not a number stops the click.
    e->pileInputField->SetText("");
    EXPECT_FALSE(e->LeftClick(At(5, 5)));
    EXPECT_EQ(e->list.size(), 3u);
}

TEST_F(LevelEditorTest, RemovingTilesWithEraseModeAndTheRightButton) {
    Draw(2, 1, 1, 1);
    Draw(2, 2, 1, 1);
    TileItem* kept = Draw(2, 1, 6, 6);
    // The right button removes the drawing layer's tile only.
    Layer(1);
    EXPECT_TRUE(e->RightClick(At(1, 1)));
    ASSERT_EQ(e->list.size(), 2u);
    EXPECT_EQ(e->list[0]->tileInfo.layer, 2);
    // Erase mode takes the tile whatever its layer and leaves no face chosen.
    e->clearToggle->SetIsOn(true);
    EXPECT_EQ(e->selectId, -1);
    EXPECT_FALSE(Marked(2));
    EXPECT_TRUE(e->LeftClick(At(1, 1)));
    ASSERT_EQ(e->list.size(), 1u);
    EXPECT_EQ(e->list[0], kept);
    EXPECT_EQ(e->totalTileText->text(), "1");
    EXPECT_EQ(e->isThreeMultipleText->text(), "否");
    // Removing the selected tile leaves nothing selected for the keys to move.
    e->clearToggle->SetIsOn(false);
    e->RightClick(At(6, 6));
    EXPECT_EQ(e->selectTileItem, nullptr);
    e->KeyReleased(KeyCode::D);
}

TEST_F(LevelEditorTest, PaletteAndRandomPoolIcons) {
    Icon(7)->OnClick();
    EXPECT_EQ(e->selectId, 7);
    EXPECT_TRUE(Marked(7));
    Icon(7)->OnClick();  // chosen again: no face chosen
    EXPECT_EQ(e->selectId, -1);
    for (int id = 0; id <= 40; ++id) EXPECT_FALSE(Marked(id));
    Icon(3)->OnClick();
    e->randomTileToggle->SetIsOn(true);
    Icon(12)->OnClick();
    Icon(12)->OnClick();
    EXPECT_EQ(e->randomList, std::vector<int>{12});
    EXPECT_EQ(e->selectId, 3);
    EXPECT_EQ(e->randomNumTxt->text(), "1");
    TileImageIcon* poolIcon = Icon(12, true);
    ASSERT_TRUE(poolIcon);
    Frames(1);  // its Start listens
    auto& bus = StringEventBus::Instance();
    const size_t listening = bus.HandlerCount(BusEventNames::SelectIconEvent);
    poolIcon->OnClick();
    EXPECT_TRUE(e->randomList.empty());
    EXPECT_EQ(e->randomNumTxt->text(), "0");
    Frames(1);
    EXPECT_EQ(Icon(12, true), nullptr);
    EXPECT_EQ(bus.HandlerCount(BusEventNames::SelectIconEvent), listening - 1);
}

TEST_F(LevelEditorTest, LayerTogglesShowAndHideTiles) {
    TileItem* low = Draw(1, 1, 0, 0);
    TileItem* high = Draw(1, 2, 3, 3);
    e->showAllLayerToggle->SetIsOn(true);
    Frames(1);
    auto* layers = e->oneShowLayer->transform()->parent();
    auto toggle = [layers](int n) {
        return layers->Find("layer" + std::to_string(n))->GetComponent<Engine::Toggle>();
    };
    EXPECT_TRUE(toggle(2)->isOn());
    toggle(2)->SetIsOn(false);
    EXPECT_TRUE(low->gameObject()->activeSelf());
    EXPECT_FALSE(high->gameObject()->activeSelf());
    e->showAllLayerToggle->SetIsOn(false);
    for (int n = 1; n <= 30; ++n) EXPECT_FALSE(toggle(n)->isOn());
    EXPECT_FALSE(low->gameObject()->activeSelf());
    toggle(2)->SetIsOn(true);
    EXPECT_TRUE(high->gameObject()->activeSelf());
    EXPECT_EQ(e->showLayerList, std::vector<int>{2});
    EXPECT_EQ(layers->Find("layer12")->GetComponent<OneShowLayer>()->text->text(), "第12层");
}

// The game reads level files by number from 1 up: a number outside is refused, nothing written.
TEST_F(LevelEditorTest, SaveRefusesLevelNumbersOutsideTheRange) {
    Write(100, R"({"x":[0],"y":[0],"z":[0],"map":[2]})");
    e->LoadLevel(100);
    for (int level : {0, -4, TileEditLevelManager::kMaxLevel + 1}) {
        SCOPED_TRACE(level);
        e->curLevel = level;
        std::filesystem::remove(TileEditLevelManager::SavePath(level));
        EXPECT_FALSE(e->Save());
        EXPECT_EQ(e->warningTxt->text(), std::string(TileEditLevelManager::kLevelOutOfRange) + "1-1500" +
                                             TileEditLevelManager::kFailed);
        EXPECT_FALSE(std::filesystem::exists(TileEditLevelManager::SavePath(level)));
    }
    e->curLevel = TileEditLevelManager::kMaxLevel;
    EXPECT_TRUE(e->Save());
    std::filesystem::remove(TileEditLevelManager::SavePath(TileEditLevelManager::kMaxLevel));
}

TEST_F(LevelEditorTest, LevelStepsStopAtTheEnds) {
    e->curLevel = 1500;
    e->NextLevel();
    EXPECT_EQ(e->curLevel, 1500);
    EXPECT_EQ(e->curlevelText->text(), "1500");
    e->curLevel = 1;
    e->PreLevel();
    EXPECT_EQ(e->curLevel, 1);
    // A grid edit that is not a number, or too big, leaves the grid; a good one rebuilds it.
    e->widthText->SetText("");
    e->heightText->SetText("100000");
    EXPECT_EQ(e->bgList.size(), 81u);
    e->widthText->SetText("5");
    EXPECT_EQ(e->bgList.size(), 45u);
    EXPECT_EQ(e->CellAt(4, 8)->gameObject()->name(), "4_8");
}

// A generated layout holds only random tiles and no pool: saving it is refused until a face is added.
TEST_F(LevelEditorTest, RandomLevelLoadsAGeneratedLayout) {
    e->levelText->SetText("12");
    e->oneLayerRate->SetText("100");
    e->randomLevel->SetText("0");
    e->RandomLevel();
    EXPECT_EQ(e->curLevel, 12);
    EXPECT_EQ(e->list.size(), 56u);
    for (TileItem* t : e->list) EXPECT_EQ(t->tileInfo.type, 0);
    EXPECT_FALSE(e->Save());
    EXPECT_EQ(e->warningTxt->text(), TileEditLevelManager::kMissingPool);
    e->AddRandomTile(1);
    e->AddRandomTile(2);
    EXPECT_TRUE(e->Save()) << e->warningTxt->text();
    EXPECT_TRUE(Saved(12));
    // An input that is not a number stops before the board is touched.
    e->randomMin->SetText("-");
    e->RandomLevel();
    EXPECT_EQ(e->list.size(), 56u);
}

}  // namespace
