// The story player in the shipped story scene: a black-fade opening, typing and taps, automatic
// play, choices that cost coins, jumps, the skip button's chapter gate, and the typewriter's steps.
#include "StoryFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/constant/Constant.h"
#include "story/StoryDialogUI.h"
#include "story/StoryPartUI.h"
#include "story/StoryProgressContext.h"
#include "story/StorySceneUI.h"
#include "story/StorySelectionUI.h"
#include "story/StoryTalkUI.h"
#include "story/Typewriter.h"
#include "tracking/TestModeFlag.h"

using namespace DrelkGame;

namespace {
const char* kPart = R"({"format": 1,
  "characters": [
    {"id": "mia", "characterID": 1, "characterName": "Mia", "statusList": [{"statusName": "happy", "statusSprite": "Story/Art/Characters:mia_happy"}]},
    {"id": "ethan", "characterID": 2, "characterName": "Ethan", "statusList": [{"statusName": "smile", "statusSprite": "Story/Art/Characters:ethan_smile"}]}],
  "talks": [
    {"id": "a", "foreground": {"character": "mia", "status": "happy"}, "dialog": {"text": "abc"}},
    {"id": "b", "position": "Right", "foreground": {"character": "ethan", "status": "smile"}, "dialog": {"text": "de"}},
    {"id": "c", "foreground": {"character": "mia", "status": "happy"}, "dialog": {"text": "pick"}, "hasSelection": true,
     "selections": [{"text": "paid", "coinCost": 10, "nextTalk": "d"}, {"text": "free", "nextTalk": "e"}]},
    {"id": "d", "foreground": {"character": "mia", "status": "happy"}, "dialog": {"text": "thanks"}},
    {"id": "e", "foreground": {"character": "ethan", "status": "smile"}, "dialog": {"text": "elsewhere"}}],
  "scenes": [
    {"id": "s1", "transition": "BlackFade", "talks": ["a", "b", "c", "d"]},
    {"id": "s2", "talks": ["e"]}],
  "part": {"scenes": ["s1", "s2"]}})";
}  // namespace

class StoryPlayerTest : public StoryTest {
  protected:
    void Start(const std::string& json = kPart) {
        StoryTables("line|1|1-2-3-4-5-6-7||0\n", TaskRows({0, 1, 2, 3, 4, 5, 6, 7}));
        StoryLineManager::Instance();
        ASSERT_NE(LoadStoryScene(), nullptr);
        manager = StoryManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->storyPart = Part(json);
        ASSERT_TRUE(manager->storyPart);
        manager->Play(false, [this] { ++ended; });
        talk = manager->partUI()->scene()->talk();
        ASSERT_NE(talk, nullptr);
    }
    std::string Current() const {
        return manager->CurrentTalk ? manager->CurrentTalk->objectId : std::string();
    }
    std::string Line() const { return talk->dialog()->typewriter()->textComponent()->text(); }
    // Frames until the talk waits for a tap (its line typed), at most `seconds`.
    bool UntilWaiting(double seconds = 5) {
        for (int i = 0; i < seconds * 45 && !talk->waitingForClick(); ++i) Frames(1);
        return talk->waitingForClick();
    }
    bool UntilTalk(const std::string& id, double seconds = 5) {
        for (int i = 0; i < seconds * 45 && Current() != id; ++i) Frames(1);
        return Current() == id;
    }

    StoryManager* manager = nullptr;
    StoryTalkUI* talk = nullptr;
    int ended = 0;
};

TEST_F(StoryPlayerTest, ABlackFadeSceneShowsItsFirstTalkAfterTheFadeAndTheFirstTalkDelay) {
    Start();
    EXPECT_TRUE(manager->partUI()->mask()->gameObject()->activeSelf());
    // 0.3 s to full black, the scene starts, then 0.3 s before its first talk.
    Seconds(0.55);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(manager->CurrentScene, manager->storyPart->scenes[0]);
    Seconds(0.1);
    EXPECT_EQ(Current(), "a");
    Seconds(0.3);
    EXPECT_FALSE(manager->partUI()->mask()->gameObject()->activeSelf()) << "the mask is gone once it cleared";
}

TEST_F(StoryPlayerTest, ATapWhileTypingCompletesTheLineAndTheNextTapEndsTheTalk) {
    Start();
    ASSERT_TRUE(UntilTalk("a"));
    for (int i = 0; i < 45 && !talk->dialog()->isTyping(); ++i) Frames(1);
    ASSERT_TRUE(talk->dialog()->isTyping());
    TapScreen();
    EXPECT_EQ(Line(), "abc");
    EXPECT_FALSE(talk->dialog()->isTyping());
    EXPECT_EQ(Current(), "a") << "the tap only completed the line";
    EXPECT_TRUE(talk->waitingForClick());
    TapScreen();
    EXPECT_FALSE(talk->waitingForClick());
    EXPECT_TRUE(UntilTalk("b", 2)) << "the next talk starts once the character left";
    EXPECT_EQ(StoryProgressContext::Talk, 2);
    EXPECT_EQ(StoryProgressContext::Order, 2);
}

