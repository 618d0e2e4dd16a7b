// The skin composer: what a record draws, trying on versus confirming, and the wardrobe defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/skin/RoleSkinManager.h"
#include "makeover/skin/StorySkinDresser.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRTasks.h"
#include "story/StoryUndertake.h"

using namespace DrelkGame;

namespace {

// One attachment per slot, told apart by width; "top" is drawn by cloth and by a dress.
const char* kFigure = R"({"name": "figure", "slots": [{"name": "hatBack"}, {"name": "body"}, {"name": "top"},
  {"name": "legs"}, {"name": "coat"}, {"name": "shoes"}, {"name": "hair"}, {"name": "hat"}],
  "skins": [
    {"name": "default", "attachments": {}},
    {"name": "empty", "attachments": {"body": {"body": {"size": [10, 10]}}}},
    {"name": "cloth/tee", "attachments": {"top": {"top": {"size": [1, 1]}}}},
    {"name": "pants/jeans", "attachments": {"legs": {"legs": {"size": [2, 2]}}}},
    {"name": "dress/red", "attachments": {"top": {"top": {"size": [3, 3]}}, "legs": {"legs": {"size": [3, 3]}}}},
    {"name": "hair/long", "attachments": {"hair": {"hair": {"size": [5, 5]}}}},
    {"name": "hat/HB_straw", "attachments": {"hat": {"hat": {"size": [7, 7]}}}},
    {"name": "hat/back_straw", "attachments": {"hatBack": {"hatBack": {"size": [8, 8]}}}},
    {"name": "hat/cap", "attachments": {"hat": {"hat": {"size": [9, 9]}}}},
    {"name": "coat/old", "attachments": {"coat": {"coat": {"size": [11, 11]}}}},
    {"name": "dress/default", "attachments": {"top": {"top": {"size": [21, 21]}}, "legs": {"legs": {"size": [21, 21]}}}},
    {"name": "top/default", "attachments": {"top": {"top": {"size": [22, 22]}}}},
    {"name": "bottom/default", "attachments": {"legs": {"legs": {"size": [23, 23]}}}},
    {"name": "hair/default", "attachments": {"hair": {"hair": {"size": [24, 24]}}}},
    {"name": "shoes/default", "attachments": {"shoes": {"shoes": {"size": [25, 25]}}}}
  ],
  "animations": [{"name": "wink", "duration": 2}, {"name": "meditate", "duration": 1}]})";

// One Characters row. The column holding "empty" names the base body skin, which kFigure draws 10
// wide on the body slot. `wardrobe` is 1 for the characters that wear wardrobe defaults and 0 for
// the others.
std::string Character(int id, int wardrobe) {
    return "|" + std::to_string(id) + "|6001|" + std::to_string(wardrobe) +
           "|h|hl|Characters/"
           "A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n";
}

// One Skins row. Scene and type together choose the slot: type 0 is hair in scene 1 but a shirt in
// scene 0, where type 1 is trousers, 3 a dress and 7 a coat.
std::string Skin(int id, int scene, int type, const std::string& path) {
    return "|" + std::to_string(id) + "|1|" + path + "|s|-1.0|-1.0|" + std::to_string(scene) + "|" +
           std::to_string(type) + "|false|0|-1.0|-1.0|-1.0|false|0|0|0|-1.0\n";
}

// One Wardrobe row, with the same path in both path columns. The parts used here are 101 dress,
// 102 top, 103 bottom, 105 shoes and 201 hair.
std::string Item(int id, int character, int part, const std::string& path) {
    return "|" + std::to_string(id) + "|" + std::to_string(character) + "|1|1|" + std::to_string(part) +
           "|5|1|-1|0|s|" + path + "|" + path + "|1|1|0|0\n";
}

