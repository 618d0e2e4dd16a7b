// The web view's bridge, the server's texts and the e-mail address: what the game sends and what
// it refuses.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "foundations/constant/Constant.h"
#include "net/NetConstant.h"
#include "services/ServiceLocator.h"
#include "services/webview/LocalWebView.h"
#include "settings/EmailManager.h"
#include "settings/SettingLinks.h"
#include "settings/WebViewController.h"
#include "settings/localization/ServerLocalizationStore.h"
#include "shell/event/EventManager.h"
#include "support/LocalHttpServer.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;
using ServerTexts::ServerLocalizationModel;
using ServerTexts::ServerLocalizationStore;

namespace {

// Points the game at the test data, a made-up web host and token, and a local HTTP server whose
// address it learns only in StartServer. These settings are shared by the whole process, so
// TearDown has to put each of them back for the tests that run afterwards.
class WebAndServerTest : public PlayerTest {
  protected:
    void SetUp() override {
        // Saved before the override so that TearDown can restore it. The path is switched before
        // PlayerTest::SetUp, so whatever the base set-up reads already comes from the test data.
        previousData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        PlayerTest::SetUp();
        SettingLinks links;
        links.webHost = "pages.drelk.local";
        links.webAccessToken = "web-token";
        SettingLinks::Override(links);
        ServerLocalizationStore::Reset();
        NetConstant::ONLINE_URL.clear();
    }
    void TearDown() override {
        // The server stops first because its handlers hold this fixture's pointer and write to
        // posts and bodies.
        server.Stop();
        NetConstant::ONLINE_URL.clear();
        ServerLocalizationStore::Reset();
        WebViewController::DestoryInstance();
        SettingLinks::Reload();
        PlayerTest::TearDown();
        Engine::Application::SetDataPath(previousData);
    }
    std::string previousData;
    // Null when no page is open, and also when the open page is of another type, since the cast
    // then fails. The pointer doesn't own the page.
    Services::LocalWebViewPage* Page() {
        return dynamic_cast<Services::LocalWebViewPage*>(
            WebViewController::Instance()->CurrentWebView().get());
    }
    // Frames on wall time until `done` (the server answers on its own thread).
    bool Until(const std::function<bool()>& done, double seconds = 20.0) {
        // The condition is tested before the deadline, so one that already holds returns true
        // without running a frame. The short sleep leaves the server's thread time to answer
        // between frames.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The handler runs on the server's thread. The count goes up before the body is stored, so a
    // count seen by the test doesn't yet prove that the body is there; the e-mail test reads
    // bodies only after its callback has come. Parsing is told not to throw, so a malformed body
    // reaches the answer function as a discarded value.
    void Serve(const std::string& path, std::function<std::string(const nlohmann::json&)> answer) {
        server.http.Post(path, [this, answer](const httplib::Request& req, httplib::Response& res) {
            ++posts;
            bodies.push_back(req.body);
            res.set_content(answer(nlohmann::json::parse(req.body, nullptr, false)), "application/json");
        });
    }
    // Call it after Serve has registered the routes. The address is asked for only once the server
    // has started.
    void StartServer() {
        server.Start();
        NetConstant::ONLINE_URL = server.Url("");
    }
    TestSupport::LocalHttpServer server;
    std::atomic<int> posts{0};
    std::vector<std::string> bodies;
};

TEST_F(WebAndServerTest, OnlyTheWebServiceGetsThePlayerAndBridgeMessagesAreChecked) {
    auto& controller = *WebViewController::Instance();
    // Four near misses of the accepted address: plain http, another host, the right host as the
    // mere beginning of a longer one, and a user name in front of the host.
    for (const char* url :
         {"http://pages.drelk.local/help.html", "https://evil.example/help.html",
          "https://pages.drelk.local.evil.example/help.html", "https://user@pages.drelk.local/x"}) {
        controller.openWebView(url, "settings");
        EXPECT_EQ(Page(), nullptr) << url;
    }
    controller.openWebView("https://pages.drelk.local/help.html", "settings");
    // Shared ownership keeps the first page object alive after the controller has moved on, so
    // first can still be asked whether it was destroyed.
    std::shared_ptr<Services::WebViewPage> held = controller.CurrentWebView();
    Services::LocalWebViewPage* first = Page();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(controller.BackKeyBound());
#ifdef NDEBUG
    EXPECT_FALSE(first->RemoteInspection()) << "no inspection in a release build";
#endif
    controller.openWebView("https://pages.drelk.local/help.html", "again");
    EXPECT_TRUE(first->IsDestroyed()) << "the open page closes before the next opens";
    Services::LocalWebViewPage* page = Page();
    Seconds(1);
    // The script counts are running totals for the page, so a message that is dropped or needs no
    // reply repeats the number before it. The two information requests give 1 and 2. The callback
    // that decodes to "alert(1);x" and the missing callback add nothing, and getABTest makes it 3.
    struct Case {
        const char* message;
        size_t scripts;  // scripts run in the page after it
    } cases[] = {{"drelk://getUserInfo?callbackId=onInfo", 1},
                 {"drelk://getRedeemInfo?callbackId=onInfo", 2},
                 {"drelk://getUserInfo?callbackId=alert(1)%3Bx", 2},
                 {"drelk://getUserInfo", 2},
                 {"drelk://getABTest?key=color", 3},
                 {"drelk://event_record?path=faq_open&dic=%7B%22a%22%3A%7B%22b%22%3A1%7D%7D", 3},
                 {"drelk://Close", 3},
                 {"drelk://loading", 3}};
    for (const Case& c : cases) {
        ASSERT_TRUE(page->PostFromPage(c.message)) << c.message;
        Frames(3);
        EXPECT_EQ(page->Scripts().size(), c.scripts) << c.message;
    }
    ASSERT_GE(page->Scripts().size(), 2u);
    EXPECT_EQ(page->Scripts()[0], page->Scripts()[1]) << "both user-information paths answer alike";
    const std::string& script = page->Scripts()[0];
    // Searching backwards from position 0 can only match at the start, so this is a prefix test: 0
    // means that the script begins with this text.
    EXPECT_EQ(script.rfind("onInfo({\"auth_token\":\"web-token\",\"server\":\"pages.drelk.local\"", 0), 0u)
        << script;
    // The second argument of openWebView comes back as the source, here that of the second
    // opening.
    EXPECT_NE(script.find("\"source\":\"again\""), std::string::npos);
    EXPECT_EQ(page->Scripts()[2], "getABTestCb(0);");
    EXPECT_FALSE(page->IsDestroyed()) << "dropped messages leave the page open";
    bool closed = false;
    controller.onCloseWebView = [&] { closed = true; };
    // The action's case matters: "Close" in the table left the page open, while "close" shuts it,
    // tells the listener and releases the back key.
    ASSERT_TRUE(page->PostFromPage("drelk://close"));
    Frames(3);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(page->IsDestroyed());
    EXPECT_FALSE(controller.BackKeyBound());
}

TEST_F(WebAndServerTest, ServerTextsFillTheirPlaceholdersAndARefusalIsAskedFourTimes) {
    // Placements are applied in list order. "{x}" becomes "{y}", giving "a {y} and {y} {y}", and
    // then every "{y}" becomes "z". The entry with an empty holder changes nothing.
    ServerLocalizationModel model{
        7, std::string("a {x} and {x} {y}"), {{"{x}", "{y}"}, {"{y}", "z"}, {"", "q"}}};
    EXPECT_EQ(model.LocalizationTxt(), "a z and z z") << "a placement holding a later holder is replaced too";
    // The handler reads this by reference, so setting it to 0 further down turns the same route
    // from refusing into succeeding.
    int answer = 1;
    Serve(ServerLocalizationStore::kPath, [&](const nlohmann::json& body) {
        nlohmann::json list = nlohmann::json::array({{{"id", 7}, {"text", nullptr}},
                                                     {{"id", 7}, {"text", "server {x}"}},
                                                     {{"id", 7}, {"text", "second"}}});
        // A request that doesn't name English is refused whatever answer holds, so the later
        // success also shows which language was sent.
        if (body.value("language", "") != "English") return nlohmann::json{{"error_code", 2}}.dump();
        return nlohmann::json{{"error_code", answer}, {"msg", ""}, {"data", {{"localization", list}}}}.dump();
    });
    StartServer();
    int arrived = 0;
    EventManager::Instance().AddEventListener(
        Constant::Event::ServerLanguageRequestSucceed,
        EventDelegate(this, "texts", [&](const EventArgs&) { ++arrived; }));
    ServerLocalizationStore::RequestLocalization();
    ASSERT_TRUE(Until([&] { return posts == 4; }));
    // Keeps the game running after the fourth post, so that a fifth attempt would have time to
    // show up in the count.
    Seconds(3);
    EXPECT_EQ(posts, 4) << "the first post and three more";
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(ServerLocalizationStore::Texts().has_value());
    answer = 0;
    ServerLocalizationStore::RequestLocalization();
    ASSERT_TRUE(Until([&] { return arrived == 1; }));
    // The model was built before the texts arrived, so it looks them up when asked. The entry with
    // a null text is passed over, and "server {x}" goes through the same placements to "server z".
    EXPECT_EQ(model.LocalizationTxt(), "server z") << "the first entry with a text wins";
    // The server sent nothing for id 8, so the model keeps its own text.
    ServerLocalizationModel unknown{8, std::string("own"), {}};
    EXPECT_EQ(unknown.LocalizationTxt(), "own");
}

TEST_F(WebAndServerTest, AddressesAreCheckedAsThePatternSaysAndSentBeforeTheyCount) {
    // The accepted rows show that outer spaces are ignored and that dots may divide the name. The
    // refused ones cover endings of one and six letters, a plus sign, a leading dot, a missing
    // ending, an empty string and an overlong name of 290 letters, 299 characters in all.
    struct Case {
        std::string address;
        bool valid;
    } cases[] = {{"  mia_b-9@cafe.example.com  ", true},
                 {"mia.b.c@mail.co", true},
                 {"mia@cafe", false},
                 {"mia@cafe.x", false},
                 {"mia@cafe.abcdef", false},
                 {"mia+tag@cafe.com", false},
                 {".mia@cafe.com", false},
                 {std::string(290, 'a') + "@cafe.com", false},
                 {"", false}};
    for (const Case& c : cases) EXPECT_EQ(EmailManager::IsValidAddress(c.address), c.valid) << c.address;

    Serve(EmailManager::kCollectPath, [](const nlohmann::json& body) {
        const std::string email = body.value("email", "");
        return nlohmann::json{{"error_code", email.size() > 254 ? 1001 : 0}, {"msg", ""}}.dump();
    });
    StartServer();
    // Empty means that no answer has come yet, which a plain bool couldn't tell from a refusal. It
    // has to be reset before the second request, or the wait would end at once on the old result.
    std::optional<bool> sent;
    EmailManager::Instance().RequestEmailGatherConfig("mia@cafe.com", [&](bool ok) { sent = ok; });
    ASSERT_TRUE(Until([&] { return sent.has_value(); }));
    EXPECT_TRUE(*sent);
    EXPECT_NE(bodies.back().find("\"email\":\"mia@cafe.com\""), std::string::npos);
    sent.reset();
    EmailManager::Instance().RequestEmailGatherConfig(std::string(300, 'a') + "@x.com",
                                                      [&](bool ok) { sent = ok; });
    ASSERT_TRUE(Until([&] { return sent.has_value(); }));
    EXPECT_FALSE(*sent) << "refused by the server after its retries";
    EXPECT_FALSE(EmailManager::Instance().IsSubmit());
}

}  // namespace