TEST_F(StoryPlayerTest, AutoPlayEndsAWaitingTalkOneSecondLater) {
    Start();
    ASSERT_TRUE(UntilTalk("a"));
    ASSERT_TRUE(UntilWaiting());
    StoryPlaySettings::PlayMode = StoryPlayMode::Auto;
    EventManager::Instance().NotifyEvent(Constant::Event::StoryInteractionModeChanged, {});
    Seconds(0.95);
    EXPECT_TRUE(talk->waitingForClick());
    Seconds(0.1);
    EXPECT_FALSE(talk->waitingForClick());
    EXPECT_TRUE(UntilTalk("b", 2));
}

TEST_F(StoryPlayerTest, APaidChoiceWithoutEnoughCoinsOpensTheShopAndWithThemPaysAndGoesOn) {
    int shops = 0;
    StorySelectionUI::OpenShop = [&shops](int source) {
        EXPECT_EQ(source, StorySelectionUI::kShopSource);
        ++shops;
    };
    Start();
    ASSERT_TRUE(UntilTalk("a"));
    ASSERT_TRUE(UntilWaiting());
    TapScreen();
    ASSERT_TRUE(UntilTalk("b"));
    ASSERT_TRUE(UntilWaiting());
    TapScreen();
    ASSERT_TRUE(UntilTalk("c"));
    for (int i = 0; i < 200 && talk->selectionUIs().size() < 2; ++i) Frames(1);
    ASSERT_EQ(talk->selectionUIs().size(), 2u);
    StorySelectionUI* paid = talk->selectionUIs()[0].get();
    ASSERT_TRUE(paid->useCostFunction);
    EXPECT_FALSE(talk->selectionUIs()[1]->useCostFunction);
    // A tap on the bare screen does not choose.
    TapScreen();
    EXPECT_EQ(Current(), "c");

    Model().CoinCount = 9;
    paid->OnPress();
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(Model().CoinCount, 9);
    EXPECT_FALSE(talk->selectionMade());

    Model().CoinCount = 10;
    paid->OnPress();
    paid->OnPress();  // the second press of the burst is ignored
    EXPECT_EQ(Model().CoinCount, 0);
    Seconds(0.9);
    EXPECT_FALSE(talk->selectionMade()) << "the choice is reported after the burst";
    Seconds(0.2);
    EXPECT_TRUE(talk->selectionMade());
    EXPECT_TRUE(UntilTalk("d", 2));
    EXPECT_EQ(shops, 1);
    StorySelectionUI::OpenShop = nullptr;
}