// Every figure is composed over the one skeleton parsed from kFigure, and a test learns which skin
// won a slot from the width of its attachment. The usual path is to fill the user's record, spawn
// a figure that composes from it, change skins on the composer, and compare the drawn widths with
// the saved record.
class SkinComposerTest : public MakeoverTest {
  protected:
    void SetUp() override {
        // Rows are supplied before the base SetUp. A test that replaces them later has to call
        // Reload before it spawns a figure or reads a row.
        Rows("Characters", Character(1, 0) + Character(23, 0) + Character(2003, 1) + Character(2004, 1));
        Rows("Skins",
             Skin(100, 1, 0, "hair/long") + Skin(101, 0, 3, "dress/red") + Skin(102, 0, 0, "cloth/tee"));
        // Character 2003 gets a default dress besides a top and a bottom, while 2004 has no dress.
        // The two therefore take different paths through the defaults.
        Rows("Wardrobe", Item(1, 2003, 101, "dress/default") + Item(2, 2003, 102, "top/default") +
                             Item(3, 2003, 103, "bottom/default") + Item(4, 2003, 201, "hair/default") +
                             Item(5, 2003, 105, "shoes/default") + Item(6, 2004, 102, "top/default") +
                             Item(7, 2004, 103, "bottom/default") + Item(8, 2004, 201, "hair/default") +
                             Item(9, 2004, 105, "shoes/default"));
        // A meditation task (dress-up type 20) with its pose animation.
        Rows("Tasks",
             "|900|0|0|20|0|m|-1|s|0,0,0|l|2|meditate|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1."
             "0|-1|fb|false|0,0,0|0|0|0|0,0,0|-1.0\n");
        MakeoverTest::SetUp();
        data = Engine::SkeletonData::Parse(kFigure, "figure");
        ASSERT_TRUE(data);
    }
    // The id is set before OnSpawn because composing starts there, from that character's record.
    // Each call makes a new figure, so a record changed between two calls shows on the second one
    // only, while an earlier figure needs ResetLastSkins.
    MixAndMatchSkinBaseManager* Spawn(int characterId) {
        Engine::GameObject* go = Engine::GameObject::Create("Figure");
        go->AddComponent<Engine::SkeletonAnimation>()->SetSkeletonData(data);
        auto* composer = go->AddComponent<RoleSkinManager>();
        composer->characterID = characterId;
        composer->OnSpawn(nullptr);
        return composer;
    }
    // The width of what the composed skin shows on a slot (0 for nothing).
    float Shown(MixAndMatchSkinBaseManager* c, const std::string& slot) const {
        // Works because kFigure names each attachment after its slot. A figure with no composed
        // skin yet also reads as 0.
        auto a =
            c->characterSkin ? c->characterSkin->GetAttachment(data->FindSlotIndex(slot), slot) : nullptr;
        return a ? a->size.x : 0;
    }
    // The result is dereferenced directly by the callers, so the id has to be in the rows
    // currently loaded.
    const DRSkins* SkinRow(int id) {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DRSkins>()
            ->GetDataRow(id);
    }
    std::shared_ptr<Engine::SkeletonData> data;
};

TEST_F(SkinComposerTest, ARecordIsDrawnAsItsSlotsSay) {
    CharacterRef mia = User().GetCharacter(1);
    mia->clothSkinPath = "cloth/tee";
    mia->pantsSkinPath = "pants/jeans";
    mia->hatSkin = "hat/HB_straw";
    mia->nailSkin = "nail/nail-03";  // the hand scene's: kept, never asked of the figure
    // Counted before the spawn, so that only messages caused by composing this figure can make the
    // later comparison fail.
    const int missing = CountLogs("not found");
    MixAndMatchSkinBaseManager* c = Spawn(1);
    EXPECT_EQ(c->nailSkin, "nail/nail-03");
    EXPECT_EQ(CountLogs("not found"), missing) << "the figure was asked for the nails";
    EXPECT_EQ(c->characterSkin->name(), "character-base");
    EXPECT_EQ(Shown(c, "body"), 10) << "the base body skin of the row";
    EXPECT_EQ(Shown(c, "top"), 1);
    EXPECT_EQ(Shown(c, "hat"), 7);
    // The back piece is found by name: hat/HB_straw brings hat/back_straw, 8 wide, on a slot of
    // its own. The cap used below has no HB in its name and must clear that slot again.
    EXPECT_EQ(Shown(c, "hatBack"), 8) << "a hat named with HB brings its back piece";

    mia->hatSkin = "hat/cap";
    // Composes again from the record, which is how the hat changed there reaches a figure already
    // spawned.
    c->ResetLastSkins();
    EXPECT_EQ(Shown(c, "hatBack"), 0);

    // A dress takes shirt and trousers off; an empty shirt does not take the dress off.
    c->ChangeSkin(*SkinRow(101), nullptr, nullptr, {});
    // The fields themselves are emptied. Checking widths alone would not show this, since the
    // dress draws over the same top and legs slots.
    EXPECT_TRUE(c->clothSkin.empty());
    EXPECT_TRUE(c->pantsSkin.empty());
    EXPECT_EQ(Shown(c, "top"), 3);
    EXPECT_EQ(Shown(c, "legs"), 3);
    // Type 0 with an empty path stands for taking the shirt off. Treating it like a real shirt
    // would remove the dress as well.
    c->ChangeSkin(ChangeSectionType::ChangeSectionTypeDressUp, 0, {""}, nullptr, nullptr, {}, false, nullptr);
    EXPECT_EQ(c->dressSkin, "dress/red");
}

