// The decoration scenes compose their skins from the player's saved choices: later sources win on
// a shared slot, choices are saved as they are made, the pumpkin's dirt goes for good, and the
// special and click scenes leave out, add and play what their rows say.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/decoration/BookDinnerSpineManager.h"
#include "makeover/decoration/DifferClickTaskSpineManager.h"
#include "makeover/decoration/DifferTaskCommonSpineManager.h"
#include "makeover/decoration/ManicureSpineManager.h"
#include "makeover/decoration/PumpkinSpineManager.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "player/tables/DRTasks.h"

using namespace DrelkGame;

namespace {

// One attachment per (skin, slot): its image names the skin, so a test reads who drew a slot.
std::string SkeletonJson(const std::vector<std::string>& slots,
                         const std::vector<std::pair<std::string, std::vector<std::string>>>& skins,
                         const std::string& animations = "[]") {
    nlohmann::json j = {{"version", 1}, {"name", "test"}, {"slots", nlohmann::json::array()}};
    // Each slot names an attachment called like itself, so it shows whatever the worn skin holds
    // under that name and stays empty when the skin has nothing for it.
    for (const auto& slot : slots) j["slots"].push_back({{"name", slot}, {"attachment", slot}});
    j["skins"] = nlohmann::json::array();
    for (const auto& [name, drawn] : skins) {
        nlohmann::json attachments = nlohmann::json::object();
        for (const auto& slot : drawn) attachments[slot][slot] = {{"image", name}};
        j["skins"].push_back({{"name", name}, {"attachments", attachments}});
    }
    // The animations come as JSON text, and malformed text throws here rather than giving a
    // skeleton without animations.
    j["animations"] = nlohmann::json::parse(animations);
    return j.dump();
}

class DecorationSceneTest : public MakeoverTest {
  protected:
    void AfterStart() override {
        MakeoverTest::AfterStart();
        // The row texts are read at this point, so a derived fixture has to fill them before it
        // calls this method.
        LoadRows<DRSpecialTaskSkin>(specialSkins);
        LoadRows<DRSpecialTaskSpine>(specialSpines);
        User().SwitchCharacter(2);
    }
    template <class Row>
    static void LoadRows(const std::string& rows) {
        // Empty text means the test does not care about this table, which is then left as it is
        // instead of being replaced by an empty one.
        if (rows.empty()) return;
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        tables->DestroyDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<Row>()->ParseData(rows, "rows.txt")));
    }
    std::string specialSkins, specialSpines;
    // A view of `json` on a new object carrying the manager T.
    template <class T>
    T* Scene(const std::string& json) {
        // The data is parsed anew on each call, so two scenes made from the same text share the
        // saved player but no skins. The manager has not started when this returns; tests let a
        // frame pass first.
        auto data = Engine::SkeletonData::Parse(json, "test");
        Engine::SkeletonGraphic* view = Engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, nullptr);
        return view->gameObject()->AddComponent<T>();
    }
    // Which skin drew the slot ("" for nothing).
    template <class T>
    static std::string Drawn(T* manager, const std::string& slot) {
        // A slot the skeleton lacks also reads as "", so a misspelt slot looks like an empty one.
        Engine::Slot* s = manager->skeletonGraphic()->skeleton()->FindSlot(slot);
        return s && s->attachment() ? s->attachment()->image : "";
    }
    const CharacterModel& Current() { return *Model().CurrentCharacter; }
};

