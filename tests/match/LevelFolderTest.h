#pragma once
// A player's world whose data folder is an empty one of the test's own, with a TileNewLevel folder
// for the level files a test writes; the shipped data path comes back afterwards.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Application.h"
#include "support/PlayerTestFixture.h"

class LevelFolderTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        dataDir = dir / "data";
        std::filesystem::create_directories(dataDir / "TileNewLevel");
        oldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(dataDir.string());
    }
    void TearDown() override {
        Engine::Application::SetDataPath(oldData);
        PlayerTest::TearDown();
    }
    void WriteLevel(int id, const std::string& text) {
        std::ofstream(dataDir / "TileNewLevel" / (std::to_string(id) + ".json")) << text;
    }

    std::filesystem::path dataDir;
    std::string oldData;
};
