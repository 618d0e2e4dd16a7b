// The phone screens and overlays inside the real talk screen, on a manual clock: the narrator's
// taps, the shaking phone's own end, the picture choice's branch, overlays that count talks, the
// live stream's comments and the phone call's tap and answer.
#include "StoryFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "story/StoryButtonUI.h"
#include "story/StoryPartUI.h"
#include "story/StoryPendantUI.h"
#include "story/StorySceneUI.h"
#include "story/StoryTalkUI.h"
#include "story/phone/StoryImageSelectionsUI.h"
#include "story/phone/StoryLiveStreamUI.h"
#include "story/phone/StoryMessageTalkUI.h"
#include "story/phone/StoryNarattorUI.h"
#include "story/phone/StoryPhoneCallUI.h"
#include "story/phone/StoryPhoneShakeUI.h"
#include "ui/layout/TextSizeUtility.h"

using namespace DrelkGame;

// Start plays a part of any talks in the real talk screen and keeps the talk UI, under which
// Screen and Pendants then look for phone screens and overlays. UntilTalk moves the clock until a
// talk is reached, so the tests mostly read as a sequence of talk ids with waits between them.
class StoryPhonePlayTest : public StoryTest {
  protected:
    // A part of the given talks (JSON objects), played in one scene in this order.
    void Start(const std::string& talks, const std::string& order, const std::string& extra = "") {
        // `order` is the list of quoted talk ids of the one scene. `extra` is pasted in ahead of
        // "talks", so a caller that gives prefab data or pendants ends the text with a comma.
        StoryTables("line|1|1-2-3||0\n", TaskRows({0, 1, 2, 3}));
        StoryLineManager::Instance();
        ASSERT_NE(LoadStoryScene(), nullptr);
        manager = StoryManager::Instance();
        manager->storyPart =
            Part(R"({"format": 1, )" + extra + R"("talks": [)" + talks +
                 R"(], "scenes": [{"id": "s", "talks": [)" + order + R"(]}], "part": {"scenes": ["s"]}})");
        ASSERT_TRUE(manager->storyPart);
        manager->Play(false, [this] { ++ended; });
        // Fetched after Play, from the scene that is then playing.
        talk = manager->partUI()->scene()->talk();
    }
    std::string Current() const { return manager->CurrentTalk ? manager->CurrentTalk->objectId : ""; }
    bool UntilTalk(const std::string& id, double seconds = 5) {
        // The default of 5 s allows 225 frames. The id is tested before each frame, so a talk that
        // is already current costs no time, and the comparison after the loop covers the last
        // frame.
        for (int i = 0; i < seconds * 45 && Current() != id; ++i) Frames(1);
        return Current() == id;
    }
    template <class T>
    T* Screen() const {
        // Gives the first match, or null when there is none, which the tests also use to show that
        // a screen has gone.
        auto list = talk->gameObject()->GetComponentsInChildren<T>(false);
        return list.empty() ? nullptr : list.front();
    }
    // Counts overlays of every kind by their common component type.
    size_t Pendants() const {
        return talk->gameObject()->GetComponentsInChildren<StoryPendantUI>(false).size();
    }

    StoryManager* manager = nullptr;
    StoryTalkUI* talk = nullptr;
    int ended = 0;
};