TEST_F(SkinComposerTest, WardrobeCharactersWearTheirDefaults) {
    // The default dress of 2003 fills top and legs with 21, so its default shirt (22) and trousers
    // (23) are not drawn. Without a dress, 2004 shows 22 and 23.
    const struct {
        int character;
        float top, legs, hair, shoes;
    } cases[] = {{2003, 21, 21, 24, 25}, {2004, 22, 23, 24, 25}};
    for (const auto& k : cases) {
        MixAndMatchSkinBaseManager* c = Spawn(k.character);
        EXPECT_EQ(Shown(c, "top"), k.top) << k.character;
        EXPECT_EQ(Shown(c, "legs"), k.legs) << k.character;
        EXPECT_EQ(Shown(c, "hair"), k.hair) << k.character;
        EXPECT_EQ(Shown(c, "shoes"), k.shoes) << k.character;
    }
}

TEST_F(SkinComposerTest, ClothesCarryOverFromEarlierChaptersUpToCharacter22) {
    auto config = std::make_shared<DressUpChapterConfigModel>();
    // The key is a dress-up type, and 7 is the coat, so this chapter lets the coat be carried
    // over.
    config->DressUnderTakeType = {{"7", 1}};
    DressUpManager::Instance().CurrentConfigModel = config;
    auto stored = std::make_shared<CharacterModel>();
    // The coat is in this stored record only, not in the character's current one. A width of 11
    // below can therefore come only from carrying it over.
    stored->coatSkin = "coat/old";
    User().AddCharacterInChapter(1, stored);
    EXPECT_EQ(Shown(Spawn(1), "coat"), 11);
    EXPECT_EQ(Shown(Spawn(23), "coat"), 0) << "a character above 22 carries no clothes over";
    // The removal below is given a type but no character, so the character it is meant for has to
    // be the current one first.
    User().SwitchCharacter(1);
    User().AddNeedToRemoveUnderTakeType(7);
    EXPECT_EQ(Shown(Spawn(1), "coat"), 0) << "taken off for good";
}

TEST_F(SkinComposerTest, ChapterDefaultsAreDrawnUnderTheChosenSlots) {
    auto config = std::make_shared<DressUpChapterConfigModel>();
    // Row 102 is the shirt, 1 wide, and row 100 the hair, 5 wide. Neither is written to the
    // character's record, so both widths come from the chapter.
    config->defaultSkin = {102, 100};
    DressUpManager::Instance().CurrentConfigModel = config;
    EXPECT_EQ(Shown(Spawn(1), "top"), 1);
    // A chosen dress holds back only the default it conflicts with: top becomes 3 instead of 1,
    // while the default hair stays.
    User().GetCharacter(1)->dressSkin = "dress/red";
    MixAndMatchSkinBaseManager* c = Spawn(1);
    EXPECT_EQ(Shown(c, "top"), 3) << "no default shirt under a dress";
    EXPECT_EQ(Shown(c, "hair"), 5);
    // A replayed chapter whose data does not read leaves the current chapter's defaults.
    StoryCharacterCatalog::ReplayChapterId = 9;
    c->ResetLastSkins();
    EXPECT_EQ(Shown(c, "hair"), 5);
}

