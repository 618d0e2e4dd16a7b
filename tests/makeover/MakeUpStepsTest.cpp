// The animated make-up steps on a small skeleton: what a step's end writes, the eye-shadow wink,
// a stale step of an earlier trial, dry hair by character, the events' particles and the room's
// ending.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/effects/HouseParticleManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MakeUpSteps.h"
#include "makeover/skin/RoleSkinManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"

using namespace DrelkGame;
using Section = ChangeSectionType;

namespace {

// Apart from "default", every skin gives its attachment a size of its own, so the size of a worn
// attachment tells which skin supplied it. An attachment has the same name as its slot, which
// Shown relies on. The durations are in seconds and a game frame is 1/45 second: "dye", "wash" and
// "change" take 45 frames and "wink_eyeshadow" 22.5. "wink" is the idle animation that the figure
// falls back to.
const char* kFigure = R"({"name": "figure", "slots": [{"name": "body"}, {"name": "hair"}, {"name": "eyes"},
  {"name": "lash"}],
  "skins": [
    {"name": "default", "attachments": {}},
    {"name": "empty", "attachments": {"body": {"body": {"size": [10, 10]}}}},
    {"name": "hair/wet", "attachments": {"hair": {"hair": {"size": [2, 2]}}}},
    {"name": "hair/dry", "attachments": {"hair": {"hair": {"size": [3, 3]}}}},
    {"name": "hair/pink", "attachments": {"hair": {"hair": {"size": [4, 4]}}}},
    {"name": "eyeShadow/blue", "attachments": {"eyes": {"eyes": {"size": [5, 5]}}}},
    {"name": "eyeShadow/eyecloseddefault", "attachments": {"eyes": {"eyes": {"size": [6, 6]}}}},
    {"name": "lash/long", "attachments": {"lash": {"lash": {"size": [7, 7]}}}}
  ],
  "animations": [{"name": "wink", "duration": 2}, {"name": "wink_eyeshadow", "duration": 0.5},
                 {"name": "dye", "duration": 1}, {"name": "wash", "duration": 1},
                 {"name": "change", "duration": 1}]})";

// A task row: scene type, skin type, task kind and its animation.
std::string Task(int id, int scene, int type, const std::string& animation, int kind = 0) {
    // The columns are read by position, so a value can change here but no column may be added or
    // dropped. The closing newline lets rows be joined with + into one table text.
    return "|" + std::to_string(id) + "|0|" + std::to_string(scene) + "|" + std::to_string(type) +
           "|10|task|-1|s|0,0,0|l|" + std::to_string(kind) + "|" + animation +
           "|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-1|fb|false|0,0,0|0|0|0|0,0,0|-1.0\n";
}

// The rows differ in nothing but the id, so whatever characters 1 and 2 do differently in a test
// does not come from these rows' other columns.
std::string Character(int id) {
    return "|" + std::to_string(id) +
           "|6001|0|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|"
           "0,0,0|0,0,0|-1.0\n";
}