TEST_F(StoryPhonePlayTest, TheNarratorShowsItsLineOnTheFirstTapAndEndsOnTheSecondUnlessItEndsByItself) {
    // Both narrator talks show the same line; they differ in the timer, which is what decides
    // whether a tap after the typing may end the talk.
    Start(
        R"({"id": "n", "foreground": {"type": "Prefab", "kind": "Narrator", "prefabData": "line"}},
             {"id": "auto", "isAutoEnd": true, "autoEndTime": 3,
              "foreground": {"type": "Prefab", "kind": "Narrator", "prefabData": "line"}},
             {"id": "end", "dialog": {"text": "x"}, "foreground": {"type": "Character"}})",
        R"("n", "auto", "end")",
        R"("prefabData": [{"id": "line", "kind": "Narrator", "content": "A long night began, and the city hummed below the window."}],)");
    ASSERT_TRUE(UntilTalk("n"));
    Frames(2);
    auto* narrator = Screen<StoryNarattorUI>();
    ASSERT_NE(narrator, nullptr);
    EXPECT_TRUE(narrator->isTyping());
    TapScreen();
    EXPECT_FALSE(narrator->isTyping()) << "the first tap shows the whole line";
    EXPECT_EQ(Current(), "n");
    // The line is whole by now, so this tap has another meaning than the first.
    TapScreen();
    EXPECT_TRUE(UntilTalk("auto", 1)) << "the second tap ends the talk after the 0.3 s fade";

    Frames(2);
    // The first of these completes the line and the second is the one that would end a talk
    // without a timer. The second of waiting that follows is longer than the 0.3 s fade, so a
    // wrong end would be seen.
    TapScreen();
    TapScreen();
    Seconds(1);
    EXPECT_EQ(Current(), "auto") << "taps after the typing do not end a talk that ends on its timer";
    EXPECT_TRUE(UntilTalk("end", 3));
}

TEST_F(StoryPhonePlayTest, TheShakingPhoneEndsItsTalkAfter584SecondsAndAnEarlyEndReportsNothingLater) {
    Start(R"({"id": "shake", "foreground": {"type": "Prefab", "kind": "PhoneShake"}},
             {"id": "short", "isAutoEnd": true, "autoEndTime": 1, "foreground": {"type": "Prefab", "kind": "PhoneShake"}},
             {"id": "after", "foreground": {"type": "Prefab", "kind": "Narrator", "prefabData": "line"}})",
          R"("shake", "short", "after")",
          R"("prefabData": [{"id": "line", "kind": "Narrator", "content": "Later."}],)");
    ASSERT_TRUE(UntilTalk("shake"));
    auto* phone = Screen<StoryPhoneShakeUI>();
    ASSERT_NE(phone, nullptr);
    Seconds(1.2);
    EXPECT_NE(phone->transform()->localEulerAngles().z, 0.0f) << "the phone swings";
    // 1.2 + 4.5 = 5.7 s, just short of the end at 5.84 s; the 0.4 s allowed next reach about 6.1
    // s.
    Seconds(4.5);
    EXPECT_EQ(Current(), "shake");
    EXPECT_TRUE(UntilTalk("short", 0.4)) << "the talk ends 5.84 s after the first frame";
    ASSERT_TRUE(UntilTalk("after", 1.5)) << "the talk's timer ends it early";
    // Longer than the whole 5.84 s run, so an end still pending from the phone cut off after 1 s
    // would fall inside this wait. The narrator of "after" has no timer and gets no tap, so
    // nothing else moves the story.
    Seconds(6);
    EXPECT_EQ(Current(), "after") << "the destroyed phone reported no end";
}