TEST_F(SkinComposerTest, ATrialIsSavedOnlyWhenConfirmed) {
    User().SwitchCharacter(1);
    MixAndMatchSkinBaseManager* c = Spawn(1);
    // The trial lives in the composer. The figure shows it at once, but the record and the save
    // still hold the old hair, which is what the reset below goes back to.
    c->SingleChangeSkin(*SkinRow(100), nullptr, nullptr, {});
    EXPECT_EQ(Shown(c, "hair"), 5);
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["1"]["hairSkinPath"], "") << "a trial saves nothing";
    c->ResetLastSkins();
    EXPECT_EQ(Shown(c, "hair"), 0) << "a reset undoes the trial";

    c->SingleChangeSkin(*SkinRow(100), nullptr, nullptr, {});
    // Confirming is the step that copies the tried skin into the record and saves it.
    c->ConfirmSkin(1);
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["1"]["hairSkinPath"], "hair/long");
    // The shirt is confirmed first so that the save holds a path for the dress to empty. Otherwise
    // the last check would pass on a field that was never filled.
    c->ChangeSkin(*SkinRow(102), nullptr, nullptr, {});
    c->ConfirmSkin(1);
    c->ChangeSkin(*SkinRow(101), nullptr, nullptr, {});
    c->ConfirmSkin(1);
    const auto saved = SavedUserRecord()["CharactersDic"]["1"];
    EXPECT_EQ(saved["dressSkin"], "dress/red");
    EXPECT_EQ(saved["clothSkinPath"], "") << "a confirmed dress empties the shirt";

    // After this, the hair can come only from the saved record, since the earlier composer and its
    // trial play no part in the new figure.
    Restart();
    EXPECT_EQ(Shown(Spawn(1), "hair"), 5) << "kept after a restart";
}

TEST_F(SkinComposerTest, AMakeUpStepWithoutItsCodeChangesNothing) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    // Type 7 is the coat in the dress-up section, but here the section is make-up, which has no
    // step for it. The call must end in one log message, without writing the path to the face.
    c->ChangeSkin(ChangeSectionType::ChangeSectionTypeMakeUp, 7, {"face/foam"}, nullptr, nullptr, {}, false,
                  nullptr);
    EXPECT_EQ(CountLogs("no make-up step for type 7"), 1);
    EXPECT_TRUE(User().GetCharacter(1)->faceSkin.empty());
}

TEST_F(SkinComposerTest, ADressDesignStepOffersTheVariantsThatAgreeWithEarlierChoices) {
    // Rows 200 to 204: (choose, dye, fabric) columns; -1 where a row does not depend on a choice.
    auto row = [](int id, int a1, int a2, int a3) {
        // Type 3 makes each row a dress. Each path is built from the id but names no skin in
        // kFigure, which does not matter here because the test asks only which rows are offered
        // and draws none.
        return "|" + std::to_string(id) + "|1|dress/d" + std::to_string(id) +
               "|s|-1.0|-1.0|0|3|false|0|-1.0|-1.0|-1.0|false|" + std::to_string(a1) + "|" +
               std::to_string(a2) + "|" + std::to_string(a3) + "|-1.0\n";
    };
    Rows("Skins", row(200, 1, -1, -1) + row(201, 2, -1, -1) + row(202, 1, 5, -1) + row(203, -1, 5, -1) +
                      row(204, 1, -1, 9));
    // The skins column gives the ends of a range, not a list: 201 and 202 are offered below
    // although only 200 and 204 are written. Task 900 has type 29, for choosing the plain dress,
    // and 901 has type 30, for choosing the dye.
    Rows("Tasks",
         "|900|200,204|0|29|10|t|-1|s|0,0,0|l|0|-1.0|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-"
         "1|fb|false|"
         "0,0,0|0|0|0|0,0,0|-1.0\n"
         "|901|200,204|0|30|10|t|-1|s|0,0,0|l|0|-1.0|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-"
         "1|fb|false|"
         "0,0,0|0|0|0|0,0,0|-1.0\n");
    Reload();
    User().SwitchCharacter(1);
    MixAndMatchSkinBaseManager* c = Spawn(1);
    auto* tasks = Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRTasks>();
    // Keeps the order the composer returns, so the comparisons below check the order as well as
    // the ids.
    auto ids = [&](int task) {
        std::vector<int> out;
        for (const DRSkins* r : c->GetMixResultDressSkin(*tasks->GetDataRow(task))) out.push_back(r->Id());
        return out;
    };
    // Only 200 and 201 have a value in the first column and -1 in the other two. Rows 202 and 203
    // need a dye and 204 a fabric, so they are left for later steps.
    EXPECT_EQ(ids(900), (std::vector<int>{200, 201})) << "no choice made yet: the plain types";
    User().SetChooseDressType(1);
    // With type 1 chosen, 202 agrees (1, dye 5). Row 203 has the same dye but no type, 200 and 201
    // have no dye, and 204 has a fabric instead.
    EXPECT_EQ(ids(901), (std::vector<int>{202})) << "the dyes of the chosen type";
}

