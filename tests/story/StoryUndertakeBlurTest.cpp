// The undertake's background in the shipped story scene: it sits under the background camera's
// stand-in, whose blur is on exactly for scenes that ask for a blurred background.
#include "StoryFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "story/StoryScene.h"
#include "story/StoryUndertake.h"
#include "ui/effects/PostProcessingBlur.h"

using namespace DrelkGame;

TEST_F(StoryTest, TheUndertakeBackgroundIsBlurredWhenItsSceneSaysSo) {
    ASSERT_NE(LoadStoryScene(), nullptr);
    Engine::GameObject* holder = Engine::GameObject::Find("Canvas/StoryPart/Undertake");
    ASSERT_NE(holder, nullptr);
    auto* undertake = holder->GetComponent<StoryUndertake>();
    Engine::GameObject* camera = Engine::GameObject::Find("Canvas/StoryPart/Undertake/UTBgCamera");
    ASSERT_TRUE(undertake && camera);
    auto* blur = camera->GetComponent<PostProcessingBlur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->enabled()) << "off until a scene asks";
    holder->transform()->parent()->gameObject()->SetActive(true);  // as the part player does at Play
    for (bool blurred : {true, false}) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        StoryScene scene;
        scene.needUndertakeBackground = true;
        scene.undertakeBgType = StoryScene::UndertakeBgType::Object2D;
        scene.undertakeBgPrefab = "EmojiInfo/RawImage.json";
        scene.blurBackground = blurred;
        undertake->InitUndertakeBackground({&scene}, nullptr);
        Frames(1);
        EXPECT_TRUE(camera->activeSelf());
        EXPECT_EQ(blur->enabled(), blurred);
        ASSERT_NE(blur->layer(), nullptr);
        EXPECT_EQ(blur->layer()->gameObject()->activeInHierarchy(), blurred);
        // The background comes right before the stand-in, so the blur lies over it.
        const int cameraAt = camera->transform()->GetSiblingIndex();
        ASSERT_GT(cameraAt, 0);
        Engine::Transform* before = holder->transform()->GetChild(cameraAt - 1);
        EXPECT_TRUE(before->gameObject()->activeSelf());
        EXPECT_NE(before->gameObject()->name(), "UTCamera");
    }
}