// Spawns a figure that runs the make-up steps against small tables. The composer returned by Spawn
// is driven through ChangeSkin, and the outcome is read from the animation on track 0, the saved
// user record, and the counters of finished trials and returns to the task list.
class MakeUpStepsTest : public MakeoverTest {
  protected:
    // The rows are handed over before the base SetUp because the start inside it is what parses
    // them; a table named later would wait for the next start or a Reload.
    void SetUp() override {
        Rows("Characters", Character(1) + Character(2));
        // A multi row carries a list of part ids and no "dye"; a single row carries "dye" as its
        // animation. The three parts of set 500 therefore bring one second each, three seconds in
        // all, which the last test counts.
        auto skin = [](int id, const std::string& path, int type, bool multi, const std::string& parts) {
            return "|" + std::to_string(id) + "|1|" + path + "|s|-1.0|-1.0|1|" + std::to_string(type) + "|" +
                   (multi ? "true" : "false") + "|" + parts + "|" + (multi ? "-1.0" : "dye") +
                   "|-1.0|-1.0|false|0|0|0|-1.0\n";
        };
        Rows("Skins", skin(500, "set", 0, true, "501,502,503") + skin(501, "hair/pink", 0, false, "0") +
                          skin(502, "lash/long", 33, false, "0") +
                          skin(503, "eyeShadow/blue", 4, false, "0"));
        // Row 90 belongs to scene 2 and serves the room test; the others are make-up tasks of
        // scene 1. Row 7 has "-1.0" where the others name an animation: its step is carried by the
        // wash effect.
        Rows("Tasks", Task(21, 1, 21, "dye") + Task(85, 1, 85, "wash") + Task(15, 1, 15, "wash") +
                          Task(90, 2, 0, "change") + Task(7, 1, 7, "-1.0"));
        MakeoverTest::SetUp();
        data = Engine::SkeletonData::Parse(kFigure, "figure");
        ASSERT_TRUE(data);
        MixAndMatchSkinBaseManager::SetMakeUpSteps(&MakeUpSteps::Get());
        MakeUpSteps::Get().backToHomeTasks = [this] { ++backHome; };
    }
    // Both hooks outlive a single test, and the callback holds this fixture's address. They are
    // cleared before the base takes the world down, so nothing that ends during the teardown can
    // call into the fixture.
    void TearDown() override {
        MixAndMatchSkinBaseManager::SetMakeUpSteps(nullptr);
        MakeUpSteps::Get().backToHomeTasks = nullptr;
        MakeoverTest::TearDown();
    }
    // The user is switched first so that the record the steps write belongs to the figure being
    // made, and the skeleton data is set so that the composer finds a skeleton when OnSpawn runs.
    // `view` follows the latest figure: after a second Spawn, Playing reads the new one.
    MixAndMatchSkinBaseManager* Spawn(int characterId) {
        User().SwitchCharacter(characterId);
        Engine::GameObject* go = Engine::GameObject::Create("Figure");
        view = go->AddComponent<Engine::SkeletonAnimation>();
        view->SetSkeletonData(data);
        auto* composer = go->AddComponent<RoleSkinManager>();
        composer->characterID = characterId;
        composer->OnSpawn(nullptr);
        return composer;
    }
    const DRTasks* TaskRow(int id) {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DRTasks>()
            ->GetDataRow(id);
    }
    // The end of the trial is counted in `completions`, so a test can tell a finished step (1)
    // from one that was dropped or still runs (0).
    void Try(MixAndMatchSkinBaseManager* c, int type, std::vector<std::string> paths, const DRTasks* task) {
        c->ChangeSkin(
            Section::ChangeSectionTypeMakeUp, type, paths, [this] { ++completions; }, task, {}, false,
            nullptr);
    }
    // Empty text stands both for a view without animation state and for an empty track 0, so a
    // check against a name fails normally instead of following a null pointer.
    std::string Playing() const {
        auto e = view->state() ? view->state()->GetCurrent(0) : nullptr;
        return e ? e->animationName() : "";
    }
    // 0 means that the worn skin has nothing for the slot, since no skin in the figure uses that
    // size. The slot name is passed twice because slot and attachment share it.
    float Shown(MixAndMatchSkinBaseManager* c, const std::string& slot) const {
        auto skin = view->skeleton()->skin();
        auto a = skin ? skin->GetAttachment(data->FindSlotIndex(slot), slot) : nullptr;
        (void)c;
        return a ? a->size.x : 0;
    }
    // Goes to the saved record rather than the composer's fields; the characters are keyed there
    // by their id as text.
    nlohmann::json Saved(int id) { return SavedUserRecord()["CharactersDic"][std::to_string(id)]; }

    std::shared_ptr<Engine::SkeletonData> data;
    Engine::SkeletonAnimation* view = nullptr;
    int completions = 0;
    int backHome = 0;
};

TEST_F(MakeUpStepsTest, ADyeStepWearsItsHairAndSavesWhenItsAnimationEnds) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    Try(c, 21, {"hair/pink"}, TaskRow(21));
    // After 2 of the dye's 45 frames the animation runs and the record is still empty: the save
    // belongs to the end of the step, not to its start.
    Frames(2);
    EXPECT_EQ(Playing(), "dye");
    EXPECT_EQ(Saved(1)["hairSkinPath"], "");
    // With these, 62 frames have passed, more than the dye's 45, so the end has run and the figure
    // is back on its idle wink.
    Frames(60);
    EXPECT_EQ(c->hairSkin, "hair/pink");
    EXPECT_EQ(Saved(1)["hairSkinPath"], "hair/pink");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Playing(), "wink");
}

