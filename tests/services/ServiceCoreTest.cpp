/*
 * Tests the ground the local services share: the delivery queue that runs callbacks in later
 * frames, the locator that builds a local service on demand or hands out an installed one, the
 * settings with their built-in fallbacks, and the files written to the save folder. Answers arrive
 * in later frames, so a test asks, advances time with Frames or Seconds and then looks at what its
 * callbacks recorded. The last two tests look at the file system itself.
 */
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LocalServiceFixture.h"
#include "engine/time/Time.h"
#include "services/ads/AdMediation.h"
#include "services/ads/LocalAdMediation.h"
#include "services/consent/ConsentService.h"
#include "services/core/Deliveries.h"
#include "services/core/JsonLineFile.h"
#include "services/core/PlatformDependencies.h"
#include "services/device/SavedFile.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/tracking/TrackingPrompt.h"

using namespace Services;

namespace {

using ServiceCoreTest = LocalServiceFixture;

TEST_F(ServiceCoreTest, DeliveriesRunLaterInDueOrderOnRealTime) {
    std::vector<std::string> ran;
    Engine::Time::SetTimeScale(0);  // a paused game still hears from its services
    // b and c fall due together at 0.5 and keep the order in which they were asked for; a, asked
    // for after b but due at 0.1, runs before both.
    Deliveries::After(0.5, [&] { ran.push_back("b"); });
    Deliveries::After(0.1, [&] { ran.push_back("a"); });
    Deliveries::After(0.5, [&] { ran.push_back("c"); });
    auto dropped = Deliveries::After(0.2, [&] { ran.push_back("dropped"); });
    Deliveries::After(0, [&] {
        ran.push_back("now");
        Deliveries::After(0, [&] { ran.push_back("asked while running"); });
    });
    // Due before b and c, so their running shows that a throwing handler is logged and does not
    // stop the queue.
    Deliveries::After(0.3, [] { throw std::runtime_error("handler fault"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs inside the call";
    EXPECT_TRUE(Deliveries::Cancel(dropped));

    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"})) << "what is asked for while running waits a frame";
    Seconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "asked while running", "a", "b", "c"}));
    EXPECT_EQ(Logged("handler fault", Engine::LogLevel::Error), 1u);
    Engine::Time::SetTimeScale(1);

    int owner = 0, heard = 0;
    Deliveries::After(
        0.1, [&] { ++heard; }, &owner);
    Deliveries::EveryFrame([&] { ++heard; }, &owner);
    // One call drops both the one-shot and the repeating delivery of this owner. Their callbacks
    // hold references to locals, so they have to be cancelled before those go out of scope.
    Deliveries::CancelOwner(&owner);
    Seconds(1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Deliveries::Pending(), 0u);
}

TEST_F(ServiceCoreTest, PendingDeliveriesKeepTheirWaitAcrossAFrameLoopReset) {
    // Moves real time away from 0 so that the reset is felt. Counting from 0, the delivery is due
    // at 5 + 2 = 7; one second later 1.0 is left, and the reset must keep that remainder: at 0.9
    // it has not run, at 1.1 it has. Keeping the due time 7 would delay it by six seconds.
    Seconds(5);
    bool ran = false;
    Deliveries::After(2.0, [&] { ran = true; });
    Seconds(1);
    Engine::Runtime::Reset();  // real time starts again from 0
    Seconds(0.9);
    EXPECT_FALSE(ran);
    Seconds(0.2);
    EXPECT_TRUE(ran);
}

// A stand-in the way a test of game code would install one.
struct FakeTracking : TrackingPrompt {
    // Answers inside the call, with no frame in between, and accepts an empty callback.
    void RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> done) override {
        if (done) done(TrackingAuthorizationStatus::Restricted);
    }
    TrackingAuthorizationStatus Status() const override { return TrackingAuthorizationStatus::Restricted; }
};

