// The story player in the shipped story scene: a black-fade opening, typing and taps, automatic
// play, choices that cost coins, jumps, the skip button's chapter gate, and the typewriter's steps.
#include "StoryFixture.h"
#include "engine/core/Transform.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "framework/setting/SettingStore.h"
#include "shell/constant/Constant.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryDialogUI.h"
#include "story/StoryPartUI.h"
#include "story/StoryPlace.h"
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
    // Reads talks "a" and "b" and waits for the two choices of "c".
    void ReachTheChoice() {
        for (const char* id : {"a", "b"}) {
            ASSERT_TRUE(UntilTalk(id));
            ASSERT_TRUE(UntilWaiting());
            TapScreen();
        }
        ASSERT_TRUE(UntilTalk("c"));
        for (int i = 0; i < 200 && talk->selectionUIs().size() < 2; ++i) Frames(1);
        ASSERT_EQ(talk->selectionUIs().size(), 2u);
    }
    bool UntilTalk(const std::string& id, double seconds = 5) {
        for (int i = 0; i < seconds * 45 && Current() != id; ++i) Frames(1);
        return Current() == id;
    }

    StoryManager* manager = nullptr;
    StoryTalkUI* talk = nullptr;
    int ended = 0;
    int32_t resumeScene = 0;
    std::string resumeTalk;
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
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());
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

// The chapter being read is on disk once it starts, not at the next pause: a kill in the middle of
// it finds it there, and the start after it plays on from that chapter.
TEST_F(StoryPlayerTest, TheChapterReachedIsSavedAtOnceSoAKillMidChapterResumesInIt) {
    StoryManager::SetRealLastChapterId(2);
    StoryProgressContext::ChapterId = 3;
    Start();
    ASSERT_TRUE(UntilTalk("a"));

    // What a start after a kill reads: the file through another connection, nothing closed.
    Engine::KeyValueDatabase disk;
    ASSERT_TRUE(disk.Open(Engine::Preferences::Database()->Path()));
    const auto stored = disk.LoadAll(Framework::SettingStore::kTable);
    ASSERT_TRUE(stored.count(StoryManager::kLastChapterKey));
    EXPECT_EQ(stored.at(StoryManager::kLastChapterKey), Engine::StoredValue(int64_t(3)));

    // That start's settings hold only what was saved; the same chapter goes on as a normal step.
    ASSERT_TRUE(Framework::Components::Get<Framework::SettingComponent>()->Load());
    EXPECT_EQ(StoryManager::realLastChapterId(), 3);
    Start();
    ASSERT_EQ(manager->playReports().size(), 1u);
    EXPECT_EQ(manager->playReports()[0]["last_chapter_id"], "3");
    EXPECT_EQ(manager->playReports()[0]["state"], "normal");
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

// The line is set whole at once and each step draws more of it: its layout is never redone while
// it types, so a long line costs a step no more than a short one.
TEST_F(StoryTest, TheTypewriterRevealsOneStepAFrameAndColouredWordsNeverShowTheirTags) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Line");
    auto* text = go->AddComponent<Engine::Text>();
    auto* typewriter = go->AddComponent<Typewriter>();
    int ends = 0;
    typewriter->ShowText(
        "abc", [&ends] { ++ends; }, true);
    std::vector<int> steps{text->visibleUnits()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text->text(), "abc");
        Frames(1);
        if (steps.back() != text->visibleUnits()) steps.push_back(text->visibleUnits());
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, -1}));
    EXPECT_EQ(ends, 1);

    // A coloured span: its opening tag and first letter come in one step.
    const std::string coloured = "Ab <color=#FF0000>Red</color> end";
    typewriter->ShowText(coloured, nullptr, true);
    ASSERT_EQ(typewriter->colorSpans().size(), 1u);
    EXPECT_EQ(typewriter->colorSpans()[0].colorBeginIndex, 3);
    EXPECT_EQ(typewriter->colorSpans()[0].colorEndIndex, 21);
    Frames(3);
    EXPECT_EQ(text->text(), coloured);
    EXPECT_EQ(text->visibleUnits(), 19) << "\"Ab \", the tag and \"R\"";
    text->Rebuild();
    EXPECT_EQ(text->mesh().currentVertCount(), 19 * 4) << "only what is shown is drawn";

    // A long line: the same text through every step, one unit more each frame.
    const std::string line(2000, 'x');
    typewriter->ShowText(line, nullptr, true);
    Frames(1);
    const int before = text->visibleUnits();
    Frames(10);
    EXPECT_EQ(text->visibleUnits(), before + 10);
    EXPECT_EQ(text->text(), line);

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

