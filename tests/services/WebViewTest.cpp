/*
 * Exercises a local web view that serves the game's pages and carries messages and script calls
 * between page and game. Loads, messages and script answers finish in later frames, so each test
 * acts, moves time and then looks at what its handlers collected. The bridge tests begin with
 * OpenHelp, because a page that has not loaded anything may not send messages.
 */
#include "PhoneServiceFixture.h"
#include "services/webview/LocalWebView.h"

using namespace Services;

namespace {

const std::string kHelp = "https://pages.drelk.local/help.html";

class WebViewTest : public PhoneServiceFixture {
  protected:
    std::shared_ptr<LocalWebViewPage> OpenHelp() {
        // The cast reaches the local page type, whose PostFromPage lets a test speak as the page.
        // The handler stores into the fixture, so messages stay readable after the page is
        // destroyed.
        auto page = std::dynamic_pointer_cast<LocalWebViewPage>(web.Create());
        page->MessageReceived += [this](WebViewPage&, const WebViewMessage& m) { messages.push_back(m); };
        page->Load(kHelp);
        Seconds(0.5);
        EXPECT_EQ(page->CurrentUrl(), kHelp);
        return page;
    }
    LocalWebView web;
    std::vector<WebViewMessage> messages;
};

TEST_F(WebViewTest, ServesOnlyTheGamePagesFromTheDataFolder) {
    auto page = web.Create();
    std::vector<std::string> loaded;
    std::vector<int> errors;
    page->PageLoaded += [&](WebViewPage&, const std::string& url) { loaded.push_back(url); };
    page->PageError += [&](WebViewPage&, int code, const std::string&) { errors.push_back(code); };

    page->Load(kHelp);
    EXPECT_TRUE(page->IsLoading());
    Seconds(0.5);
    EXPECT_EQ(loaded, std::vector<std::string>{kHelp});
    EXPECT_NE(dynamic_cast<LocalWebViewPage&>(*page).PageText().find("How to play"), std::string::npos);

    struct Case {
        std::string url;
        int code;
    };
    // The third and fourth addresses climb out of the folder, once plainly and once with %2e for
    // the dot, so the check has to hold after decoding. In the fifth, the text before @ is user
    // info and the real host is elsewhere.example.
    const Case cases[] = {
        {"https://pages.drelk.local/missing.html", LocalWebViewPage::kErrorNotFound},
        {"https://elsewhere.example/help.html", LocalWebViewPage::kErrorNotAllowed},
        {"https://pages.drelk.local/../config/services.json", LocalWebViewPage::kErrorNotAllowed},
        {"https://pages.drelk.local/%2e%2e/config/services.json", LocalWebViewPage::kErrorNotAllowed},
        {"https://pages.drelk.local@elsewhere.example/help.html", LocalWebViewPage::kErrorNotAllowed},
        {"file:///etc/passwd", LocalWebViewPage::kErrorNotAllowed},
    };
    for (const auto& c : cases) {
        errors.clear();
        page->Load(c.url);
        Seconds(0.5);
        EXPECT_EQ(errors, std::vector<int>{c.code}) << c.url;
        EXPECT_EQ(page->CurrentUrl(), kHelp) << "a failed load leaves the shown page: " << c.url;
    }

    // The page loaded before, yet it now fails: being offline counts even for pages in the data
    // folder.
    ServiceSettings::Set("device", "reachability", "none");
    errors.clear();
    page->Load(kHelp);
    Seconds(0.5);
    EXPECT_EQ(errors, std::vector<int>{LocalWebViewPage::kErrorOffline});
}

TEST_F(WebViewTest, BridgeMessageFromTheGamePageArrivesDecodedInALaterFrame) {
    auto page = OpenHelp();
    // The message path, event_record, and the argument named path are separate values. The dic
    // value decodes to {"from":"mail"}, and x is kept with an empty value rather than dropped.
    ASSERT_TRUE(
        page->PostFromPage("drelk://event_record?path=redeem_open&dic=%7B%22from%22%3A%22mail%22%7D&x="));
    // A plus becomes a space, as does %20, and %E2%9C%93 are the three UTF-8 bytes of one
    // character.
    ASSERT_TRUE(page->PostFromPage("drelk://toast?text=Hello+there%21%20%E2%9C%93"));
    EXPECT_TRUE(messages.empty()) << "never inside the page's call";
    Frames(1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].path, "event_record");
    EXPECT_EQ(messages[0].args.at("path"), "redeem_open");
    EXPECT_EQ(messages[0].args.at("dic"), R"({"from":"mail"})");
    EXPECT_EQ(messages[0].args.at("x"), "");
    EXPECT_EQ(messages[1].args.at("text"), "Hello there! \u2713");
}