TEST_F(MakeUpStepsTest, AStepOfAnEarlierTrialEndsItsAnimationOnly) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    Try(c, 21, {"hair/pink"}, TaskRow(21));
    // Ten frames are about 0.22 of the dye's one second, so its end is still to come when the
    // trial changes.
    Frames(10);
    // The player tries lashes while the dye still plays, and never confirms them.
    int lashes = 0;
    c->ChangeSkin(
        Section::ChangeSectionTypeMakeUp, 33, {"lash/long"}, [&] { ++lashes; }, nullptr, {}, false, nullptr);
    // The dye's end falls inside these frames. Its trial has been replaced, so it may bring back
    // the wink but must neither save the hair nor call a completion.
    Frames(60);
    EXPECT_EQ(lashes, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Saved(1)["eyelashSKin"], "");
    EXPECT_EQ(Saved(1)["hairSkinPath"], "");
    EXPECT_EQ(Playing(), "wink");
}

TEST_F(MakeUpStepsTest, EyeShadowWinksOnceThenLoopsTheWinkWithClosedEyes) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    // With no task row to name an animation, the step has to choose "wink_eyeshadow" itself, even
    // though skin row 503 names "dye".
    Try(c, 4, {"eyeShadow/blue"}, nullptr);
    Frames(1);
    EXPECT_EQ(Playing(), "wink_eyeshadow");
    // Half a second is 22.5 frames, so after 41 the single eye-shadow wink is over and the loop
    // has taken its place.
    Frames(40);
    EXPECT_EQ(Playing(), "wink");
    EXPECT_TRUE(view->skeleton()->skin()->GetAttachment(data->FindSlotIndex("eyes"), "eyes"));
    EXPECT_TRUE(data->FindSkin("eyeShadow/eyecloseddefault"));
}

TEST_F(MakeUpStepsTest, WashingOffTheMakeUpClearsTheFaceRecordAndCarriedOverMakeUp) {
    // The record is filled before the figure spawns, so the wash meets make-up that its own trial
    // never put on.
    CharacterRef mia = User().GetCharacter(1);
    mia->lipstickSkinPath = "lips/red";
    mia->eyeShadowSkinPath = "eyeShadow/blue";
    MixAndMatchSkinBaseManager* c = Spawn(1);
    Try(c, 85, {"face/clean"}, TaskRow(85));
    Frames(60);
    const auto saved = Saved(1);
    EXPECT_EQ(saved["lipstickSkinPath"], "");
    EXPECT_EQ(saved["eyeShadowSkinPath"], "");
    // Besides emptying the saved paths, the wash records types 2, 3 and 4 as make-up to be
    // removed; 4 is the type that eye shadow has in the Skins rows.
    EXPECT_EQ(saved["needRemoveUnderTakeMakeUpType"], nlohmann::json::array({2, 3, 4}));
}

TEST_F(MakeUpStepsTest, DryHairEndsByItsOwnAnimationOnlyForTheFirstCharacter) {
    for (int character : {1, 2}) {
        SCOPED_TRACE(character);
        // The counter is shared by both rounds, so the first character's 1 must not leak into the
        // second's check.
        completions = 0;
        MixAndMatchSkinBaseManager* c = Spawn(character);
        // The two paths are before and after: the wet hair goes on at once, the dry hair replaces
        // it when the step ends.
        Try(c, 15, {"hair/wet", "hair/dry"}, TaskRow(15));
        EXPECT_EQ(c->hairSkin, "hair/wet");
        // For character 1 the one-second "wash" ends the step within these 60 frames. For
        // character 2 the same time passes without effect: the hair stays wet and the step stays
        // open, because no dry machine takes part here.
        Frames(60);
        EXPECT_EQ(c->hairSkin, character == 1 ? "hair/dry" : "hair/wet");
        EXPECT_EQ(completions, character == 1 ? 1 : 0) << "the dry machine ends the others' step";
    }
}

