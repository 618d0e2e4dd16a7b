// The message phone screens and their chat on a manual clock: the receive part's timeline, the
// typing dots, the scroll, the send tap, paid and free replies with the variants that answer them,
// the delivery hints, and a destroyed screen that reports nothing.
#include <cmath>

#include "StoryFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingStore.h"
#include "story/StoryPartUI.h"
#include "story/StoryProgressContext.h"
#include "story/StorySceneUI.h"
#include "story/StoryTalkUI.h"
#include "story/phone/StoryMessageUI.h"
#include "story/phone/StoryMsgContentUI.h"
#include "story/phone/StoryMsgTalkUI.h"

using namespace DrelkGame;

namespace {
// Builds the JSON of one chat with the id "chat", which the talk in PlayChat points at. The fields
// are pasted between two commas, so they must hold at least one whole member and no comma at their
// end; an empty string would leave two commas in a row and break the JSON. The messages are the
// comma-separated objects of talkList and may be empty.
std::string Chat(const std::string& fields, const std::string& messages) {
    return R"({"id": "chat", "kind": "Message", "highlightTalk": {"name": "Chloe", "content": "Up?"}, )" +
           fields + R"(, "talkList": [)" + messages + "]}";
}
// The first line's interval of 0.5 s enters the timeline of the typing test; the second has none,
// and no test here runs on past its appearance.
const char* kTwoLines = R"({"content": "one", "interval": 0.5}, {"content": "two"})";
}  // namespace

// Start fills the tables, then PlayChat plays the chat as talk "t" followed by a plain talk "next"
// and steps frames until the message screen exists. Tests drive the clock with Seconds, Frames and
// Until, read the bubbles through Panel(), and take Current() == "next" as the sign that the
// chat's talk has ended. The screen pointer is borrowed from the scene, so it is stale once that
// talk or the scene is gone.
class StoryPhoneChatTest : public StoryTest {
  protected:
    // Text in `after` lands inside talk "t" just ahead of its "foreground" member, so it has to
    // end with a comma.
    void Start(const std::string& data, const std::string& kind = "Message", const std::string& after = "") {
        StoryTables("line|1|1-2-3||0\n", TaskRows({0, 1, 2, 3}));
        StoryLineManager::Instance();
        PlayChat(data, kind, after);
    }
    // The talk with the chat, played in a freshly loaded story scene.
    void PlayChat(const std::string& data, const std::string& kind = "Message",
                  const std::string& after = "") {
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        ASSERT_NE(LoadStoryScene(), nullptr);
        // The hook is static and captures this fixture, so TearDown has to clear it before the
        // fixture goes.
        StoryMessageUI::Vibrate = [this] { ++vibrations; };
        // The search below runs only while this is null; a pointer left from an earlier run would
        // skip it and leave the test on a destroyed screen.
        screen = nullptr;
        manager = StoryManager::Instance();
        // The screen's kind comes from the parameter, the data's kind from its own JSON, so the
        // same Message data can be shown on another screen, as the social chat does.
        manager->storyPart =
            Part(R"({"format": 1, "prefabData": [)" + data + R"(], "talks": [{"id": "t", )" + after +
                 R"("foreground": {"type": "Prefab", "kind": ")" + kind + R"(", "prefabData": "chat"}},
                                  {"id": "next", "dialog": {"text": "x"}, "foreground": {"type": "Character"}}],
                                  "scenes": [{"id": "s", "talks": ["t", "next"]}], "part": {"scenes": ["s"]}})");
        ASSERT_TRUE(manager->storyPart);
        manager->Play(false, [] {});
        // The screen is polled for at most 200 frames, about 4.4 s at 45 frames a second.
        for (int i = 0; i < 200 && !screen; ++i) {
            Frames(1);
            auto list =
                manager->partUI()->scene()->talk()->gameObject()->GetComponentsInChildren<StoryMessageUI>(
                    false);
            if (!list.empty()) screen = list.front();
        }
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        StoryMessageUI::Vibrate = nullptr;
        StoryTest::TearDown();
    }
    // An empty id stands for no current talk, so a comparison with a name fails instead of reading
    // through null.
    std::string Current() const { return manager->CurrentTalk ? manager->CurrentTalk->objectId : ""; }
    Engine::GameObject* Bubble() const {
        return screen->transform()->Find(screen->MsgBubbleRect)->gameObject();
    }
    StoryMsgContentUI* Panel() const { return screen->contentUI(); }
    // Seconds until `done` holds, at most `limit`; -1 when it never does.
    template <class F>
    double Until(F done, double limit = 15) {
        // A frame is 1/45 s, so the result is a frame count in seconds: 0 when the condition
        // already holds, about 1.51 after 68 frames. The default limit allows 675 frames. Callers
        // compare with 0 to tell a time from the -1 of a timeout.
        for (int i = 0; i <= limit * 45; ++i) {
            if (done()) return i / 45.0;
            Frames(1);
        }
        return -1;
    }
    // The index is the message's place in talkList and is not checked here, so the bubble must
    // exist by the time of the call.
    std::string Text(int i) const { return Panel()->talkUIList()[i]->contentText()->text(); }
    bool Shown(int i) const { return Panel()->talkUIList()[i]->gameObject()->activeSelf(); }

    StoryManager* manager = nullptr;
    StoryMessageUI* screen = nullptr;
    int vibrations = 0;
};