TEST_F(StoryPhonePlayTest, APictureChoiceGoesOnWithTheOptionTappedLastAndConfirmsOnce) {
    // "red" stands right after "pick" in the scene, so arriving at "blue" shows that the option's
    // branch is followed and not the scene's order.
    Start(
        R"({"id": "pick", "foreground": {"type": "Prefab", "kind": "ImageSelection", "prefabData": "looks"}},
             {"id": "red", "dialog": {"text": "red"}, "foreground": {"type": "Character"}},
             {"id": "blue", "dialog": {"text": "blue"}, "foreground": {"type": "Character"}})",
        R"("pick", "red", "blue")",
        R"("prefabData": [{"id": "looks", "kind": "ImageSelections", "DefaultSprite": "image:Story/Art/bg_cafe.png",
              "Selections": [{"Desc": "Red", "nextTalk": "red"}, {"Desc": "Blue", "nextTalk": "blue"}]}],)");
    ASSERT_TRUE(UntilTalk("pick"));
    Frames(2);
    auto* screen = Screen<StoryImageSelectionsUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->selectionUIList().size(), 2u);
    screen->OnConfirmBtnClick();
    // Longer than the 3 s that a confirmation takes, so one wrongly accepted would have ended the
    // talk by now.
    Seconds(3.5);
    EXPECT_EQ(Current(), "pick") << "no confirmation without a choice";
    screen->selectionUIList()[0]->OnClick();
    // A second option may still be tapped before the confirmation, and it replaces the first.
    screen->selectionUIList()[1]->OnClick();
    EXPECT_EQ(screen->chosenSelection()->Desc, "Blue");
    // The confirm button shows under the banner, never over its cells.
    Engine::Vector3 banner[4], confirm[4];
    screen->transform()
        ->Find(screen->SelectionsBanner)
        ->gameObject()
        ->rectTransform()
        ->GetWorldCorners(banner);
    screen->transform()->Find(screen->ConfirmBtn)->gameObject()->rectTransform()->GetWorldCorners(confirm);
    EXPECT_LT(confirm[1].y, banner[0].y) << "its top below the banner's bottom";
    screen->OnConfirmBtnClick();
    Seconds(1);
    // Asked in the hierarchy, because the button can also be hidden through a parent.
    EXPECT_FALSE(screen->transform()->Find(screen->ConfirmBtn)->gameObject()->activeInHierarchy())
        << "the confirm button goes with the banner";
    screen->OnConfirmBtnClick();
    // 1 + 1.9 = 2.9 s after the first confirmation, still short of its 3 s.
    Seconds(1.9);
    EXPECT_EQ(Current(), "pick");
    EXPECT_TRUE(UntilTalk("blue", 0.5)) << "3 s after the tap, the chosen branch";
    // The second confirmation came 1 s after the first and would have ended at 4 s, which this
    // wait passes.
    Seconds(3);
    EXPECT_EQ(Current(), "blue") << "the second confirmation ended nothing";
}

TEST(StoryImageSelectionFit, ThePictureCoversTheCanvasAndTheBannerSitsOnTheReferenceHeight) {
    // The picture is scaled by the larger of the two ratios. For 1080 by 2340 these are 1080 / 750
    // = 1.44 and 2340 / 1334 = 1.754, so the width becomes 1315.59; for 1080 by 1920 the 1.44 is
    // the larger and the height becomes 1920.96.
    struct Case {
        Engine::Vector2 canvas, expected;
    } cases[] = {{{1080, 2340}, {1315.59f, 2340}}, {{1080, 1920}, {1080, 1920.96f}}};
    for (const Case& c : cases) {
        Engine::Vector2 size = StoryImageSelectionsUI::FitSize({750, 1334}, c.canvas, 1);
        EXPECT_NEAR(size.x, c.expected.x, 0.01);
        EXPECT_NEAR(size.y, c.expected.y, 0.01);
    }
    // The expected value is (1334 - 3000 / 2) / 2 = -83: the canvas is 1500 units high at a scale
    // of 2, and half of the difference is taken.
    EXPECT_FLOAT_EQ(StoryImageSelectionsUI::BannerY(1334, 3000, 2), -83);
}

namespace {
// All four use the same template and differ in their counters. "never" has no showTalkCount and
// "late" only a delay; its 1.5 s are longer than the 1 s talk that lists it. The comma at the end
// is needed because Start pastes the text ahead of "talks".
const char* kPendants = R"("pendants": [
  {"id": "never", "kind": "Pendant", "obj": "templates/story/PlaceCard.json"},
  {"id": "one", "kind": "Pendant", "obj": "templates/story/PlaceCard.json", "showTalkCount": 1},
  {"id": "two", "kind": "Pendant", "obj": "templates/story/PlaceCard.json", "showTalkCount": 2},
  {"id": "late", "kind": "Pendant", "obj": "templates/story/PlaceCard.json", "delay": 1.5}],)";
}

