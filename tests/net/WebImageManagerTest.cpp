/*
 * Runs the web image cache against a local HTTP server, from queued address to shown picture,
 * saved file and saved list. Loaders and preloads put entries in the loading list, and nothing
 * moves there until the per-frame pass is called, which the tests do through a pump or by hand.
 * The cache is static and shared, so it is reset before and after each test, and each test calls
 * Init before it loads anything.
 */
#include <gtest/gtest.h>
#include <sys/time.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/RawImage.h"
#include "net/NetFixture.h"
#include "net/WebImageLoader.h"
#include "net/WebImageManager.h"
#include "player/util/PrefsCollections.h"

using namespace DrelkGame;

namespace {

// A 2 by 2 picture of one colour, encoded by the engine itself, so one pixel is enough to tell
// that the right file was decoded.
std::string Png(Engine::Color32 c) {
    Engine::Texture2D t(2, 2, c);
    auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class WebImageManagerTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        WebImageManager::ResetState();
        // The last two cannot be shown, and they fail differently: the GIF is refused for good,
        // while the broken PNG is tried again.
        files = {{"red.png", Png({255, 0, 0, 255})},
                 {"blue.png", Png({0, 0, 255, 255})},
                 {"anim.gif", "GIF89a\x01\x00\x01\x00"},
                 {"broken.png", "not a picture"}};
        // A connection does not wait for a further request once it is served, so finished
        // downloads do not hold on to the server's threads.
        http.http.set_keep_alive_timeout(0);
        http.ServeFiles("/img/", files);
        http.Start();
    }
    void TearDown() override {
        WebImageManager::ResetState();
        NetTest::TearDown();
    }
    // The RawImage goes on before the loader, so it is already there when the loader joins the
    // object.
    CommonImageLoader* NewLoader() {
        auto* go = Engine::GameObject::Create("Picture");
        go->AddComponent<Engine::RawImage>();
        return go->AddComponent<CommonImageLoader>();
    }
    // Runs the per-frame pass with the frames until `done`.
    bool Pump(const std::function<bool()>& done) {
        // The pass runs before the condition is asked, so what a pass changes is seen at once,
        // before another frame goes by.
        return Until([&] {
            WebImageManager::ProcessLoadingImages();
            return done();
        });
    }
    std::string Url(const std::string& name) { return http.Url("/img/" + name); }

    TestSupport::LocalHttpServer http;
    std::map<std::string, std::string> files;
};