TEST_F(DecorationSceneTest, BookDinnerComposesSceneRoseWineCandleInThatOrder) {
    // Rose, wine and candle all draw the one slot "table", so its image tells which of them was
    // put on last.
    const std::string json = SkeletonJson({"scene", "table"}, {{"scenes/scenes2-1", {"scene"}},
                                                               {"scenes/scenes2-3", {"scene"}},
                                                               {"rose/a", {"table"}},
                                                               {"wine/a", {"table"}},
                                                               {"candle/a", {"table"}}});
    auto* dinner = Scene<BookDinnerSpineManager>(json);
    // Before it has started a choice changes nothing, and saves nothing.
    dinner->UpdateSkin(DinnerProcessType::DinnerProcessTypeCandle, "candle/a");
    EXPECT_EQ(Current().DinnerCandleSkin, "");
    Frames(1);
    EXPECT_EQ(Drawn(dinner, "scene"), "scenes/scenes2-1")
        << "a player who never chose sees the first restaurant";
    EXPECT_EQ(Drawn(dinner, "table"), "");
    User().SetDinnerSkinPath(2, "rose/a");
    User().SetDinnerSkinPath(3, "wine/a");
    // The rose and the wine were written straight to the player's save, not through the manager,
    // so its last skin is reset before it composes again.
    dinner->ResetLastSkin();
    dinner->UpdateSkin();
    EXPECT_EQ(Drawn(dinner, "table"), "wine/a") << "wine over rose";
    // Passing a step and a path does two things at once: the candle is drawn over the wine and is
    // stored in the save.
    dinner->UpdateSkin(DinnerProcessType::DinnerProcessTypeCandle, "candle/a");
    EXPECT_EQ(Drawn(dinner, "table"), "candle/a") << "candle over wine";
    EXPECT_EQ(Current().DinnerCandleSkin, "candle/a");
    dinner->UpdateSkin(DinnerProcessType::DinnerProcessTypeRoseMixCandle, "rose/a");
    EXPECT_EQ(Current().DinnerRoseSkin, "rose/a") << "the combined step is not the scene's to store";

    // The test model takes the place of the saved choices. Its empty scene stays empty, without
    // the fall back to the first restaurant that a real player gets.
    CharacterModel test;
    test.DinnerRoseSkin = "rose/a";
    dinner->SetTestSkin(test);
    dinner->UpdateSkin();
    EXPECT_EQ(Drawn(dinner, "scene"), "") << "a test character without a scene gets none";
    EXPECT_EQ(Drawn(dinner, "table"), "rose/a");
}

TEST_F(DecorationSceneTest, StoryModeKeepsTheNamesItWasGiven) {
    const std::string json =
        SkeletonJson({"scene"}, {{"scenes/scenes2-1", {"scene"}}, {"scenes/scenes2-3", {"scene"}}});
    // The saved scene and the given one differ, so the picture shows which won. Both managers get
    // the given name before their first frame; the plain one then takes the saved scene and the
    // story one keeps its own.
    User().SetDinnerSkinPath(1, "scenes/scenes2-1");
    auto* story = Scene<BookDinnerSpineManager>(json);
    story->isStoryMode = true;
    story->sceneSkinPath = "scenes/scenes2-3";
    auto* plain = Scene<BookDinnerSpineManager>(json);
    plain->sceneSkinPath = "scenes/scenes2-3";
    Frames(1);
    EXPECT_EQ(Drawn(story, "scene"), "scenes/scenes2-3");
    EXPECT_EQ(Drawn(plain, "scene"), "scenes/scenes2-1");
}

TEST_F(DecorationSceneTest, NailsOfALaterDesignReplaceOnlyTheSlotsItDefines) {
    // Design A draws both "nails" and "nailart", B just "nails". After picking A and then B, the
    // slot "nails" comes from B and "nailart" is still A's, because picks add up in the hand skin
    // instead of starting afresh.
    const std::string json =
        SkeletonJson({"hand", "nails", "nailart"},
                     {{"Hand", {"hand", "nails"}}, {"nail/a", {"nails", "nailart"}}, {"nail/b", {"nails"}}});
    auto* hand = Scene<ManicureSpineManager>(json);
    Frames(1);
    hand->UpdateSkin("nail/a");
    EXPECT_EQ(Current().nailSkin, "nail/a") << "saved as soon as it is picked";
    hand->UpdateSkin("nail/b");
    EXPECT_EQ(Drawn(hand, "nails"), "nail/b");
    EXPECT_EQ(Drawn(hand, "nailart"), "nail/a") << "A's art stays where B has none";
    // A second view of the same data shows the same hand skin.
    auto* second = Engine::SkeletonGraphic::NewSkeletonGraphicGameObject(
        hand->skeletonGraphic()->skeletonData(), nullptr);
    // The picks were written into the hand skin of the shared skeleton data, not into one view, so
    // this second view wears them without a manager. The setup pose then puts the skin's
    // attachments on the slots.
    second->skeleton()->SetSkin(ManicureSpineManager::kHandSkin);
    second->skeleton()->SetSlotsToSetupPose();
    EXPECT_EQ(second->skeleton()->FindSlot("nailart")->attachment()->image, "nail/a");
}

