// The shipped asset table and global config agree with the shipped tables: every form, sound,
// atlas and character the tables name resolves, and the files that exist today load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "foundations/resource/AtlasID.h"
#include "foundations/resource/ConfigExtension.h"
#include "foundations/resource/CsvConfigHelper.h"
#include "foundations/resource/DataTableExtension.h"
#include "foundations/resource/SpriteAtlasManager.h"
#include "foundations/tables/DRScene.h"
#include "foundations/tables/DRSound.h"
#include "foundations/tables/DRUIForm.h"
#include "framework/config/ConfigComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/GameTables.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// Each test starts on the shipped data with the asset table registered and four data tables read.
// A failed assertion in SetUp keeps the test body from running, so the bodies use both pointers
// without a check.
class ShippedContentTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        // Comes before the loads below, which ask for "Characters" by name and need its row type
        // to be known.
        RegisterGameTables(Framework::DataRowRegistry::Global());  // the characters too
        // Set before the framework is built and the first asset is read, so that paths resolve in
        // the shipped data folder.
        Engine::Application::SetDataPath(DRELK_DATA);
        BuildFramework();
        resources = Framework::Components::Get<Framework::ResourceComponent>();
        tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto table = resources->LoadAssetSync(AssetUtility::GetAssetTable("AssetTable"));
        ASSERT_TRUE(table);
        // Captures what Register logs, since a bad entry shows only there. The message calls
        // front() only when the assertion fails, that is, when there is a line to show.
        LogCapture log;
        AssetTableXMLProvider::Register(std::string(table->Text()));
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        for (const char* name : {"UIForm", "Sound", "Characters", "Scene"})
            DataTableExtension::LoadDataTable(*tables, name, false, {});
        // The loads finish over the following frames; a table asked for earlier might not have its
        // rows yet.
        Frames(3);
    }
    // Both are borrowed from the framework's components and are null until SetUp has built them.
    Framework::ResourceComponent* resources = nullptr;
    Framework::DataTableComponent* tables = nullptr;
};

}  // namespace

TEST_F(ShippedContentTest, EveryFormSoundAndCharacterOfTheTablesHasItsEntry) {
    auto* forms = tables->GetDataTable<DRUIForm>();
    auto* sounds = tables->GetDataTable<DRSound>();
    auto* characters = tables->GetDataTable<DRCharacters>();
    ASSERT_TRUE(forms && sounds && characters);
    // An empty table would pass the loops below without checking anything.
    EXPECT_GT(forms->Count(), 100u);

    // A form's row id is itself its asset id, whereas sounds and characters carry the asset id in
    // a column of their own.
    for (const DRUIForm& form : *forms) {
        auto info = AssetTable::AssetInfoByAssetID(form.Id());
        ASSERT_TRUE(info) << "form " << form.Id();
        EXPECT_EQ(info->ProjectPath(), "Assets/GameMain/Resources/ui/" + form.AssetName() + ".json");
    }
    for (const DRSound& sound : *sounds) {
        SCOPED_TRACE(sound.Id());
        auto info = AssetTable::AssetInfoByAssetID(sound.AssetId());
        ASSERT_TRUE(info);
        // Sounds are really loaded, not just looked up, so a listed file that is missing or cannot
        // be decoded fails here.
        auto clip = resources->LoadAssetSync(info->ProjectPath(), Framework::AssetKind::AudioClip);
        ASSERT_TRUE(clip && clip->Clip());
        EXPECT_GT(clip->Clip()->length(), 0.1f);
    }
    for (const DRCharacters& row : *characters) {
        // An id below 1 means the character has no prefab, so there is no entry to look for.
        if (row.PrefabID() < 1) continue;
        auto info = AssetTable::AssetInfoByAssetID(row.PrefabID());
        ASSERT_TRUE(info) << "character " << row.Id();
        // The table's path has no extension, so it is added before the two are compared.
        EXPECT_EQ(info->ProjectPath(), AssetUtility::GetAsset(row.PrefabPath() + ".json"));
    }
}