TEST_F(StoryPhonePlayTest, OverlaysGoAfterTheirTalksAndAContinueButtonCountsTwice) {
    Start(R"({"id": "a", "pendantList": ["never", "one", "late"], "isAutoEnd": true, "autoEndTime": 1},
             {"id": "b", "pendantList": ["two"], "button": {"show": true, "buttonText": "Go on"},
              "dialog": {"text": "b"}, "foreground": {"type": "Character"}},
             {"id": "c", "isAutoEnd": true, "autoEndTime": 1})",
          R"("a", "b", "c")", kPendants);
    ASSERT_TRUE(UntilTalk("a"));
    Frames(1);
    EXPECT_EQ(Pendants(), 2u) << "the delayed one waits";
    ASSERT_TRUE(UntilTalk("b", 2));
    Frames(2);
    // The sum is "never" and "two". "late" does not appear in the next talk although its delay
    // would have run out later.
    EXPECT_EQ(Pendants(), 2u) << "'one' went after its talk, 'late' was never made, 'two' came";
    // The continue button sends the leave notice on its click and again as the talk ends.
    for (int i = 0; i < 200 && !talk->button()->isClickable(); ++i) Frames(1);
    ASSERT_TRUE(talk->button()->isClickable());
    talk->button()->HandleClick();
    ASSERT_TRUE(UntilTalk("c", 2));
    Frames(2);
    // A count of 2 is used up within talk b by the two notices, so "two" is gone one talk earlier
    // than the number suggests.
    EXPECT_EQ(Pendants(), 1u) << "'two' counted talk b twice; 'never' stays";
    EXPECT_EQ(CountLogs("pendant ui为空"), 0);
}

TEST_F(StoryPhonePlayTest, TheLiveStreamRepeatsItsCommentsKeepsTenAndGoesAfterItsLastList) {
    // One comment list belongs to each talk: the first to "a", the second to "b", and the overlay
    // goes with the end of "b". The doubled backslash reaches the comment as a plain backslash
    // followed by letters and digits.
    Start(
        R"({"id": "a", "pendantList": ["live"], "isAutoEnd": true, "autoEndTime": 11},
             {"id": "b", "isAutoEnd": true, "autoEndTime": 30},
             {"id": "c", "isAutoEnd": true, "autoEndTime": 1})",
        R"("a", "b", "c")",
        R"("pendants": [{"id": "live", "kind": "LiveStreaming", "obj": "templates/story/LiveStream.json", "anchorName": "Mia",
               "liveWatchNum": "1.2k", "totalBullets": [
                 {"bulletList": [{"sender": "x", "content": "A"}, {"sender": "x", "content": "B"}, {"sender": "x", "content": "C"}]},
                 {"bulletList": [{"sender": "y", "content": "D \\U0001F60D"}, {"sender": "y", "content": "E"}]}]}],)");
    ASSERT_TRUE(UntilTalk("a"));
    Frames(1);
    auto* live = Screen<StoryLiveStreamUI>();
    ASSERT_NE(live, nullptr);
    auto texts = [live] {
        std::string s;
        // Takes the last character of each comment, which for the single letters of the first list
        // spells the queue from oldest to newest.
        for (Engine::GameObject* go : live->bulletQueue())
            s += go->GetComponent<StoryBulletUI>()->fullText().back();
        return s;
    };
    EXPECT_EQ(texts(), "ABCAB") << "a burst of five, the list repeating";
    // One comment follows about every 2 s after the burst, so the sixth is there now.
    Seconds(2.05);
    EXPECT_EQ(texts(), "ABCABC");
    // About 10 s in, five more comments have joined the burst of five, which fills the queue to
    // its limit.
    Seconds(8);
    EXPECT_EQ(live->bulletQueue().size(), 10u) << "never more than ten";
    ASSERT_TRUE(UntilTalk("b", 1));
    size_t before = live->bulletQueue().size();
    // The queue stays at ten from here on, so a new arrival cannot be seen from its size; the
    // newest text is remembered and watched instead.
    std::string last = live->bulletQueue().back()->GetComponent<StoryBulletUI>()->fullText();
    // 100 frames are about 2.2 s, enough for one step of the rhythm.
    for (int i = 0; i < 100 && live->bulletQueue().back()->GetComponent<StoryBulletUI>()->fullText() == last;
         ++i)
        Frames(1);
    EXPECT_EQ(before, 10u);
    // The sender's colour tag closes just before the comment, so this matches a comment that
    // begins with D. The text after it is left out of the check.
    EXPECT_NE(live->bulletQueue().back()->GetComponent<StoryBulletUI>()->fullText().find(": </color>D "),
              std::string::npos)
        << "the next comment at the running rhythm is the second list's first, with no new burst";
    ASSERT_TRUE(UntilTalk("c", 30));
    Frames(2);
    EXPECT_EQ(Screen<StoryLiveStreamUI>(), nullptr) << "gone after the talk of its last list";
}