class PumpkinSceneTest : public DecorationSceneTest {
  protected:
    void SetUp() override {
        // The rows are handed over before the base SetUp, so that they are there when the player
        // starts and loads its tables.
        Rows("Tasks", Task(900, "clean") + Task(901, "-1.0"));
        Rows("Skins",
             "|1|2|face/smile|f1|-1.0|-1.0|1|0|false|0|carve|-1.0|-1.0|false|0|0|0|-1.0\n"
             "|2|2|face/cat|f2|-1.0|-1.0|1|0|false|0|-1.0|-1.0|-1.0|false|0|0|0|-1.0\n");
        DecorationSceneTest::SetUp();
    }
    // The skins "pumpkin" and "shell" draw the same slot, so the image on "body" tells which stage
    // the pumpkin is in. Both animations last 0.5 s.
    PumpkinSpineManager* Pumpkin() {
        return Scene<PumpkinSpineManager>(
            SkeletonJson({"body", "dirt", "face", "fx"},
                         {{"pumpkin", {"body"}},
                          {"shell", {"body"}},
                          {"task/task4-01dirty", {"dirt"}},
                          {"face/smile", {"face"}},
                          {"face/cat", {"face"}}},
                         R"([{"name": "clean", "duration": 0.5}, {"name": "carve", "duration": 0.5}])"));
    }
    // The row is dereferenced unchecked, so the id must be one of those written in SetUp.
    static const DRSkins& Skin(int id) {
        return *Framework::Components::Get<Framework::DataTableComponent>()
                    ->GetDataTable<DRSkins>()
                    ->GetDataRow(id);
    }
    // Builds a task row in which just the id and the animation vary. The fields are told apart by
    // their bars, so the number of bars must stay as it is.
    static std::string Task(int id, const std::string& animation) {
        return "|" + std::to_string(id) + "|1|2|1|0|x|-1|x|0,0,0|x|7|" + animation +
               "|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-1|-1.0|false|0,0,0|0|0|0|0,0,0|-1."
               "0\n";
    }
    static const DRTasks& TaskRow(int id) {
        return *Framework::Components::Get<Framework::DataTableComponent>()
                    ->GetDataTable<DRTasks>()
                    ->GetDataRow(id);
    }
};

TEST_F(PumpkinSceneTest, TheDirtGoesForGoodOnceTheCleaningHasPlayed) {
    auto* pumpkin = Pumpkin();
    int completed = 0;
    pumpkin->SpineAniamtionCompletionAction = [&] { ++completed; };
    Frames(1);
    EXPECT_EQ(Drawn(pumpkin, "body"), "shell") << "no stage yet";
    EXPECT_EQ(Drawn(pumpkin, "dirt"), "task/task4-01dirty");
    const DRTasks& clean = TaskRow(900);
    // The skin row passed here has "-1.0" for its animation, so the "clean" that plays next can
    // come only from the task row.
    pumpkin->UpdateSkin(PumkinProcessType::PumkinProcessTypeClean, Skin(2), clean);
    EXPECT_EQ(Drawn(pumpkin, "body"), "pumpkin");
    pumpkin->StartAnimation();
    // One second is well past the 0.5 s of the animation, so the completion action has run and the
    // dirt has been taken off.
    Seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Drawn(pumpkin, "dirt"), "");
    // The dirt is remembered by its skin name in the save, and that is what keeps it off the new
    // pumpkin built after the restart.
    EXPECT_EQ(Current().needRemoveExtraSkinList, std::vector<std::string>{"task/task4-01dirty"});
    // A second cleaning appends the name again; the pumpkin looks the same.
    pumpkin->StartAnimation();
    Seconds(1);
    EXPECT_EQ(Current().needRemoveExtraSkinList.size(), 2u);
    Restart();
    auto* again = Pumpkin();
    Frames(1);
    EXPECT_EQ(Drawn(again, "dirt"), "") << "still gone in a new run";
}