TEST_F(MakeUpStepsTest, EventsStartAndStopTheNamedParticles) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    auto particle = [&](const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        // The systems are children of the figure, where the handler finds them by name. They are
        // made after Spawn, so the lookup has to happen later than OnSpawn.
        go->transform()->SetParent(c->transform());
        return go->AddComponent<Engine::ParticleSystem>();
    };
    Engine::ParticleSystem* sun = particle("SunBlockParticle");
    Engine::ParticleSystem* dye = particle("DyeParticle");
    // Calls the handler directly with a null track entry, so no animation has to raise the events.
    auto fire = [&](const char* name) {
        Engine::SkeletonEvent e;
        e.name = name;
        c->SpineEventHandle(nullptr, e);
    };
    fire("spray");
    fire("dyestart");
    EXPECT_TRUE(sun->isPlaying());
    EXPECT_TRUE(dye->isPlaying());
    // The event that stops an effect need not resemble the one that started it: "spray" is ended
    // by this long name, "dyestart" by "dyeend".
    fire("Rachel-Task7-01ApplySunscreenSprayEnd");
    fire("dyeend");
    fire("unknown event");
    fire("Task3-03IronDressStart");  // this character has no iron: logged
    EXPECT_FALSE(sun->isPlaying());
    EXPECT_FALSE(dye->isPlaying());
    EXPECT_EQ(CountLogs("needs the particle system IronParticle"), 1);
}

TEST_F(MakeUpStepsTest, ARoomsChangeMovesTheTaskListOnLater) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    Engine::GameObject* end = Engine::GameObject::Create("EndParticle", c->transform());
    auto* endParticle = end->AddComponent<Engine::ParticleSystem>();
    // The system is stopped and emptied first, so that isPlaying further down can come only from
    // the room's ending.
    endParticle->SetPlayOnAwake(false);
    endParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    c->gameObject()->AddComponent<HouseParticleManager>();
    c->ChangeSkin(Section::ChangeSectionTypeRoom, 0, {"wall/blue"}, nullptr, TaskRow(90), {}, false, nullptr);
    c->OneTimeAnimationAction(TaskRow(90), false, false, false);
    // 50 frames outlast the one-second "change", so its end has started the effect while the
    // return to the task list still waits. The three seconds that follow cover that wait, and the
    // count of 1 shows that it fires once.
    Frames(50);
    EXPECT_EQ(backHome, 0);
    EXPECT_TRUE(endParticle->isPlaying()) << "the room's end effect";
    Frames(45 * 3);
    EXPECT_EQ(backHome, 1);
}

// The effect player with the wash, standing beside the character.
ParticlesManager* WashEffects() {
    Engine::GameObject* host = Engine::GameObject::Create("Effects");
    // The host stays inactive while the wash system is added beneath it, so ParticlesManager wakes
    // with the child already in place.
    host->SetActive(false);
    auto* wash = Engine::GameObject::Create("WashAnimation", host->transform())
                     ->AddComponent<Engine::ParticleSystem>();
    wash->SetPlayOnAwake(false);
    wash->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto* fx = host->AddComponent<ParticlesManager>();
    host->SetActive(true);
    return fx;
}