TEST_F(StoryPhonePlayTest, ALongNarrationStaysInsideItsPanel) {
    std::string longLine, endless;
    // The sentence is repeated 8 times for the first case and 16 times for the second. It holds no
    // quotes or backslashes, so it can be pasted into the JSON as it is.
    for (int i = 0; i < 8; ++i)
        longLine += "The rain kept on against the window of the little cafe all night. ";
    endless = longLine + longLine;
    Start(R"({"id": "n", "foreground": {"type": "Prefab", "kind": "Narrator", "prefabData": "line"}})",
          R"("n")",
          R"("prefabData": [{"id": "line", "kind": "Narrator", "content": ")" + longLine + R"("}],)");
    ASSERT_TRUE(UntilTalk("n"));
    Frames(2);
    auto* narrator = Screen<StoryNarattorUI>();
    ASSERT_NE(narrator, nullptr);
    auto* label = narrator->transform()->Find("Panel/Text")->GetComponent<Engine::Text>();
    auto* text = static_cast<Engine::RectTransform*>(label->transform());
    auto* panel = static_cast<Engine::RectTransform*>(text->parent());
    struct Case {
        const char* what;
        const std::string* line;
        bool smaller;
    };
    // Both lines are fitted on the same label one after the other, the longer one last, because it
    // leaves a smaller type size behind.
    for (const Case& c : {Case{"a long line: a taller panel", &longLine, false},
                          Case{"a far longer one: smaller type too", &endless, true}}) {
        SCOPED_TRACE(c.what);
        narrator->FitToText(*c.line);
        // Measured after the fit, with the label's new type size and the box's width, so it tells
        // independently of FitToText whether the text has room.
        const float needed = TextSizeUtility::GetPreferredSize(*c.line, label, text->sizeDelta().x).y;
        EXPECT_LE(needed, text->sizeDelta().y + 1) << "the text fits its box";
        EXPECT_GT(text->sizeDelta().y, 120) << "the box grew";
        // The panel keeps at least 40 units more than the text box.
        EXPECT_GE(panel->sizeDelta().y, text->sizeDelta().y + 40) << "and the panel around it";
        EXPECT_LE(text->sizeDelta().y, StoryNarattorUI::kMaxTextHeight);
        // The type stays at 16 or more while a taller box is enough and shrinks once the box may
        // grow no further.
        EXPECT_EQ(label->fontSize() < 16, c.smaller);
    }
}