namespace {
// The cell's rect and its stretched button, as wide as the screen shows them.
float ButtonWidth(StorySelectionUI* cell) {
    Engine::Transform* button = cell->transform()->Find(cell->button);
    auto* rt = button ? dynamic_cast<Engine::RectTransform*>(button) : nullptr;
    return rt ? rt->rect().width : -1;
}
}  // namespace

TEST_F(StoryPlayerTest, APaidChoiceShowsItsPriceOnScreenAndTakesTheFirstChoiceOnly) {
    StorySelectionUI::OpenShop = nullptr;
    Start();
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());
    ASSERT_EQ(talk->selectionUIs().size(), 2u);
    StorySelectionUI* paid = talk->selectionUIs()[0].get();
    StorySelectionUI* free = talk->selectionUIs()[1].get();
    for (StorySelectionUI* cell : {paid, free}) {
        EXPECT_FLOAT_EQ(cell->rect()->rect().width, 312);
        EXPECT_FLOAT_EQ(ButtonWidth(cell), 312) << "the button stretches over its cell, not beyond";
    }
    Model().CoinCount = 50;
    paid->OnPress();
    EXPECT_EQ(Model().CoinCount, 40);
    Seconds(0.5);
    free->OnPress();  // during the paid choice's burst
    ASSERT_TRUE(UntilTalk("d", 3)) << "the paid choice, taken first, wins";
    EXPECT_EQ(Model().CoinCount, 40);
}

TEST_F(StoryPlayerTest, APlayerShortOfCoinsIsToldSoAndNothingIsCharged) {
    StorySelectionUI::OpenShop = nullptr;
    std::vector<std::pair<int32_t, int32_t>> told;
    StorySelectionUI::ShortOfCoins = [&told](int32_t cost, int32_t coins) { told.emplace_back(cost, coins); };
    Start();
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());
    Model().CoinCount = 4;
    talk->selectionUIs()[0]->OnPress();
    EXPECT_EQ(told, (std::vector<std::pair<int32_t, int32_t>>{{10, 4}}));
    EXPECT_EQ(Model().CoinCount, 4);
    Seconds(1.5);
    EXPECT_EQ(Current(), "c") << "the choice stays open";
    talk->selectionUIs()[1]->OnPress();
    EXPECT_TRUE(UntilTalk("e", 3)) << "the free choice still goes";
    StorySelectionUI::ShortOfCoins = nullptr;
}

// Killed after paying (nothing closed, nothing written on the way out): the record on disk holds
// the coins, the paid choice and the place together; the next run goes on at that talk and does
// not charge the choice again.
TEST_F(StoryPlayerTest, AKillAfterAPaidChoiceResumesAtItsTalkAndNeverChargesTwice) {
    StorySelectionUI::OpenShop = nullptr;
    Start();
    StoryProgressContext::ChapterId = Model().ChapterID;
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());
    Model().CoinCount = 30;
    talk->selectionUIs()[0]->OnPress();
    Frames(5);  // killed during the burst

    Framework::SettingStore disk;
    ASSERT_TRUE(disk.Open(Engine::Preferences::Database()));
    UserModel saved = nlohmann::json::parse(disk.GetString("UserProxy", "null")).get<UserModel>();
    EXPECT_EQ(saved.CoinCount, 20);
    EXPECT_EQ(saved.storyPaidChoices, std::vector<std::string>{"c#0"});
    EXPECT_EQ(saved.storyPlaceTalkId, "c");
    EXPECT_EQ(saved.storyPlaceSceneIndex, 0);

    // The next run: the saved record, the scene loaded afresh, the part started where it was left.
    Engine::SceneManager::UnloadScene("StoryScene");
    Frames(2);
    Model() = saved;
    ASSERT_TRUE(StoryPlace::Resume(resumeScene, resumeTalk));
    ASSERT_NE(LoadStoryScene(), nullptr);
    manager = StoryManager::Instance();
    manager->storyPart = Part(kPart);
    manager->resumeSceneIndex = resumeScene;
    manager->resumeTalkId = resumeTalk;
    StoryProgressContext::ChapterId = Model().ChapterID;
    manager->Play(false, [this] { ++ended; });
    talk = manager->partUI()->scene()->talk();
    ASSERT_TRUE(UntilTalk("c", 3)) << "the chapter goes on at the paid choice's talk";
    for (int i = 0; i < 200 && talk->selectionUIs().size() < 2; ++i) Frames(1);
    ASSERT_EQ(talk->selectionUIs().size(), 2u);
    EXPECT_TRUE(talk->selectionUIs()[0]->paidBefore());
    talk->selectionUIs()[0]->OnPress();
    ASSERT_TRUE(UntilTalk("d", 3));
    EXPECT_EQ(Model().CoinCount, 20) << "charged once";
}

