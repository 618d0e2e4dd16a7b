// The skeleton stand-in: data loading, skins built by merging, and animation tracks with their
// start, event, complete and end callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

const std::string kGirl = std::string(DRELK_FIXTURES) + "/engine/anim/girl.json";

class SkeletonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SkeletonData::ClearCache();
        data = SkeletonData::Load(kGirl);
        ASSERT_NE(data, nullptr);
    }
    // Records every callback of a state as "<what> <animation>[ <event>]".
    void Listen(AnimationState& state) {
        state.onStart() += [this](TrackEntry* e) { log.push_back("start " + e->animationName()); };
        state.onComplete() += [this](TrackEntry* e) { log.push_back("complete " + e->animationName()); };
        state.onEnd() += [this](TrackEntry* e) { log.push_back("end " + e->animationName()); };
        state.onEvent() += [this](TrackEntry* e, const SkeletonEvent& ev) {
            log.push_back("event " + e->animationName() + " " + ev.name);
        };
    }
    void Run(AnimationState& state, int steps, float dt) {
        for (int i = 0; i < steps; ++i) state.Update(dt);
    }
    std::shared_ptr<SkeletonData> data;
    std::vector<std::string> log;
};

TEST_F(SkeletonTest, DataLoadsInFileOrderAndBadFilesGiveNothing) {
    EXPECT_EQ(data->name(), "girl");
    ASSERT_EQ(data->slots().size(), 4u);
    EXPECT_EQ(data->slots()[1].name, "eye");
    EXPECT_FLOAT_EQ(data->slots()[1].color.a, 0.5f);
    std::vector<std::string> skins;
    for (auto& s : data->skins()) skins.push_back(s->name());
    EXPECT_EQ(skins, (std::vector<std::string>{"default", "hat/red", "hat/blue", "dress/long"}));
    auto wink = data->FindAnimation("wink");
    ASSERT_NE(wink, nullptr);
    EXPECT_FLOAT_EQ(wink->duration(), 1.0f);
    ASSERT_EQ(wink->events().size(), 1u);
    EXPECT_EQ(wink->events()[0].intValue, 3);
    EXPECT_EQ(wink->events()[0].stringValue, "left");
    EXPECT_EQ(SkeletonData::Load(kGirl), data);  // cached

    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        if (l >= LogLevel::Warning) errors.emplace_back(m);
    });
    EXPECT_EQ(SkeletonData::Load(std::string(DRELK_FIXTURES) + "/engine/anim/missing.json"), nullptr);
    EXPECT_EQ(SkeletonData::Parse("{ not json", "broken"), nullptr);
    EXPECT_EQ(SkeletonData::Parse(R"({"version": 2})", "future"), nullptr);
    // Unknown slots in a skin are skipped, the rest is kept.
    auto partial = SkeletonData::Parse(
        R"({"slots": [{"name": "a"}, {"name": "a"}], "skins": [{"name": "s", "attachments": {"zz": {"x": {}}, "a": {"y": {}}}}]})",
        "partial");
    Log::RemoveSink(sink);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->slots().size(), 1u);
    EXPECT_EQ(partial->FindSkin("s")->size(), 1u);
    EXPECT_EQ(errors.size(), 5u);
}

TEST_F(SkeletonTest, MergedSkinsLetTheLaterAttachmentWin) {
    Skeleton skeleton(data);
    auto red = data->FindSkin("hat/red"), blue = data->FindSkin("hat/blue");
    int hat = skeleton.FindSlotIndex("hat"), bag = skeleton.FindSlotIndex("bag");

    auto combined = std::make_shared<Skin>("character-base");
    EXPECT_EQ(combined->size(), 0u);
    combined->AddSkin(data->defaultSkin());
    combined->AddSkin(red);
    combined->AddSkin(blue);
    combined->AddSkin(nullptr);
    EXPECT_EQ(combined->GetAttachment(hat, "hat"), blue->GetAttachment(hat, "hat"));
    EXPECT_EQ(combined->GetAttachment(bag, "bag"), red->GetAttachment(bag, "bag"));  // only red has it
    // Replacing keeps the first place in the order.
    ASSERT_EQ(combined->size(), 5u);
    EXPECT_EQ(combined->attachments()[3].attachment, blue->GetAttachment(hat, "hat"));

    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment(), blue->GetAttachment(hat, "hat"));
    EXPECT_EQ(skeleton.FindSlot("bag")->attachment(), nullptr);  // no setup attachment
    EXPECT_EQ(skeleton.FindSlot("body")->attachmentName(), "body");
    EXPECT_FLOAT_EQ(skeleton.FindSlot("eye")->color().a, 0.5f);

    // The other order shows red; removing a skin's attachments takes them out again.
    auto reversed = std::make_shared<Skin>("reversed");
    reversed->AddSkin(blue);
    reversed->AddSkin(red);
    skeleton.SetSkin(reversed);
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment(), red->GetAttachment(hat, "hat"));
    reversed->RemoveSkin(red.get());
    EXPECT_EQ(reversed->size(), 0u);

    EXPECT_TRUE(skeleton.SetAttachment("eye", "eye_closed"));
    EXPECT_EQ(skeleton.FindSlot("eye")->attachmentName(), "eye_closed");
    EXPECT_FALSE(skeleton.SetAttachment("eye", "nope"));
    EXPECT_FALSE(skeleton.SetSkin("no such skin"));
    skeleton.FindSlot("eye")->SetColor({1, 1, 1, 1});
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("eye")->attachmentName(), "eye");
    EXPECT_FLOAT_EQ(skeleton.FindSlot("eye")->color().a, 0.5f);
}

