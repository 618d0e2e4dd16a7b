// The undertake's background in the shipped story scene: it shows in the scene screen's 2D mask,
// under the talk box and the characters, below the background camera's stand-in's blur, which is
// on exactly for scenes that ask for a blurred background.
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
    Engine::GameObject* camera =
        Engine::GameObject::Find("Canvas/StoryPart/Scene/UndertakeBg2DMask/UTBgCamera");
    ASSERT_TRUE(undertake && camera);
    auto* blur = camera->GetComponent<PostProcessingBlur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->enabled()) << "off until a scene asks";
    holder->transform()->parent()->gameObject()->SetActive(true);  // as the part player does at Play
    // The scene screen shows its 2D mask for a scene with such a background.
    camera->transform()->parent()->parent()->gameObject()->SetActive(true);
    camera->transform()->parent()->gameObject()->SetActive(true);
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
        // The background is drawn first in the stand-in, the blur over it, the talk over both.
        ASSERT_NE(undertake->backgroundObject(), nullptr);
        EXPECT_EQ(undertake->backgroundObject()->transform()->parent(), camera->transform());
        EXPECT_EQ(undertake->backgroundObject()->transform()->GetSiblingIndex(), 0);
        EXPECT_GT(blur->layer()->transform()->GetSiblingIndex(), 0);
        Engine::Transform* mask = camera->transform()->parent();
        Engine::Transform* talk = mask->parent()->Find("Talk");
        ASSERT_NE(talk, nullptr);
        EXPECT_LT(mask->GetSiblingIndex(), talk->GetSiblingIndex()) << "the talk draws over the background";
    }
}
