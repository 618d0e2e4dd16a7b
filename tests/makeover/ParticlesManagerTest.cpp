// The makeover's effect players: restarts at a place, the tap sparkle, the blow-dry loop, the wash
// delay, the flight to the task button, and the room's slot effects.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/effects/HouseParticleManager.h"
#include "makeover/effects/ParticlesManager.h"

using namespace DrelkGame;
using Engine::Vector3;

namespace {

// A burst of `count` at its start, lasting a second.
Engine::ParticleSystem* Burst(Engine::GameObject* parent, const std::string& name, int count = 5) {
    // With the steady rate at 0 the burst is the sole source of particles, so the living count is
    // exactly `count` until the one-second lifetime runs out. Play-on-awake is off, so a system
    // that plays was started by the code under test.
    Engine::GameObject* go = Engine::GameObject::Create(name, parent->transform());
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->SetPlayOnAwake(false);
    ps->SetLoop(false);
    ps->SetDuration(1);
    ps->SetStartLifetime(1);
    ps->emission().rateOverTime = 0;
    ps->emission().SetBursts({{0, count, 1, 0.01f}});
    return ps;
}

class ParticlesManagerTest : public MakeoverTest {
  protected:
    void AfterStart() override {
        MakeoverTest::AfterStart();
        // The manager finds its systems when it wakes: they stand under its object first.
        host = Engine::GameObject::Create("Effects");
        host->SetActive(false);
        for (const char* n :
             {"HairEndParticles", "SmallStartParticles", "WashAnimation", "BlowHairAnimation",
              "FlyToTaskParticles", "FlyToTaskStartNormalParticles", "TaskBtnCompleteParticles"})
            Burst(host, n);
        host->AddComponent<ParticlesManager>();
        host->SetActive(true);
        fx = ParticlesManager::Instance();
    }
    void TearDown() override {
        // The host carries the manager that Instance() returns, so it is destroyed at once, before
        // the base takes the world apart.
        if (host) Engine::Object::DestroyImmediate(host);
        MakeoverTest::TearDown();
    }
    // Also reaches a system whose object is switched off, which the flight test depends on. The
    // name must be one of those made in AfterStart, because the result of Find is used directly.
    Engine::ParticleSystem* System(const char* name) {
        return host->transform()->Find(name)->gameObject()->GetComponent<Engine::ParticleSystem>();
    }
    Engine::Transform* Place(Vector3 at) {
        Engine::GameObject* go = Engine::GameObject::Create("place");
        go->transform()->SetPosition(at);
        return go->transform();
    }

