// The shipped tables against the shipped characters: every skin a table names is one the
// character's skeleton has, so no task, wardrobe item or base body draws nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/tasks/DressUpTypes.h"
#include "support/TextFile.h"

using namespace DrelkGame;

namespace {

std::string DataFile(const std::string& relPath) {
    return TestSupport::ReadText(std::string(DRELK_DATA) + "/" + relPath);
}

class ShippedLooksTest : public MakeoverTest {
  protected:
    void SetUp() override {
        for (const char* table : {"Characters", "Skins", "Wardrobe", "Tasks"}) Shipped(table);
        MakeoverTest::SetUp();
    }
    template <class Row>
    const Framework::DataTable<Row>& Table() {
        return *Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<Row>();
    }
    // The skeleton a character's template draws with; null (and a failure) when there is none.
    std::shared_ptr<Engine::SkeletonData> SkeletonOf(int characterId) {
        if (auto it = m_Skeletons.find(characterId); it != m_Skeletons.end()) return it->second;
        std::shared_ptr<Engine::SkeletonData> data;
        const DRCharacters* row = Table<DRCharacters>().GetDataRow(characterId);
        if (!row) {
            ADD_FAILURE() << "no Characters row " << characterId;
        } else {
            const auto figure = nlohmann::json::parse(DataFile(row->PrefabPath() + ".json"), nullptr, false);
            std::string skeleton;
            if (figure.is_object())
                for (const auto& c : figure["root"].value("components", nlohmann::json::array()))
                    if (c.value("type", "") == "SkeletonAnimation" ||
                        c.value("type", "") == "SkeletonGraphic")
                        skeleton = c.value("skeletonData", "");
            data = Engine::SkeletonData::Parse(DataFile(skeleton + ".json"), skeleton);
            EXPECT_TRUE(data) << row->PrefabPath() << " has no readable skeleton '" << skeleton << "'";
        }
        return m_Skeletons[characterId] = data;
    }
    void ExpectSkin(int characterId, const std::string& skin, const std::string& what) {
        if (auto data = SkeletonOf(characterId))
            EXPECT_TRUE(data->FindSkin(skin))
                << what << ": character " << characterId << " has no skin '" << skin << "'";
    }

  private:
    std::map<int, std::shared_ptr<Engine::SkeletonData>> m_Skeletons;
};

TEST_F(ShippedLooksTest, EverySkinTheTablesNameIsDrawn) {
    for (const DRCharacters& row : Table<DRCharacters>()) {
        ExpectSkin(row.Id(), row.BaseEmptySkin(), "base body");
        ExpectSkin(row.Id(), row.BasePutUpHandSkin(), "base body, hand up");
    }
    for (const DRWardrobe& item : Table<DRWardrobe>()) {
        const std::string what = "wardrobe item " + std::to_string(item.Id());
        ExpectSkin(item.CharacterID(), item.SkinPathWardrobe(), what);
        // The story's own copy of the character wears the item under its story name.
        if (Table<DRCharacters>().GetDataRow(item.StoryCharacterID()))
            ExpectSkin(item.StoryCharacterID(), item.SkinPathStory(), what + " in the story");
    }
    // The skins of a nail art or pumpkin task are drawn by that task's own scene.
    std::map<int32_t, std::string> sceneOf;
    for (const DRTasks& task : Table<DRTasks>())
        for (int32_t id : task.SkinsArr()) {
            if (task.TaskType() == static_cast<int32_t>(TaskType::TaskTypeNailArt))
                sceneOf[id] = "Spine/Hand";
            if (task.TaskType() == static_cast<int32_t>(TaskType::TaskTypePumpkin))
                sceneOf[id] = "Spine/Pumpkin";
        }
    for (const auto& [id, scene] : sceneOf) {
        const DRSkins* skin = Table<DRSkins>().GetDataRow(id);
        ASSERT_NE(skin, nullptr) << "a decoration task names no skin row " << id;
        auto data = Engine::SkeletonData::Parse(DataFile(scene + ".json"), scene);
        ASSERT_TRUE(data) << scene;
        EXPECT_TRUE(data->FindSkin(skin->SkinPath())) << scene << " has no skin '" << skin->SkinPath() << "'";
    }
    // A task's skin is worn by its chapter's character; one of no chapter by its wardrobe item's.
    for (const DRSkins& skin : Table<DRSkins>()) {
        if (sceneOf.contains(skin.Id())) continue;
        int character = 0;
        const auto chapter = nlohmann::json::parse(
            DataFile("tables/TaskData/Chapter" + std::to_string(skin.ChapterID()) + ".json"), nullptr, false);
        if (chapter.is_object()) character = chapter.value("characterID", 0);
        if (const DRWardrobe* item = Table<DRWardrobe>().GetDataRow(skin.Id()); !character && item)
            character = item->CharacterID();
        ASSERT_NE(character, 0) << "skin row " << skin.Id() << " belongs to no character";
        ExpectSkin(character, skin.SkinPath(), "skin row " + std::to_string(skin.Id()));
    }
}

}  // namespace
