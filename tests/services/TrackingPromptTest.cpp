/*
 * Checks that a local tracking prompt asks the player once, answers in a later frame and remembers
 * the result. Settings choose the answer, and Seconds gives the prompt time to finish. A new run
 * is played by dropping the prompt object and reloading the service state.
 */
#include <memory>
#include <optional>

#include "LocalServiceFixture.h"
#include "services/core/ServiceState.h"
#include "services/tracking/LocalTrackingPrompt.h"

using namespace Services;
using TS = TrackingAuthorizationStatus;

namespace {

class TrackingPromptTest : public LocalServiceFixture {
  protected:
    // An empty result means no answer came within the wait. The check before the wait catches a
    // callback fired inside the call.
    std::optional<TS> Request(TrackingPrompt& prompt, double seconds = 1.1) {
        std::optional<TS> got;
        prompt.RequestAuthorization([&](TS s) { got = s; });
        EXPECT_FALSE(got.has_value());
        Seconds(seconds);
        return got;
    }
};

TEST_F(TrackingPromptTest, ThePlayersAnswerIsAskedOnceAndRemembered) {
    struct Case {
        const char* answer;
        TS status;
    };
    for (const Case& c : {Case{"authorized", TS::Authorized}, Case{"denied", TS::Denied}}) {
        SCOPED_TRACE(c.answer);
        // The reload has to follow the removal; otherwise the previous case's answer could remain
        // in memory and the status would not begin as NotDetermined.
        std::filesystem::remove_all(dir / "services");
        ServiceState::Reload();
        Set("tracking", "answer", c.answer);
        auto prompt = std::make_unique<LocalTrackingPrompt>();
        EXPECT_EQ(prompt->Status(), TS::NotDetermined);

        std::optional<TS> got;
        prompt->RequestAuthorization([&](TS s) { got = s; });
        Frames(1);
        EXPECT_TRUE(prompt->IsPromptShowing());
        EXPECT_FALSE(Engine::Application::isFocused()) << "the system prompt takes the focus";
        Seconds(1.1);
        EXPECT_EQ(got, c.status);
        EXPECT_TRUE(Engine::Application::isFocused());

        // Asked again, and in the next run: the same answer, without a prompt.
        prompt.reset();
        ServiceState::Reload();
        // A different answer is set on purpose: getting the old one back shows that the stored
        // status wins.
        Set("tracking", "answer", "restricted");
        prompt = std::make_unique<LocalTrackingPrompt>();
        EXPECT_EQ(prompt->Status(), c.status);
        EXPECT_EQ(Request(*prompt, 0.05), c.status);
        EXPECT_FALSE(prompt->IsPromptShowing());
    }
}

TEST_F(TrackingPromptTest, WithoutAPromptOnTheSystemTheStatusIsSystemTooLow) {
    Set("tracking", "available", false);
    LocalTrackingPrompt prompt;
    EXPECT_EQ(prompt.Status(), TS::SystemTooLow);
    EXPECT_EQ(Request(prompt), TS::SystemTooLow);
    EXPECT_TRUE(Engine::Application::isFocused());
}

}  // namespace
