#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "net/AppleLoginProvider.h"
#include "net/FacebookLoginProvider.h"
#include "net/NetFixture.h"
#include "services/signin/LocalPlatformSignIn.h"
#include "services/signin/SignedToken.h"
#include "tracking/ILevelProgress.h"

using namespace DrelkGame;

namespace {

// The providers against a server that records every login body and answers each as a new account.
class LoginProvidersTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        platform = std::make_shared<Services::LocalPlatformSignIn>();
        // Has to follow NetTest::SetUp, which sets the default back to null. The test keeps its
        // own pointer so that it can revoke the credentials later.
        Services::PlatformSignIn::SetDefault(platform);
        stub.http.set_keep_alive_timeout(0);
        stub.http.Post("/a/gb/open/user/login", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(m);
                // With exceptions off, a body that is no JSON becomes a discarded value instead of
                // a throw inside the handler, and it still counts as a login.
                logins.push_back(nlohmann::json::parse(req.body, nullptr, false));
                bodies.push_back(req.body);
            }
            res.set_content(
                R"({"data":{"auth_token":"provider-test-token","login_status":1,"login_type":"apple",)"
                R"("user_id":"p-1"}})",
                "application/json");
        });
        stub.http.Post("/a/gb/open/user/info-update", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"error_code":0})", "application/json");
        });
        stub.Start();
        // The stub's address is taken after Start and replaces the one NetTest::SetUp cleared.
        // Without it the engine would have no server to post to.
        NetConstant::ONLINE_URL = stub.Url("");
        UserLoginEngine::InitInstance();
        ASSERT_TRUE(Until([] { return Services::SocialLogin::Default().IsInitialized(); }));
    }
    // Tests poll this under the lock and index `logins` directly only once the expected count has
    // been seen.
    size_t Logins() {
        std::lock_guard<std::mutex> lock(m);
        return logins.size();
    }

    std::shared_ptr<Services::LocalPlatformSignIn> platform;
    TestSupport::LocalHttpServer stub;
    std::mutex m;
    std::vector<nlohmann::json> logins;
    std::vector<std::string> bodies;
};

TEST_F(LoginProvidersTest, APlatformAccountWithoutNameOrEmailSendsThemUnsetAndARevokeOnlyForgetsItsId) {
    Services::ServiceSettings::Set("signIn", "email", nullptr);
    Services::ServiceSettings::Set("signIn", "familyName", nullptr);
    Services::ServiceSettings::Set("signIn", "givenName", nullptr);
    UserLoginEngine::Login(UserLoginEngine::LoginEngineAppleID, 3, nullptr);
    ASSERT_TRUE(Until([&] { return User().IsLoginUser(); }));
    ASSERT_EQ(Logins(), 1u);
    EXPECT_EQ(logins[0]["login_type"], "apple");
    // A missing field would read as null here, which is not equal to "", so this also proves that
    // the field was sent.
    EXPECT_EQ(logins[0]["name"], "");
    EXPECT_EQ(logins[0]["email"], "");
    EXPECT_EQ(logins[0]["user_identifier"], "000001.local.player");
    // Checked on the raw text because the parsed object sorts its keys and loses the order they
    // were sent in. rfind with position 0 matches only at the start.
    EXPECT_EQ(bodies[0].rfind("{\"time_zone\":\"GMT", 0), 0u) << "the common field first";
    EXPECT_EQ(Engine::Preferences::GetString(AppleLoginProvider::kAppleUserId), "000001.local.player");

    platform->RevokeCredentials("withdrawn");
    Frames(2);
    EXPECT_FALSE(Engine::Preferences::HasKey(AppleLoginProvider::kAppleUserId));
    EXPECT_TRUE(User().IsLoginUser()) << "the game's account stays signed in";
}

