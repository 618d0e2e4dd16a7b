/*
 * Follows local push registration from enabling it to the token and then to the messages listed in
 * the settings, and checks that a failure yields an error and no token. Make() builds the service
 * with listeners that write into the fixture's vectors; a test then enables registration and
 * advances time.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalServiceFixture.h"
#include "services/core/ServiceState.h"
#include "services/push/LocalPushMessaging.h"

using namespace Services;

namespace {

class PushMessagingTest : public LocalServiceFixture {
  protected:
    std::unique_ptr<LocalPushMessaging> Make() {
        auto push = std::make_unique<LocalPushMessaging>();
        // Listeners are added before registration is enabled, so the first token cannot be missed.
        // They write to the fixture and not the service, so tokens from before and after a restart
        // line up in one vector.
        push->tokenReceived.Add([this](const std::string& t) { tokens.push_back(t); });
        push->messageReceived.Add(
            [this](const PushMessage& m) { messages.push_back(m.from + ": " + m.title); });
        return push;
    }
    std::vector<std::string> tokens, messages;
};

TEST_F(PushMessagingTest, RegistrationDeliversAStableTokenThenTheMessages) {
    Set("push", "messages", {{{"from", "drelk-server"}, {"title", "Lives are full"}, {"delaySeconds", 5.0}}});
    auto push = Make();
    push->SetTokenRegistrationOnInitEnabled(true);
    // Registration takes about one second: 0.9 is short of it, 0.9 + 0.2 = 1.1 is past it.
    Seconds(0.9);
    EXPECT_TRUE(tokens.empty());
    Seconds(0.2);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);
    Seconds(5);
    EXPECT_EQ(messages, (std::vector<std::string>{"drelk-server: Lives are full"}));

    // The next run gets the same token; deleting it brings a new one.
    push.reset();
    ServiceState::Reload();
    push = Make();
    push->SetTokenRegistrationOnInitEnabled(true);
    Seconds(1.1);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], tokens[0]);
    // No second registration call follows: the replacement token arrives by itself.
    push->DeleteToken();
    Seconds(1.2);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_NE(tokens[2], tokens[0]);

    for (auto& t : tokens) {
        EXPECT_EQ(Logged(t), 0u) << "tokens stay out of the log";
        EXPECT_EQ(ReadText(ServiceState::Path()).find(t), std::string::npos) << "and out of files";
    }
}

TEST_F(PushMessagingTest, AFailedRegistrationGivesNoToken) {
    Set("push", "tokenFails", true);
    auto push = Make();
    push->SetTokenRegistrationOnInitEnabled(true);
    // Empty means the callback did not run, 0 that it ran without an error, so 3001 proves both
    // the call and its error.
    std::optional<int> code;
    push->GetToken([&](const std::string& t, const ServiceError* e) {
        EXPECT_TRUE(t.empty());
        code = e ? e->code : 0;
    });
    Seconds(2);
    EXPECT_TRUE(tokens.empty());
    EXPECT_EQ(code, 3001);
    EXPECT_EQ(Logged("could not register", Engine::LogLevel::Warning), 1u);
}

}  // namespace