TEST_F(ServiceCoreTest, TheLocatorGivesLocalServicesAndTakesFakes) {
    AdMediation& local = ServiceLocator::Ads();
    EXPECT_EQ(&local, &ServiceLocator::Ads());
    EXPECT_NE(dynamic_cast<LocalAdMediation*>(&local), nullptr);

    int heard = 0;
    local.initialized.Add([&] { ++heard; });
    local.SetSdkKey("k");
    local.Initialize();
    // Done while the initialized notice is still on its way, so the silence below shows that
    // replacing a service also silences what it had yet to deliver.
    ServiceLocator::InstallAds(nullptr);
    EXPECT_NE(&ServiceLocator::Ads(), &local) << "nothing installed: a fresh local service";
    Seconds(1);
    EXPECT_EQ(heard, 0) << "a replaced service says nothing more";

    // The test keeps its own share of the fake, so the object outlives Reset and its address
    // cannot be reused by the fresh service it is compared with.
    auto fake = std::make_shared<FakeTracking>();
    ServiceLocator::InstallTracking(fake);
    EXPECT_EQ(&ServiceLocator::Tracking(), fake.get());
    EXPECT_EQ(ServiceLocator::Tracking().Status(), TrackingAuthorizationStatus::Restricted);
    ServiceLocator::Reset();
    EXPECT_NE(&ServiceLocator::Tracking(), fake.get());
    EXPECT_EQ(ServiceLocator::Tracking().Status(), TrackingAuthorizationStatus::NotDetermined);
}

TEST_F(ServiceCoreTest, AMalformedServicesFileLeavesWorkingDefaults) {
    EXPECT_FALSE(ServiceSettings::LoadText("{\"ads\": {\"fillRate\": ", "services.json"));
    EXPECT_EQ(Logged("services.json", Engine::LogLevel::Warning), 1u);
    // Past its bounds (nesting, size) the file counts as malformed too, with the bound named.
    EXPECT_FALSE(ServiceSettings::LoadText(std::string(9, '[') + std::string(9, ']'), "deep.json"));
    EXPECT_EQ(Logged("nests deeper than 8", Engine::LogLevel::Warning), 1u);
    // {} followed by blanks is valid JSON; at 2 + 262144 = 262146 bytes it is refused for its
    // length alone.
    EXPECT_FALSE(ServiceSettings::LoadText("{}" + std::string(256 * 1024, ' '), "big.json"));
    EXPECT_EQ(Logged("bytes long", Engine::LogLevel::Warning), 1u);

    auto& ads = ServiceLocator::Ads();
    int loaded = 0;
    ads.rewarded.loaded.Add([&](const std::string&, const AdInfo*) { ++loaded; });
    // The load is asked for from the initialized notice, so both listeners have to be in place
    // before Initialize.
    ads.initialized.Add([&] { ads.LoadRewardedAd("unit"); });
    ads.SetSdkKey("k");
    ads.Initialize();

    std::optional<bool> consented;
    auto& consent = ServiceLocator::Consent();
    consent.RequestConsentInfoUpdate({}, [&](const ServiceError* e) {
        ASSERT_EQ(e, nullptr);
        consent.LoadAndShowConsentFormIfRequired(
            [&](const ServiceError*) { consented = consent.CanRequestAds(); });
    });

    std::optional<FetchResult> fetched;
    ServiceLocator::RemoteConfig().Fetch(0, [&](FetchResult r) { fetched = r; });

    std::optional<DependencyStatus> deps;
    ServiceLocator::Dependencies().CheckAndFix([&](DependencyStatus s) { deps = s; });

    Seconds(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(consented, true);
    EXPECT_EQ(fetched, FetchResult::Completed);
    EXPECT_EQ(deps, DependencyStatus::Available);
}

TEST_F(ServiceCoreTest, TheShippedServicesFileLoadsAndBadValuesFallBack) {
    ASSERT_TRUE(ServiceSettings::LoadFile(std::string(DRELK_DATA) + "/config/services.json"));
    for (const char* section :
         {"ads", "consent", "tracking", "analytics", "attribution", "remoteConfig", "crash", "push"})
        EXPECT_FALSE(ServiceSettings::Section(section).empty()) << section;

    // A value of the wrong type is reported once and the built-in value is used.
    Set("dependencies", "status", "broken");
    // A negative wait does not hold the answer up: both calls are answered within one frame.
    Set("dependencies", "checkSeconds", -5.0);
    std::vector<DependencyStatus> got;
    for (int i = 0; i < 2; ++i)
        ServiceLocator::Dependencies().CheckAndFix([&](DependencyStatus s) { got.push_back(s); });
    Frames(1);
    EXPECT_EQ(got, (std::vector<DependencyStatus>{DependencyStatus::Available, DependencyStatus::Available}));
    EXPECT_EQ(Logged("dependencies.status", Engine::LogLevel::Warning), 1u);

    // A status may also be given as a number; 3 reads as UnavailableMissing.
    Set("dependencies", "status", 3);
    Set("dependencies", "checkSeconds", 0.0);
    ServiceLocator::Dependencies().CheckAndFix([&](DependencyStatus s) { got.push_back(s); });
    Frames(1);
    EXPECT_EQ(got.back(), DependencyStatus::UnavailableMissing);
}

}  // namespace

