// The skin composer wears only its own character's skins: the shipped rows of another chapter's
// character, of a wardrobe item of someone else, or of a room on a person (and back) are refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/skin/RoleSkinManager.h"
#include "support/LogCapture.h"
#include "support/TextFile.h"

using namespace DrelkGame;

namespace {

// Spawns one figure per case, asks it to wear one shipped skin row and compares the slot's path,
// the log and the completion callback with what the case expects. SetUp names the shipped tables
// before the base set-up runs, then copies the chapter task files and parses one small skeleton
// that every figure shares. A slot is read through a pointer to member, so one loop serves hair,
// cloth, hat and wall. A refused row must also leave nothing behind for a later ConfirmSkin.
class SkinOwnerTest : public MakeoverTest {
  protected:
    void SetUp() override {
        for (const char* table : {"Characters", "Skins", "Wardrobe", "StoryTaskDB"}) Shipped(table);
        MakeoverTest::SetUp();
        for (int chapter : {1, 2, 3, 4}) {
            const std::string file = "tables/TaskData/Chapter" + std::to_string(chapter) + ".json";
            Write(file, TestSupport::ReadText(std::string(DRELK_DATA) + "/" + file));
        }
        // The skeleton has one slot and an empty default skin, so the test judges the composer's
        // path fields and not what is drawn.
        data = Engine::SkeletonData::Parse(
            R"({"name": "f", "slots": [{"name": "body"}], "skins": [{"name": "default", "attachments": {}}],
                "animations": [{"name": "wink", "duration": 2}]})",
            "f");
        ASSERT_TRUE(data);
    }
    MixAndMatchSkinBaseManager* Spawn(int characterId) {
        // The skeleton data and the character id are in place before OnSpawn runs. The composer
        // belongs to its game object, so the caller ends both by destroying
        // composer->gameObject().
        Engine::GameObject* go = Engine::GameObject::Create("Figure");
        go->AddComponent<Engine::SkeletonAnimation>()->SetSkeletonData(data);
        auto* composer = go->AddComponent<RoleSkinManager>();
        composer->characterID = characterId;
        composer->OnSpawn(nullptr);
        return composer;
    }
    const DRSkins* SkinRow(int id) {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DRSkins>()
            ->GetDataRow(id);
    }
    std::shared_ptr<Engine::SkeletonData> data;
};

}  // namespace

TEST_F(SkinOwnerTest, OnlyTheCharactersOwnSkinsAreWorn) {
    struct Case {
        int character;
        int skin;
        std::string MixAndMatchSkinBaseManager::*slot;
        bool worn;
        const char* why;
    };
    using M = MixAndMatchSkinBaseManager;
    const Case cases[] = {
        {1, 10001, &M::hairSkin, true, "Mia's own hair"},
        {2003, 10001, &M::hairSkin, true, "Mia's hair on her wardrobe figure"},
        {2, 20003, &M::hairSkin, true, "Ethan's own hair"},
        {1, 20721, &M::hairSkin, false, "the pumpkin light of Ethan's chapter as Mia's hair"},
        {1, 20101, &M::clothSkin, false, "Ethan's shirt on Mia"},
        {2003, 20101, &M::clothSkin, false, "Ethan's shirt on Mia's wardrobe figure"},
        {1, 6105, &M::hatSkin, false, "Chloe's wardrobe hat on Mia"},
        {1, 30301, &M::wallSkin, false, "the loft's wall on a person"},
        {3, 10001, &M::hairSkin, false, "a person's hair on the loft"},
        {3, 30301, &M::wallSkin, true, "the loft's own wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DRSkins* row = SkinRow(c.skin);
        ASSERT_NE(row, nullptr) << c.skin;
        MixAndMatchSkinBaseManager* composer = Spawn(c.character);
        // The value after spawning is the reference, not an empty string, so a skin put on by the
        // spawn itself is not taken for a wrongly worn one.
        const std::string before = composer->*c.slot;
        // Capture starts after the spawn and anew for each case, so the counts below cover this
        // one change.
        TestSupport::LogCapture log(Engine::LogLevel::Warning);
        bool completed = false;
        composer->SingleChangeSkin(*row, [&] { completed = true; }, nullptr, {});
        if (c.worn) {
            EXPECT_EQ(composer->*c.slot, row->SkinPath());
            EXPECT_EQ(log.Count("not worn"), 0);
        } else {
            EXPECT_EQ(composer->*c.slot, before) << "nothing is tried";
            EXPECT_EQ(log.Count("not worn"), 1) << "one line says why";
            EXPECT_TRUE(completed) << "a caller waiting for the wearing goes on";
            // Confirming after a refusal shows that the refused row was not kept as a pending try.
            composer->ConfirmSkin(c.character);
            EXPECT_EQ(composer->*c.slot, before) << "and nothing is confirmed";
        }
        // The direct question must give the same answer as the attempt to wear the row.
        EXPECT_EQ(composer->SkinFitsCharacter(*row), c.worn);
        Engine::Object::Destroy(composer->gameObject());
    }
}
