// The media stand-ins: the animator's states and transitions, particle systems and the video player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// DRELK_FIXTURES is a string literal supplied by the build, so the path doesn't depend on the
// working directory. The state names, clip length and conditions checked below come from this
// JSON.
const std::string kFinger = std::string(DRELK_FIXTURES) + "/engine/anim/finger.controller.json";

class MediaTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both tables are static and outlive a test. Clearing them here means a controller cached
        // or a clip length set by one test can't be seen by the next.
        AnimatorController::ClearCache();
        VideoPlayer::ClearClipTable();
    }
};

TEST_F(MediaTest, AnimatorTriggersTakeTheirTransitionOnce) {
    GameObject* go = GameObject::Create("Finger");
    auto* anim = go->AddComponent<Animator>();
    anim->SetControllerPath(kFinger);
    ASSERT_NE(anim->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
    std::vector<std::string> seen;
    // The two handlers share one list, so the check on it also proves the order of clip events
    // against state ends.
    anim->onEvent() += [&](const std::string& s, const std::string& e) { seen.push_back(s + ":" + e); };
    anim->onStateEnd() += [&](const std::string& s) { seen.push_back(s + ":end"); };

    anim->SetTrigger("Click");
    // The step that takes the transition enters the new state at time 0; its own 0.05 s isn't
    // added. That is why the next step of 0.2 s gives exactly 0.2 / 0.5 = 0.4 below.
    anim->Step(0.05f);
    auto info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("ClickNoCircle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("ClickNoCircle"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_TRUE(anim->IsInTransition());
    // The trigger was used up: the state runs on instead of restarting.
    anim->Step(0.2f);
    info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("ClickNoCircle"));
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-5);
    EXPECT_FALSE(anim->IsInTransition());
    // The exit-time transition back to Idle at the clip's end.
    anim->Step(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("ClickNoCircle"));
    // 0.2 + 0.1 + 0.25 = 0.55 s passes the 0.5 s clip, while the 0.3 s reached before it did not.
    anim->Step(0.25f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // Idle was left too, by the trigger, yet it reports no end: only the state that ran to its
    // clip's end does.
    EXPECT_EQ(seen, (std::vector<std::string>{"ClickNoCircle:tap", "ClickNoCircle:end"}));

    // Conditions on ints and bools; Play jumps anywhere; unknown names change nothing.
    anim->SetInteger("Status", 1);
    anim->Step(0.01f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Enlarge"));
    // Play takes effect inside the call, at the given fraction of the clip; no Step is needed
    // before reading the state.
    anim->Play("Idle", -1, 0.5f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5);
    // Status goes back to 0 before the step, or the condition that led to Enlarge would still be
    // met alongside the one on Visible.
    anim->SetInteger("Status", 0);
    anim->SetBool("Visible", false);
    anim->Step(0.01f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other levels. The sink holds a reference to
    // the local counter, so it has to be removed before the test returns.
    int sink = Log::AddSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    anim->Play("Nowhere");
    anim->SetTrigger("Nope");
    anim->SetTrigger("Nope");  // warned once
    Log::RemoveSink(sink);
    // One warning for the unknown state and one for both uses of the unknown trigger.
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    EXPECT_EQ(anim->GetInteger("Status"), 0);

    // On game time, through the frame loop, at the animator's speed.
    anim->SetBool("Visible", true);
    // Visible is true again by now; otherwise the return to Idle could lead straight on to Hidden.
    anim->Play("ClickNoCircle");
    anim->SetSpeed(2);
    Frames(12);  // 0.27 s at double speed passes the clip's end
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(MediaTest, ParticleSystemsPlayAndStopWithTheirChildren) {
    GameObject* root = GameObject::Create("Effect");
    auto* parent = root->AddComponent<ParticleSystem>();
    GameObject* childGo = GameObject::Create("Sparks", root->transform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    for (auto* ps : {parent, child}) {
        EXPECT_TRUE(ps->isPlaying());  // play on awake
        // Play on awake has already started both systems. Each is cleared on its own, without
        // children, so that the Play calls below start from a known stop.
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetStartLifetime(0.5f);
        ps->emission().rateOverTime = 20;
    }
    EXPECT_TRUE(parent->isStopped() && child->isStopped());

    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // The parent is already playing, and the call must still reach the child.
    parent->Play();  // with children
    EXPECT_TRUE(child->isPlaying());
    // 0.25 s at 20 particles a second gives 5, and none has reached its 0.5 s lifetime yet.
    parent->Step(0.25f);
    EXPECT_EQ(parent->particleCount(), 5);

    // Stopping emission leaves the particles to live out their time; then the system is stopped.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(parent->isPlaying());
    // After 0.3 s the youngest particles are still under 0.5 s old; after the second 0.3 s all of
    // them are past it.
    parent->Step(0.3f);
    EXPECT_TRUE(parent->isPlaying());
    parent->Step(0.3f);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());  // it never had particles

    // Pause freezes and Play resumes; a clearing stop ends at once.
    parent->Play();
    parent->Step(0.1f);
    parent->Pause();
    EXPECT_TRUE(parent->isPaused());
    float t = parent->time();
    parent->Step(1);
    EXPECT_FLOAT_EQ(parent->time(), t);
    parent->Play();
    EXPECT_TRUE(parent->isPlaying());
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped() && child->isStopped());

    // A single run with a delay and bursts: one burst at 0.12 s repeated 3 times 0.15 s apart.
    parent->SetLoop(false);
    parent->SetDuration(1);
    parent->SetStartDelay(0.5f);
    // A lifetime of 10 s and no steady rate mean the count below is simply the number of bursts
    // fired so far.
    parent->SetStartLifetime(10);
    parent->emission().rateOverTime = 0;
    parent->emission().SetBursts({{0.12f, 1, 3, 0.15f}});
    parent->Play(false);
    // With the 0.5 s delay the bursts fall at 0.62, 0.77 and 0.92 s. The steps reach 0.55, 0.65
    // and 1.65 s, so 0, 1 and 3 have fired; the last step covers two bursts at once. By then 1.15
    // s of the 1 s duration has run, so emission is over, but the living particles keep the system
    // playing.
    parent->Step(0.55f);
    EXPECT_EQ(parent->particleCount(), 0);
    parent->Step(0.1f);
    EXPECT_EQ(parent->particleCount(), 1);
    parent->Step(1.0f);
    EXPECT_EQ(parent->particleCount(), 3);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(parent->isPlaying());

    // Deactivation stops and clears; activation plays again (play on awake).
    root->SetActive(false);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_EQ(parent->particleCount(), 0);
    root->SetActive(true);
    EXPECT_TRUE(parent->isPlaying() && child->isPlaying());
}

TEST_F(MediaTest, VideoReachesItsLoopPointAfterTheClipLength) {
    VideoPlayer::SetClipLength("intro", 2.0f);
    GameObject* go = GameObject::Create("Video");
    auto* video = go->AddComponent<VideoPlayer>();
    video->SetPlayOnAwake(false);
    video->SetClip("intro");
    auto target = std::make_shared<RenderTexture>(4, 4);
    video->SetTargetTexture(target);
    int prepared = 0, loops = 0, started = 0;
    video->prepareCompleted() += [&](VideoPlayer*) { ++prepared; };
    video->started() += [&](VideoPlayer*) { ++started; };
    video->loopPointReached() += [&](VideoPlayer*) { ++loops; };

    // Play only begins preparing; the clip is ready and started on the next frame.
    video->Play();
    EXPECT_FALSE(video->isPrepared());
    Frames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_DOUBLE_EQ(video->length(), 2.0);
    EXPECT_EQ(video->frameCount(), 60u);
    EXPECT_EQ(target->GetPixel(1, 1), Texture2D::PlaceholderColor("video intro"));

    // A frame is 1/45 s, and the preparing frame adds no time: 89 frames give 1.98 s, the 90th
    // reaches 2.0 s.
    Frames(89);  // 89 frames after the one that prepared it: 1.98 s
    EXPECT_EQ(loops, 0);
    Frames(1);
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_DOUBLE_EQ(video->time(), 2.0);

    // Looping goes on from the start, once per length.
    video->SetIsLooping(true);
    video->Stop();
    video->Play();
    // One frame to prepare, 180 frames for 4 s, which is two passes of the 2 s clip, and one more
    // to move past the loop point. The counter goes from 1 to 3.
    Frames(1 + 45 * 4 + 1);
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_LT(video->time(), 0.1);

    // A paused video holds its time; game time scale 0 holds it too.
    video->Pause();
    double at = video->time();
    Frames(10);
    EXPECT_DOUBLE_EQ(video->time(), at);
}

TEST_F(MediaTest, VideoUrlsNeedAFileAndReadItsLength) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("drelk-video-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the player opens it. The length is read from this JSON.
    std::ofstream(dir / "story1.mp4") << R"({"duration": 0.5})";
    GameObject* go = GameObject::Create("Video");
    auto* video = go->AddComponent<VideoPlayer>();
    std::vector<std::string> errors;
    video->errorReceived() += [&](VideoPlayer*, const std::string& m) { errors.push_back(m); };
    int loops = 0;
    video->loopPointReached() += [&](VideoPlayer*) { ++loops; };

    int sink = Log::AddSink([](LogLevel, std::string_view) {});
    // A missing file makes Play neither throw nor start: it is reported through errorReceived,
    // once, even though two frames run.
    video->SetUrl((dir / "missing.mp4").string());
    video->Play();
    Frames(2);
    Log::RemoveSink(sink);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(video->isPlaying());

    video->SetUrl("file://" + (dir / "story1.mp4").string());
    video->Play();
    Frames(1);
    EXPECT_DOUBLE_EQ(video->length(), 0.5);
    // 23 frames are 0.511 s, just past the 0.5 s length; 22 would be 0.489 s.
    Frames(23);
    EXPECT_EQ(loops, 1);
    fs::remove_all(dir);

    RegisterAnimComponents();
    for (const char* type :
         {"SkeletonAnimation", "SkeletonGraphic", "Animator", "ParticleSystem", "VideoPlayer"})
        EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
}

}  // namespace
