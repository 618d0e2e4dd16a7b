/*
 * Checks the ways to run work later on a form: after some frames, as a chain of timed steps, and
 * as a coroutine the caller starts itself. The callbacks note the frame or raise a counter, then
 * the tests move the clock forward and compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "shell/ShellUiFixture.h"
#include "shell/ui/FormDelay.h"

using namespace shelltest;
using DrelkGame::DelayedAction;
using DrelkGame::FormDelay;

namespace {

class FormDelayTest : public ShellUiTest {
  protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        OpenNow(Ids::Page);
        form = Form(Ids::Page);
        ASSERT_NE(form, nullptr);
    }
    int64_t Frame() const { return Engine::Time::frameCount(); }
    DrelkGame::UGuiForm* form = nullptr;
};

TEST_F(FormDelayTest, DelayFramesWaitsThatManyFrames) {
    for (int frames : {-1, 0, 1, 3}) {
        SCOPED_TRACE(frames);
        // The start value matches no expected frame, so a callback that never ran fails the check.
        int64_t start = Frame(), ranAt = -100;
        FormDelay::DelayFrames(form, frames, [&] { ranAt = Frame(); });
        if (frames <= 0) {
            EXPECT_EQ(ranAt, start);  // inside the call
        }
        Frames(4);
        EXPECT_EQ(ranAt, start + std::max(frames, 0));
    }
}

TEST_F(FormDelayTest, StepsRunInTurnEachAfterItsOwnWait) {
    std::vector<std::string> ran;
    int64_t start = Frame();
    auto at = [&](const char* name) {
        // The name is captured by value because the parameter is gone once at() returns.
        return [&, name] { ran.push_back(std::string(name) + "@" + std::to_string(Frame() - start)); };
    };
    // Waits add up along the chain: A runs at 0+1=1 and B at 1+2=3. Zero and negative waits add
    // nothing, so the last two share B's frame.
    FormDelay::RunDelayedActions(
        form, {{0, at("now")}, {1, at("A")}, {2, at("B")}, {0, at("withB")}, {-3, at("alsoB")}});
    EXPECT_EQ(ran, std::vector<std::string>{"now@0"});
    Frames(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"now@0", "A@1", "B@3", "withB@3", "alsoB@3"}));
}

TEST_F(FormDelayTest, ClosingTheFormDropsPendingSteps) {
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade);
        OpenNow(Ids::Page);
        // The first round closed its form, so the pointer has to be fetched again.
        form = Form(Ids::Page);
        int ran = 0;
        FormDelay::DelayFrames(form, 2, [&] { ++ran; });
        FormDelay::RunDelayedActions(form, {{1, [&] { ++ran; }}});
        form->Close(!fade);
        Seconds(1.0);
        EXPECT_EQ(ran, 0);
    }
}

TEST_F(FormDelayTest, DelaySecondsIsOnlyReturned) {
    int ran = 0;
    Engine::Coroutine pending = FormDelay::DelaySeconds(form, 0.5f, [&] { ++ran; });
    Seconds(1.0);
    EXPECT_EQ(ran, 0);
    form->StartCoroutine(std::move(pending));
    // 0.3 seconds is short of the 0.5 asked for; the second 0.3 makes 0.6 and passes it.
    Seconds(0.3);
    EXPECT_EQ(ran, 0);
    Seconds(0.3);
    EXPECT_EQ(ran, 1);
}

}  // namespace
