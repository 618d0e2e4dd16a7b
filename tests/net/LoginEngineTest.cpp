/*
 * Drives the player's sign-in, upload, logout and account deletion against a running server
 * process, and plays several phones in one test by switching save folders. A test signs in through
 * UserLoginEngine, waits for the answer or a dialog, then compares the player model, preferences,
 * token file, toasts and dialogs with what the server should hold. The account's snapshot and its
 * revision number link the phones: an upload names the revision it builds on, and the server
 * refuses one that would overwrite another device's newer snapshot. Uploads run on after the
 * sign-in returns, so a test waits for them before it reads the revision or changes phones. One
 * test leaves the client out and posts to the server directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/KeyValueDatabase.h"
#include "engine/time/WallClock.h"
#include "net/NetFixture.h"
#include "player/model/UserLoginResponse.h"
#include "services/signin/SignedToken.h"
#include "tracking/ILevelProgress.h"

using namespace DrelkGame;

namespace {

// `dir`, from the base fixture, is the save folder of the phone in use and changes with UseDevice;
// `home` keeps the first phone's folder, and `otherDevices` lists the extra ones to remove at the
// end.
class LoginEngineTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        StartServer();
        home = dir;
    }
    void TearDown() override {
        // The folder in use may be one of the extra ones, so those go only after the base fixture
        // is torn down.
        NetTest::TearDown();
        for (auto& d : otherDevices) std::filesystem::remove_all(d);
    }

    // Signs in and waits for the server's answer (the action, a dialog or a failure dialog).
    void SignIn(int32_t type) {
        UserLoginEngine::InitInstance();
        ASSERT_TRUE(Until([] { return Services::SocialLogin::Default().IsInitialized(); }));
        // Dialogs from earlier sign-ins may still be in the list, so a new one is told by the
        // count growing, not by the list being non-empty.
        size_t before = forms.size();
        bool done = false;
        UserLoginEngine::Login(type, 1, [&] { done = true; });
        // The action runs only when the sign-in completes. A choice or a failure opens a dialog
        // instead, and waiting for the action alone would not end there.
        ASSERT_TRUE(Until([&] { return done || forms.size() > before; }));
        Frames(2);
    }
    // The revision and the sign-in state may still change until the answer is in. A failed ASSERT
    // in a helper like this ends only the helper, and the test goes on to its own checks.
    void WaitForUploads() {
        ASSERT_TRUE(Until([] { return !UserLoginEngine::Instance()->IsUploadInFlight(); }));
    }
    // The same player on another phone: a fresh save folder (or back to the first one).
    void UseDevice(int n) {
        std::filesystem::path folder = home;
        if (n > 0) {
            folder = home.string() + "-device" + std::to_string(n);
            // Listed only on the first visit, while the folder does not exist yet. Coming back to
            // a phone finds its save as it was left: UseDevice(1), UseDevice(0), UseDevice(1)
            // makes one extra folder.
            if (!std::filesystem::exists(folder)) otherDevices.push_back(folder);
            std::filesystem::create_directories(folder);
        }
        // The engine's state goes first, as it belongs to the phone being left; only then do the
        // folder and the game change over.
        UserLoginEngine::ResetState();
        dir = folder;
        Restart();
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        // The token belongs to the phone as well, so the store starts afresh once the new folder
        // is in place. Tests that return to an earlier phone rely on finding that phone still
        // signed in.
        AuthTokenStore::Reset();
    }
    // Returns a copy of the newest dialog's data, whose actions a test calls in place of the
    // buttons. Both lists are read from their ends, so they still match after a test has cleared
    // `forms` alone. The cast throws if the newest dialog carries other data.
    LoginReplaceUserDataDialogData ReplaceDialog() {
        EXPECT_FALSE(forms.empty());
        EXPECT_EQ(forms.back(), UIFormType::LoginReplaceUserDataDialog);
        return std::any_cast<LoginReplaceUserDataDialogData>(formData.back());
    }
    // The default of -1 tells a revision that was not written from a stored 0.
    int Revision() { return Engine::Preferences::GetInt(UserLoginEngine::kRevisionKey, -1); }
    // A preference as the save file holds it now, without closing anything (as after a kill).
    std::string OnDisk(const std::string& key) {
        Engine::KeyValueDatabase db;
        EXPECT_TRUE(db.OpenInFolder(dir.string()));
        auto all = db.LoadAll(Engine::Preferences::kTable);
        auto it = all.find(key);
        return it == all.end() ? std::string("<none>") : Engine::StoredValueText(it->second);
    }
    // An absent file reads as an empty string.
    std::string TokenFile() {
        std::ifstream in(AuthTokenStore::FilePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path home;
    std::vector<std::filesystem::path> otherDevices;
};

TEST_F(LoginEngineTest, AGuestIsANewAccountEachTimeAndItsProgressBecomesTheAccounts) {
    Model().CoinCount = 321;
    SignIn(UserLoginEngine::LoginEngineGuest);
    ASSERT_TRUE(User().IsLoginUser());
    const std::string first = Model().loginUserID;
    EXPECT_EQ(Model().loginType, "unity");
    EXPECT_EQ(toasts, (std::vector<std::string>{"30121"}));
    EXPECT_TRUE(forms.empty()) << "a new account opens no dialog";
    WaitForUploads();
    EXPECT_EQ(Revision(), 1) << "the first upload made the account's first snapshot";
    // The token: in a file only the player reads, never in the preferences or settings.
    struct stat st {};
    ASSERT_EQ(stat(AuthTokenStore::FilePath().c_str(), &st), 0);
    // The mask drops the file-type bits, which st_mode carries beside the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(TokenFile(), AuthTokenStore::Token());
    EXPECT_EQ(AuthTokenStore::Token().size(), 64u);

    // A fresh folder holds nothing of the first sign-in, so the second guest cannot pick up the
    // first one's account.
    UseDevice(1);
    SignIn(UserLoginEngine::LoginEngineGuest);
    EXPECT_NE(Model().loginUserID, first) << "a guest carries no identity";
}

// Four phones use one Apple identity: the first fills the account, the second takes the server's
// progress, the third keeps its own, and the fourth chooses nothing. Each step starts from what
// the one before left on the server.
TEST_F(LoginEngineTest, ASecondPhoneChoosesBetweenTheServersProgressAndItsOwn) {
    Model().CoinCount = 777;
    Engine::Preferences::SetInt(ILevelProgress::kNextLevel, 5);
    SignIn(UserLoginEngine::LoginEngineAppleID);
    // The next phone is offered a choice only if this upload has landed; an account without a
    // snapshot opens no dialog.
    WaitForUploads();
    ASSERT_TRUE(User().IsLoginUser());
    const std::string account = Model().loginUserID;

    // Replace: the server's coins and level, stored in one write with the revision.
    UseDevice(1);
    Model().CoinCount = 10;
    toasts.clear();
    SignIn(UserLoginEngine::LoginEngineAppleID);
    LoginReplaceUserDataDialogData offer = ReplaceDialog();
    EXPECT_EQ(offer.coin, 777);
    EXPECT_EQ(offer.threeMatchLevel, 5);
    EXPECT_FALSE(User().IsLoginUser()) << "nothing is taken before the player chooses";
    EXPECT_TRUE(toasts.empty()) << "the toast follows the choice";
    offer.replaceAction();
    EXPECT_EQ(Model().CoinCount, 777);
    EXPECT_EQ(Model().loginUserID, account);
    EXPECT_EQ(ILevelProgress::Level(), 5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"30121"}));
    // This and the two reads below look at what was saved, since the model alone would be right
    // even if the choice were lost at the next start.
    EXPECT_EQ(SavedUserRecord()["CoinCount"], 777);
    EXPECT_EQ(OnDisk(ILevelProgress::kNextLevel), "5");
    // Taking the server's copy also takes its revision, 1, and makes no new one.
    EXPECT_EQ(OnDisk(UserLoginEngine::kRevisionKey), "1");

    // Keep: the phone's progress goes up as the account's, on the server's revision.
    UseDevice(2);
    Model().CoinCount = 42;
    SignIn(UserLoginEngine::LoginEngineAppleID);
    // On this dialog cancelling means keeping the phone's progress, not giving up the sign-in. The
    // upload builds on revision 1 and becomes revision 2.
    ReplaceDialog().cancelAction();
    WaitForUploads();
    EXPECT_EQ(Model().CoinCount, 42);
    EXPECT_EQ(Model().loginUserID, account);
    EXPECT_EQ(Revision(), 2) << "the kept progress is the account's next snapshot";

    // Close: neither; the phone stays signed out and holds no token.
    UseDevice(3);
    size_t before = forms.size();
    SignIn(UserLoginEngine::LoginEngineAppleID);
    ASSERT_EQ(forms.size(), before + 1);
    // The coins are the third phone's, which replaced the 777 on the server.
    EXPECT_EQ(ReplaceDialog().coin, 42);
    EXPECT_FALSE(User().IsLoginUser());
    EXPECT_TRUE(AuthTokenStore::Token().empty());
}

TEST_F(LoginEngineTest, ServerProgressThatDoesNotReadIsNotTakenAndTheSignInFails) {
    Model().CoinCount = -5;  // the server keeps what it is sent; no phone may take this back
    SignIn(UserLoginEngine::LoginEngineAppleID);
    WaitForUploads();
    UseDevice(1);
    Model().CoinCount = 10;
    toasts.clear();
    SignIn(UserLoginEngine::LoginEngineAppleID);
    // The dialog still opens; the progress is read and turned down only when the player chooses to
    // take it.
    ReplaceDialog().replaceAction();
    EXPECT_EQ(Model().CoinCount, 10);
    EXPECT_FALSE(User().IsLoginUser());
    EXPECT_TRUE(AuthTokenStore::Token().empty());
    // The server's snapshot is revision 1, so 0 shows that not even its number was taken.
    EXPECT_EQ(Revision(), 0);
    EXPECT_TRUE(toasts.empty()) << "no success toast when nothing was taken";
    EXPECT_EQ(forms.back(), UIFormType::LoginFailDialog);
}

TEST_F(LoginEngineTest, AnUploadFromAnOlderSnapshotIsRefusedAndTheNewerOneOffered) {
    SignIn(UserLoginEngine::LoginEngineAppleID);
    WaitForUploads();
    UseDevice(1);
    SignIn(UserLoginEngine::LoginEngineAppleID);
    // Both phones now stand on revision 1, which makes the second one stale as soon as the first
    // uploads again.
    ReplaceDialog().replaceAction();

    // The first phone saves a win; the second, still on the older snapshot, saves after it.
    UseDevice(0);
    Model().CoinCount = 1000;
    // UseDevice reset the engine, so it is fetched before the broadcast to have it there when the
    // pause is announced.
    UserLoginEngine::Instance();
    Engine::Runtime::BroadcastPause(true);
    WaitForUploads();
    const int newest = Revision();
    // The sign-in made revision 1, so an accepted upload after it gives at least 2; the exact
    // number is kept for the comparison below.
    EXPECT_GE(newest, 2);
    UseDevice(1);
    Model().CoinCount = 5;
    forms.clear();
    // Sent on revision 1 while the server holds `newest`, written by the other phone, so it is
    // refused.
    UserLoginEngine::Instance()->UploadLocalData("Pause");
    WaitForUploads();
    EXPECT_EQ(Model().CoinCount, 5) << "the phone keeps its own progress";
    EXPECT_EQ(ReplaceDialog().coin, 1000) << "and is offered the newer one";
    ReplaceDialog().replaceAction();
    EXPECT_EQ(Model().CoinCount, 1000);
    EXPECT_EQ(Revision(), newest);

    // A logout made on an older snapshot offers nothing and leaves the server's newer copy.
    UseDevice(0);
    Model().CoinCount = 2000;
    // The first phone is still on `newest`, so this upload is accepted and leaves the second phone
    // behind once more.
    UserLoginEngine::Instance()->UploadLocalData("Pause");
    WaitForUploads();
    UseDevice(1);
    Model().CoinCount = 7;
    forms.clear();
    bool out = false;
    UserLoginEngine::Logout(
        1, [&] { out = true; }, nullptr);
    ASSERT_TRUE(Until([&] { return out; }));
    EXPECT_TRUE(forms.empty());
    EXPECT_EQ(Model().CoinCount, 7);
    UseDevice(2);
    // A phone with no history shows what the server holds: 2000, not the 7 of the phone that
    // logged out.
    SignIn(UserLoginEngine::LoginEngineAppleID);
    EXPECT_EQ(ReplaceDialog().coin, 2000);
}

TEST_F(LoginEngineTest, LogoutWaitsForTheUploadAndSignedOutRequestsFailAtOnce) {
    int failed = 0;
    UserLoginEngine::Logout(
        1, [] { FAIL(); }, [&] { ++failed; });
    UserLoginEngine::Unsubscribe([] { FAIL(); }, [&] { ++failed; });
    // Nothing waits between the calls and this check, so both failure callbacks must have run
    // before the calls returned.
    EXPECT_EQ(failed, 2) << "signed out, both fail at once";
    EXPECT_TRUE(toasts.empty());

    SignIn(UserLoginEngine::LoginEngineTypeFaceBook);
    WaitForUploads();
    ASSERT_TRUE(User().IsLoginUser());
    bool out = false;
    UserLoginEngine::Logout(
        1, [&] { out = true; }, nullptr);
    ASSERT_TRUE(Until([&] { return out; }));
    EXPECT_FALSE(User().IsLoginUser());
    EXPECT_TRUE(AuthTokenStore::Token().empty());
    EXPECT_FALSE(std::filesystem::exists(AuthTokenStore::FilePath()));
    EXPECT_EQ(toasts.back(), "30122");
    std::string log = server->Log();
    // The last upload is compared with the first logout, so the order holds for every upload in
    // the log.
    size_t upload = log.rfind("info-update"), logout = log.find("user/logout");
    // Needed for the comparison below: a logout that was not found gives npos, the largest value,
    // and that check would pass.
    ASSERT_NE(logout, std::string::npos);
    EXPECT_LT(upload, logout) << "the logout is posted after the upload answered";
}

TEST_F(LoginEngineTest, DeletingTheAccountMakesTheNextSignInANewAccount) {
    SignIn(UserLoginEngine::LoginEngineAppleID);
    WaitForUploads();
    const std::string account = Model().loginUserID;
    bool deleted = false;
    UserLoginEngine::Unsubscribe([&] { deleted = true; }, nullptr);
    ASSERT_TRUE(Until([&] { return deleted; }));
    EXPECT_FALSE(User().IsLoginUser());
    // Cleared so that the check after the next sign-in sees only its own dialogs; a choice dialog
    // there would mean the old progress had survived.
    forms.clear();
    SignIn(UserLoginEngine::LoginEngineAppleID);
    EXPECT_TRUE(forms.empty());
    EXPECT_NE(Model().loginUserID, account);
}

TEST_F(LoginEngineTest, ASecondLoginWhileOneIsUnderWayIsRefused) {
    UserLoginEngine::Login(UserLoginEngine::LoginEngineGuest, 1, nullptr);
    // Called with no wait in between, so the first login is still under way. The single toast at
    // the end shows that only one of the two completed.
    UserLoginEngine::Login(UserLoginEngine::LoginEngineGuest, 1, nullptr);
    EXPECT_EQ(CountLogs("a login is under way"), 1);
    ASSERT_TRUE(Until([] { return !UserLoginEngine::Instance()->IsLoginInFlight(); }));
    EXPECT_EQ(toasts.size(), 1u);
}

// Each case breaks one thing: the address, the signing key, or the token's lifetime, where -5
// seconds puts the end before the start. The same checks then apply to all three.
TEST_F(LoginEngineTest, AFailedOrRefusedLoginOpensTheFailureDialogAndChangesNothing) {
    struct Case {
        const char* name;
        int32_t type;
        std::function<void()> arrange;
    } cases[] = {
        {"server away", UserLoginEngine::LoginEngineGuest,
         [this] { NetConstant::ONLINE_URL = RefusingUrl(); }},
        {"wrong key", UserLoginEngine::LoginEngineAppleID,
         [] { Services::ServiceSettings::Set("signIn", "tokenKey", "not-the-servers-key"); }},
        {"token out of time", UserLoginEngine::LoginEngineAppleID,
         [] { Services::ServiceSettings::Set("signIn", "tokenSeconds", -5); }},
    };
    for (const Case& c : cases) {
        // Both lists are cleared because the checks below read index 0 of each.
        forms.clear();
        formData.clear();
        c.arrange();
        SignIn(c.type);
        ASSERT_EQ(forms.size(), 1u) << c.name;
        EXPECT_EQ(forms[0], UIFormType::LoginFailDialog) << c.name;
        EXPECT_EQ(std::any_cast<LoginFailDialogData>(formData[0]).loginType,
                  static_cast<LoginEngineType>(c.type));
        EXPECT_FALSE(User().IsLoginUser()) << c.name;
        EXPECT_TRUE(AuthTokenStore::Token().empty()) << c.name;
        // All three settings are put back whatever the case changed, so the next one fails only
        // for its own reason.
        NetConstant::ONLINE_URL = server->Url();
        Services::ServiceSettings::Set("signIn", "tokenKey", TestSupport::kTestPlatformKey);
        Services::ServiceSettings::Set("signIn", "tokenSeconds", 600);
    }
}

// The server on its own: credentials and sessions it must refuse.
TEST_F(LoginEngineTest, TheServerRefusesReplayedExpiredForgedCredentialsAndUnknownSessions) {
    // The server's clock stands where the test puts it: a session ends when the test says so, not
    // when a loaded machine happens to be slow.
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    server->Stop();
    // The clock is set before the start, so the server reads the chosen time from its first
    // request on.
    server->SetClock(now);
    StartServer({"--session-seconds", "60", "--clock-file", server->ClockFile().string()});
    // Made after the restart, because the new process may listen on another port.
    httplib::Client http("127.0.0.1", server->port);
    auto post = [&](const std::string& path, const nlohmann::json& body, const std::string& cookie = "null") {
        auto r = http.Post(path.c_str(), {{"cookie", cookie}}, body.dump(), "application/json");
        return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
    };
    // The key, the end time and the nonce are the three things the refusals below vary; the
    // account is the same throughout.
    auto login = [&](const std::string& key, int64_t exp, const std::string& nonce) {
        Services::TokenClaims c{"player.9", nonce, now, exp};
        return post("/a/gb/open/user/login", {{"login_type", "apple"},
                                              {"account_token", Services::SignedToken::Sign(c, key)},
                                              {"user_identifier", "player.9"}});
    };
    nlohmann::json ok = login(TestSupport::kTestPlatformKey, now + 60, "nonce-1");
    ASSERT_EQ(ok["error_code"], 0) << ok.dump();
    // The key and the end are still good and only the nonce repeats, so it alone causes the
    // refusal.
    EXPECT_EQ(login(TestSupport::kTestPlatformKey, now + 60, "nonce-1")["error_code"], 1103) << "replayed";
    EXPECT_EQ(login(TestSupport::kTestPlatformKey, now - 1, "nonce-2")["error_code"], 1102) << "expired";
    EXPECT_EQ(login("forged-key", now + 60, "nonce-3")["error_code"], 1101) << "forged";
    // A true credential of one account does not sign in another that the request names.
    Services::TokenClaims theirs{"player.9", "nonce-4", now, now + 60};
    // The signature and the nonce are good here; only the identifier sent beside the token differs
    // from the subject inside it.
    nlohmann::json named =
        post("/a/gb/open/user/login",
             {{"login_type", "apple"},
              {"account_token", Services::SignedToken::Sign(theirs, TestSupport::kTestPlatformKey)},
              {"user_identifier", "player.7"}});
    EXPECT_EQ(named["error_code"], 1101) << named.dump();
    EXPECT_FALSE(named["data"].contains("auth_token")) << "no session for the account named";

    nlohmann::json upload = {{"user_info", {{"coin", 1}}}, {"revision", 0}};
    const std::string token = ok["data"]["auth_token"];
    EXPECT_EQ(post("/a/gb/open/user/info-update", upload, "auth_token=unknown-token")["error_code"], 1201);
    EXPECT_EQ(post("/a/gb/open/user/info-update", upload, "null")["error_code"], 1201);
    // The account's first snapshot: base 0 is accepted and becomes revision 1, the base of the
    // uploads below.
    EXPECT_EQ(post("/a/gb/open/user/info-update", upload, "auth_token=" + token)["error_code"], 0);
    // The device that wrote the stored snapshot may upload on an older base (its answer was lost);
    // another device may not, and hears the server's copy.
    nlohmann::json mine = {{"user_info", {{"coin", 2}}}, {"revision", 1}, {"device", "phone-a"}};
    EXPECT_EQ(post("/a/gb/open/user/info-update", mine, "auth_token=" + token)["data"]["revision"], 2);
    // The same body again, still on base 1 while the server holds 2. It passes because phone-a
    // wrote revision 2, and it becomes 3.
    EXPECT_EQ(post("/a/gb/open/user/info-update", mine, "auth_token=" + token)["data"]["revision"], 3);
    nlohmann::json other = {{"user_info", {{"coin", 9}}}, {"revision", 1}, {"device", "phone-b"}};
    nlohmann::json refused = post("/a/gb/open/user/info-update", other, "auth_token=" + token);
    EXPECT_EQ(refused["error_code"], 1301);
    // The refusal carries phone-a's coins, so the 9 of the other device was not stored.
    EXPECT_EQ(refused["data"]["user_info"]["coin"], 2);
    EXPECT_EQ(refused["data"]["revision"], 3);
    // The session began at `now` and lasts 60 seconds: it holds at 59 and is over at exactly 60.
    // The upload made at 59 does not prolong it.
    server->SetClock(now + 59);
    mine["revision"] = 3;
    EXPECT_EQ(post("/a/gb/open/user/info-update", mine, "auth_token=" + token)["error_code"], 0)
        << "a second before its end the session holds";
    server->SetClock(now + 60);
    EXPECT_EQ(post("/a/gb/open/user/info-update", upload, "auth_token=" + token)["error_code"], 1202)
        << "expired";
    // The same request gets a different code the second time: the first finds the session expired,
    // the second finds no session at all.
    EXPECT_EQ(post("/a/gb/open/user/info-update", upload, "auth_token=" + token)["error_code"], 1201)
        << "an expired session is forgotten";
    // 1,100,000 bytes is just over the limit of 1,048,576. The text is not JSON either, but the
    // answer is about its size.
    std::string big(1100000, 'x');
    auto r = http.Post("/a/gb/open/user/login", big, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413) << "a body over 1 MiB is refused";
}

TEST_F(LoginEngineTest, ASessionTheServerNoLongerKnowsSignsThePhoneOutAndKeepsItsProgress) {
    SignIn(UserLoginEngine::LoginEngineGuest);
    WaitForUploads();
    Model().CoinCount = 55;
    // Only the phone's token changes, so the phone still believes it is signed in until the upload
    // is refused.
    ASSERT_TRUE(AuthTokenStore::SetToken("a-token-the-server-never-gave"));
    UserLoginEngine::Instance()->UploadLocalData("Pause");
    WaitForUploads();
    EXPECT_FALSE(User().IsLoginUser());
    EXPECT_EQ(Model().CoinCount, 55);
    EXPECT_TRUE(AuthTokenStore::Token().empty());
}

TEST_F(LoginEngineTest, AServerKilledBeforeItsReplyLosesNothingAndTheNextUploadLands) {
    Model().CoinCount = 10;
    SignIn(UserLoginEngine::LoginEngineGuest);
    WaitForUploads();
    Model().CoinCount = 20;
    User().Save();
    // A paused server cannot answer, which keeps the upload under way until the kill cuts it off.
    server->Pause();
    UserLoginEngine::Instance()->UploadLocalData("Pause");
    // Gives the upload a few frames to get going before the server dies.
    Frames(5);
    server->Kill();
    WaitForUploads();
    // A lost connection is not a refused session, so the phone stays signed in, and its revision
    // stays at 1 because no answer raised it.
    EXPECT_TRUE(User().IsLoginUser());
    EXPECT_EQ(SavedUserRecord()["CoinCount"], 20);
    EXPECT_EQ(Revision(), 1);
    ASSERT_TRUE(server->Start());
    // The restarted server may have another port.
    NetConstant::ONLINE_URL = server->Url();
    UserLoginEngine::Instance()->UploadLocalData("Pause");
    WaitForUploads();
    // Exactly 2: the upload that was cut off had not been stored.
    EXPECT_EQ(Revision(), 2) << "the database kept the account across the restart";
}

TEST_F(LoginEngineTest, NoTokenReachesALogTheSaveDumpOrTheTracker) {
    SignIn(UserLoginEngine::LoginEngineAppleID);
    WaitForUploads();
    // Copied while signed in, since the logout empties the store.
    const std::string token = AuthTokenStore::Token();
    ASSERT_FALSE(token.empty());
    bool out = false;
    UserLoginEngine::Logout(
        1, [&] { out = true; }, nullptr);
    ASSERT_TRUE(Until([&] { return out; }));
    // Logged on purpose after the logout: the token must be kept out of the log even when a line
    // names it and the phone no longer holds it.
    Engine::Log::Info("a line that names " + token);
    for (const std::string& line : allLogs) EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(server->Log().find(token), std::string::npos);
    EXPECT_EQ(Engine::Preferences::DumpJson().find(token), std::string::npos);
    EXPECT_EQ(Settings().Store().DumpJson().find(token), std::string::npos);
    for (auto& [name, properties] : analytics->events)
        EXPECT_EQ(properties.dump().find(token), std::string::npos);
}

}  // namespace
