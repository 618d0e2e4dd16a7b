/*
 * Builds the whole framework from its factories and takes it through a start-up: load
 * configuration, tables and a dictionary, open a form, store settings. Loads are asked for with a
 * private pointer as user data, and success or failure comes back as event notices one frame
 * later. Data path, preferences and loader factories have to be ready before the build, and
 * TearDown undoes them after the framework is gone. The single test ends by destroying the
 * framework and reading the settings back from the database.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/ByteRowReader.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/TextRowReader.h"
#include "framework/download/DownloadComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/event/UIFormEventArgs.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "support/EngineTest.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// A table row that can be read from text or from bytes. Both overloads go through one template, so
// the order of the fields cannot drift apart between the two formats.
struct DRFruit : DataRowBase {
    int32_t m_Id = 0;
    std::string Name;
    int32_t Count = 0;
    int32_t Id() const override { return m_Id; }
    template <class R>
    bool Read(R& r) {
        // The reads take the columns in file order, so swapping two lines here would put values in
        // the wrong fields.
        m_Id = r.ReadInt32();
        Name = r.ReadString();
        Count = r.ReadInt32();
        return true;
    }
    bool ParseDataRow(TextRowReader& r) override { return Read(r); }
    bool ParseDataRow(ByteRowReader& r) override { return Read(r); }
};

// Adds no behaviour; it exists so that a form logic can be registered and created under this name.
class LoadTestFormLogic : public UIFormLogic {};

struct Progress {
    int level = 0;
    std::vector<int> ids;
};
// The JSON library finds this pair by argument-dependent lookup, so both have to stay in the
// namespace of Progress.
void to_json(nlohmann::json& j, const Progress& p) {
    j = {{"level", p.level}, {"ids", p.ids}};
}
void from_json(const nlohmann::json& j, Progress& p) {
    // at() throws on a missing key, so an incomplete object is reported instead of quietly read as
    // zeros.
    j.at("level").get_to(p.level);
    j.at("ids").get_to(p.ids);
}

const std::string kTables = "Assets/GameMain/ArtResources/DataTables/";

class FrameworkLoadTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The row registry is global and TearDown does not clear it, so a second test in the same
        // process would find the row type already registered.
        if (!DataRowRegistry::Global().Has("DRFruit")) DataRowRegistry::Global().Register<DRFruit>("DRFruit");
        Engine::ComponentRegistry::Register<LoadTestFormLogic>("LoadTestFormLogic");
        // The process id keeps test runs at the same time out of each other's folder; anything
        // left by an earlier process with the same id is removed next.
        save = fs::temp_directory_path() / ("drelk-frameworkload-" + std::to_string(getpid()));
        fs::remove_all(save);
        // The data path is global to the process, so the old value is kept for TearDown to put
        // back.
        previousData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(std::string(DRELK_FIXTURES) + "/framework/res");
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(save.string()));
        // The preferences are opened ahead of the build because the test expects the settings
        // component to be open as soon as the framework stands.
        ASSERT_TRUE(Engine::Preferences::Open(save.string()));
        // The loader components have to be installed before Build, which assembles the framework
        // from the factories known at that moment.
        InstallLoaderComponents();
        FrameworkBuilder::Build();
    }
    void TearDown() override {
        // The framework goes first, because it still writes unsaved settings to the preferences'
        // database on its way out. Closing the preferences earlier would take that database away,
        // and the folder can go only after the close.
        EngineTest::TearDown();
        FrameworkBuilder::ResetFactories();
        Engine::Preferences::Close();
        Engine::ComponentRegistry::Unregister("LoadTestFormLogic");
        Engine::Application::SetDataPath(previousData);
        fs::remove_all(save);
    }
    fs::path save;
    std::string previousData;
};

TEST_F(FrameworkLoadTest, AssembledFrameworkLoadsItsDataAndKeepsSettings) {
    auto* events = Components::Get<EventComponent>();
    auto* config = Components::Get<ConfigComponent>();
    auto* tables = Components::Get<DataTableComponent>();
    auto* localization = Components::Get<LocalizationComponent>();
    auto* settings = Components::Get<SettingComponent>();
    auto* ui = Components::Get<UIComponent>();
    ASSERT_TRUE(events && config && tables && localization && settings && ui);
    EXPECT_TRUE(Components::Get<ResourceComponent>() && Components::Get<SceneComponent>() &&
                Components::Get<SoundComponent>() && Components::Get<WebRequestComponent>() &&
                Components::Get<DownloadComponent>());
    EXPECT_TRUE(settings->IsOpen());

    // The preload procedure's way: its own pointer as user data, flags by "Kind.Name".
    int owner = 0;
    // The address is what counts, not the value 0. Anything else in the framework that loads data
    // would carry other user data and be left out of the lists.
    const int* me = &owner;
    std::vector<std::string> ok, failed;
    auto mine = [me](const std::any& data) { return UserDataIs(data, me); };
    events->Subscribe<LoadConfigSuccessEventArgs>([&](const void*, const auto& e) {
        if (mine(e.UserData)) ok.push_back("Config." + e.Name);
    });
    events->Subscribe<LoadConfigFailureEventArgs>([&](const void*, const auto& e) {
        if (mine(e.UserData)) failed.push_back("Config." + e.Name);
    });
    events->Subscribe<LoadDataTableSuccessEventArgs>([&](const void*, const auto& e) {
        if (mine(e.UserData)) ok.push_back("DataTable." + e.Name);
    });
    events->Subscribe<LoadDataTableFailureEventArgs>([&](const void*, const auto& e) {
        if (mine(e.UserData)) failed.push_back("DataTable." + e.Name);
    });
    events->Subscribe<LoadDictionarySuccessEventArgs>([&](const void*, const auto& e) {
        if (mine(e.UserData)) ok.push_back("Dictionary." + e.Name);
    });
    events->Subscribe<LoadDictionaryFailureEventArgs>([&](const void*, const auto& e) {
        if (mine(e.UserData)) failed.push_back("Dictionary." + e.Name);
    });

    // Six requests follow, three meant to succeed and three to fail: a missing file, a broken
    // table, and a row type that is not registered although its file is a good one.
    config->LoadConfig("GlobalConfig", kTables + "GlobalConfig.csv", 100, me);
    config->LoadConfig("Missing", kTables + "Missing.csv", 100, me);
    tables->LoadDataTable("DRFruit", "Fruit", kTables + "Fruit.txt", 100, me);
    // The longer form takes two names: "Fruit_Broken" is the one in the notice, "Broken" the one
    // the table would be found under.
    tables->LoadDataTable("DRFruit", "Fruit_Broken", "Broken", kTables + "Broken.txt", 100, me);
    tables->LoadDataTable("DRNoSuchRow", "NoSuchRow", kTables + "Fruit.txt", 100, me);
    localization->LoadDictionary("uiText_English",
                                 "Assets/GameMain/ArtResources/Localization/uiText_English.csv", 100, me);
    // Even the missing file is not reported inside the call, so a caller has time to note its
    // request before an answer comes.
    EXPECT_TRUE(ok.empty() && failed.empty());
    Frames(1);
    // Within each list the entries keep the order of the requests.
    EXPECT_EQ(ok, (std::vector<std::string>{"Config.GlobalConfig", "DataTable.Fruit",
                                            "Dictionary.uiText_English"}));
    EXPECT_EQ(failed,
              (std::vector<std::string>{"Config.Missing", "DataTable.Fruit_Broken", "DataTable.NoSuchRow"}));

    EXPECT_EQ(config->GetInt("MaxLives"), 5);
    EXPECT_FLOAT_EQ(config->GetFloat("Speed"), 1.75f);
    EXPECT_EQ(config->GetString("Title"), "Tile Garden");
    // Without a name the lookup goes by row type alone and finds the table loaded without a second
    // name.
    auto* fruit = tables->GetDataTable<DRFruit>();
    ASSERT_NE(fruit, nullptr);
    ASSERT_EQ(fruit->Count(), 2u);
    EXPECT_EQ(fruit->GetDataRow(2)->Name, "Pear");
    // A table that failed to load is not registered half filled.
    EXPECT_FALSE(tables->HasDataTable<DRFruit>("Broken"));
    // The argument 3 is put into the placeholder of the stored text.
    EXPECT_EQ(localization->GetString("30019", 3), "Version 3");
    EXPECT_EQ(localization->GetString("99"), "<NoKey>99");
    EXPECT_EQ(Components::Get<ResourceComponent>()->Manager().CachedAssetCount(), 0u)
        << "loaded files are released";

    // UI form templates come through the resource component too.
    ASSERT_TRUE(ui->AddUIGroup("Default"));
    std::string openedAsset;
    // The form is opened over several frames, so its asset name is copied in the handler instead
    // of keeping the form's pointer.
    events->Subscribe<OpenUIFormSuccessEventArgs>([&](const void*, const auto& e) {
        if (e.Form) openedAsset = e.Form->UIFormAssetName();
    });
    const std::string form = "Assets/GameMain/Resources/prefabs/LoadForm.json";
    ui->OpenUIForm(form, "Default");
    Frames(3);
    EXPECT_EQ(openedAsset, form);

    // Settings land in the preferences' database, saved or not.
    settings->SetInt("Setting.QualityLevel", 3);
    // The object is stored through to_json above and comes back through from_json.
    settings->SetObject("progress", Progress{7, {1, 2}});
    ASSERT_TRUE(settings->Save());
    settings->SetString("Setting.Language", "English");  // not saved: the framework going away saves it
    // The reset destroys the framework, so settings, ui and the other component pointers must not
    // be used from here on. The preferences are separate and stay open.
    Engine::Runtime::Reset();
    // A fresh store has nothing in memory, so the values it returns can only come from the
    // database.
    SettingStore reread;
    ASSERT_TRUE(reread.Open(Engine::Preferences::Database()));
    EXPECT_EQ(reread.GetInt("Setting.QualityLevel"), 3);
    Progress p = reread.GetObject<Progress>("progress");
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(reread.GetString("Setting.Language"), "English");
}

}  // namespace
