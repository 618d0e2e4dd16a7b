/*
 * Covers the two local sign-in services and the signed token that both hand out. The platform
 * sign-in makes a manager whose results wait until the game calls Pump, while the social login
 * reports through its callbacks as frames pass and tells the game when it is covered. Account,
 * outcome and signing key come from the settings, so a test sets those first, then signs in,
 * advances time and inspects the callbacks. Tokens are opened again with SignedToken::Verify and
 * must not appear in the log.
 */
#include <nlohmann/json.hpp>

#include "PhoneServiceFixture.h"
#include "services/signin/LocalPlatformSignIn.h"
#include "services/signin/LocalSocialLogin.h"
#include "services/signin/SignedToken.h"

using namespace Services;

namespace {

class SignInTest : public PhoneServiceFixture {
  protected:
    bool LogsHold(const std::string& secret) const { return logs.Has(secret); }
};

TEST_F(SignInTest, PlatformSignInAnswersOnlyInsidePumpAndKeepsTokensOutOfTheLog) {
    ServiceSettings::SetSection("signIn", {{"userId", "001234.abcd"},
                                           {"email", "ana@example.com"},
                                           {"givenName", "Ana"},
                                           {"familyName", "Lind"},
                                           {"tokenKey", "sign-in-test-key"}});
    LocalPlatformSignIn platform;
    ASSERT_TRUE(platform.IsSupported());
    auto manager = platform.CreateManager();
    ASSERT_TRUE(manager);
    std::optional<PlatformCredential> credential;
    int errors = 0;
    manager->SignIn(
        {SignInScope::FullName, SignInScope::Email}, [&](const PlatformCredential& c) { credential = c; },
        [&](const SignInError&) { ++errors; });

    // A full second of frames may make the answer ready but does not deliver it; the callbacks run
    // inside Pump.
    Seconds(1);
    EXPECT_FALSE(credential) << "results wait for the pump";
    manager->Pump();
    ASSERT_TRUE(credential);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(credential->userId, "001234.abcd");
    EXPECT_EQ(credential->email, std::optional<std::string>("ana@example.com"));
    ASSERT_TRUE(credential->fullName);
    EXPECT_EQ(credential->fullName->familyName, "Lind");
    const std::string token = TokenText(credential->identityToken),
                      code = TokenText(credential->authorizationCode);
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(code.empty());
    EXPECT_FALSE(LogsHold(token));
    EXPECT_FALSE(LogsHold(code));
    // Signed for the server, naming the account, with a nonce of its own and a short life.
    auto claims = SignedToken::Verify(token, "sign-in-test-key");
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->subject, "001234.abcd");
    EXPECT_EQ(claims->nonce.size(), 32u);
    // The life is checked as a difference, 600, so the result does not depend on when the test
    // runs.
    EXPECT_EQ(claims->expiresAt - claims->issuedAt, 600);
    EXPECT_FALSE(SignedToken::Verify(token, "another-key"));

    manager->Pump();  // exactly one answer
    EXPECT_EQ(errors, 0);

    // Without a key in the settings there is no credential to give.
    ServiceSettings::Set("signIn", "tokenKey", "");
    // The failure takes the same route as a success and is heard at Pump; a credential arriving
    // instead fails the test through FAIL.
    manager->SignIn(
        {}, [&](const PlatformCredential&) { FAIL(); }, [&](const SignInError&) { ++errors; });
    Seconds(1);
    manager->Pump();
    EXPECT_EQ(errors, 1);
}