TEST_F(SkinComposerTest, AMultiSkinTrialRemovesWornExtrasAndIsConfirmedWhole) {
    // Row 110 tries shirt, trousers and the coat together; the coat is worn as an equip skin.
    Rows("Skins", Skin(100, 1, 0, "hair/long") + Skin(102, 0, 0, "cloth/tee") +
                      Skin(103, 0, 1, "pants/jeans") + Skin(104, 0, 7, "coat/old") +
                      "|110|1|-1.0|s|-1.0|-1.0|0|0|true|102,999,103,104|-1.0|-1.0|-1.0|false|0|0|0|-1.0\n");
    // Puts the new rows in force. The list in row 110 also names 999, which has no row: it is
    // passed over and the ids after it still apply.
    Reload();
    User().SwitchCharacter(1);
    CharacterRef mia = User().GetCharacter(1);
    mia->hairSkinPath = "hair/long";
    mia->dressSkin = "dress/red";
    // The same path as row 104, which makes the coat in the list an extra already worn. The record
    // is filled before the spawn so that the figure starts out wearing it.
    mia->cacheEquipSkinList = {"coat/old"};
    MixAndMatchSkinBaseManager* c = Spawn(1);
    ASSERT_EQ(Shown(c, "coat"), 11) << "the equip skin is drawn";

    // Goes through 102, 103 and 104 in one trial. The first two fill the shirt and trousers, while
    // 104 matches the worn extra and is taken off.
    c->MultiChangeSkin(*SkinRow(110), nullptr);
    EXPECT_TRUE(c->isMultiChangeSkin);
    EXPECT_EQ(c->clothSkin, "cloth/tee");
    EXPECT_EQ(c->pantsSkin, "pants/jeans");
    EXPECT_TRUE(c->coatSkin.empty()) << "a worn extra is taken off, not tried on";
    EXPECT_EQ(Shown(c, "coat"), 0);
    // Unlike a trial of a single skin, this one does reach the save before it is confirmed: the
    // extra to remove is noted there at once.
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["1"]["needRemoveExtraSkinList"],
              nlohmann::json::array({"coat/old"}));

    // Writes all slots of the trial together and ends the multi-skin state, so a later change is
    // handled as a single one again.
    c->ConfirmSkin(1);
    EXPECT_FALSE(c->isMultiChangeSkin);
    const auto saved = SavedUserRecord()["CharactersDic"]["1"];
    EXPECT_EQ(saved["clothSkinPath"], "cloth/tee");
    EXPECT_EQ(saved["pantsSkinPath"], "pants/jeans");
    EXPECT_EQ(saved["dressSkin"], "") << "the shirt took the dress off";
    EXPECT_EQ(saved["hairSkinPath"], "hair/long") << "a slot the trial left is saved as it is";
}