TEST_F(StoryPhonePlayTest, TheLiveStreamShowsWholeCommentsInFrontOfTheCharacters) {
    Start(R"({"id": "a", "pendantList": ["live"], "isAutoEnd": true, "autoEndTime": 30})", R"("a")",
          R"("pendants": [{"id": "live", "kind": "LiveStreaming", "obj": "templates/story/LiveStream.json",
               "totalBullets": [{"bulletList": [
                 {"sender": "x", "content": "a comment long enough for two lines"},
                 {"sender": "y", "content": "short"}]}]}],)");
    ASSERT_TRUE(UntilTalk("a"));
    Frames(2);
    auto* live = Screen<StoryLiveStreamUI>();
    ASSERT_NE(live, nullptr);
    // Four steps of the rhythm after the burst give 5 + 4 = 9 comments, one below the limit, so
    // none has been dropped from the queue yet.
    Seconds(2.05 * 4);
    ASSERT_EQ(live->bulletQueue().size(), 9u) << "the queue keeps every comment up to ten";
    // A comment's parent sits inside the column, so the column is two levels up.
    Engine::Transform* column = live->bulletQueue().back()->transform()->parent()->parent();
    Engine::Transform* character = talk->transform()->Find(talk->characterUI);
    Engine::Transform* dialog = talk->transform()->Find(talk->dialogUI);
    ASSERT_TRUE(column && character && dialog);
    // Sibling places can be compared only under one parent, so this has to hold before the drawing
    // order is read from them.
    ASSERT_EQ(column->parent(), dialog->parent()) << "the column stands on the stage";
    EXPECT_GT(column->GetSiblingIndex(), character->GetSiblingIndex()) << "drawn over the characters";
    EXPECT_LT(column->GetSiblingIndex(), dialog->GetSiblingIndex()) << "and under the dialog box";
    // The layout is brought up to date first; otherwise the corners below could be those of an
    // earlier arrangement.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Vector3 box[4];
    static_cast<Engine::RectTransform*>(column)->GetWorldCorners(box);
    int shown = 0;
    for (Engine::GameObject* go : live->bulletQueue()) {
        // Comments without room stay in the queue but are switched off, so they are skipped here
        // and checked through the count instead.
        if (!go->activeSelf()) continue;
        ++shown;
        Engine::Vector3 c[4];
        static_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        // Compares top edges, with half a unit of slack for rounding.
        EXPECT_LE(c[1].y, box[1].y + 0.5f) << "no comment is cut at the column's top";
    }
    EXPECT_GE(shown, 1);
    // Nine are queued, so a lower number proves that hiding took place at all.
    EXPECT_LT(shown, 9) << "the oldest that do not fit are hidden";
    EXPECT_FALSE(live->bulletQueue().front()->activeSelf());
    EXPECT_TRUE(live->bulletQueue().back()->activeSelf()) << "the newest always shows";
}

TEST_F(StoryPhonePlayTest, AnIncomingCallEndsItsFirstTalkOnATapAndIsAnsweredInTheNext) {
    // The call spans two talks, ringing in the first and being answered in the second, as its
    // talkNum of 2 says. firstTalkClickable lets a tap on the call end the first one.
    Start(
        R"({"id": "ring", "pendantList": ["call"], "dialog": {"text": "It's Ethan."}, "foreground": {"type": "Character"}},
             {"id": "talking", "dialog": {"text": "Hello?"}, "foreground": {"type": "Character"}},
             {"id": "after", "dialog": {"text": "Bye."}, "foreground": {"type": "Character"}})",
        R"("ring", "talking", "after")",
        R"("pendants": [{"id": "call", "kind": "PhoneCall", "obj": "templates/story/PhoneCall.json", "characterName": "Ethan",
               "phoneCallType": "ReceiveCall", "talkNum": 2, "firstTalkClickable": true}],)");
    ASSERT_TRUE(UntilTalk("ring"));
    Frames(1);
    auto* call = Screen<StoryPhoneCallUI>();
    ASSERT_NE(call, nullptr);
    // Comes one frame after the talk began, while the overlay is still fading in, and must be
    // dropped and not remembered for later.
    call->OnClickButton();
    Frames(1);
    EXPECT_EQ(Current(), "ring") << "no tap works during the fade-in";
    Seconds(0.4);
    call->OnClickButton();
    // A repeated tap must not carry over and end "talking" as well.
    call->OnClickButton();
    ASSERT_TRUE(UntilTalk("talking", 2));
    EXPECT_EQ(call->state(), PhoneCallState::Talking);
    // Gives the second talk time to settle before it is tapped.
    Seconds(0.6);
    TapScreen();
    TapScreen();
    ASSERT_TRUE(UntilTalk("after", 2)) << "the second tap only ended talk 'talking' once";
    Frames(2);
    EXPECT_EQ(Screen<StoryPhoneCallUI>(), nullptr) << "gone after its second talk";
}