// Reading on without any paid choice: each talk shown is on disk at once, so a kill mid-chapter
// resumes at the talk reached, not at the chapter's start.
TEST_F(StoryPlayerTest, ATalkReachedWithoutAPaidChoiceIsOnDiskForTheResumeAfterAKill) {
    Start();
    StoryProgressContext::ChapterId = Model().ChapterID;
    ASSERT_TRUE(UntilTalk("a"));
    ASSERT_TRUE(UntilWaiting());
    TapScreen();
    ASSERT_TRUE(UntilTalk("b"));

    Framework::SettingStore disk;
    ASSERT_TRUE(disk.Open(Engine::Preferences::Database()));
    UserModel saved = nlohmann::json::parse(disk.GetString("UserProxy", "null")).get<UserModel>();
    EXPECT_EQ(saved.storyPlaceChapterId, Model().ChapterID);
    EXPECT_EQ(saved.storyPlaceTalkId, "b");
    EXPECT_TRUE(saved.storyPaidChoices.empty());
    Model() = saved;
    ASSERT_TRUE(StoryPlace::Resume(resumeScene, resumeTalk));
    EXPECT_EQ(resumeTalk, "b");
}

// A place is resumed only in the chapter it was kept for, and only in the player's own reading.
TEST_F(StoryPlayerTest, APlaceIsResumedOnlyInItsOwnChapter) {
    struct Case {
        const char* what;
        int chapterOffset;
        const char* talkId;
        int32_t replay;
        bool resumes;
    };
    const Case cases[] = {
        {"its own chapter", 0, "c", -1, true},
        {"kept for the next chapter", 1, "c", -1, false},
        {"kept for the chapter before", -1, "c", -1, false},
        {"no talk kept", 0, "", -1, false},
        {"a replay from the directory", 0, "c", 1, false},
    };
    const int32_t replayBefore = StoryCharacterCatalog::ReplayChapterId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model().ChapterID = 3;
        Model().storyPlaceChapterId = 3 + c.chapterOffset;
        Model().storyPlaceSceneIndex = 1;
        Model().storyPlaceTalkId = c.talkId;
        StoryCharacterCatalog::ReplayChapterId = c.replay;
        resumeTalk.clear();
        EXPECT_EQ(StoryPlace::Resume(resumeScene, resumeTalk), c.resumes);
        if (c.resumes) EXPECT_EQ(resumeTalk, "c");
    }
    StoryCharacterCatalog::ReplayChapterId = replayBefore;
}

TEST_F(StoryPlayerTest, ATalkWithoutAPhoneScreenEndsAndItsLineDoesNotCutTheNextTalks) {
    Start(R"({"format": 1,
      "talks": [
        {"id": "chat", "foreground": {"type": "Prefab", "prefab": "Templates/Chat", "hasDialogue": true},
         "dialog": {"text": "never typed"}},
        {"id": "after", "foreground": {"type": "Character"}, "dialog": {"text": "after"}}],
      "scenes": [{"id": "s1", "talks": ["chat", "after"]}],
      "part": {"scenes": ["s1"]}})");
    ASSERT_TRUE(UntilTalk("after", 2));
    ASSERT_TRUE(UntilWaiting()) << "the next talk's line is typed, not cut by the skipped talk's dialog";
    EXPECT_EQ(Line().rfind("after", 0), 0u);
}

