#pragma once
// The framework with its loaders over a temporary data folder, for the asset, sound, pool and
// loading tests. Files are written under data() before the code under test asks for them; the
// game's shared state (asset table, tracked sounds, atlases, services) starts empty every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/AssetTableXMLProvider.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "foundations/native/NativeAppBridge.h"
#include "foundations/resource/SpriteAtlasManager.h"
#include "foundations/sound/SoundExtension.h"
#include "foundations/tables/DRScene.h"
#include "foundations/tables/DRSound.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataRowRegistry.h"
#include "framework/resource/LoaderComponents.h"
#include "services/ServiceLocator.h"
#include "support/FoundationsFixture.h"

// The row classes the foundations read, registered once per test program.
inline void RegisterFoundationRowClasses(Framework::DataRowRegistry& registry) {
    if (!registry.Has("DRScene")) registry.Register<DrelkGame::DRScene>("DRScene");
    if (!registry.Has("DRUIForm")) registry.Register<DrelkGame::DRUIForm>("DRUIForm");
    if (!registry.Has("DRSound")) registry.Register<DrelkGame::DRSound>("DRSound");
}

// Lines logged at warning level or above while alive.
class LogCapture {
  public:
    LogCapture() {
        m_Sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view m) {
            if (level >= Engine::LogLevel::Warning) lines.emplace_back(m);
        });
    }
    ~LogCapture() { Engine::Log::RemoveSink(m_Sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int Count(std::string_view part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

  private:
    int m_Sink;
};

class AssetTest : public FoundationsTest {
  protected:
    void SetUp() override {
        FoundationsTest::SetUp();
        ResetGameState();
        dataDir = Path("data");
        std::filesystem::create_directories(dataDir);
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(dataDir);
        RegisterFoundationRowClasses(Framework::DataRowRegistry::Global());
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        Framework::FrameworkBuilder::ResetFactories();
        ResetGameState();
        Engine::Application::SetDataPath(m_OldData);
        FoundationsTest::TearDown();
    }

    // The framework object with every loader component, woken and started.
    void BuildFramework() {
        Framework::InstallLoaderComponents();
        Framework::FrameworkBuilder::Build();
        Engine::Runtime::RunFrames(1);
    }
    void Write(const std::string& relPath, std::string_view content) const {
        std::filesystem::path p = std::filesystem::path(dataDir) / relPath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    // Registers an asset table made of these "AssetInfo" elements.
    static void UseAssetTable(const std::string& elements) {
        DrelkGame::AssetTableXMLProvider::Register("<AssetTable>" + elements + "</AssetTable>");
    }
    static void Frames(int n) { Engine::Runtime::RunFrames(n); }

    std::string dataDir;

  private:
    static void ResetGameState() {
        DrelkGame::AssetTableXMLProvider::Release();
        DrelkGame::AssetTable::DestroyInstance();
        DrelkGame::SpriteAtlasManager::DestroyInstance();
        DrelkGame::NativeAppBridge::DestroyInstance();
        DrelkGame::AndroidNativeBridge::DestroyInstance();
        DrelkGame::SoundExtension::ResetState();
        Engine::SpriteAtlas::ClearCache();
        Services::ServiceLocator::Reset();
    }
    std::string m_OldData;
};

using DrelkGame::AssetTableXMLProvider;