TEST_F(StoryPhoneChatTest, TheBubbleComesAt15SecondsOr444WithTheShakeAndTheChatBegins23SecondsLater) {
    struct Case {
        bool shake;
        double bubble;
        int vibrations;
    } cases[] = {{false, 1.5, 0}, {true, 4.44, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shake ? "shaking" : "still");
        // gtest has already run SetUp for this body, so each case first tears that down and builds
        // its own; the last SetUp is matched by the framework's TearDown. The fixture's own
        // members are not touched by SetUp and are put back by hand.
        TearDown();
        SetUp();
        screen = nullptr;
        vibrations = 0;
        Start(Chat(std::string(R"("shakePhone": )") + (c.shake ? "true" : "false"), kTwoLines));
        EXPECT_EQ(screen->msgStatus(), ChatPhase::Receive);
        // This wait counts from the moment the screen was found and the next one from the bubble,
        // so the still phone reaches the chat after about 1.5 + 2.3 = 3.8 s and the shaking one
        // after 4.44 + 2.3 = 6.74 s. The tolerance of 0.05 s is a little over two frames.
        double bubble = Until([this] { return Bubble()->activeSelf(); });
        EXPECT_NEAR(bubble, c.bubble, 0.05);
        EXPECT_EQ(vibrations, c.vibrations);
        double talk = Until([this] { return screen->msgStatus() == ChatPhase::Talk; });
        EXPECT_NEAR(talk, 2.3, 0.05) << "without a receive button the chat begins by itself";
    }
}

TEST_F(StoryPhoneChatTest, TheReceiveButtonOpensTheChatOnceAndTheOtherSideTypesBeforeItsText) {
    Start(Chat(R"("showReceiveMsgButton": true, "receiveMessageButtonText": "Open", "showButton": false)",
               kTwoLines));
    ASSERT_GE(Until([this] { return screen->receiveButton()->gameObject()->activeSelf(); }), 0);
    // Longer than the 2.3 s after which a chat without this button begins by itself.
    Seconds(3);
    EXPECT_EQ(screen->msgStatus(), ChatPhase::Receive) << "it waits for the button";
    screen->receiveButton()->Press();
    // The second press comes with no frame in between, so it must be ignored by state and not by a
    // button that has already faded.
    screen->receiveButton()->Press();
    EXPECT_EQ(screen->msgStatus(), ChatPhase::Talk);
    // 0.3 s fade out, 0.3 s fade in, 0.8 s before the first message.
    ASSERT_GE(Until([this] { return !Panel()->talkUIList().empty() && Shown(0); }), 0);
    EXPECT_EQ(Text(0), "..");
    // The dots grow every 0.3 s and each check lands 0.02 s past a step: at 0.32, 0.62 and 0.92 s.
    Seconds(0.32);
    EXPECT_EQ(Text(0), "....");
    Seconds(0.3);
    EXPECT_EQ(Text(0), "......");
    Seconds(0.3);
    EXPECT_EQ(Text(0), "one") << "the text at 0.9 s";
    // This brings the message's clock to 0.92 + 1.45 = 2.37 s, just short of 1.9 + 0.5 = 2.4 s;
    // the 0.1 s that follows passes it.
    Seconds(0.95 + 0.5);
    EXPECT_FALSE(Shown(1)) << "on at 1.9 s, then the interval";
    Seconds(0.1);
    EXPECT_TRUE(Shown(1));
}