TEST_F(StoryPlayerTest, ThoughtDotsLeaveWithTheirBubbleAndANarratorLineIsLightOnItsDarkBubble) {
    Start(R"({"format": 1,
      "talks": [
        {"id": "think", "foreground": {"type": "Character"}, "dialog": {"text": "hm", "type": "Thinking"}},
        {"id": "tell", "foreground": {"type": "CloseUp"}, "dialog": {"text": "meanwhile", "type": "Narrator"}}],
      "scenes": [{"id": "s1", "talks": ["think", "tell"]}],
      "part": {"scenes": ["s1"]}})");
    ASSERT_TRUE(UntilTalk("think"));
    ASSERT_TRUE(UntilWaiting());
    StoryDialogUI* dialog = talk->dialog();
    Engine::Transform* dot = dialog->transform()->Find(dialog->bubble + "/Dot");
    ASSERT_NE(dot, nullptr);
    auto* dotImage = dot->gameObject()->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(dotImage->color().a, 1);
    TapScreen();
    ASSERT_TRUE(UntilTalk("tell", 3));
    EXPECT_FLOAT_EQ(dotImage->color().a, 0) << "the dot faded with its bubble";
    ASSERT_TRUE(UntilWaiting());
    Engine::Color line = dialog->typewriter()->textComponent()->color();
    EXPECT_GT(line.r + line.g + line.b, 2.5f) << "light text on the narrator's dark bubble";
}

namespace {
// A rect's left and right edges in world units.
std::pair<float, float> XRange(Engine::Transform* t) {
    auto* rt = t ? dynamic_cast<Engine::RectTransform*>(t) : nullptr;
    if (!rt) return {0, 0};
    Engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[2].x};
}
}  // namespace

// What the shipped scene shows whole: the paid choice's result beside the speaker and inside the
// screen, its line inside its box, and the dialog's tap tip unclipped.
TEST_F(StoryPlayerTest, APaidChoicesResultShowsBesideTheSpeakerAndTheTextsFitTheirBoxes) {
    StorySelectionUI::OpenShop = nullptr;
    std::string json = kPart;
    const std::string price = R"("coinCost": 10,)";
    json.replace(json.find(price), price.size(),
                 price + R"( "selectionResultContent": "Ethan is delighted!",)");
    Start(json);
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());
    Model().CoinCount = 50;
    talk->selectionUIs()[0]->OnPress();
    Seconds(1.7);  // the burst, then the result's grow-in
    Engine::Transform* result = talk->transform()->Find(talk->selectionResultUI);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->gameObject()->activeInHierarchy());
    const auto screen = XRange(Engine::GameObject::Find("Canvas")->transform());
    const auto box = XRange(result);
    const float middle = (screen.first + screen.second) / 2, speakerSide = (box.first + box.second) / 2;
    EXPECT_LT(speakerSide, middle - 40) << "beside the speaker on the left, not centred";
    EXPECT_GE(box.first, screen.first);
    EXPECT_LE(box.second, screen.second);
    auto* line = result->FindDeep("Text")->gameObject()->GetComponent<Engine::Text>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Ethan is delighted!");
    EXPECT_LE(line->preferredWidth(), line->rectTransform()->rect().width);

    Engine::Transform* tip = talk->dialog()->transform()->Find(talk->dialog()->SkipTextBtn);
    ASSERT_NE(tip, nullptr);
    auto* tipText = tip->gameObject()->GetComponent<Engine::Text>();
    EXPECT_LE(tipText->preferredWidth(), tipText->rectTransform()->rect().width) << tipText->text();
    // Clear of the bubble's round corner and rim, as the line is: 16 units in from its edge.
    Engine::Transform* bubble = talk->dialog()->transform();
    const auto edge = XRange(bubble);
    const float unit =
        (edge.second - edge.first) / dynamic_cast<Engine::RectTransform*>(bubble)->rect().width;
    EXPECT_LE(XRange(tip).second, edge.second - 16 * unit);
}