    Engine::GameObject* host = nullptr;
    ParticlesManager* fx = nullptr;
};

TEST_F(ParticlesManagerTest, ARestartClearsTheFirstBurstAndStartsAgainAtTheNewPlace) {
    ASSERT_EQ(fx, host->GetComponent<ParticlesManager>());
    Engine::ParticleSystem* hair = System("HairEndParticles");
    fx->PlayHairEndPartParticle(Place({1, 2, 0}));
    // Three frames are about 0.07 seconds, so the first five particles, which live for a second,
    // are still there when the restart comes. Without clearing, the count would then be 10.
    Frames(3);
    ASSERT_EQ(hair->particleCount(), 5);
    fx->PlayHairEndPartParticle(Place({-3, 4, 0}));
    Frames(1);
    EXPECT_EQ(hair->particleCount(), 5) << "one burst, not two";
    EXPECT_EQ(hair->transform()->position(), Vector3(-3, 4, 0));

    // The small start needs a place; without one it does nothing.
    fx->PlaySmallStart(nullptr);
    Frames(1);
    EXPECT_FALSE(System("SmallStartParticles")->isPlaying());
}

TEST_F(ParticlesManagerTest, ASecondManagerGoesAwayAndTheFirstStays) {
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::GameObject> other(Engine::GameObject::Create("Other"));
    other->AddComponent<ParticlesManager>();
    Frames(1);
    EXPECT_EQ(ParticlesManager::Instance(), fx);
    EXPECT_FALSE(other) << "the later one destroyed its object";
}

TEST_F(ParticlesManagerTest, TheTapSparkleIsFoundByNameOnce) {
    Engine::GameObject* click = Engine::GameObject::Create("dressupClick");
    auto* sparkle = click->AddComponent<Engine::ParticleSystem>();
    sparkle->SetPlayOnAwake(false);
    sparkle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The z of 9 is dropped: the sparkle lands at (120, 40, 0) in its parent's space.
    fx->PlayDressUpClickParticle({120, 40, 9});
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_EQ(click->transform()->localPosition(), Vector3(120, 40, 0));
    // After the rename a search for "dressupClick" finds nothing, so the second tap can move the
    // sparkle only if the manager kept the first result.
    click->SetName("renamed");
    fx->PlayDressUpClickParticle({-50, 0, 0});
    EXPECT_EQ(click->transform()->localPosition(), Vector3(-50, 0, 0)) << "later taps reuse it";
    // The sparkle stands outside the host, so destroying the host in TearDown would not remove it.
    Engine::Object::DestroyImmediate(click);
}

TEST_F(ParticlesManagerTest, TheBlowDryBobsInOneLoopUntilStopped) {
    Engine::ParticleSystem* blow = System("BlowHairAnimation");
    fx->PlayBlowHairAniamtion(true);
    Seconds(0.2);
    // The second start comes 0.2 seconds into the first bob and puts the system back at
    // kBlowHairAt, so the times below count from here: a height of 2.5 after half a second and 3.1
    // after a whole one. Had the first sequence lived on, two of them would move the same
    // transform.
    fx->PlayBlowHairAniamtion(true);
    EXPECT_EQ(blow->transform()->position(), ParticlesManager::kBlowHairAt);
    Seconds(0.5);
    EXPECT_NEAR(blow->transform()->position().y, 2.5f, 0.05f);
    Seconds(0.5);
    EXPECT_NEAR(blow->transform()->position().y, 3.1f, 0.05f);
    Seconds(1.25);
    EXPECT_NEAR(blow->transform()->position().y, 2.8f, 0.2f) << "one sequence, restarting each loop";
    // Stopping ends both the motion and the emission; isEmitting is the check because particles
    // already in the air may live on. The height is noted and compared half a second later to show
    // that no sequence still moves the system.
    fx->PlayBlowHairAniamtion(false);
    EXPECT_FALSE(fx->blowHairSequence.IsActive());
    EXPECT_FALSE(blow->isEmitting());
    const float y = blow->transform()->position().y;
    Seconds(0.5);
    EXPECT_EQ(blow->transform()->position().y, y);
}

TEST_F(ParticlesManagerTest, TheWashCallsBackTwoSecondsLaterWithOrWithoutAPlace) {
    // Both rounds use the same manager. 1.9 + 0.2 seconds pass in each, so the two-second callback
    // of the first round is done before the second begins. A null place falls back to kWashAt.
    for (bool place : {false, true}) {
        SCOPED_TRACE(place);
        int called = 0;
        fx->PlayWashAnimation(place ? Place({2, 5, 0}) : nullptr, [&] { ++called; });
        EXPECT_EQ(System("WashAnimation")->transform()->position(),
                  place ? Vector3(2, 5, 0) : ParticlesManager::kWashAt);
        EXPECT_TRUE(System("WashAnimation")->isPlaying());
        Seconds(1.9);
        EXPECT_EQ(called, 0);
        Seconds(0.2);
        EXPECT_EQ(called, 1);
    }
}

TEST_F(ParticlesManagerTest, AFlightOfSixUnitsLandsAfterHalfASecondAndOneAndStepsTheButtonRight) {
    fx->SetTaskBtnPos(Place({6, 0, 0}));
    int landed = 0;
    // The button starts at x = 6 and the final true shifts it by 0.3 to 6.3, which leaves 6 units
    // to fly from the start at 0.3. The particles wait half a second and then fly for one: hidden
    // at 0.45 seconds, visible at 0.65, still flying at 1.4, landed at 1.55.
    fx->PlayFlyTaskParticle(
        FlyTaskParticleType::Normal, {0.3f, 0, 0}, [&] { ++landed; }, true);
    EXPECT_FALSE(System("FlyToTaskParticles")->gameObject()->activeSelf()) << "hidden until it leaves";
    EXPECT_EQ(fx->taskBtnPos, Vector3(6.3f, 0, 0));
    Seconds(0.45);
    EXPECT_FALSE(System("FlyToTaskParticles")->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(System("FlyToTaskParticles")->gameObject()->activeSelf());
    Seconds(0.75);
    EXPECT_EQ(landed, 0);
    Seconds(0.15);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(System("TaskBtnCompleteParticles")->transform()->position(), Vector3(6.3f, 0, 0));

    // A second flight shifts the button by another 0.3, to 6.6, and works without a landing
    // callback. The tolerance allows for the rounding of repeated float additions.
    fx->PlayFlyTaskParticle(FlyTaskParticleType::Whole, {0, 0, 0}, nullptr, true);
    Seconds(3);
    EXPECT_NEAR(System("TaskBtnCompleteParticles")->transform()->position().x, 6.6f, 1e-4f);
}

TEST_F(ParticlesManagerTest, TheRoomPlaysTheEffectOfItsSlotOnly) {
    Engine::GameObject* room = Engine::GameObject::Create("Room");
    // The room stays inactive until its systems and its manager are in place, so the manager wakes
    // with its effects already beneath it.
    room->SetActive(false);
    for (const char* n :
         {"WallParticle", "FloorParticle", "PendantParticle", "BotanyParticle", "EndParticle"})
        Burst(room, n);
    auto* house = room->AddComponent<HouseParticleManager>();
    room->SetActive(true);
    struct Case {
        ChangeSectionType section;
        int slot;
        const char* plays;  // null: nothing
    };
    // A slot number has a meaning only within its section: slot 0 plays the wall effect for a room
    // but nothing for furniture here, and the dress-up and make-up sections play nothing in the
    // slots tried.
    const Case cases[] = {
        {ChangeSectionType::ChangeSectionTypeRoom, 0, "WallParticle"},
        {ChangeSectionType::ChangeSectionTypeRoom, 1, "FloorParticle"},
        {ChangeSectionType::ChangeSectionTypeRoom, 2, nullptr},
        {ChangeSectionType::ChangeSectionTypeFurniture, 3, "PendantParticle"},
        {ChangeSectionType::ChangeSectionTypeFurniture, 6, "BotanyParticle"},
        {ChangeSectionType::ChangeSectionTypeFurniture, 0, nullptr},  // this room has no table effect
        {ChangeSectionType::ChangeSectionTypeDressUp, 0, nullptr},
        {ChangeSectionType::ChangeSectionTypeMakeUp, 1, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.section)) + "/" + std::to_string(k.slot));
        // Every system is stopped and emptied before the case, or an effect of the previous one
        // would still count as playing. All of them are checked afterwards, so an effect that
        // starts beside the expected one fails too, and a null `plays` expects silence everywhere.
        for (auto* ps : room->GetComponentsInChildren<Engine::ParticleSystem>())
            ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        house->PlayParticle(k.section, k.slot);
        for (auto* ps : room->GetComponentsInChildren<Engine::ParticleSystem>())
            EXPECT_EQ(ps->isPlaying(), k.plays && ps->gameObject()->name() == k.plays)
                << ps->gameObject()->name();
    }
    // The end effect is reached by none of the section and slot pairs above; it has a call of its
    // own.
    house->PlayEndParticle();
    EXPECT_TRUE(house->EndParticle->isPlaying());
    Engine::Object::DestroyImmediate(room);
}

}  // namespace
