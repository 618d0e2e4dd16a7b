// The dry machine: its skin by name, the end of its own "dryerhair" animation, and the shipped
// machines drying again at every hand-out.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "makeover/DryMachine.h"
#include "makeover/MakeoverFixture.h"

using namespace DrelkGame;

namespace {

// Pink is the only named skin besides an attachment-free default, so a wrong lookup can't pass as
// pink. The two animations let the first test tell the end of "dryerhair" from the end of any
// other.
const char* kMachine = R"({"name": "machine", "slots": [{"name": "hood"}],
  "skins": [{"name": "default", "attachments": {}},
            {"name": "machine/pink", "attachments": {"hood": {"hood": {"size": [4, 4]}}}}],
  "animations": [{"name": "dryerhair", "duration": 0.5}, {"name": "idle", "duration": 0.2}]})";

class DryMachineTest : public MakeoverTest {};

TEST_F(DryMachineTest, WearsAKnownSkinAndEndsTheStepOnceWithItsOwnAnimation) {
    auto data = Engine::SkeletonData::Parse(kMachine, "machine");
    ASSERT_TRUE(data);
    Engine::GameObject* go = Engine::GameObject::Create("DryMachine");
    auto* view = go->AddComponent<Engine::SkeletonAnimation>();
    view->SetSkeletonData(data);
    auto* machine = go->AddComponent<DryMachine>();
    int done = 0;
    // The callback counts instead of setting a flag, so a step reported twice would show as 2.
    machine->AnimationCompletion = [&] { ++done; };

    machine->ChangeSkinPath("");
    machine->ChangeSkinPath("machine/missing");
    // The skeleton may have no skin at this point, so null counts as an empty name; the check only
    // rules out pink.
    EXPECT_NE(view->skeleton()->skin() ? view->skeleton()->skin()->name() : "", "machine/pink");
    machine->ChangeSkinPath("machine/pink");
    ASSERT_TRUE(view->skeleton()->skin());
    EXPECT_EQ(view->skeleton()->skin()->name(), "machine/pink");

    view->state()->SetAnimation(0, "idle", false);
    // The wait has to outlast "idle", or the zero below proves nothing. If 40 equal frames cover
    // the 0.5 s of "dryerhair", 20 cover at least 0.25 s, more than its 0.2 s.
    Frames(20);
    EXPECT_EQ(done, 0) << "another animation does not end the step";
    view->state()->SetAnimation(0, "dryerhair", false);
    Frames(40);
    EXPECT_EQ(done, 1);
}

}  // namespace

namespace {

TEST_F(DryMachineTest, TheShippedMachinesStartDryingWheneverTheyAreHandedOut) {
    auto data = Engine::SkeletonData::Load(std::string(DRELK_DATA) + "/Characters/Skeletons/DryMachine.json");
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->FindAnimation(DryMachine::kDryerHair));
    for (const char* skin : {"machine/pink", "machine/blue"}) EXPECT_TRUE(data->FindSkin(skin)) << skin;

    Engine::GameObject* go = Engine::GameObject::Create("DryMachine");
    auto* view = go->AddComponent<Engine::SkeletonAnimation>();
    view->SetSkeletonData(data);
    auto* machine = go->AddComponent<DryMachine>();
    int done = 0;
    machine->AnimationCompletion = [&] { ++done; };
    // The counter is not reset between rounds, so the round number is also the expected total: 1,
    // then 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        go->SetActive(true);
        // No pool takes part here; the test makes the hand-out call itself, on the same object
        // each round.
        machine->OnSpawn(nullptr);
        auto playing = view->state()->GetCurrent(0);
        ASSERT_TRUE(playing);
        EXPECT_EQ(playing->animationName(), DryMachine::kDryerHair);
        // These 145 frames must cover the whole shipped animation, so a longer one needs a longer
        // wait.
        Frames(45 * 3 + 10);
        EXPECT_EQ(done, round) << "a reused machine dries again";
    }
}

}  // namespace