TEST_F(StoryPlayerTest, TheFreeChoiceJumpsIntoTheOtherSceneAndThePartEndsOnce) {
    Start();
    for (const char* id : {"a", "b"}) {
        ASSERT_TRUE(UntilTalk(id));
        ASSERT_TRUE(UntilWaiting());
        TapScreen();
    }
    ASSERT_TRUE(UntilTalk("c"));
    for (int i = 0; i < 200 && talk->selectionUIs().size() < 2; ++i) Frames(1);
    ASSERT_EQ(talk->selectionUIs().size(), 2u);
    talk->selectionUIs()[1]->OnPress();
    ASSERT_TRUE(UntilTalk("e", 3));
    EXPECT_EQ(manager->CurrentScene, manager->storyPart->scenes[1]);
    EXPECT_EQ(StoryProgressContext::Scene, 2);
    ASSERT_TRUE(UntilWaiting());
    TapScreen();
    Seconds(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(StoryPlayerTest, AJumpOutOfThePartEndsThePartWithALogLine) {
    // Talk "x" of another part: its scene is not in this one.
    auto other = Part(kPart);
    std::string json = kPart;
    Start(json);
    ASSERT_TRUE(UntilTalk("a"));
    ASSERT_TRUE(UntilWaiting());
    talk->SetNextTalk(&other->ownedTalks.back());
    talk->EndCurrentTalk();
    Seconds(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CountLogs("not in the part; the part ends"), 1);
}

// Each start is reported with the chapter before it and the state of that step; the end of the part
// is reported before the end action runs. In test mode the test button shows and opens the debug
// dialog.
TEST_F(StoryPlayerTest, PlayReportsItsStartAndEndAndShowsTheTestButtonInTestMode) {
    struct Case {
        const char* name;
        int32_t last, chapter;
        const char* lastText;
        const char* state;
    };
    const Case cases[] = {
        {"first part ever", -1, 3, "", ""},
        {"the next chapter", 2, 3, "2", "normal"},
        {"the same chapter again", 3, 3, "3", "normal"},
        {"back to an earlier chapter", 5, 3, "5", "error"},
    };
    TestModeFlag::SetTestMode(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.last == -1) {
            Framework::Components::Get<Framework::SettingComponent>()->RemoveSetting(
                StoryManager::kLastChapterKey);
        } else {
            StoryManager::SetRealLastChapterId(c.last);
        }
        StoryProgressContext::ChapterId = c.chapter;
        ended = 0;
        Start();
        ASSERT_EQ(manager->playReports().size(), 1u);
        const nlohmann::json& start = manager->playReports()[0];
        EXPECT_EQ(start["action"], "start");
        EXPECT_EQ(start["chapter_id"], c.chapter);
        EXPECT_EQ(start["last_chapter_id"], c.lastText);
        EXPECT_EQ(start["state"], c.state);
        EXPECT_EQ(StoryManager::realLastChapterId(), c.chapter);
    }
    Engine::Transform* button = manager->partUI()->transform()->parent()->Find(StoryManager::kTestButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(button->gameObject()->GetComponent<Engine::Button>()->onClick().empty());
    TestModeFlag::SetTestMode(false);

    // Out of the part: the end report comes first, then the end action.
    auto other = Part(kPart);
    ASSERT_TRUE(UntilTalk("a"));
    talk->SetNextTalk(&other->ownedTalks.back());
    talk->EndCurrentTalk();
    Seconds(1.5);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(manager->playReports().size(), 2u);
    EXPECT_EQ(manager->playReports()[1]["action"], "end");
    EXPECT_EQ(manager->playReports()[1]["state"], "");
}

TEST_F(StoryPlayerTest, TestModeOffLeavesTheTestButtonHidden) {
    Start();
    Engine::Transform* button = manager->partUI()->transform()->parent()->Find(StoryManager::kTestButton);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(StoryPlayerTest, TheSkipButtonShowsFromTheSeventhChapterOfTheLine) {
    int shown = 0, hidden = 0;
    EventManager::Instance().AddEventListener(
        Constant::Event::StorySkipButtonShow,
        EventDelegate(static_cast<void*>(nullptr), "shown", [&](const EventArgs&) { ++shown; }));
    EventManager::Instance().AddEventListener(
        Constant::Event::StorySkipButtonHide,
        EventDelegate(static_cast<void*>(nullptr), "hidden", [&](const EventArgs&) { ++hidden; }));
    Start();
    Model().ChapterID = 6;  // index 5
    ASSERT_TRUE(UntilTalk("a"));
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 0);
    Model().ChapterID = 7;  // index 6
    ASSERT_TRUE(UntilWaiting());
    TapScreen();
    ASSERT_TRUE(UntilTalk("b"));
    EXPECT_EQ(shown, 1);
}

TEST_F(StoryTest, TheTypewriterRevealsOneStepAFrameAndColouredWordsNeverShowTheirTags) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Line");
    auto* text = go->AddComponent<Engine::Text>();
    auto* typewriter = go->AddComponent<Typewriter>();
    int ends = 0;
    typewriter->ShowText(
        "abc", [&ends] { ++ends; }, true);
    std::vector<std::string> steps{text->text()};
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        if (steps.back() != text->text()) steps.push_back(text->text());
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"", "a<color=#00000000>bc</color>", "ab<color=#00000000>c</color>",
                                        "abc<color=#00000000></color>"}));
    EXPECT_EQ(ends, 1);

    // A coloured span: its opening tag and first letter come in one step.
    typewriter->ShowText("Ab <color=#FF0000>Red</color> end", nullptr, true);
    ASSERT_EQ(typewriter->colorSpans().size(), 1u);
    EXPECT_EQ(typewriter->colorSpans()[0].colorBeginIndex, 3);
    EXPECT_EQ(typewriter->colorSpans()[0].colorEndIndex, 21);
    Frames(3);
    EXPECT_EQ(text->text(), "Ab <color=#FF0000>R</color><color=#00000000>ed end</color>");

    // Shown at once during typing: the abandoned line's end action never runs.
    int first = 0, second = 0;
    typewriter->ShowText(
        "long line", [&first] { ++first; }, true);
    Frames(2);
    typewriter->ShowText(
        "long line", [&second] { ++second; }, false);
    Frames(20);
    EXPECT_EQ(text->text(), "long line");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Engine::Object::DestroyImmediate(go);
}