TEST_F(SkeletonTest, LoopingAndSingleTracksReportEachCallbackOnce) {
    AnimationState state(data);
    Listen(state);
    auto wink = state.SetAnimation(0, "wink", true);
    ASSERT_NE(wink, nullptr);
    std::vector<SkeletonEvent> payloads;
    wink->onEvent() += [&](TrackEntry*, const SkeletonEvent& e) { payloads.push_back(e); };
    int winkCompletes = 0;
    wink->onComplete() += [&](TrackEntry*) { ++winkCompletes; };
    EXPECT_TRUE(log.empty());  // start waits for the first update

    Run(state, 9, 0.25f);  // 2.25 s: two full loops
    EXPECT_EQ(log, (std::vector<std::string>{"start wink", "event wink blink", "complete wink",
                                             "event wink blink", "complete wink"}));
    EXPECT_EQ(winkCompletes, 2);
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[0].intValue, 3);
    EXPECT_FLOAT_EQ(payloads[0].floatValue, 0.25f);
    EXPECT_EQ(payloads[0].stringValue, "left");
    log.clear();

    // One big step crosses several loops: every event and completion still fires, in order.
    state.Update(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"event wink blink", "complete wink", "event wink blink",
                                             "complete wink"}));
    log.clear();

    // A single track: completes once, stays current, ends only when replaced. (Track 0 is frozen
    // meanwhile, which also shows entry time scales.)
    wink->SetTimeScale(0);
    auto jump = state.SetAnimation(1, "jump", false);
    Run(state, 3, 0.25f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"start jump", "event jump push", "event jump land", "complete jump"}));
    EXPECT_TRUE(jump->isComplete());
    EXPECT_EQ(state.GetCurrent(1), jump);
    log.clear();
    state.SetAnimation(1, "idle", false);
    EXPECT_EQ(log, (std::vector<std::string>{"end jump"}));
    log.clear();

    state.ClearTracks();
    EXPECT_EQ(log, (std::vector<std::string>{"end wink", "end idle"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, QueuedEntriesStartAfterTheirDelay) {
    AnimationState state(data);
    Listen(state);
    // Delay 0: when the jump (0.5 s) completes.
    state.SetAnimation(0, "jump", false);
    auto idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);
    state.Update(0.4f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "jump");
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"start jump", "event jump push", "event jump land",
                                             "complete jump", "end jump", "start idle"}));
    log.clear();

    // A positive delay counts from the start of the entry before, cutting it short.
    auto wink = state.SetAnimation(1, "wink", true);
    state.AddAnimation(1, "jump", false, 0.3f);
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(1), wink);
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(1)->animationName(), "jump");
    log.clear();

    // A negative delay starts the next entry that long before the loop in progress ends.
    state.SetAnimation(2, "wink", true);
    state.Update(1.5f);
    auto after = state.AddAnimation(2, "idle", false, -0.25f);
    EXPECT_FLOAT_EQ(after->delay(), 1.75f);

    // On an empty track the delay is a wait before the first frame.
    auto late = state.AddAnimation(3, "jump", false, 1.0f);
    state.Update(0.9f);
    EXPECT_FALSE(late->isComplete());
    EXPECT_TRUE(std::find(log.begin(), log.end(), "start jump") == log.end());
    state.Update(0.2f);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "start jump") != log.end());
}

TEST_F(SkeletonTest, UnknownNamesAndTimeScalesAndAttachmentKeys) {
    AnimationState state(data);
    Listen(state);
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", true, 0), nullptr);
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("fly"), std::string::npos);

    Skeleton skeleton(data);
    auto wink = state.SetAnimation(0, "wink", false);
    state.SetTimeScale(0.5f);
    wink->SetTimeScale(2.0f);  // the two cancel out
    state.Update(0.3f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("eye")->attachmentName(), "eye_closed");
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("eye")->attachmentName(), "eye");
    state.SetTimeScale(0);
    state.Update(5);
    EXPECT_FALSE(wink->isComplete());
}

TEST_F(SkeletonTest, ViewsPlayOnGameTimeAndDrawTheirAttachments) {
    auto* world = SkeletonAnimation::NewSkeletonAnimationGameObject(data);
    world->SetLoop(true);
    world->SetAnimationName("wink");
    int completes = 0;
    world->state()->onComplete() += [&](TrackEntry*) { ++completes; };
    Frames(46);  // a little over a second at 45 frames a second
    EXPECT_EQ(completes, 1);
    // Body and eye are shown; the bag and hat slots have nothing in the default skin.
    Bounds b = world->bounds();
    EXPECT_NEAR(b.min().y, 0.0f, 1e-4);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-4);

    GameObject* canvasChild = GameObject::CreateUI("Ui");
    auto* ui = canvasChild->AddComponent<SkeletonGraphic>();
    ui->SetSkeletonData(data);
    auto skin = std::make_shared<Skin>("look");
    skin->AddSkin(data->defaultSkin());
    skin->AddSkin(data->FindSkin("hat/red"));
    ui->skeleton()->SetSkin(skin);
    ui->skeleton()->SetSlotsToSetupPose();
    ui->Rebuild();
    EXPECT_EQ(ui->mesh().currentVertCount(), 12);  // body, eye, hat
    // Three placeholder images on three textures are packed into one.
    EXPECT_NE(ui->mainTexture(), Texture2D::White());
    EXPECT_GE(ui->mainTexture()->width(), 3 * 64);
}

}  // namespace