TEST_F(StoryPhoneChatTest, AScrollMovesTheListByItsOffsetIn04SecondsBeforeTheMessage) {
    Start(Chat(R"("skipReceiveMsgPart": true, "showButton": false)",
               R"({"content": "a", "scrollOffset": 120, "interval": 0}, {"content": "b"})"));
    auto* content =
        dynamic_cast<Engine::RectTransform*>(Panel()->transform()->Find(Panel()->TalkListContentRect));
    ASSERT_NE(content, nullptr);
    // Read before the first message starts, so this is the unscrolled position.
    const float y0 = content->anchoredPosition().y;
    // The fade-in, the wait before the first message and half of the 0.4 s scroll make 1.3 s. The
    // next 0.25 s reach 1.55 s, past the scroll's end at 1.5 s.
    Seconds(0.3 + 0.8 + 0.2);
    EXPECT_FALSE(Shown(0)) << "the list scrolls first";
    EXPECT_GT(content->anchoredPosition().y, y0);
    Seconds(0.25);
    EXPECT_NEAR(content->anchoredPosition().y, y0 + 120, 0.01);
    EXPECT_TRUE(Shown(0));
}

namespace {
// The two reply lists are tied by their ids: taking reply 11 in message 1 makes message 2 show its
// variant 11. The upper option is the paid one at 20 diamonds, the lower one is free.
const char* kChoice = R"({"content": "pick one", "interval": 0},
  {"isSelf": true, "content": "...", "talkContent": [{"id": 11, "score": 20, "content": "paid"}, {"id": 12, "content": "free"}]},
  {"content": "own", "talkContent": [{"id": 11, "content": "thanks for paying"}, {"id": 12, "content": "thanks anyway"}]},
  {"isSelf": true, "content": "bye", "status": "Read"})";
}

