// The shipped decoration tables against the shipped scenes and pictures: every look a row names is
// a skin of its scene, every icon a row shows is drawn, so no choice shows nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/tables/DRDinnerSkin.h"
#include "player/tables/DRSpecialClickTaskSkin.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "support/TextFile.h"

using namespace DrelkGame;

namespace {

std::string DataFile(const std::string& relPath) {
    return TestSupport::ReadText(std::string(DRELK_DATA) + "/" + relPath);
}
// Takes the path without its extension. A scene that does not parse records a failure but does not
// stop the test, and the returned pointer is then null, so callers assert on it before they look
// up a skin.
std::shared_ptr<Engine::SkeletonData> Scene(const std::string& path) {
    auto data = Engine::SkeletonData::Parse(DataFile(path + ".json"), path);
    EXPECT_TRUE(data) << path;
    return data;
}
std::set<std::string> AtlasSprites(const std::string& atlas) {
    std::set<std::string> names;
    // Parsing is asked not to throw: a malformed file gives a value that is no object, the set
    // stays empty, and each icon looked up in it fails as a normal expectation.
    const auto j = nlohmann::json::parse(DataFile(atlas + ".json"), nullptr, false);
    if (j.is_object() && j.contains("sprites"))
        for (const auto& [name, _] : j["sprites"].items()) names.insert(name);
    return names;
}

class DecorationShippedTest : public MakeoverTest {
  protected:
    void SetUp() override {
        for (const char* table : {"Tasks", "Skins"}) Shipped(table);
        MakeoverTest::SetUp();
    }
    void AfterStart() override {
        MakeoverTest::AfterStart();
        Load<DRDinnerSkin>("DinnerSkin");
        Load<DRSpecialTaskSkin>("SpecialTaskSkin");
        Load<DRSpecialTaskSpine>("SpecialTaskSpine");
        Load<DRSpecialClickTaskSkin>("SpecialClickTaskSkin");
    }
    // Destroys the table of this row type before creating a new one from the shipped text, so no
    // rows from elsewhere are mixed in. The assertion leaves only this function, so after one bad
    // table the others are still loaded.
    template <class Row>
    static void Load(const std::string& name) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        tables->DestroyDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(
            tables->CreateDataTable<Row>()->ParseData(DataFile("tables/" + name + ".txt"), name + ".txt")));
    }
    // Dereferences the table without a check, so the row type must have been loaded by SetUp or
    // AfterStart first.
    template <class Row>
    static const Framework::DataTable<Row>& Table() {
        return *Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<Row>();
    }
};

TEST_F(DecorationShippedTest, EveryDinnerChoiceIsASkinOfTheDinnerSceneWithAnIcon) {
    auto scene = Scene("Spine/BookDinner");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->FindSkin("scenes/scenes2-1")) << "the scene of a player who never chose";
    const auto icons = AtlasSprites("atlas/BookDInner");
    std::set<std::pair<int, int>> steps;
    for (const DRDinnerSkin& row : Table<DRDinnerSkin>()) {
        SCOPED_TRACE(row.Id());
        std::istringstream names(row.SkinPath());
        int count = 0;
        // Splits the comma-separated skin path: "a,b" counts 2, "a" counts 1, and an empty path
        // counts 0 and so fails the count below.
        for (std::string name; std::getline(names, name, ',');) {
            EXPECT_TRUE(scene->FindSkin(name)) << name;
            ++count;
        }
        EXPECT_EQ(count, row.DinnerProcessType() == 5 ? 2 : 1) << "a combined row names a candle and a rose";
        EXPECT_TRUE(icons.contains(row.SpriteName())) << row.SpriteName();
        steps.insert({row.RestaurantType(), row.DinnerProcessType()});
    }
    // Rows with the same restaurant and step fall together in the set. What matters is that all 3
    // x 5 = 15 pairs have at least one row, so that no step comes up without a choice.
    for (int restaurant = 1; restaurant <= 3; ++restaurant)
        for (int step = 1; step <= 5; ++step)
            EXPECT_TRUE(steps.contains({restaurant, step}))
                << "restaurant " << restaurant << " step " << step;
}

TEST_F(DecorationShippedTest, EverySpecialAndClickRowMatchesItsScene) {
    const auto icons = AtlasSprites("atlas/SpecialIcons");
    for (const DRSpecialTaskSpine& spine : Table<DRSpecialTaskSpine>()) {
        EXPECT_TRUE(icons.contains(spine.HomeBg())) << spine.HomeBg();
        // The value is compared as text, so "-1" or an empty cell would fail too.
        EXPECT_EQ(spine.DefaultAnimation(), "-1.0")
            << "an opening animation would end the task before a choice";
    }
    auto room = Scene("Spine/LoftRoom");
    auto garden = Scene("Spine/LoftGardenSkeleton");
    // The loops below dereference both scenes, so a missing one has to end the test here.
    ASSERT_TRUE(room && garden);
    for (const DRSpecialTaskSkin& row : Table<DRSpecialTaskSkin>()) {
        SCOPED_TRACE(row.Id());
        EXPECT_TRUE(room->FindSkin(row.SkinPath()));
        EXPECT_TRUE(room->FindAnimation(row.SkinAnimationName()));
        EXPECT_TRUE(icons.contains(row.SpriteName()));
    }
    for (const DRSpecialClickTaskSkin& row : Table<DRSpecialClickTaskSkin>()) {
        SCOPED_TRACE(row.Id());
        EXPECT_TRUE(garden->FindSkin(row.SkinPath()));
        EXPECT_TRUE(icons.contains(row.SpriteName()));
    }
    // Ties three sources together: a click task's animation must exist in the garden scene, and
    // the ids in its skin list are looked up in the click skin table, not in the wardrobe. Tasks
    // of other types are passed over.
    for (const DRTasks& task : Table<DRTasks>())
        if (task.TaskType() == static_cast<int32_t>(TaskType::TaskTypeSpecialClickTask)) {
            EXPECT_TRUE(garden->FindAnimation(task.AnimationName())) << task.Id();
            for (int32_t id : task.SkinsArr())
                EXPECT_TRUE(Table<DRSpecialClickTaskSkin>().GetDataRow(id)) << id;
        }
}

}  // namespace