TEST_F(StoryPhonePlayTest, RefusedOverlayDataLogsAndTheOverlayGoesAtOnceSoTapsMoveTheStoryOn) {
    // The overlay's data is of the plain kind, but its template is the phone call's. Such a pair
    // loads without an error, and the mismatch comes out when the call's own code meets the data.
    Start(
        R"({"id": "a", "pendantList": ["wrong"], "dialog": {"text": "Who is it?"}, "foreground": {"type": "Character"}},
             {"id": "b", "isAutoEnd": true, "autoEndTime": 1}, {"id": "c", "isAutoEnd": true, "autoEndTime": 1})",
        R"("a", "b", "c")",
        R"("pendants": [{"id": "wrong", "kind": "Pendant", "obj": "templates/story/PhoneCall.json"}],)");
    ASSERT_TRUE(UntilTalk("a", 3));
    Frames(2);
    // Exactly one message: the refused overlay is removed and does not try again on later frames.
    EXPECT_EQ(CountLogs("Phone call data错误"), 1);
    EXPECT_EQ(Screen<StoryPhoneCallUI>(), nullptr) << "gone while its talk still shows";
    Seconds(1);
    // An overlay left standing could take these taps, and talk "a" has no timer that would end it.
    TapScreen();
    TapScreen();
    ASSERT_TRUE(UntilTalk("b", 2)) << "the player's taps reach the story";
    EXPECT_TRUE(UntilTalk("c", 3));
}

TEST_F(StoryPhonePlayTest, TheTimedExchangeShowsEachMessageAfterItsWaitThenTheButtonThatEndsTheTalkOnce) {
    Start(R"({"id": "chat", "foreground": {"type": "Prefab", "kind": "TimedMessage"}},
             {"id": "after", "isAutoEnd": true, "autoEndTime": 1})",
          R"("chat", "after")");
    ASSERT_TRUE(UntilTalk("chat"));
    auto* screen = Screen<StoryMessageTalkUI>();
    ASSERT_NE(screen, nullptr);
    // Before its first frame: three of its messages, with these waits.
    screen->msgList.resize(3);
    // One wait before each message and a last one before the button, so the list is one longer
    // than the messages. The waits add up: messages at 1, 1.5 and 3.5 s, the button at 4.5 s.
    screen->delayList = {1, 0.5f, 2, 1};
    // Counts the active messages by their paths, so it follows the shortened list.
    auto shown = [screen] {
        int n = 0;
        for (const std::string& path : screen->msgList)
            n += screen->transform()->Find(path)->gameObject()->activeSelf();
        return n;
    };
    auto button = [screen] { return screen->transform()->Find(screen->nextTalkButton)->gameObject(); };
    Frames(1);
    struct Step {
        double until;
        int messages;
        bool button;
    } steps[] = {{0.95, 0, false}, {1.05, 1, false}, {1.45, 1, false}, {1.55, 2, false},
                 {3.45, 2, false}, {3.55, 3, false}, {4.45, 3, false}, {4.55, 3, true}};
    double at = 0;
    for (const Step& s : steps) {
        // The steps hold times from the start, so only the difference to the previous one is run.
        Seconds(s.until - at);
        at = s.until;
        EXPECT_EQ(shown(), s.messages) << "at " << s.until << " s";
        EXPECT_EQ(button()->activeSelf(), s.button) << "at " << s.until << " s";
    }
    screen->OnNextTalkClick();
    // The story has already moved to "after" when this click arrives, so a second end would hit
    // the wrong talk.
    screen->OnNextTalkClick();
    EXPECT_EQ(Current(), "after") << "the end completes at once";
    Frames(2);
    EXPECT_EQ(Current(), "after");
}