TEST_F(PumpkinSceneTest, ACarvedFaceIsSavedWhenChosenAndNoneAnimationStartsNothing) {
    auto* pumpkin = Pumpkin();
    Frames(1);
    // Task 901 names no animation, so what StartAnimation plays in this test depends on the skin
    // row: "carve" for row 1 and nothing for row 2.
    const DRTasks& carve = TaskRow(901);
    pumpkin->UpdateSkin(PumkinProcessType::PumkinProcessTypeCarve, Skin(1), carve);
    // The second face replaces the first both on the skeleton and in the save; faces do not add up
    // as the nail designs do.
    pumpkin->UpdateSkin(PumkinProcessType::PumkinProcessTypeCarve, Skin(2), carve);
    EXPECT_EQ(Drawn(pumpkin, "body"), "shell");
    EXPECT_EQ(Drawn(pumpkin, "face"), "face/cat");
    EXPECT_EQ(Current().pumkinShapeSkin, "face/cat") << "saved before any confirm";
    pumpkin->StartAnimation();  // the cat row's animation is "-1.0"
    // Track 0 is still empty, so the "-1.0" was taken as no animation and not looked up as a name.
    EXPECT_FALSE(pumpkin->skeletonGraphic()->state()->GetCurrent(0));
    pumpkin->UpdateSkin(PumkinProcessType::PumkinProcessTypeCarve, Skin(1), carve);
    pumpkin->StartAnimation();
    ASSERT_TRUE(pumpkin->skeletonGraphic()->state()->GetCurrent(0));
    EXPECT_EQ(pumpkin->skeletonGraphic()->state()->GetCurrent(0)->animationName(), "carve");
}

class SpecialSceneTest : public DecorationSceneTest {
  protected:
    void SetUp() override {
        DecorationSceneTest::SetUp();
        // Init finds the view through the path in its table row, "Spine/Test", so the skeleton has
        // to exist as a file under that name. The two events at 0.2 s and 0.6 s mark the stretch
        // of the pour in which the particles show.
        Write("Spine/Test.json",
              SkeletonJson({"base", "face", "top"},
                           {{"default", {"base"}}, {"Mask/BananaMask", {"face"}}, {"Mask/Cucumber", {"top"}}},
                           R"([{"name": "pour", "duration": 1, "events": [
                                {"name": "Takk6-01PourOutMaskLiquid-Start", "time": 0.2},
                                {"name": "Takk6-01PourOutMaskLiquid-End", "time": 0.6}]}])"));
    }
    void AfterStart() override {
        // Both texts are set before the base method, which skips a table whose text is still
        // empty. Row 2 has a path that leads out of the data folder.
        specialSpines =
            "|1|Spine/Test|default|0,0,0|1,1,1|-1.0|false|-1.0|0,0,0,0\n"
            "|2|../outside|default|0,0,0|1,1,1|-1.0|false|-1.0|0,0,0,0\n";
        // Row 1 puts on the banana mask and names "Mask/Cucumber" as a look to leave out; row 2
        // puts on the cucumber and leaves out nothing.
        specialSkins =
            "|1|3|Mask/BananaMask|-1.0|-1.0|-1.0|-1.0|Mask/"
            "Cucumber|-1.0|-1.0|-1.0|s|t|-1|pour|-1.0|-1.0|-1.0|-1\n"
            "|2|3|Mask/Cucumber|-1.0|-1.0|-1.0|-1.0|-1.0|-1.0|-1.0|-1.0|s|t|-1|-1.0|-1.0|-1.0|-1.0|-1\n";
        DecorationSceneTest::AfterStart();
    }
    const DRSpecialTaskSkin* Row(int id) {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DRSpecialTaskSkin>()
            ->GetDataRow(id);
    }
    // The object has no skeleton of its own: the manager spawns a view in Init. The particle child
    // is there before the manager is added, so the manager can find it.
    DifferTaskCommonSpineManager* Make() {
        auto* go = Engine::GameObject::CreateUI("Scene");
        auto* banana = Engine::GameObject::Create("BananaParticle", go->transform());
        banana->AddComponent<Engine::ParticleSystem>();
        return go->AddComponent<DifferTaskCommonSpineManager>();
    }
    // Hides the base version because the skeleton here hangs on the spawned view. That view is
    // null until Init has succeeded, so call this only afterwards.
    static std::string Drawn(DifferTaskCommonSpineManager* m, const std::string& slot) {
        Engine::Slot* s = m->spawnedSkeletonGraphic()->skeleton()->FindSlot(slot);
        return s && s->attachment() ? s->attachment()->image : "";
    }
};