TEST_F(StoryPhoneChatTest, APaidReplyChargesOnceWhenTheDiamondsAreEnoughAndNothingWhenShort) {
    // The cases sit on either side of the price: 20 diamonds pay and leave 0, while 19 are one
    // short and stay 19.
    struct Case {
        int diamonds;
        bool taken;
        int left;
    } cases[] = {{20, true, 0}, {19, false, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        TearDown();
        SetUp();
        screen = nullptr;
        Start(Chat(R"("skipReceiveMsgPart": true, "showButton": true, "buttonText": "Done")", kChoice));
        Model().DiamondCount = c.diamonds;
        ASSERT_GE(Until([this] { return Panel()->optionsLive(); }), 0);
        Panel()->OnSelectUpBtn();
        Panel()->OnSelectUpBtn();
        EXPECT_EQ(Model().DiamondCount, c.left) << "a second tap charges nothing more";
        // A refused paid tap leaves the choice open, so the player can still take the free reply.
        EXPECT_EQ(!Panel()->optionsLive(), c.taken);
        if (!c.taken) {
            Panel()->OnSelectDownBtn();
            EXPECT_EQ(Text(1), "free");
        } else {
            EXPECT_EQ(Text(1), "paid");
        }
        EXPECT_FALSE(Panel()->optionsLive()) << "the options take no tap once a reply is taken";
        Panel()->OnSelectUpBtn();
        EXPECT_EQ(Model().DiamondCount, c.left);
        // The bubble is already visible while its dots run, so the wait rules out the three typing
        // texts before it takes message 2 as written.
        ASSERT_GE(
            Until([this] { return Text(2) != ".." && Text(2) != "...." && Text(2) != "......" && Shown(2); }),
            0);
        EXPECT_EQ(Text(2), c.taken ? "thanks for paying" : "thanks anyway")
            << "typing ends on the chosen variant";
    }
}

// Killed after a paid reply (nothing closed, nothing written on the way out): the record on disk
// holds the diamonds, the reply and the place together; the next run starts the chat over and the
// bought reply goes on without a second charge.
TEST_F(StoryPhoneChatTest, AKillAfterAPaidReplyStartsTheChatOverAndNeverChargesTwice) {
    const std::string chat = Chat(R"("skipReceiveMsgPart": true, "showButton": true)", kChoice);
    Start(chat);
    // The manager is started directly here, so the test names the chapter to the progress context
    // itself, and again after the reload.
    StoryProgressContext::ChapterId = Model().ChapterID;
    ASSERT_GT(Model().ChapterID, 0);
    Model().DiamondCount = 45;
    ASSERT_GE(Until([this] { return Panel()->optionsLive(); }), 0);
    Panel()->OnSelectUpBtn();
    EXPECT_EQ(Model().DiamondCount, 25);

    // A second store on the same database reads what has been written, not what the running game
    // holds in memory.
    Framework::SettingStore disk;
    ASSERT_TRUE(disk.Open(Engine::Preferences::Database()));
    UserModel saved = nlohmann::json::parse(disk.GetString("UserProxy", "null")).get<UserModel>();
    EXPECT_EQ(saved.DiamondCount, 25);
    EXPECT_EQ(saved.storyPaidChoices, std::vector<std::string>{"t#reply1"});
    EXPECT_EQ(saved.storyPlaceTalkId, "t");

    Engine::SceneManager::UnloadScene("StoryScene");
    Frames(2);
    // The model in memory is replaced by the saved one, as a new run would begin from it.
    Model() = saved;
    // PlayChat is enough, as the tables from Start are still in place. The wrapper stops the test
    // when an ASSERT inside the helper fails.
    ASSERT_NO_FATAL_FAILURE(PlayChat(chat));
    StoryProgressContext::ChapterId = Model().ChapterID;
    ASSERT_GE(Until([this] { return Panel()->optionsLive(); }), 0) << "the chat starts over";
    Panel()->OnSelectUpBtn();
    EXPECT_FALSE(Panel()->optionsLive());
    EXPECT_EQ(Text(1), "paid");
    // The 25 diamonds left would cover the price again, so a second charge would show here as 5.
    EXPECT_EQ(Model().DiamondCount, 25) << "charged once";
}

TEST_F(StoryPhoneChatTest, TheSendTapShowsThePlayersMessageAndItsHintTwoSecondsLater) {
    // The hints are dictionary texts.
    auto& dictionary = Framework::Components::Get<Framework::LocalizationComponent>()->Manager();
    for (auto [key, text] :
         {std::pair{"38413", "Send Failed"}, std::pair{"38414", "Not Delivered"}, std::pair{"38415", "Read"}})
        dictionary.AddRawString(key, text);
    Start(Chat(
        R"("skipReceiveMsgPart": true, "showButton": true, "buttonText": "Done")",
        R"({"isSelf": true, "content": "hi", "status": "Read"}, {"isSelf": true, "content": "hm", "status": "SendFailed"},
                  {"isSelf": true, "content": "oh", "status": "NotDelivered"}, {"isSelf": true, "content": "ok"})"));
    const char* hints[] = {"Read", "Send Failed", "Not Delivered", ""};
    // Each of the four messages waits for a tap of its own; the last has no status and must end
    // with no hint.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(Until([this] { return Panel()->optionsLive(); }), 0);
        EXPECT_FALSE(Shown(i));
        // A message without replies goes through the same handlers as a choice, and here the lower
        // one sends it.
        Panel()->OnSelectDownBtn();
        Frames(1);
        EXPECT_TRUE(Shown(i));
        Engine::Text* hint = Panel()->talkUIList()[i]->hintText();
        Seconds(2.1);
        // A hidden label counts as empty, whatever text it still holds.
        EXPECT_EQ(hint->gameObject()->activeSelf() ? hint->text() : "", hints[i]);
    }
    auto* confirm = Panel()->transform()->Find(Panel()->ConfirmBtn)->gameObject();
    ASSERT_GE(Until([confirm] { return confirm->activeSelf(); }), 0);
    confirm->GetComponent<Engine::Button>()->Press();
    EXPECT_GE(Until([this] { return Current() == "next"; }, 2), 0) << "the end button ends the talk";
}

TEST_F(StoryPhoneChatTest, RepliesOnTheFirstPlayedMessageOpenNoChoiceAndAnEarlyEndReportsNothingLater) {
    // A lone reply loads on message 0, while the loader refuses one on message 1. The 5 s interval
    // of "b" keeps the chat unfinished when the talk's 4 s timer runs out.
    Start(Chat(R"("skipReceiveMsgPart": true, "showButton": false)",
               R"({"content": "a", "interval": 0, "talkContent": [{"id": 3, "content": "lonely"}]},
                  {"content": "b", "interval": 5})"),
          "Message", R"("isAutoEnd": true, "autoEndTime": 4, )");
    // Message 1 on screen means that the chat went past message 0 without waiting for a reply.
    ASSERT_GE(Until([this] { return Shown(1); }), 0);
    EXPECT_FALSE(Panel()->optionsLive());
    EXPECT_GE(Until([this] { return Current() == "next"; }, 3), 0) << "the talk's timer ends it";
    Seconds(5);
    EXPECT_EQ(Current(), "next") << "the destroyed screen ended nothing more";
}

namespace {
// The bubble's colour without its alpha, which the talk part's fade-in runs.
bool SameTint(const Engine::Color& a, const Engine::Color& b) {
    // The tolerance is far below one step of an 8-bit channel, 1/255 or about 0.004, so
    // neighbouring tints still differ.
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}
}  // namespace

TEST_F(StoryPhoneChatTest, BubblesTakeTheirSizeTintAndHintReserveFromTheirMessage) {
    // The number of pre-shown messages equals the length of the list, so every size can be read
    // without typing or taps.
    Start(Chat(R"("skipReceiveMsgPart": true, "defaultShownMsgNum": 6, "showButton": true)",
               R"({"content": "hi"}, {"isSelf": true, "content": "hi", "status": "Read"},
                  {"content": "hi", "status": "SendFailed"}, {"image": "Story/Art/Phone:avatar_chloe"},
                  {"isSelf": true, "content": "kept", "readHeightandWidth": true, "contentWidth": 120, "contentHeight": 90},
                  {"isSelf": true, "content": "A much longer line that has to wrap inside the bubble's width."})"));
    const Engine::Color self{235 / 255.0f, 129 / 255.0f, 161 / 255.0f, 1},
        other{231 / 255.0f, 229 / 255.0f, 231 / 255.0f, 1};
    // One row for each message, in order. The reserve of 20 goes to message 1 alone, the player's
    // own with a status: message 2 has a status but is the other side's, and messages 4 and 5 have
    // none.
    struct Case {
        bool measured;  // width and height are the text's, raised to whole units, plus 20
        float width, height, reserve;
        Engine::Color tint;
    } cases[] = {{true, 0, 0, 0, other},     {true, 0, 0, 20, self},    {true, 0, 0, 0, other},
                 {false, 186, 60, 0, other}, {false, 120, 90, 0, self}, {true, 0, 0, 0, self}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        StoryMsgTalkUI* bubble = Panel()->talkUIList()[i];
        // The measured size is written back into the message's data, which is where it is read
        // from below.
        const StoryMessageTalk& data = *bubble->TalkData();
        EXPECT_TRUE(Shown(i)) << "pre-shown";
        if (cases[i].measured) {
            // The 186 include the 20 of padding, so the text itself gets at most 166. A text 30.2
            // wide would give 31 + 20 = 51.
            EXPECT_LE(data.contentWidth, 186);
            EXPECT_GT(data.contentWidth, 20);
            EXPECT_FLOAT_EQ(data.contentWidth - 20, std::ceil(data.contentWidth - 20));
            EXPECT_FLOAT_EQ(data.contentHeight - 20, std::ceil(data.contentHeight - 20));
        } else {
            EXPECT_FLOAT_EQ(data.contentWidth, cases[i].width);
            EXPECT_FLOAT_EQ(data.contentHeight, cases[i].height);
        }
        auto* row = dynamic_cast<Engine::RectTransform*>(bubble->transform());
        EXPECT_FLOAT_EQ(row->sizeDelta().y, data.contentHeight + cases[i].reserve);
        EXPECT_TRUE(SameTint(bubble->bubbleImage()->color(), cases[i].tint));
        EXPECT_FALSE(bubble->hintText()->gameObject()->activeSelf())
            << "a pre-shown message keeps its hint hidden";
    }
    EXPECT_GT(Panel()->talkUIList()[5]->TalkData()->contentHeight,
              Panel()->talkUIList()[1]->TalkData()->contentHeight)
        << "the long line wraps";
    EXPECT_FALSE(Panel()->talkUIList()[3]->contentText()->gameObject()->activeSelf())
        << "a picture hides its text";

    // A player's reply: the paid one shows its own untinted bubble, the free one the pink.
    StoryMsgTalkUI* mine = Panel()->talkUIList()[1];
    // For the player the last argument picks the look, 0 for the paid bubble and 1 for the free
    // one; for the other side it leaves the tint alone.
    mine->UpdateText("paid", true, 0);
    EXPECT_TRUE(SameTint(mine->bubbleImage()->color(), {1, 1, 1, 1}));
    EXPECT_NE(mine->bubbleImage()->sprite()->name().find("bubble_paid"), std::string::npos);
    mine->UpdateText("free", true, 1);
    EXPECT_TRUE(SameTint(mine->bubbleImage()->color(), self));
    StoryMsgTalkUI* theirs = Panel()->talkUIList()[0];
    theirs->UpdateText("x", false, 0);
    EXPECT_TRUE(SameTint(theirs->bubbleImage()->color(), other)) << "the other side keeps its look";
    // A reply longer than the message's own text grows the row with its bubble; a shorter one
    // leaves the row as it was.
    auto* row = dynamic_cast<Engine::RectTransform*>(theirs->transform());
    const float before = row->sizeDelta().y;
    theirs->UpdateText("A reply of several words that has to wrap onto a second line or more.", false, 0);
    auto* bubble = dynamic_cast<Engine::RectTransform*>(theirs->bubbleImage()->transform());
    // The new bubble is taller than the whole old row, so the row has to follow it.
    EXPECT_GT(bubble->sizeDelta().y, before);
    EXPECT_GE(row->sizeDelta().y, bubble->sizeDelta().y);
    const float grown = row->sizeDelta().y;
    theirs->UpdateText("ok", false, 0);
    EXPECT_FLOAT_EQ(row->sizeDelta().y, grown);
}

class StorySocialChatTest : public StoryPhoneChatTest {
  protected:
    // The social chat on a screen of the given size: where its phone sits, its sender line, and an
    // empty conversation that still opens the chat and ends on the panel's end button.
    void Check(int width, int height, float phoneY, const std::string& target, const std::string& line) {
        // The size is set before Start loads the scene, so the phone is placed for this canvas.
        Engine::Screen::SetSize(width, height);
        Start(R"({"id": "chat", "kind": "Message", "highlightTalk": {"name": "Chloe", "targetName": ")" +
                  target + R"(", "content": "Up?"}, "talkList": []})",
              "SocialChat");
        auto* phone = dynamic_cast<Engine::RectTransform*>(screen->transform()->Find(screen->PhoneHold));
        EXPECT_NEAR(phone->anchoredPosition().y, phoneY, 0.2);
        EXPECT_EQ(
            screen->transform()->Find(screen->BubbleName)->gameObject()->GetComponent<Engine::Text>()->text(),
            line);
        Engine::GameObject* confirm = Panel()->transform()->Find(Panel()->ConfirmBtn)->gameObject();
        // With no messages to play, the panel's end button is what shows that the chat part was
        // reached.
        ASSERT_GE(Until([confirm] { return confirm->activeSelf(); }), 0);
        EXPECT_TRUE(screen->transform()->Find(screen->TalkPart)->gameObject()->activeSelf());
        confirm->GetComponent<Engine::Button>()->Press();
        EXPECT_GE(Until([this] { return Current() == "next"; }, 2), 0);
    }
};

// Canvas heights of 812 and (about) 1012 units: the phone at 0 and -100.
TEST_F(StorySocialChatTest, OnACanvas812UnitsHighThePhoneStaysAndTheChatNameLeadsTheSender) {
    Check(750, 1624, 0, "Bakers", "[Bakers]Chloe");
}

TEST_F(StorySocialChatTest, OnATallerCanvasThePhoneMovesDownAndAnEmptyChatNameLeavesTheBrackets) {
    // The sizes fit a 375 by 812 reference with both axes weighed equally: the scale is sqrt(1261
    // / 812), about 1.246, and 1261 / 1.246 is about 1012. The phone's -100 is half of the 200
    // additional units.
    Check(375, 1261, -100, "", "[]Chloe");
}
