/*
 * Checks the life of a sound from request to end: PlaySound returns a serial number at once, the
 * clip loads, and on a later frame an agent of the named group plays it or a failure event tells
 * why not. SetUp builds the component beside the event and resource components and adds two groups
 * with different rules for busy agents. Event handlers record which serials played or failed.
 * Tests step frames or run seconds of engine time, then look the agent up by serial, which gives
 * null once the sound is over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/event/EventComponent.h"
#include "framework/event/SoundEventArgs.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundComponent.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

const std::string kClip = "sounds/click.wav";  // 0.5 s of silence

class SoundTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = Engine::GameObject::Create("Framework");
        events = go->AddComponent<EventComponent>();
        resources = go->AddComponent<ResourceComponent>();
        resources->Manager().SetReadOnlyPath(std::string(DRELK_FIXTURES) + "/framework/res");
        sound = go->AddComponent<SoundComponent>();
        // One agent at volume 0.5 that a sound of equal priority may take over. The next group has
        // two agents at full volume and protects a playing sound from an equal one.
        ASSERT_TRUE(sound->AddSoundGroup("Music", false, false, 0.5f, 1));
        ASSERT_TRUE(sound->AddSoundGroup("Sound", true, false, 1.0f, 2));
        events->Subscribe<PlaySoundSuccessEventArgs>([this](const void*, const PlaySoundSuccessEventArgs& e) {
            played.push_back(e.SerialId);
            auto* s = std::any_cast<std::string>(&e.UserData);
            // Data that is not a string is recorded as empty text.
            lastUserData = s ? *s : "";
        });
        events->Subscribe<PlaySoundFailureEventArgs>([this](const void*, const PlaySoundFailureEventArgs& e) {
            failed.push_back({e.SerialId, e.ErrorCode});
        });
    }
    PlaySoundParams Params(int priority, bool loop = false) {
        PlaySoundParams p;
        p.priority = priority;
        p.loop = loop;
        return p;
    }

    EventComponent* events = nullptr;
    ResourceComponent* resources = nullptr;
    SoundComponent* sound = nullptr;
    std::vector<int> played;
    std::vector<std::pair<int, PlaySoundErrorCode>> failed;
    std::string lastUserData;
};

TEST_F(SoundTest, PlayLoadsTheClipThenPlaysOnAnAgentWithTheGroupSettings) {
    PlaySoundParams p = Params(64, true);
    p.volumeInSoundGroup = 0.5f;
    p.time = 0.25f;
    p.pitch = 1.5f;
    p.spatialBlend = 0.3f;
    int serial = sound->PlaySound(kClip, "Music", 20, p, std::string("music"));
    EXPECT_GT(serial, 0);
    EXPECT_TRUE(sound->IsLoadingSound(serial));
    // No agent is taken while the clip is still loading.
    EXPECT_EQ(sound->FindSoundAgent(serial), nullptr);
    Frames(1);
    EXPECT_EQ(played, std::vector<int>{serial});
    EXPECT_EQ(lastUserData, "music");
    EXPECT_FALSE(sound->IsLoadingSound(serial));
    SoundAgent* agent = sound->FindSoundAgent(serial);
    ASSERT_NE(agent, nullptr);
    Engine::AudioSource* source = agent->Source();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "click");
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    // Allows for the playback time that may pass between the start at 0.25 and this check.
    EXPECT_NEAR(source->time(), 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f) << "group volume times the volume in the group";
    EXPECT_FLOAT_EQ(agent->Params().spatialBlend, 0.3f);

    SoundGroup* music = sound->GetSoundGroup("Music");
    music->SetMute(true);
    EXPECT_TRUE(source->mute());
    music->SetVolume(1.0f);
    // The change reaches a sound that is already playing: 1.0 for the group times 0.5 for the
    // sound. Setting the volume must not lift the mute.
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->mute());
    music->SetMute(false);
    EXPECT_FALSE(source->mute());
}

TEST_F(SoundTest, FailuresAreReportedOnALaterFrame) {
    // Even a request for an unknown group gets a serial and fails through the event, so callers
    // have one path to handle.
    int noGroup = sound->PlaySound(kClip, "Voice");
    int noClip = sound->PlaySound("sounds/none.wav", "Sound");
    int notAudio = sound->PlaySound("sounds/notaudio.wav", "Sound");
    EXPECT_TRUE(failed.empty());
    Frames(2);
    EXPECT_TRUE(played.empty());
    ASSERT_EQ(failed.size(), 3u);
    // Keyed by serial, so the test does not depend on the order in which the failures arrive.
    std::map<int, PlaySoundErrorCode> codes(failed.begin(), failed.end());
    EXPECT_EQ(codes[noGroup], PlaySoundErrorCode::SoundGroupNotExist);
    EXPECT_EQ(codes[noClip], PlaySoundErrorCode::LoadAssetFailure);
    // A file that exists but holds no audio gives the same code as a missing one.
    EXPECT_EQ(codes[notAudio], PlaySoundErrorCode::LoadAssetFailure);
}

TEST_F(SoundTest, BusyAgentsGoToHigherOrEqualPriorityAsTheGroupAllows) {
    // "Music": one agent, equal priority replaces.
    int first = sound->PlaySound(kClip, "Music", 0, Params(5, true));
    Frames(1);
    int second = sound->PlaySound(kClip, "Music", 0, Params(5, true));
    Frames(1);
    EXPECT_EQ(sound->FindSoundAgent(first), nullptr);
    EXPECT_NE(sound->FindSoundAgent(second), nullptr);
    int lower = sound->PlaySound(kClip, "Music", 0, Params(4, true));
    Frames(1);
    // The list has a single entry: the refused sound is reported as a failure, but the first
    // sound, which lost its agent to the second, is not.
    EXPECT_EQ(failed, (std::vector<std::pair<int, PlaySoundErrorCode>>{
                          {lower, PlaySoundErrorCode::IgnoredDueToLowPriority}}));

    // "Sound": two agents, avoids replacement by the same priority; the lowest priority goes first.
    failed.clear();
    int a = sound->PlaySound(kClip, "Sound", 0, Params(3, true));
    int b = sound->PlaySound(kClip, "Sound", 0, Params(1, true));
    // All three start within one frame on two agents. With priorities 3, 1 and 3, the last takes
    // the agent of the priority-1 sound and leaves the equal one alone.
    int same = sound->PlaySound(kClip, "Sound", 0, Params(3, true));
    Frames(1);
    EXPECT_NE(sound->FindSoundAgent(a), nullptr);
    EXPECT_EQ(sound->FindSoundAgent(b), nullptr) << "the third sound outranked the priority-1 one";
    EXPECT_NE(sound->FindSoundAgent(same), nullptr);
    // Both agents now hold priority 3, and this group does not let an equal priority replace them,
    // so the request is refused.
    int tie = sound->PlaySound(kClip, "Sound", 0, Params(3, true));
    Frames(1);
    EXPECT_EQ(failed, (std::vector<std::pair<int, PlaySoundErrorCode>>{
                          {tie, PlaySoundErrorCode::IgnoredDueToLowPriority}}));
}

TEST_F(SoundTest, StopFadesOutAndLoadingSoundsCanBeDropped) {
    // Looped, so the 0.5 s clip cannot end by itself and silence can only come from the fade.
    int music = sound->PlaySound(kClip, "Music", 0, Params(0, true));
    Frames(1);
    ASSERT_TRUE(sound->StopSound(music, 0.5f));
    SoundAgent* agent = sound->FindSoundAgent(music);
    ASSERT_NE(agent, nullptr) << "still playing while it fades";
    Engine::AudioSource* source = agent->Source();
    float start = source->volume();
    // Halfway through the 0.5 s fade the volume must lie between the start and zero. The later run
    // brings the total to 0.55 s, just past its end.
    Engine::Runtime::RunSeconds(0.25);
    EXPECT_LT(source->volume(), start);
    EXPECT_GT(source->volume(), 0.0f);
    Engine::Runtime::RunSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sound->FindSoundAgent(music), nullptr);
    // The serial no longer belongs to a playing sound, so there is nothing to stop.
    EXPECT_FALSE(sound->StopSound(music));

    int dropped = sound->PlaySound(kClip, "Sound");
    int alsoDropped = sound->PlaySound(kClip, "Sound");
    EXPECT_TRUE(sound->StopSound(dropped));
    sound->StopAllLoadingSounds();
    EXPECT_FALSE(sound->IsLoadingSound(alsoDropped));
    // Gives the loads time to finish, to show that a clip arriving after its request was dropped
    // does not start playing.
    Frames(2);
    EXPECT_EQ(played, std::vector<int>{music});
    EXPECT_EQ(sound->FindSoundAgent(alsoDropped), nullptr);
}

TEST_F(SoundTest, PauseResumeAndTheNaturalEndFreeTheAgent) {
    int serial = sound->PlaySound(kClip, "Sound", 0, Params(0));
    Frames(1);
    SoundAgent* agent = sound->FindSoundAgent(serial);
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(sound->PauseSound(serial));
    // Twice the clip's length, so a sound that kept running while paused would have ended by now.
    Engine::Runtime::RunSeconds(1.0);
    EXPECT_EQ(sound->FindSoundAgent(serial), agent) << "a paused sound keeps its agent";
    EXPECT_TRUE(agent->IsPaused());
    ASSERT_TRUE(sound->ResumeSound(serial, 0.1f));
    // The sound is already resumed, so a second call finds nothing paused and returns false.
    EXPECT_FALSE(sound->ResumeSound(serial));
    Frames(2);
    EXPECT_TRUE(agent->IsPlaying());
    Engine::Runtime::RunSeconds(0.6);
    EXPECT_EQ(sound->FindSoundAgent(serial), nullptr) << "the 0.5 s clip ended";
    // The agent object outlives the sound and goes back to serial 0, ready for the next one.
    EXPECT_EQ(agent->SerialId(), 0);
    // The clip went back to the cache when the sound ended.
    EXPECT_EQ(resources->Manager().CachedAssetCount(), 0u);
}

// A bound sound keeps to its object's place and ends when the object is destroyed; its agent is
// free again for the next sound.
TEST_F(SoundTest, ABoundSoundFollowsItsEntityAndEndsWithIt) {
    auto* entity = Engine::GameObject::Create("Bee");
    entity->transform()->SetPosition({3, 4, 0});
    // Looped, so its end below can only come from the destroyed entity.
    int serial = sound->PlaySound(kClip, "Sound", 30, Params(0, true), entity, std::string("buzz"));
    Frames(1);
    SoundAgent* agent = sound->FindSoundAgent(serial);
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->IsBound());
    EXPECT_EQ(agent->Source()->transform()->position().x, 3.0f);
    // Moved after the sound began, so the source has to follow on later frames and not just copy
    // the place at the start.
    entity->transform()->SetPosition({-2, 1, 0});
    Frames(1);
    EXPECT_EQ(agent->Source()->transform()->position().x, -2.0f);
    EXPECT_EQ(agent->Source()->transform()->position().y, 1.0f);
    Engine::Object::Destroy(entity);
    Frames(2);
    EXPECT_EQ(sound->FindSoundAgent(serial), nullptr) << "the looping sound stopped with its entity";
    EXPECT_FALSE(agent->IsBound());

    // A missing entity must not be taken for a destroyed one, or this looping sound would stop
    // within the frames that follow.
    int unbound = sound->PlaySound(kClip, "Sound", 30, Params(0, true), nullptr, {});
    Frames(3);
    ASSERT_NE(sound->FindSoundAgent(unbound), nullptr);
    EXPECT_FALSE(sound->FindSoundAgent(unbound)->IsBound()) << "no entity binds nothing";
}

}  // namespace