TEST_F(WebImageManagerTest, TwoLoadersOfOneNewAddressBothGetThePictureWhichIsKeptOnce) {
    WebImageManager::Init(8);
    CommonImageLoader* a = NewLoader();
    CommonImageLoader* b = NewLoader();
    a->Load(Url("red.png"));
    b->Load(Url("red.png"));
    EXPECT_EQ(WebImageManager::LoadingImages().size(), 2u) << "the second queues a download of its own";
    ASSERT_TRUE(Pump([&] { return a->Image()->texture() && b->Image()->texture(); }));
    EXPECT_EQ(a->Image()->texture()->GetPixel(0, 0).r, 255);
    // Both pictures may be up while an entry is still listed, so the queue must run empty before
    // the save is checked.
    ASSERT_TRUE(Pump([] { return WebImageManager::LoadingImages().empty(); }));
    WebImageManager::SaveCachedImages();
    EXPECT_EQ(PrefsCollections::LoadStringList(WebImageManager::UrlsPref, {}),
              std::vector<std::string>{Url("red.png")});
    auto entry = WebImageManager::Find(Url("red.png"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(std::filesystem::exists(entry->CacheFilePath));

    // The next run restores it from the file, with no download; a listed file that is gone is dropped.
    WebImageManager::ResetState();
    // Written before Init, which reads the list: two addresses go in, only one has its file, so
    // one entry comes out.
    PrefsCollections::SaveStringCollection(WebImageManager::UrlsPref,
                                           std::vector<std::string>{Url("red.png"), Url("gone.png")});
    WebImageManager::Init(8);
    EXPECT_EQ(WebImageManager::CachedImages().size(), 1u);
    CommonImageLoader* c = NewLoader();
    c->Load(Url("red.png"));
    EXPECT_TRUE(c->Image()->texture()) << "shown at once";
    EXPECT_TRUE(WebImageManager::LoadingImages().empty());

    // Written 7 days and 1 second ago: deleted at the next save.
    struct timeval old[2] = {};
    // The file's age is taken from its modification time, so the test sets that back instead of
    // moving the clock.
    old[0].tv_sec = old[1].tv_sec = Engine::WallClock::UtcNowSeconds() - 7 * 86400 - 1;
    ASSERT_EQ(utimes(entry->CacheFilePath.c_str(), old), 0);
    WebImageManager::SaveCachedImages();
    EXPECT_FALSE(std::filesystem::exists(entry->CacheFilePath));
    // The default of one string tells a saved empty list from a list that was never saved, which
    // would come back as "x".
    EXPECT_TRUE(PrefsCollections::LoadStringList(WebImageManager::UrlsPref, {"x"}).empty());
}

TEST_F(WebImageManagerTest, AGifIsRefusedOnceAndAFailedDownloadIsDroppedAndTriedLaterAndLater) {
    WebImageManager::Init(8);
    std::vector<CachedImage::DownloadStatus> told;
    auto onError = [&](CachedImage&, CachedImage::DownloadStatus s) { told.push_back(s); };
    CommonImageLoader* gif = NewLoader();
    gif->Load(Url("anim.gif"), {}, onError);
    ASSERT_TRUE(Pump([&] { return !told.empty(); }));
    EXPECT_EQ(told[0], CachedImage::DownloadStatus::FormatNotSupported);
    EXPECT_TRUE(WebImageManager::LoadingImages().empty()) << "not tried again";

    told.clear();
    CommonImageLoader* broken = NewLoader();
    broken->Load(Url("broken.png"), {}, onError);
    auto entry = WebImageManager::Find(Url("broken.png"));
    std::vector<float> waits;
    // The timer is read right after the pass that reported the failure, before a later frame can
    // count it down. The fourth wait is pushed before the count is tested, so all four are there
    // when the pump ends.
    ASSERT_TRUE(Pump([&] {
        if (waits.size() < told.size()) waits.push_back(entry->ErrorTimer);
        return told.size() >= 4;
    }));
    EXPECT_EQ(waits, (std::vector<float>{0.5f, 1.0f, 2.0f, 4.0f})) << "each failure waits twice as long";
    EXPECT_FALSE(entry->Www) << "the failed download is not kept";
    EXPECT_EQ(WebImageManager::LoadingImages().size(), 1u);
}

TEST_F(WebImageManagerTest, AtMostTheActionLimitAdvancesInAFrameAndALocalPathNeverReachesTheCache) {
    WebImageManager::Init(8);
    // The query makes ten different addresses of one served file; the same address ten times would
    // not give ten separate entries to start.
    for (int i = 0; i < 10; ++i) WebImageManager::Preload(Url("blue.png?n=" + std::to_string(i)));
    WebImageManager::ProcessLoadingImages();
    int started = 0;
    for (const auto& e : WebImageManager::LoadingImages()) started += e->Www ? 1 : 0;
    // One pass gives eight of the ten a request; the other two stay queued without one.
    EXPECT_EQ(started, 8);

    CommonImageLoader* local = NewLoader();
    local->DefaultTexture = std::make_shared<Engine::Texture2D>(1, 1);
    local->Load("no/such/picture");
    // No frame is pumped here: the default texture must be in place when Load returns, and it must
    // be the same object.
    EXPECT_EQ(local->Image()->texture(), local->DefaultTexture);
    EXPECT_FALSE(WebImageManager::Find("no/such/picture"));
}

}  // namespace