TEST_F(WebViewTest, RefusesMessagesFromForeignAddressesAndMalformedOnes) {
    auto page = OpenHelp();
    struct Case {
        std::string message, from;
    };
    // The second sender begins with the game's own host name, so comparing only the start of the
    // address would let it in.
    const Case cases[] = {
        {"drelk://close", "https://elsewhere.example/help.html"},
        {"drelk://close", "https://pages.drelk.local.elsewhere.example/help.html"},
        {"other://close", ""},
        {"drelk://", ""},
        {"drelk://clo se", ""},
        {"drelk://toast?text=%ZZ", ""},
        {"drelk://toast?text=%E2%82", ""},    // cut UTF-8
        {"drelk://toast?text=a%00b", ""},     // control character
        {"drelk://toast?text=a&text=b", ""},  // the same argument twice
        {"drelk://toast?=nameless", ""},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the count of one shows that every refusal writes its own
        // warning.
        logs.Clear();
        EXPECT_FALSE(page->PostFromPage(c.message, c.from)) << c.message << " from " << c.from;
        EXPECT_EQ(Logged("refused a bridge message", Engine::LogLevel::Warning), 1u) << c.message;
    }
    Frames(2);
    EXPECT_TRUE(messages.empty());

    // A page that has not loaded anything cannot talk either.
    auto blank = std::dynamic_pointer_cast<LocalWebViewPage>(web.Create());
    // Naming the help page as the sender does not help, since this page never loaded it.
    EXPECT_FALSE(blank->PostFromPage("drelk://close", kHelp));
}

TEST_F(WebViewTest, ScriptsAnswerLaterAndNothingArrivesAfterDestroy) {
    auto page = OpenHelp();
    page->SetScriptResponder([](const std::string& script) {
        return WebViewScriptResult{"0", "ran " + script};
    });
    std::vector<WebViewScriptResult> results;
    page->EvaluateScript("getABTestCb(0);", [&](const WebViewScriptResult& r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());
    Frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].resultCode, "0");
    EXPECT_EQ(results[0].data, "ran getABTestCb(0);");
    EXPECT_EQ(page->Scripts(), std::vector<std::string>{"getABTestCb(0);"});

    // A script answer and a bridge message are both waiting when Destroy is called, and neither
    // may be delivered afterwards.
    page->EvaluateScript("late();", [&](const WebViewScriptResult& r) { results.push_back(r); });
    page->PostFromPage("drelk://close");
    page->Destroy();
    Frames(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(page->IsVisible());
}

TEST_F(WebViewTest, PageAskingToCloseClosesItselfWhenAllowed) {
    auto page = OpenHelp();
    page->Show();
    int asked = 0, closed = 0;
    // Refuses the first request (1 > 1 is false) and allows the second (2 > 1 is true).
    page->ShouldClose = [&](WebViewPage&) { return ++asked > 1; };
    page->Closed += [&](WebViewPage&) { ++closed; };
    page->BackFromPage();
    Frames(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(page->IsVisible()) << "refused: the page stays";
    page->BackFromPage();
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(page->IsDestroyed());
}

TEST_F(WebViewTest, HandlerMayDropTheLastReferenceToThePage) {
    // The test's only reference, which the handler resets while the page is still raising its
    // event. The page object therefore has to be kept alive elsewhere until the handler returns,
    // and be gone from the list afterwards.
    std::shared_ptr<WebViewPage> current = web.Create();
    int errors = 0;
    current->PageError += [&](WebViewPage& p, int, const std::string&) {
        ++errors;
        p.Destroy();
        current.reset();  // as a controller clearing its page
    };
    current->Load("https://pages.drelk.local/missing.html");
    Seconds(0.5);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(current);
    EXPECT_TRUE(web.Pages().empty());
}

}  // namespace