TEST_F(SkinComposerTest, TheFeatherStepPicksTheLastRowItsWornSkinsAllow) {
    // Both feathers have type 26. Row 120 asks for nothing, while 121 names hair/long as a skin
    // that must be worn.
    Rows("Skins", Skin(100, 1, 0, "hair/long") +
                      "|120|1|feather/plain|s|-1.0|-1.0|0|26|false|0|-1.0|-1.0|-1.0|false|0|0|0|-1.0\n"
                      "|121|1|feather/long|s|-1.0|-1.0|0|26|false|0|-1.0|-1.0|hair/long|false|0|0|0|-1.0\n");
    // The 999 between the two feathers has no row. The search has to go on past it, or 121 would
    // never be reached.
    Rows("Tasks",
         "|950|120,999,121|0|26|10|t|-1|s|0,0,0|l|0|-1.0|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1."
         "0|-"
         "1|fb|false|0,0,0|0|0|0|0,0,0|-1.0\n");
    Reload();
    const DRTasks* task =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRTasks>()->GetDataRow(950);
    ASSERT_TRUE(task);
    // With short hair 121 is ruled out and 120 remains. With long hair both are allowed and the
    // later one wins, so picking the first match would fail the second round.
    for (const bool long_hair : {false, true}) {
        User().GetCharacter(1)->hairSkinPath = long_hair ? "hair/long" : "";
        MixAndMatchSkinBaseManager* c = Spawn(1);
        // The path passed in is empty, so the feather comes from the task's rows. The composer
        // leaves its pick in TempSkinPath.
        c->ChangeSkin(ChangeSectionType::ChangeSectionTypeDressUp, 26, {""}, nullptr, task, {}, false,
                      nullptr);
        EXPECT_EQ(c->TempSkinPath, long_hair ? "feather/long" : "feather/plain") << long_hair;
    }
}

TEST_F(SkinComposerTest, TheWardrobesChoiceReplacesTheWholeRecord) {
    // Item 10 is a second top for 2004, with a path that differs from the default. No Skins row
    // has the id 10, which the last part of the test relies on.
    Rows("Wardrobe", Item(6, 2004, 102, "top/default") + Item(7, 2004, 103, "bottom/default") +
                         Item(8, 2004, 201, "hair/default") + Item(9, 2004, 105, "shoes/default") +
                         Item(10, 2004, 102, "cloth/tee"));
    Reload();
    CharacterRef ava = User().GetCharacter(2004);
    ava->pantsSkinPath = "pants/jeans";
    ava->hatSkin = "hat/cap";
    MixAndMatchSkinBaseManager* c = Spawn(2004);
    // Makes sure the figure starts from the record's jeans, 2 wide, and not from the default
    // trousers, 23 wide. Otherwise the change checked below would prove nothing.
    ASSERT_EQ(Shown(c, "legs"), 2);

    // Nothing has been recorded for 2004 yet, so the whole record is replaced by an empty one. The
    // hat goes although no hat was ever offered, and the defaults fill the legs.
    c->ConfirmWardrobeSkin(2004);
    EXPECT_EQ(Shown(c, "legs"), 23) << "nothing chosen: an empty record and the defaults";
    EXPECT_EQ(Shown(c, "hat"), 0);
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["2004"]["pantsSkinPath"], "");

    // Takes the character, the part and the item id. Part 102 is what leads the path of item 10 to
    // the shirt field, since no skin row can tell its type.
    WardrobeManager::Instance().RecordCharacterSkin(2004, 102, 10);
    c->ConfirmWardrobeSkin(2004);
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["2004"]["clothSkinPath"], "cloth/tee")
        << "an item without a skin row is saved by its part";
    EXPECT_EQ(Shown(c, "top"), 1);
}

