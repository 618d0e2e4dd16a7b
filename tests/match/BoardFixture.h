#pragma once
// A tile game scene on a manual clock with its own preferences, and tiles placed by hand.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/board/TileRollBackHelper.h"
#include "support/EngineTest.h"
#include "support/TestFolder.h"

class BoardTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        dir = TestSupport::FreshTestFolder("drelk-board");
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        DrelkGame::TileBoardHooks::Get() = {};
        Engine::GameObject* go = Engine::GameObject::Create("TileGameScene");
        scene = go->AddComponent<DrelkGame::TileGameScene>();
        scene->boardEntering = true;  // keeps the delayed start from loading a level file
        DrelkGame::TileGameScene::gameStart = true;
        bin = scene->recycleBin;
        bin->Init(0);
        scene->InitHelper();
    }
    void TearDown() override {
        EngineTest::TearDown();
        DrelkGame::TileBoardHooks::Get() = {};
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 45.0f) + 1); }

    // A board tile of `face` at level coordinates, on the scene's board.
    DrelkGame::TileItem* Tile(int face, int layer = 1, int x = 0, int z = 0) {
        auto* t = DrelkGame::TileItem::Create(scene->transform());
        t->UpdateData(layer, face, x, z);
        t->originalPos = scene->layout.TilePosition(x, z);
        t->transform()->SetPosition(t->originalPos);
        scene->tileItems.push_back(t);
        return t;
    }
    // Sends a board tile to the bar as a tap does.
    void Send(DrelkGame::TileItem* t) {
        auto& items = scene->tileItems;
        items.erase(std::remove(items.begin(), items.end(), t), items.end());
        t->RiseLayer();
        ASSERT_TRUE(bin->AddTile(t, false, [this](bool m) { scene->OnTapLanded(m); }));
        scene->UpdateSceneTile();
    }
    std::vector<int> BarFaces() const {
        std::vector<int> f;
        for (auto* t : bin->tileItems) f.push_back(t->tileType);
        return f;
    }

    std::filesystem::path dir;
    DrelkGame::TileGameScene* scene = nullptr;
    DrelkGame::RecycleBin* bin = nullptr;
};
