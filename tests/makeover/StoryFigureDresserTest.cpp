// The story's dresser: a figure is drawn in a character record's look, the story's replacements
// and extras applied, in the slots' drawing order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "makeover/StoryFigureDresser.h"
#include "player/model/CharacterModel.h"
#include "story/StoryUndertake.h"
#include "support/LogCapture.h"

using namespace DrelkGame;

namespace {

// One attachment per slot; "top" is drawn by cloth and by dress, so the dress must win there.
const char* kFigure = R"({"name": "figure", "slots": [{"name": "body"}, {"name": "top"}, {"name": "legs"},
  {"name": "hair"}, {"name": "hat"}, {"name": "hatBack"}, {"name": "glow"}],
  "skins": [
    {"name": "default", "attachments": {}},
    {"name": "body/empty", "attachments": {"body": {"body": {"size": [10, 10]}}}},
    {"name": "cloth/tee", "attachments": {"top": {"top": {"size": [1, 1]}}}},
    {"name": "pants/jeans", "attachments": {"legs": {"legs": {"size": [2, 2]}}}},
    {"name": "dress/red", "attachments": {"top": {"top": {"size": [3, 3]}}, "legs": {"legs": {"size": [4, 4]}}}},
    {"name": "hair/long", "attachments": {"hair": {"hair": {"size": [5, 5]}}}},
    {"name": "hair/bun", "attachments": {"hair": {"hair": {"size": [6, 6]}}}},
    {"name": "hat/HB_straw", "attachments": {"hat": {"hat": {"size": [7, 7]}}}},
    {"name": "hat/back_straw", "attachments": {"hatBack": {"hatBack": {"size": [8, 8]}}}},
    {"name": "fx/sparkle", "attachments": {"glow": {"glow": {"size": [9, 9]}}}}
  ]})";

// Each test hands the character record to the dresser and reads back which attachment ended up on
// a slot. The record built in SetUp wears cloth, pants and a dress at once, so the drawing order
// decides what is seen; a test that wants the cloth visible clears the dress first.
class StoryFigureDresserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Capture begins at Debug level and before the parsing, so an empty log also rules out
        // low-level lines from loading the figure.
        logCapture.Start(Engine::LogLevel::Debug);
        data = Engine::SkeletonData::Parse(kFigure, "figure");
        ASSERT_TRUE(data);
        // The skeleton is built from the same data that Shown asks for slot indices, which keeps
        // the two in step.
        skeleton = std::make_unique<Engine::Skeleton>(data);
        model = std::make_shared<CharacterModel>();
        model->clothSkinPath = "cloth/tee";
        model->pantsSkinPath = "pants/jeans";
        model->dressSkin = "dress/red";
        model->hairSkinPath = "hair/long";
    }
    void TearDown() override { logCapture.Stop(); }

    // The width of the attachment the combined skin shows on a slot (0 when none).
    float Shown(const std::string& slot) const {
        const auto& skin = skeleton->skin();
        if (!skin) return 0;
        // The slot's name serves as the attachment name too, because every skin in kFigure names
        // its attachment after the slot.
        const int index = data->FindSlotIndex(slot);
        auto a = skin->GetAttachment(index, slot);
        // Each attachment in kFigure has its own width, so the number tells which skin won: on
        // "top" 1 is cloth/tee and 3 is dress/red, on "hair" 5 is hair/long and 6 is hair/bun. A
        // new skin needs a width not yet taken.
        return a ? a->size.x : 0;
    }

    TestSupport::LogCapture logCapture;
    // A reference into logCapture. Members are initialised in the order they are declared, so it
    // has to stay below logCapture.
    std::vector<std::string>& logs = logCapture.lines;
    std::shared_ptr<Engine::SkeletonData> data;
    std::unique_ptr<Engine::Skeleton> skeleton;
    CharacterRef model;
};

TEST_F(StoryFigureDresserTest, ARecordIsDrawnInSlotOrderOverTheBaseSkin) {
    // Without a replacement function the record's paths are used as they stand.
    StoryFigureDresser::UpdateStorySkins(*skeleton, nullptr, {}, model, "body/empty");
    ASSERT_TRUE(skeleton->skin());
    EXPECT_EQ(skeleton->skin()->name(), StoryFigureDresser::kSkinName);
    EXPECT_EQ(Shown("body"), 10);
    EXPECT_EQ(Shown("top"), 3) << "the dress is drawn after the cloth and covers it";
    // The dress has a piece for the legs as well, so its width 4 replaces the 2 of the jeans.
    EXPECT_EQ(Shown("legs"), 4);
    EXPECT_EQ(Shown("hair"), 5);
    EXPECT_EQ(Shown("glow"), 0);
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoryFigureDresserTest, TheStoryReplacesPathsAndAddsItsExtras) {
    model->dressSkin.clear();
    // The record names the front piece alone; hat/back_straw must be found from that path.
    model->hatSkin = "hat/HB_straw";
    // Paths the story does not replace have to come back unchanged, or the cloth and the hat would
    // be lost.
    auto replace = [](const std::string& path) {
        return path == "hair/long" ? std::string("hair/bun") : path;
    };
    // The empty base skin must pass silently: the single log line expected below belongs to
    // fx/missing.
    StoryFigureDresser::UpdateStorySkins(*skeleton, replace, {"fx/sparkle", "fx/missing"}, model, "");
    EXPECT_EQ(Shown("top"), 1);
    EXPECT_EQ(Shown("hair"), 6) << "the replaced path is drawn, not the saved one";
    EXPECT_EQ(Shown("hat"), 7);
    EXPECT_EQ(Shown("hatBack"), 8) << "a hat's back piece comes with it";
    EXPECT_EQ(Shown("glow"), 9);
    ASSERT_EQ(logs.size(), 1u) << "a missing extra is logged and skipped; the rest still shows";
    EXPECT_NE(logs[0].find("UpdataSkins_AdditionalSkin_null_fx/missing"), std::string::npos) << logs[0];
}

TEST_F(StoryFigureDresserTest, TheRegisteredDresserDressesAnUndertakeFigure) {
    StoryFigureDresser::Register();
    Engine::GameObject* figure = Engine::GameObject::Create("Figure");
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    // The skeleton view sits on the child while Dress receives the parent, so the dresser has to
    // search below the object it is given.
    body->transform()->SetParent(figure->transform());
    auto* view = body->AddComponent<Engine::SkeletonAnimation>();
    view->SetSkeletonData(data);
    StoryUndertake::SkinRequest request;
    request.model = model;
    request.baseSkin = "body/empty";
    StoryUndertake::Dress(figure, request);
    ASSERT_TRUE(view->skeleton()->skin());
    EXPECT_EQ(view->skeleton()->skin()->name(), StoryFigureDresser::kSkinName);
    // The dresser is set for StoryUndertake as a whole, not for this figure, so it is taken out
    // again before the next test.
    StoryUndertake::SetSkinDresser(nullptr);
    Engine::Object::DestroyImmediate(figure);
}

}  // namespace