TEST_F(ServiceCoreTest, LinksPlantedInTheSaveFolderAreNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path victim = dir / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    // A saved file's temporary name.
    const std::string saved = Services::SavedFile::PathInPersistent("state.bin");
    // Opening the temporary name for writing would follow the link into victim.txt. Write has to
    // replace the link, and the finished state.bin must be a plain file.
    fs::create_symlink(victim, saved + ".tmp");
    EXPECT_TRUE(Services::SavedFile::Write(saved, "new state"));
    std::string text;
    ASSERT_TRUE(Services::SavedFile::Read(saved, text));
    EXPECT_EQ(text, "new state");
    EXPECT_FALSE(fs::is_symlink(saved));
    // symlink_status looks at the name itself, so a link left behind would count even if its
    // target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(saved + ".tmp")));

    // A JSON-line record file.
    Services::JsonLineFile records("records.jsonl", 1 << 20);
    fs::create_directories(Services::JsonLineFile::Folder());
    fs::create_symlink(victim, records.Path());
    // Unlike SavedFile::Write, which replaces a link, Append gives up on one: it returns false and
    // logs an error.
    EXPECT_FALSE(records.Append({{"event", "x"}}));
    EXPECT_EQ(Logged("cannot write records.jsonl", Engine::LogLevel::Error), 1u);

    // The copy kept aside of a damaged file: the planter's bytes never reach the link's target.
    const std::string damaged = Services::SavedFile::PathInPersistent("store_purchases.json");
    { std::ofstream(damaged) << "planted bytes"; }
    fs::create_symlink(victim, damaged + ".bad");
    Services::SavedFile::KeepAside(damaged);
    EXPECT_FALSE(fs::is_symlink(damaged + ".bad"));
    ASSERT_TRUE(Services::SavedFile::Read(damaged + ".bad", text));
    EXPECT_EQ(text, "planted bytes");

    // One read at the end covers the three writes above, since their links point at the same
    // target.
    std::ifstream in(victim);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "keep me");
}

// The services' folder is made for the owner alone whatever the umask lets through, as the
// other folders of the save are.
TEST_F(ServiceCoreTest, TheServicesFolderIsTheOwnersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    // With umask 0 the mode used to make the folder takes effect unfiltered, so too wide a mode
    // would show. The umask belongs to the whole process and is put back before the first check,
    // so a failed check cannot leave it changed.
    const mode_t old = ::umask(0);
    Services::JsonLineFile records("records.jsonl", 1 << 20);
    const bool written = records.Append({{"event", "x"}});
    ::umask(old);
    EXPECT_TRUE(written);
    EXPECT_EQ(fs::status(Services::JsonLineFile::Folder()).permissions() & fs::perms::all,
              fs::perms::owner_all);
}