TEST_F(LoginProvidersTest, ASocialCancelShowsNothingAndAFailureOpensTheDialog) {
    Services::ServiceSettings::Set("social", "outcome", "cancel");
    UserLoginEngine::Login(UserLoginEngine::LoginEngineTypeFaceBook, 2, nullptr);
    // Nothing signals that a cancel is over, so a fixed second passes before the absence of a form
    // and of a login is checked.
    Seconds(1);
    EXPECT_TRUE(forms.empty());
    EXPECT_EQ(Logins(), 0u);

    Services::ServiceSettings::Set("social", "outcome", "fail");
    UserLoginEngine::Login(UserLoginEngine::LoginEngineTypeFaceBook, 2, nullptr);
    ASSERT_TRUE(Until([&] { return !forms.empty(); }));
    EXPECT_EQ(forms[0], UIFormType::LoginFailDialog);
    // The cast throws if the form was opened with data of another type, so it checks the type as
    // well as the value.
    EXPECT_EQ(std::any_cast<LoginFailDialogData>(formData[0]).loginType,
              LoginEngineType::LoginEngineTypeFaceBook);
    EXPECT_EQ(Logins(), 0u);
}

TEST_F(LoginProvidersTest, BridgeDataRunsTheLastSocialLoginAgainAndNothingBeforeOne) {
    UserLoginEngine::HandleBridgeData("native-token");
    Frames(3);
    EXPECT_EQ(Logins(), 0u) << "no provider yet";

    UserLoginEngine::Login(UserLoginEngine::LoginEngineTypeFaceBook, 2, nullptr);
    // The stub counts a login before the client has read the reply. Waiting for the in-flight flag
    // too keeps the bridge data from arriving during the first login.
    ASSERT_TRUE(Until([&] { return Logins() == 1 && !UserLoginEngine::Instance()->IsLoginInFlight(); }));
    EXPECT_EQ(logins[0]["login_type"], "facebook");
    EXPECT_TRUE(Services::SignedToken::Verify(logins[0]["account_token"], TestSupport::kTestSocialKey));
    UserLoginEngine::HandleBridgeData("native-token");
    ASSERT_TRUE(Until([&] { return Logins() == 2; }));
    // The bridge string goes up unchanged as the token, where the first login sent one signed with
    // the test key.
    EXPECT_EQ(logins[1]["account_token"], "native-token");
}

TEST_F(LoginProvidersTest, ASecondPlatformSignInReplacesTheFirstWhichNeverAnswers) {
    // Half a second keeps the first sign-in pending while the second starts; the fixture's latency
    // of 0 would leave no such gap.
    Services::ServiceSettings::Set("signIn", "latencySeconds", 0.5);
    UserLoginEngine::Login(UserLoginEngine::LoginEngineAppleID, 1, nullptr);
    UserLoginEngine::Login(UserLoginEngine::LoginEngineAppleID, 1, nullptr);
    ASSERT_TRUE(Until([&] { return User().IsLoginUser(); }));
    // Well past the 0.5 s latency, so a late answer to the first sign-in would have shown up as a
    // second login.
    Seconds(2);
    EXPECT_EQ(Logins(), 1u) << "only the second sign-in reached the server";
    UserLoginEngine::Instance()->CurrentProvider()->Logout();  // the platform's logout does nothing
    EXPECT_TRUE(User().IsLoginUser());
}

}  // namespace

namespace {

TEST_F(LoginProvidersTest, TheUploadedSnapshotIsThePlayersProgressWithItsFloors) {
    Model().CoinCount = 450;
    Model().DiamondCount = 12;
    Model().ChapterID = 0;
    Model().CurrentCharacter = nullptr;
    Model().FinishTaskIDs = {3, 5};
    // The level comes from the preferences, not from the model like the other values.
    Engine::Preferences::SetInt(ILevelProgress::kNextLevel, 9);
    LoginUserInfo info = UserLoginEngine::BuildLoginUserInfo();
    EXPECT_EQ(info.coin, 450);
    EXPECT_EQ(info.diamond, 12);
    EXPECT_EQ(info.ChapterID, 1) << "a chapter below 1 goes up as 1";
    EXPECT_EQ(info.CurrentCharacterID, 1) << "no current character goes up as 1";
    EXPECT_EQ(info.ThreeMatchLevel, 9);
    EXPECT_EQ(info.FinishTaskIDs, (std::vector<int32_t>{3, 5}));
    // Fatal, because the next line dereferences it.
    ASSERT_TRUE(info.CharactersDic);
    EXPECT_EQ(info.CharactersDic->size(), Model().CharactersDic.size());
}

}  // namespace
