// Chapters 2 and 3 played through in the shipped story scene as a player would: taps on the story,
// the receive button, the send and reply options, the picture choice, the call, the next and end
// buttons. Every talk of the chosen path is shown and the part ends.
#include <set>

#include "StoryFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "story/StoryPartUI.h"
#include "story/StorySceneUI.h"
#include "story/StoryTalkUI.h"
#include "story/phone/StoryImageSelectionsUI.h"
#include "story/phone/StoryMessageTalkUI.h"
#include "story/phone/StoryMessageUI.h"
#include "story/phone/StoryMsgContentUI.h"
#include "story/phone/StoryPhoneCallUI.h"

using namespace DrelkGame;

namespace {
// A file that can't be opened gives an empty string, not an error, so a wrong path shows up later,
// when the part is built from it.
std::string ReadData(const std::string& path) {
    std::ifstream in(std::string(DRELK_DATA) + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
template <class T>
std::vector<T*> All(Engine::GameObject* root) {
    return root->GetComponentsInChildren<T>(false);
}
// Does nothing when the path, the button or its visibility is lacking, so the play loop may try
// every control at each step. activeInHierarchy also rules out a button whose parent is hidden.
void PressIfShown(Engine::Transform* root, const std::string& path) {
    Engine::Transform* t = root->Find(path);
    if (t && t->gameObject()->activeInHierarchy())
        if (auto* b = t->gameObject()->GetComponent<Engine::Button>()) b->Press();
}
}  // namespace

class StoryChaptersPlayTest : public StoryTest {
  protected:
    // Plays the file to its end, doing each half second what a player would; the talks shown.
    std::vector<std::string> PlayThrough(const std::string& file) {
        StoryTables("line|1|1-2-3||0\n", TaskRows({0, 1, 2, 3}));
        StoryLineManager::Instance();
        EXPECT_NE(LoadStoryScene(), nullptr);
        StoryMessageUI::Vibrate = [] {};
        // Enough for the paid reply; the chapter two test checks what is left.
        Model().DiamondCount = 100;
        StoryManager* manager = StoryManager::Instance();
        manager->storyPart = Part(ReadData(file));
        std::vector<std::string> shown;
        // Without a part there is nothing to play, and the empty list then fails the caller's
        // comparison.
        if (!manager->storyPart) return shown;
        bool ended = false;
        manager->Play(false, [&ended] { ended = true; });
        Engine::GameObject* talkRoot = manager->partUI()->scene()->talk()->gameObject();
        // At most 800 steps of half a second, or 400 seconds of story time, so a story that gets
        // stuck ends the loop and not the test run.
        for (int step = 0; step < 2 * 400 && !ended; ++step) {
            Seconds(0.5);
            // The current talk is sampled once a step and added when it differs from the last one,
            // so a talk that lasts several steps is listed once.
            if (manager->CurrentTalk && (shown.empty() || shown.back() != manager->CurrentTalk->objectId))
                shown.push_back(manager->CurrentTalk->objectId);
            for (auto* chat : All<StoryMessageUI>(talkRoot))
                PressIfShown(chat->transform(), chat->receiveMsgBtn);
            for (auto* panel : All<StoryMsgContentUI>(talkRoot)) {
                if (panel->optionsLive()) {
                    // The paid reply when it is offered, else the send tap.
                    panel->OnSelectUpBtn();
                    panel->OnSelectDownBtn();
                }
                PressIfShown(panel->transform(), panel->ConfirmBtn);
            }
            for (auto* pick : All<StoryImageSelectionsUI>(talkRoot))
                if (!pick->confirmed() && !pick->selectionUIList().empty()) {
                    // Takes the second picture, which sets the branch the story follows, so a
                    // choice needs at least two pictures. confirmed() keeps a later step from
                    // choosing again.
                    pick->selectionUIList()[1]->OnClick();
                    pick->OnConfirmBtnClick();
                }
            for (auto* call : All<StoryPhoneCallUI>(talkRoot)) call->OnClickButton();
            for (auto* timed : All<StoryMessageTalkUI>(talkRoot))
                PressIfShown(timed->transform(), timed->nextTalkButton);
            // The tap comes last, after the controls on show have had their turn in this step.
            TapScreen();
        }
        // A failed expectation doesn't stop the helper, so the caller still compares the list and
        // shows how far the story got.
        EXPECT_TRUE(ended) << file << " did not end; last talk " << (shown.empty() ? "" : shown.back());
        return shown;
    }
    void TearDown() override {
        // The hook is static and would outlive this test, so it is cleared before the base fixture
        // is torn down.
        StoryMessageUI::Vibrate = nullptr;
        StoryTest::TearDown();
    }
};

TEST_F(StoryChaptersPlayTest, ChapterTwoPlaysThroughEveryScreenAndTheLavaCakeBranch) {
    std::vector<std::string> shown = PlayThrough("Story/Chapter2.json");
    const std::vector<std::string> expected = {
        "night_narration", "phone_buzz",    "chloe_messages", "feed_check",  "critic_nerves",
        "critic_calm",     "menu_question", "choose_dessert", "pick_lava",   "phone_rings",
        "call_news",       "hour_less",     "ethan_apron",    "preview_loft"};
    EXPECT_EQ(shown, expected);
    // Starting from 100, one charge of 20 leaves 80; a second charge of the same reply would leave
    // 60.
    EXPECT_EQ(Model().DiamondCount, 80) << "the paid reply was charged once";
    EXPECT_EQ(CountLogs("error"), 0);
}

TEST_F(StoryChaptersPlayTest, ChapterThreePlaysThroughTheStreamTheCallAndTheTimedExchange) {
    std::vector<std::string> shown = PlayThrough("Story/Chapter3.json");
    const std::vector<std::string> expected = {
        "loft_arrive", "loft_hello", "loft_idea", "live_hello",      "live_ethan",     "live_oven",
        "call_dial",   "call_talk",  "midnight",  "goodnight_texts", "preview_verdict"};
    // The whole list is compared, so a skipped talk, an extra one or a changed order each fails
    // the test.
    EXPECT_EQ(shown, expected);
}