TEST_F(MakeUpStepsTest, TheWashPlaysAtTheFaceAndEndsTheTrialOnceWithTheExtraSkinGone) {
    ParticlesManager* fx = WashEffects();
    MixAndMatchSkinBaseManager* c = Spawn(1);
    Engine::GameObject* face = Engine::GameObject::Create("WashFaceParticleTransform", c->transform());
    face->transform()->SetLocalPosition({0, 5.8f, 0});
    c->extraFaceSkins = {"hair/wet"};
    Try(c, 7, {"hair/wet"}, TaskRow(7));
    EXPECT_TRUE(fx->WashAnimation->isPlaying());
    EXPECT_EQ(fx->WashAnimation->transform()->position(), face->transform()->position());
    // The checks bracket the end of the trial between 4.4 and 4.6 seconds. The five seconds at the
    // bottom show that no second callback follows.
    Seconds(4.4);
    EXPECT_EQ(completions, 0);
    Seconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c->needToRemoveFaceExtraSkin, std::vector<std::string>{"hair/wet"}) << "washed off";
    Seconds(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(MakeUpStepsTest, AWashOfAnEarlierTrialEndsWithoutTouchingTheNewOne) {
    WashEffects();
    MixAndMatchSkinBaseManager* c = Spawn(1);
    c->extraFaceSkins = {"hair/wet"};
    Try(c, 7, {"hair/wet"}, TaskRow(7));
    // One second in, the wash is well short of its end at about 4.5 seconds; the five seconds
    // after the change of trial run past it.
    Seconds(1);
    int lashes = 0;
    c->ChangeSkin(
        Section::ChangeSectionTypeMakeUp, 33, {"lash/long"}, [&] { ++lashes; }, nullptr, {}, false, nullptr);
    Seconds(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(lashes, 0) << "the lashes were never confirmed";
    // The old wash may not list the extra skin for removal either, since the face now belongs to
    // the lash trial.
    EXPECT_TRUE(c->needToRemoveFaceExtraSkin.empty());
}

TEST_F(MakeUpStepsTest, TheEyesAreClosedOnlyStrictlyInsideTheWinkWindows) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    // The values sit on and beside the window edges. Frames 14 and 20 count as open while 15 and
    // 19.5 are closed, so a comparison that included an edge would fail here, and so would
    // rounding 19.5 up to 20.
    const std::pair<float, bool> frames[] = {{13, false}, {14, false}, {15, true},  {19.5f, true},
                                             {20, false}, {47, false}, {50, true},  {53, false},
                                             {61, true},  {66, false}, {74, true},  {77, false},
                                             {91, true},  {97, false}, {120, false}};
    for (auto [frame, closed] : frames) {
        c->winkCurrentFrame = frame;
        EXPECT_EQ(c->IsEyeClose(), closed) << frame;
    }
}

TEST_F(MakeUpStepsTest, AStepThatNeedsOpenEyesWaitsForTheWinkToOpenThem) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    // 15 lies inside the first window, so the step, asked by its last argument to wait for open
    // eyes, must hold back. Three frames bring the wink to 18, still shut; four more bring it to
    // 22, past the opening at 20, and the dye starts.
    c->winkCurrentFrame = 15;
    c->OneTimeAnimationAction(TaskRow(21), false, false, true);
    Frames(3);
    EXPECT_EQ(Playing(), "wink") << "frame 18: still shut";
    Frames(4);
    EXPECT_EQ(Playing(), "dye");
}

TEST_F(MakeUpStepsTest, AThreeSkinConfirmationPlaysEachInTurnAndCallsBackOnce) {
    MixAndMatchSkinBaseManager* c = Spawn(1);
    int done = 0;
    // No trial is set up yet, so there is nothing to play and the callback stays silent. A caller
    // that waits for it has to ask ShouldPlayMakeUpAnimation first.
    c->PlayMakeUpAnimation([&] { ++done; });
    Frames(2);
    EXPECT_EQ(done, 0) << "nothing animated: never called";

    const DRSkins* set =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRSkins>()->GetDataRow(500);
    ASSERT_TRUE(set);
    c->MultiChangeSkin(*set, nullptr);
    c->ConfirmSkin(1);
    ASSERT_TRUE(c->ShouldPlayMakeUpAnimation());
    c->PlayMakeUpAnimation([&] { ++done; });
    auto alpha = [&](const char* slot) { return view->skeleton()->FindSlot(slot)->color().a; };
    int queued = 0;  // frames with a queued animation playing: three one-second animations in turn
    // Five seconds leave room for the three animations and the return to the wink. The name is
    // sampled before the frame advances, so about 3 * 45 = 135 hits are expected, with a tolerance
    // of 4.
    for (int i = 0; i < 45 * 5; ++i) {
        if (!c->PlayingQueueAnimationName.empty()) ++queued;
        // One frame has passed. The lash comes second in the set, so its slot is kept transparent
        // until its turn; at the end both slots checked are opaque.
        if (i == 1) {
            EXPECT_EQ(alpha("lash"), 0) << "shown only when its animation does";
        }
        Frames(1);
    }
    EXPECT_NEAR(queued, 3 * 45, 4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(alpha("hair"), 1);
    EXPECT_EQ(alpha("lash"), 1);
    EXPECT_EQ(Playing(), "wink");
}

}  // namespace