// A credential is taken only whole, as signed: a signature dropped, cut, padded or moved from
// other claims, claims changed under it, or another shape of token is refused.
TEST(SignedTokenTest, OnlyTheWholeSignedTokenChecks) {
    // Sign and Verify are given the key as an argument, so this test needs neither settings nor
    // the fixture.
    const std::string key = "sign-in-test-key";
    const std::string token = SignedToken::Sign({"player.9", "nonce-1", 100, 700}, key);
    const std::string other = SignedToken::Sign({"player.7", "nonce-2", 100, 700}, key);
    ASSERT_TRUE(SignedToken::Verify(token, key));
    // A token is a version, the claims and a signature joined by dots. Cutting at the last dot
    // leaves the version in body, so body, a dot and mac make up the whole token again.
    const size_t dot = token.rfind('.');
    const std::string body = token.substr(0, dot), mac = token.substr(dot + 1);
    const std::string otherBody = other.substr(0, other.rfind('.'));
    // The shortened signatures are right as far as they go and the lengthened one begins with the
    // right one, so a comparison over the shorter length would accept them. Three further cases
    // pair a complete signature with claims or a version it was not made for.
    struct Case {
        const char* what;
        std::string token;
    } cases[] = {
        {"no signature", body + "."},
        {"no signature and no dot", body},
        {"a signature cut in half", body + "." + mac.substr(0, mac.size() / 2)},
        {"a signature one character short", body + "." + mac.substr(0, mac.size() - 1)},
        {"a signature with more after it", body + "." + mac + "AAAA"},
        {"the signature of other claims", otherBody + "." + mac},
        {"claims changed under the signature",
         "v1." + SignedToken::Base64UrlEncode(R"({"sub":"player.7","nonce":"nonce-1","iat":100,"exp":700})") +
             "." + mac},
        {"another version", "v2" + token.substr(2)},
        {"empty", ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(SignedToken::Verify(c.token, key)) << c.what;
    EXPECT_FALSE(SignedToken::Verify(token, "")) << "no key checks nothing";
}

TEST_F(SignInTest, PlatformSignInWithoutScopesSharesNoNameOrEmail) {
    ServiceSettings::Set("signIn", "tokenKey", "sign-in-test-key");
    LocalPlatformSignIn platform;
    auto manager = platform.CreateManager();
    std::optional<PlatformCredential> credential;
    // An empty scope list still gives a credential, with name and email unset. No error callback
    // is given, which a successful sign-in has to accept.
    manager->SignIn(
        {}, [&](const PlatformCredential& c) { credential = c; }, nullptr);
    Seconds(1);
    manager->Pump();
    ASSERT_TRUE(credential);
    EXPECT_FALSE(credential->email);
    EXPECT_FALSE(credential->fullName);
}

TEST_F(SignInTest, PlatformSignInFailureAndCancelReachOnlyTheErrorCallback) {
    // Both outcomes go to the error callback and differ in the code, so a cancel can be told from
    // a failure.
    for (auto [outcome, code] :
         {std::pair{"fail", SignInError::kFailed}, std::pair{"cancel", SignInError::kCancelled}}) {
        ServiceSettings::Set("signIn", "outcome", outcome);
        LocalPlatformSignIn platform;
        auto manager = platform.CreateManager();
        int successes = 0;
        std::vector<SignInError> errors;
        manager->SignIn(
            {SignInScope::Email}, [&](const PlatformCredential&) { ++successes; },
            [&](const SignInError& e) { errors.push_back(e); });
        Seconds(1);
        manager->Pump();
        // The second Pump shows that the error is delivered once and not repeated.
        manager->Pump();
        EXPECT_EQ(successes, 0) << outcome;
        ASSERT_EQ(errors.size(), 1u) << outcome;
        EXPECT_EQ(errors[0].code, code) << outcome;
        EXPECT_FALSE(errors[0].message.empty());
    }
}

TEST_F(SignInTest, RevokedCredentialsAreHeardAtTheNextPumpAndUnsupportedMakesNoManager) {
    LocalPlatformSignIn platform;
    auto manager = platform.CreateManager();
    std::vector<std::string> revoked;
    // The callback is set on the manager while the revocation is made on the platform object; the
    // notice waits for Pump, like a sign-in result.
    manager->SetCredentialsRevokedCallback([&](const std::string& why) { revoked.push_back(why); });
    platform.RevokeCredentials("access withdrawn in the settings");
    EXPECT_TRUE(revoked.empty());
    manager->Pump();
    EXPECT_EQ(revoked, std::vector<std::string>{"access withdrawn in the settings"});

    // Changed on a live object: the setting is looked up again, and a caller has to expect an
    // empty manager when sign-in is not supported.
    ServiceSettings::Set("signIn", "supported", false);
    EXPECT_FALSE(platform.IsSupported());
    EXPECT_FALSE(platform.CreateManager());
}

TEST_F(SignInTest, SocialLoginCoversTheGameAndGivesAToken) {
    ServiceSettings::SetSection(
        "social", {{"userId", "777"}, {"declinedPermissions", {"email"}}, {"tokenKey", "social-key"}});
    LocalSocialLogin social;
    // The app id has to be set before Init; without one the start fails, as the last test shows.
    social.SetAppIds({"1234567890"});
    int initDone = 0;
    std::vector<bool> shown;
    social.Init([&] { ++initDone; }, [&](bool isShown) { shown.push_back(isShown); });
    Seconds(0.5);
    ASSERT_EQ(initDone, 1);
    ASSERT_TRUE(social.IsInitialized());
    social.ActivateApp();
    EXPECT_EQ(social.Activations(), 1);

    std::vector<SocialLoginResult> results;
    social.LogInWithReadPermissions({"public_profile", "email"},
                                    [&](const SocialLoginResult& r) { results.push_back(r); });
    // The game hears false one frame after the request, when the login covers it, and true once
    // the login is over. Game code can pause and resume on this pair.
    Frames(1);
    EXPECT_EQ(shown, std::vector<bool>{false});
    Seconds(1);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].token);
    EXPECT_TRUE(results[0].error.empty());
    EXPECT_EQ(results[0].token->userId, "777");
    // Granted is what was asked for minus what was declined: public_profile and email, less email,
    // leaves public_profile.
    EXPECT_EQ(results[0].token->permissions, std::vector<std::string>{"public_profile"});
    EXPECT_TRUE(social.IsLoggedIn());
    EXPECT_EQ(social.CurrentAccessToken()->tokenString, results[0].token->tokenString);
    EXPECT_FALSE(LogsHold(results[0].token->tokenString));
    auto claims = SignedToken::Verify(results[0].token->tokenString, "social-key");
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->subject, "777");

    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST_F(SignInTest, SocialLoginFailuresCancelAndAStartWithoutAppId) {
    struct Case {
        const char* outcome;
        bool cancelled, error;
    };
    // A cancel is not an error: cancelled is set and the error text stays empty, while fail is the
    // reverse. Callers have to look at these, as a missing token alone does not tell the two
    // apart.
    for (const Case& c : {Case{"fail", false, true}, Case{"cancel", true, false}}) {
        ServiceSettings::Set("social", "outcome", c.outcome);
        LocalSocialLogin social;
        social.SetAppIds({"1234567890"});
        social.Init(nullptr, nullptr);
        Seconds(0.5);
        std::vector<SocialLoginResult> results;
        social.LogInWithReadPermissions({"public_profile"},
                                        [&](const SocialLoginResult& r) { results.push_back(r); });
        Seconds(1);
        ASSERT_EQ(results.size(), 1u) << c.outcome;
        EXPECT_EQ(results[0].cancelled, c.cancelled) << c.outcome;
        EXPECT_EQ(!results[0].error.empty(), c.error) << c.outcome;
        EXPECT_FALSE(results[0].token) << c.outcome;
        EXPECT_FALSE(social.IsLoggedIn()) << c.outcome;
    }

    // Clears the cancel outcome left by the loop, so the error below comes from the missing app id
    // and not from that setting.
    ServiceSettings::Reset();
    LocalSocialLogin noId;
    int initDone = 0;
    noId.Init([&] { ++initDone; }, nullptr);
    Seconds(0.5);
    EXPECT_EQ(initDone, 1) << "the start is reported even when it failed";
    EXPECT_FALSE(noId.IsInitialized());
    std::vector<SocialLoginResult> results;
    noId.LogInWithReadPermissions({"public_profile"},
                                  [&](const SocialLoginResult& r) { results.push_back(r); });
    // One frame is enough: a login on a service that did not start is answered without the usual
    // wait, and still through the callback.
    Frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].error.empty());
}

}  // namespace