TEST_F(ShippedContentTest, EveryAtlasLoadsWithTheSpritesTheScreensAskFor) {
    auto& atlases = SpriteAtlasManager::Instance();
    for (int id :
         {AtlasID::AtlaMain, AtlasID::AtlasStore, AtlasID::AtlasTaskListIcon, AtlasID::AtlasLuckySpinIcon,
          AtlasID::AtlasFantasyPass, AtlasID::AtlasDirsystem, AtlasID::AtlasHomeUI, AtlasID::Notepad})
        EXPECT_TRUE(atlases.GetSpriteAtlas(id)) << "atlas " << id;
    for (const char* sprite :
         {"ui_zjm_LockTaskSelect", "ui_zjm_LockTaskDeselect", "ui_zjm_yuanHight", "ui_zjm_yuanDefault"}) {
        auto s = atlases.GetSprite(AtlasID::AtlaMain, sprite);
        ASSERT_TRUE(s) << sprite;
        // A lookup can hand back a placeholder, so a sprite that is not null does not yet prove
        // that the art exists.
        EXPECT_FALSE(s->isPlaceholder());
    }
    for (const char* gift : {"gift1", "gift2", "gift3", "gift4"})
        EXPECT_TRUE(atlases.GetSprite(AtlasID::AtlasTaskListIcon, gift));
    // An unknown id gives null, which is what makes the checks above mean something.
    EXPECT_FALSE(atlases.GetSpriteAtlas(40003));
}

// Every sprite a UI template names is drawn from real art: a key whose atlas or sprite is gone would
// silently draw a placeholder.
TEST_F(ShippedContentTest, EverySpriteAUiTemplateNamesExists) {
    namespace fs = std::filesystem;
    // Collected rather than failed on the spot, so one run lists every gap. As a set it names a
    // key once per file name, however often the template uses it.
    std::set<std::string> missing;
    int checked = 0;
    auto check = [&](const std::string& key, const std::string& file) {
        // An empty key names no sprite, and a key starting with # is not looked up; neither is
        // counted.
        if (key.empty() || key[0] == '#') return;
        ++checked;
        auto s = Engine::UIAssetResolver::ResolveSprite(key);
        if (!s || s->isPlaceholder()) missing.insert(key + " (" + file + ")");
    };
    // Sprite fields by name, and any text that names an atlas sprite under another field name.
    auto walk = [&](auto& self, const nlohmann::json& j, const std::string& field,
                    const std::string& file) -> void {
        // The lambda gets itself as its first argument because it cannot name itself in its own
        // body; the stated void return type is what lets it call itself.
        if (j.is_object()) {
            for (auto& [k, v] : j.items()) self(self, v, k, file);
        } else if (j.is_array()) {
            // Elements keep the array's field name: in "sprites": ["a", "b"] both strings are
            // checked as sprite fields.
            for (auto& v : j) self(self, v, field, file);
        } else if (j.is_string()) {
            std::string lower = field;
            // The cast matters: tolower is undefined for a negative char, which a byte of
            // non-ASCII text can be.
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            const std::string& v = j.get_ref<const std::string&>();
            // "NormalSprite": "x" is checked for its field name, and "icon": "atlas/x" for its
            // value, since rfind at position 0 is a prefix test.
            if (lower.find("sprite") != std::string::npos || v.rfind("atlas/", 0) == 0) check(v, file);
        }
    };
    for (const char* folder : {"ui", "Prefabs"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(DRELK_DATA) / folder)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // With exceptions off, bad JSON comes back as a discarded value, so the assertion
            // below can name the file.
            auto j = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << e.path();
            if (!j.contains("root")) continue;  // an atlas beside the templates
            walk(walk, j["root"], "", e.path().filename().string());
        }
    }
    // Guards against a walk that found no sprite keys, which would leave the missing set empty and
    // pass.
    EXPECT_GT(checked, 100) << "the templates were not found";
    for (const auto& m : missing) ADD_FAILURE() << "no such sprite: " << m;
}

TEST_F(ShippedContentTest, GlobalConfigNamesEverySceneOfTheSceneTable) {
    auto* config = Framework::Components::Get<Framework::ConfigComponent>();
    // The helper does the parsing, so it has to be set before the config is loaded.
    config->SetConfigHelper(std::make_shared<CsvConfigHelper>());
    ConfigExtension::LoadConfig(*config, "GlobalConfig", false, {});
    Frames(3);
    auto* scenes = tables->GetDataTable<DRScene>();
    ASSERT_TRUE(scenes);
    const char* keys[] = {Constant::Config::DozevScene, Constant::Config::DressUpScene,
                          Constant::Config::MakeUpScene, Constant::Config::StoryScene,
                          Constant::Config::ChapterFinishScene};
    std::set<int> ids;
    for (const char* key : keys) {
        ASSERT_TRUE(config->HasConfig(key)) << key;
        EXPECT_TRUE(scenes->HasDataRow(config->GetInt(key))) << key;
        ids.insert(config->GetInt(key));
    }
    // Comparing sets also catches two keys that share a scene: five keys would then give four ids.
    EXPECT_EQ(ids, (std::set<int>{2, 3, 4, 5, 6})) << "the scene ids are the scene types";
}
