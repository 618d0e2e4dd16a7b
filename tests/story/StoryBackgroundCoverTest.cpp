// The shipped chapters' backgrounds on three phone shapes: wherever a talk pans or zooms the
// scene's picture, it still covers the whole screen when the move ends (no black band at an edge).
#include "StoryFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "story/StoryPart.h"
#include "story/StoryPartUI.h"
#include "story/StorySceneUI.h"
#include "story/StoryTalk.h"
#include "story/StoryTalkUI.h"

using namespace DrelkGame;

namespace {
std::string ReadChapter(const std::string& path) {
    std::ifstream in(std::string(DRELK_DATA) + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST_F(StoryTest, EveryTalkKeepsTheSceneBackgroundOverTheWholeScreen) {
    ASSERT_NE(LoadStoryScene(), nullptr);
    StoryManager* manager = StoryManager::Instance();
    ASSERT_NE(manager, nullptr);
    StorySceneUI* sceneUI = manager->partUI()->scene();
    sceneUI->transform()->parent()->gameObject()->SetActive(true);
    Engine::Image* background = sceneUI->backgroundImage();
    auto* canvas = Engine::GameObject::Find("Canvas")->rectTransform();
    ASSERT_TRUE(background && canvas);
    // The scene screen holds on to their scenes past the test body, until the scene goes.
    static std::vector<std::shared_ptr<StoryPart>> parts;
    const struct { int w, h; } shapes[] = {{450, 975}, {450, 800}, {600, 800}};
    for (const auto& shape : shapes) {
        Engine::Screen::SetSize(shape.w, shape.h);
        Frames(1);
        for (const char* file : {"Story/Chapter1.json", "Story/Chapter2.json", "Story/Chapter3.json"}) {
            auto part = Part(ReadChapter(file));
            ASSERT_TRUE(part);
            parts.push_back(part);
            for (const StoryScene* scene : part->scenes) {
                if (!scene || scene->needUndertakeBackground || scene->background.empty()) continue;
                sceneUI->Play(scene, nullptr, nullptr, nullptr, {});
                sceneUI->StopAllCoroutines();  // the background alone, no talk shown
                for (const StoryTalk* talk : scene->talks) {
                    if (!talk) continue;
                    SCOPED_TRACE(std::string(file) + " " + talk->objectId + " at " + std::to_string(shape.w) +
                                 "x" + std::to_string(shape.h));
                    sceneUI->talk()->MoveBackground(talk, background, canvas->rect().width);
                    Seconds(talk->backgroundMoveDelay + talk->backgroundMoveDuration + 0.3);
                    Engine::Vector3 bg[4], screen[4];
                    background->rectTransform()->GetWorldCorners(bg);
                    canvas->GetWorldCorners(screen);
                    EXPECT_LE(bg[0].x, screen[0].x + 0.5f);
                    EXPECT_LE(bg[0].y, screen[0].y + 0.5f);
                    EXPECT_GE(bg[2].x, screen[2].x - 0.5f);
                    EXPECT_GE(bg[2].y, screen[2].y - 0.5f);
                }
            }
        }
    }
}