TEST_F(SpecialSceneTest, TheSelectedRowHidesASavedLookOnlyWhileSelected) {
    auto* special = Make();
    ASSERT_TRUE(special->Init(1));
    User().AddSpecialSpineSkin("Mask/Cucumber");
    // The selected row is set before ChangeSkin, which reads it to decide what to leave out.
    // Selecting a row does not redraw anything here; the next ChangeSkin does.
    special->CurrentSelectSkinModel = Row(1);
    special->ChangeSkin(SpecialTaskSkinType::SpecialTaskSkinTypeDIYMask, "Mask/BananaMask");
    EXPECT_EQ(Drawn(special, "face"), "Mask/BananaMask");
    EXPECT_EQ(Drawn(special, "top"), "") << "hidden while the banana row is selected";
    special->CurrentSelectSkinModel = Row(2);
    special->ChangeSkin(SpecialTaskSkinType::SpecialTaskSkinTypeDIYMask, "Mask/Cucumber");
    EXPECT_EQ(Drawn(special, "top"), "Mask/Cucumber");
    // Tried while saved, and named by the selected row: one occurrence goes, the other shows.
    special->CurrentSelectSkinModel = Row(1);
    // The cucumber now counts twice, once saved and once tried. Row 1 takes away one of them, and
    // the other still draws the slot "top".
    special->ChangeSkin(SpecialTaskSkinType::SpecialTaskSkinTypeDIYMask, "Mask/Cucumber");
    EXPECT_EQ(Drawn(special, "top"), "Mask/Cucumber");
    // Leaving a look out affects just the picture; the saved list still holds its one entry.
    EXPECT_EQ(Current().cacheSpecialSpineSkinList, std::vector<std::string>{"Mask/Cucumber"});
    // A stone spa records the type and path and leaves the skeleton alone.
    special->ChangeSkin(SpecialTaskSkinType::SpecialTaskSKinTypeStoneSpa, "Mask/BananaMask");
    // The look drawn last was the cucumber, so "face" would show the banana mask only if the stone
    // spa had been composed onto the skeleton.
    EXPECT_EQ(Drawn(special, "face"), "");
}

TEST_F(SpecialSceneTest, TheMaskLiquidShowsItsParticlesWhileThePourSaysSo) {
    auto* special = Make();
    ASSERT_TRUE(special->Init(1));
    Engine::GameObject* banana = special->transform()->Find("BananaParticle")->gameObject();
    EXPECT_FALSE(banana->activeSelf());
    special->ChangeSkin(SpecialTaskSkinType::SpecialTaskSkinTypeMaskLiquid, "Mask/BananaMask");
    special->StartAnimation("pour", "-1.0");
    // The pour's events lie at 0.2 s and 0.6 s. The check at 0.4 s falls between them and finds
    // the particles on, the one at 0.8 s comes after the end and finds them off.
    Seconds(0.4);
    EXPECT_TRUE(banana->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(banana->activeSelf());
    // The path is the same as before and just the type differs, so it takes both the liquid type
    // and the banana mask to get a particle.
    special->ChangeSkin(SpecialTaskSkinType::SpecialTaskSkinTypeDIYMask, "Mask/BananaMask");
    EXPECT_EQ(special->GetCurrentParticle(), nullptr) << "not a liquid";
}

TEST_F(SpecialSceneTest, ARowOutsideTheDataFolderOrMissingGivesNoView) {
    auto* special = Make();
    // Row 2 exists but points outside the data folder, and row 7 does not exist. Both give false
    // and leave the manager without a view.
    EXPECT_FALSE(special->Init(2));
    EXPECT_FALSE(special->Init(7));
    EXPECT_EQ(special->spawnedSkeletonGraphic(), nullptr);
    special->ShowSpineObj(true);  // without a view: nothing
    EXPECT_GE(CountLogs("unsafe"), 1);
}

TEST_F(DecorationSceneTest, AClickedItemPlaysItsParticlesWhateverTheTaskType) {
    auto* click = Scene<DifferClickTaskSpineManager>(SkeletonJson({"bag"}, {{"Bag/phone", {"bag"}}}));
    auto* phone = Engine::GameObject::Create("PhoneParticle", click->transform());
    auto* particles = phone->AddComponent<Engine::ParticleSystem>();
    // The particles start switched off, so ChangeSkin has to wake the object as well as play it.
    phone->SetActive(false);
    Frames(1);
    click->ChangeSkin(static_cast<SpecialClickTaskType>(2), SpecialClickTaskSubType::Phone, "Bag/phone");
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(Drawn(click, "bag"), "") << "another task type puts nothing on";
    // Putting the skin on and saving it both belong to AddSkinPath; the ChangeSkin call above had
    // played the particles without drawing the item.
    click->AddSkinPath("Bag/phone");
    EXPECT_EQ(Drawn(click, "bag"), "Bag/phone");
    EXPECT_EQ(Current().cacheSpecialClickSpineSkinList, std::vector<std::string>{"Bag/phone"});
}

}  // namespace
