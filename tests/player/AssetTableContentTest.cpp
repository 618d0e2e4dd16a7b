// The shipped asset table and global config agree with the shipped tables: every form, sound,
// atlas and character the tables name resolves, and the files that exist today load.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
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

class ShippedContentTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        RegisterGameTables(Framework::DataRowRegistry::Global());  // the characters too
        Engine::Application::SetDataPath(DRELK_DATA);
        BuildFramework();
        resources = Framework::Components::Get<Framework::ResourceComponent>();
        tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto table = resources->LoadAssetSync(AssetUtility::GetAssetTable("AssetTable"));
        ASSERT_TRUE(table);
        LogCapture log;
        AssetTableXMLProvider::Register(std::string(table->Text()));
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        for (const char* name : {"UIForm", "Sound", "Characters", "Scene"})
            DataTableExtension::LoadDataTable(*tables, name, false, {});
        Frames(3);
    }
    Framework::ResourceComponent* resources = nullptr;
    Framework::DataTableComponent* tables = nullptr;
};

}  // namespace

TEST_F(ShippedContentTest, EveryFormSoundAndCharacterOfTheTablesHasItsEntry) {
    auto* forms = tables->GetDataTable<DRUIForm>();
    auto* sounds = tables->GetDataTable<DRSound>();
    auto* characters = tables->GetDataTable<DRCharacters>();
    ASSERT_TRUE(forms && sounds && characters);
    EXPECT_GT(forms->Count(), 100u);

    for (const DRUIForm& form : *forms) {
        auto info = AssetTable::AssetInfoByAssetID(form.Id());
        ASSERT_TRUE(info) << "form " << form.Id();
        EXPECT_EQ(info->ProjectPath(), "Assets/GameMain/Resources/ui/" + form.AssetName() + ".json");
    }
    for (const DRSound& sound : *sounds) {
        SCOPED_TRACE(sound.Id());
        auto info = AssetTable::AssetInfoByAssetID(sound.AssetId());
        ASSERT_TRUE(info);
        auto clip = resources->LoadAssetSync(info->ProjectPath(), Framework::AssetKind::AudioClip);
        ASSERT_TRUE(clip && clip->Clip());
        EXPECT_GT(clip->Clip()->length(), 0.1f);
    }
    for (const DRCharacters& row : *characters) {
        if (row.PrefabID() < 1) continue;
        auto info = AssetTable::AssetInfoByAssetID(row.PrefabID());
        ASSERT_TRUE(info) << "character " << row.Id();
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
        EXPECT_FALSE(s->isPlaceholder());
    }
    for (const char* gift : {"gift1", "gift2", "gift3", "gift4"})
        EXPECT_TRUE(atlases.GetSprite(AtlasID::AtlasTaskListIcon, gift));
    EXPECT_FALSE(atlases.GetSpriteAtlas(40003));
}

TEST_F(ShippedContentTest, GlobalConfigNamesEverySceneOfTheSceneTable) {
    auto* config = Framework::Components::Get<Framework::ConfigComponent>();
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
    EXPECT_EQ(ids, (std::set<int>{2, 3, 4, 5, 6})) << "the scene ids are the scene types";
}