TEST_F(SkinComposerTest, TheStoryDressesItsFiguresWithTheComposer) {
    // Installs the dresser that StoryUndertake::Dress calls. It stays in place beyond this figure,
    // so the test removes it at the end.
    StorySkinDresser::Register();
    Engine::GameObject* figure = Engine::GameObject::Create("Figure");
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    // The skeleton sits on a child, as the story's figures may have it. The dresser has to find it
    // there and put the composer on the child, not on the object it was handed.
    body->transform()->SetParent(figure->transform());
    auto* view = body->AddComponent<Engine::SkeletonAnimation>();
    view->SetSkeletonData(data);
    // A model of its own, not the user's record of character 1, so the last check can tell whether
    // dressing wrote anything back.
    auto model = std::make_shared<CharacterModel>();
    model->characID = 1;
    model->hairSkinPath = "hair/long";
    model->hatSkin = "hat/HB_straw";
    StoryUndertake::SkinRequest request;
    request.model = model;
    // Applied to the path before drawing: hair/long, 5 wide, becomes hair/default, 24 wide. Other
    // paths pass through unchanged, which keeps the hat and its back piece.
    request.replace = [](const std::string& path) { return path == "hair/long" ? "hair/default" : path; };
    // The first extra exists in kFigure and the second does not, so a missing skin must neither
    // stop the composing nor remove the coat.
    request.additional = {"coat/old", "fx/missing"};
    StoryUndertake::Dress(figure, request);
    auto* composer = body->GetComponent<MixAndMatchSkinBaseManager>();
    ASSERT_TRUE(composer) << "a figure without a composer gets one";
    EXPECT_TRUE(composer->isStoryMode);
    EXPECT_EQ(view->skeleton()->skin()->name(), "character-base");
    EXPECT_EQ(Shown(composer, "body"), 10);
    EXPECT_EQ(Shown(composer, "hair"), 24) << "the story's replacement is drawn, not the saved path";
    EXPECT_EQ(Shown(composer, "hatBack"), 8);
    EXPECT_EQ(Shown(composer, "coat"), 11) << "the story's extra skin";
    EXPECT_EQ(CountLogs("UpdataSkins_AdditionalSkin_null_fx/missing"), 1)
        << "a missing extra is logged and skipped";
    EXPECT_TRUE(User().GetCharacter(1)->hairSkinPath.empty()) << "the story's copy saves nothing";
    StoryUndertake::SetSkinDresser(nullptr);
}

TEST_F(SkinComposerTest, AClonedRecordSharesNothing) {
    CharacterModel a;
    a.hairSkinPath = "hair/long";
    a.cacheEquipSkinList = {"x"};
    CharacterModel b = a.Clone();
    // Both records are changed after the copy, one list growing and the other being cleared. A
    // list shared in either direction would show up in the comparison below.
    b.cacheEquipSkinList.push_back("y");
    b.hairSkinPath = "hair/short";
    a.cacheEquipSkinList.clear();
    EXPECT_EQ(b.cacheEquipSkinList, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(a.hairSkinPath, "hair/long");
}

}  // namespace

TEST_F(SkinComposerTest, TheMeditationPoseHoldsUntilTheHomePageEndsIt) {
    // Task 900 comes from the rows of SetUp: dress-up type 20 with "meditate" as its animation.
    const DRTasks* task =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRTasks>()->GetDataRow(900);
    ASSERT_NE(task, nullptr);
    MixAndMatchSkinBaseManager* c = Spawn(1);
    bool completed = false;
    // The callback runs before ChangeSkin returns. It does not wait for the pose, which has no end
    // of its own that the caller could wait for.
    c->ChangeSkin(
        ChangeSectionType::ChangeSectionTypeDressUp, 20, {"empty"}, [&] { completed = true; }, task, {},
        false, nullptr);
    EXPECT_TRUE(completed) << "the show goes on at once";
    // Reads the animation on track 0 and gives an empty name when there is no state or nothing is
    // playing, so a failed check reports a name instead of crashing.
    auto current = [c] {
        auto entry = c->state() ? c->state()->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : std::string();
    };
    EXPECT_EQ(current(), "meditate");
    // Calls the completion handler by hand with the running entry, as if the pose had played to
    // its end, so no time has to pass in the test.
    c->SpineAnimationCompleteAction(c->state()->GetCurrent(0).get());
    EXPECT_EQ(current(), "meditate") << "the pose's own end does not go back to the wink";
    // The only call here that releases the pose. Afterwards the figure is back on the wink.
    c->MeditateAniamtionCompletion();
    EXPECT_EQ(current(), "wink");
}