TEST_F(StoryPhonePlayTest, ATalkWithoutAWorkingScreenEndsAtOnceAndAnEndDuringTheStartLeavesTheNextTalkAlone) {
    // Three talks that cannot stay on screen follow one another, and each has to hand over without
    // a tap. "quick" also has a timer, and its screen ends the talk while that talk is still being
    // started.
    Start(
        R"({"id": "plain", "foreground": {"type": "Prefab", "prefab": "templates/story/PlaceCard.json"}},
             {"id": "missing", "foreground": {"type": "Prefab", "prefab": "templates/story/NoSuchScreen.json"}},
             {"id": "quick", "isAutoEnd": true, "autoEndTime": 0.5,
              "foreground": {"type": "Prefab", "kind": "Message", "prefabData": "empty"}},
             {"id": "after", "dialog": {"text": "Still here."}, "foreground": {"type": "Character"}})",
        R"("plain", "missing", "quick", "after")",
        R"("prefabData": [{"id": "empty", "kind": "Message", "skipReceiveMsgPart": true,
                            "highlightTalk": {"name": "Chloe", "content": "Up?"}, "talkList": []}],)");
    ASSERT_TRUE(UntilTalk("after", 2)) << "a template without a screen, a template that does not load and a "
                                          "chat that ends as it starts each end their talk";
    // One message each for the template without a screen and the one that does not load; the empty
    // chat has a screen and logs none.
    EXPECT_EQ(CountLogs("has no phone screen"), 2);
    Frames(2);
    // Inactive objects are searched too, so a screen that was merely hidden would be found.
    EXPECT_TRUE(talk->gameObject()->GetComponentsInChildren<StoryPrefabUI>(true).empty());
    // Well past the 0.5 s of "quick", so its timer would have run out by now if it had been
    // started against "after".
    Seconds(2);
    EXPECT_EQ(Current(), "after") << "the ended talk's timer was never started for the talk after it";
}

TEST_F(StoryPhonePlayTest, AStreamWithoutCommentsShowsNoneAndGoesAfterItsFirstTalk) {
    // The two overlays are empty in different ways: "none" has no comment lists at all, "empty"
    // has one list with nothing in it.
    Start(R"({"id": "a", "pendantList": ["none", "empty"], "isAutoEnd": true, "autoEndTime": 3},
             {"id": "b", "isAutoEnd": true, "autoEndTime": 1}, {"id": "c", "isAutoEnd": true, "autoEndTime": 1})",
          R"("a", "b", "c")",
          R"("pendants": [{"id": "none", "kind": "LiveStreaming", "obj": "templates/story/LiveStream.json"},
                          {"id": "empty", "kind": "LiveStreaming", "obj": "templates/story/LiveStream.json",
                           "totalBullets": [{"bulletList": []}]}],)");
    ASSERT_TRUE(UntilTalk("a"));
    // Past the first 2 s step, so both the burst and the first later comment would have come by
    // now.
    Seconds(2.5);
    auto streams = talk->gameObject()->GetComponentsInChildren<StoryLiveStreamUI>(false);
    // Both overlays stay for the talk although they have nothing to show.
    ASSERT_EQ(streams.size(), 2u);
    for (StoryLiveStreamUI* s : streams) EXPECT_TRUE(s->bulletQueue().empty());
    EXPECT_EQ(CountLogs("bullet screen列表不能为空"), 1) << "only the empty list is named";
    // Neither has a second list to wait for, so the end of "a" is the end of both.
    ASSERT_TRUE(UntilTalk("b", 1));
    Frames(2);
    EXPECT_EQ(Screen<StoryLiveStreamUI>(), nullptr) << "both go after the talk of their (missing) last list";
    EXPECT_TRUE(UntilTalk("c", 2));
}
