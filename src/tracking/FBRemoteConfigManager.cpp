/*
 * Keeps the remotely configured values and wires crash reports and push messages once the platform
 * services pass their dependency check. Start fills in built-in values and begins that check; only
 * an Available status leads on to the defaults, the fetch, crash reporting and the push
 * subscriptions. When the fetch ends, OnFetchComplete activates the result and copies it into the
 * public fields, keeping the earlier value where a text is empty or refused. RegionCanRecord and
 * NewChapterHasUpadated answer from the parsed models, so until a fetch fills these, recording is
 * allowed and no chapter is announced.
 */
#include "tracking/FBRemoteConfigManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "foundations/time/DateTime.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "services/ServiceLocator.h"
#include "services/crash/CrashReporting.h"
#include "services/remoteconfig/ConfigValue.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace DrelkGame {

void FBRemoteConfigManager::Start() {
    newVersionDialogShouldShow = DefaultNewVersionModel;
    newChapterStoryHasUpdate = DefaultChapterUpdate;
    // Only a value the remote config really sends announces new chapters; the built-in text
    // names a chapter that says nothing about this build.
    ChapterUpdateModel = {};
    Engine::Ref<FBRemoteConfigManager> self(this);
    Services::ServiceLocator::Dependencies().CheckAndFix([self](Services::DependencyStatus status) {
        if (self) self->OnDependencyCheckDone(status);
    });
    PurchaseGuideLimit = 1;
    evaluationShouldShow = DefaultScoreGuide;
}

void FBRemoteConfigManager::OnDestroy() {
    // Without a subscription, as after a failed dependency check, there are no handlers to remove.
    if (!m_Subscribed) return;
    auto& push = Services::ServiceLocator::Push();
    push.tokenReceived.Remove(m_TokenHandle);
    push.messageReceived.Remove(m_MessageHandle);
}

void FBRemoteConfigManager::OnDependencyCheckDone(Services::DependencyStatus status) {
    // The status is kept on failure too; the early return below then leaves configReady false and
    // the values from Start in place.
    dependencyStatus = status;
    if (status != Services::DependencyStatus::Available) {
        Engine::Log::Warning(Engine::Str("FBRemoteConfigManager: platform services unavailable (",
                                         static_cast<int>(status), "); no remote configuration this run"));
        return;
    }
    InitializeRemoteConfig();
    InitializeCrashReporting();
    InitializeMessaging();
}

void FBRemoteConfigManager::InitializeRemoteConfig() {
    // Cleared first so that a second pass does not append the same five pairs again.
    defaultValues.clear();
    defaultValues.emplace_back(kPurchaseGuideLimit, 1);
    defaultValues.emplace_back(kStoreGuideShouldShow, DefaultScoreGuide);
    defaultValues.emplace_back(kNewVersionDialogShouldShow, DefaultNewVersionModel);
    defaultValues.emplace_back(kNewChapterStoryHasUpdate, DefaultChapterUpdate);
    defaultValues.emplace_back(KRecordRegionFiltering, DefaultRegionFiltering);
    nlohmann::json defaults = nlohmann::json::object();
    for (const auto& [key, value] : defaultValues) defaults[key] = value;
    // Registered before the fetch starts, so reads of these five keys have something to fall back
    // on whatever the fetch brings.
    Services::ServiceLocator::RemoteConfig().SetDefaults(defaults);
    FetchDataAsync();
    Engine::Log::Info("RemoteConfig configured and ready!");
    // Set once the fetch has been requested, without looking at its result: true does not mean
    // that remote values have arrived.
    configReady = true;
}

void FBRemoteConfigManager::InitializeCrashReporting() {
    Services::ServiceLocator::Crash().SetReportUncaughtExceptionsAsFatal(true);
}

void FBRemoteConfigManager::InitializeMessaging() {
    auto& push = Services::ServiceLocator::Push();
    push.SetTokenRegistrationOnInitEnabled(true);
    // A second pass must stop here: it would add another pair of handlers and overwrite the two
    // handles, and OnDestroy could then remove only the newer pair.
    if (m_Subscribed) return;
    Engine::Ref<FBRemoteConfigManager> self(this);
    m_TokenHandle = push.tokenReceived.Add([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    m_MessageHandle = push.messageReceived.Add([self](const Services::PushMessage& message) {
        if (self) self->OnMessageReceived(message.from);
    });
    m_Subscribed = true;
}

void FBRemoteConfigManager::FetchDataAsync() {
    Engine::Log::Info("Fetching data...");
    Engine::Ref<FBRemoteConfigManager> self(this);
    Services::ServiceLocator::RemoteConfig().Fetch(0.0, [self](Services::FetchResult result) {
        if (self) self->OnFetchComplete(result);
    });
}

std::string FBRemoteConfigManager::GetStringValue(const std::string& key) const {
    return Services::ServiceLocator::RemoteConfig().GetValue(key).StringValue();
}

int64_t FBRemoteConfigManager::GetLongValue(const std::string& key) const {
    return Services::ServiceLocator::RemoteConfig().GetValue(key).LongValue();
}

// Runs `apply` and turns any std::exception into a log line, so one bad value does not stop the
// keys read after it. Nothing is rolled back: `apply` has to finish parsing before it assigns a
// field, or a failure would leave the model half changed.
template <class Apply>
void FBRemoteConfigManager::ReadModel(const char* key, const std::string& text, Apply apply) {
    try {
        apply();
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("FBRemoteConfigManager: the remote value of ", key, " does not read (",
                                       e.what(), "); the previous model stays: ", text));
    }
}

void FBRemoteConfigManager::OnFetchComplete(Services::FetchResult result) {
    // This switch only logs. Whether values are read is decided by lastFetchStatus below, so a
    // Cancelled or Faulted result still goes on to that check.
    switch (result) {
        case Services::FetchResult::Cancelled:
            Engine::Log::Info("Fetch canceled.");
            break;
        case Services::FetchResult::Faulted:
            Engine::Log::Info("Fetch encountered an error.");
            break;
        case Services::FetchResult::Completed:
            Engine::Log::Info("Fetch completed successfully!");
            break;
    }
    auto& config = Services::ServiceLocator::RemoteConfig();
    const Services::FetchInfo info = config.Info();
    switch (info.lastFetchStatus) {
        case Services::LastFetchStatus::Pending:
            Engine::Log::Info("Latest Fetch call still pending.");
            return;
        case Services::LastFetchStatus::Failure:
            // The service gives times in milliseconds and FromUnixMicrosLocal takes microseconds,
            // hence the factor: 1,500 becomes 1,500,000.
            if (info.lastFetchFailureReason == Services::FetchFailureReason::Throttled)
                Engine::Log::Info(
                    "Fetch throttled until " +
                    DateTime::FromUnixMicrosLocal(info.throttledEndTimeMillis * 1000).ToString());
            else if (info.lastFetchFailureReason == Services::FetchFailureReason::Error)
                Engine::Log::Info("Fetch failed for unknown reason");
            // A failed fetch changes no field; the values from Start or from an earlier fetch
            // stay.
            return;
        case Services::LastFetchStatus::Success:
            break;
        default:
            return;
    }
    // Activation comes before the reads below, so that they see the values just fetched.
    config.Activate();
    Engine::Log::Info("Remote data loaded and ready (last fetch time " +
                      DateTime::FromUnixMicrosLocal(info.fetchTimeMillis * 1000).ToString() + ").");

    PurchaseGuideLimit = static_cast<int32_t>(GetLongValue(kPurchaseGuideLimit));
    if (std::string v = GetStringValue(kStoreGuideShouldShow); !v.empty()) evaluationShouldShow = v;
    Engine::Log::Info("ScoreGuideShouldShow ==" + evaluationShouldShow);
    if (std::string v = GetStringValue(kNewVersionDialogShouldShow); !v.empty())
        newVersionDialogShouldShow = v;
    // The source is tested because the registered default is not empty either. It carries
    // checkUpdate 1 and latestChapter 20, so taking it would announce new chapters to a player
    // whose last chapter is 12.
    if (std::string v = GetStringValue(kNewChapterStoryHasUpdate);
        !v.empty() && Services::ServiceLocator::RemoteConfig().GetValue(kNewChapterStoryHasUpdate).Source() ==
                          Services::ConfigValueSource::Remote)
        ReadModel(kNewChapterStoryHasUpdate, v, [&] {
            // Parsed before either field changes: if FromJson throws, model and text both stay as
            // they were.
            ChapterUpdateModel = ChapterNewUpdateModel::FromJson(v);
            newChapterStoryHasUpdate = v;
        });
    // No source test here: the built-in text has an empty Android list, which RegionCanRecord
    // treats as no restriction.
    if (std::string v = GetStringValue(KRecordRegionFiltering); !v.empty())
        ReadModel(KRecordRegionFiltering, v, [&] {
            RegionFilterModel = RecordRegionFilter::FromJson(v);
            recordRegionFiltering = v;
        });
    // With no hook set the text is kept unchecked; with one, only a text the hook accepts replaces
    // the previous one.
    if (std::string v = GetStringValue(KInterAdConfig); !v.empty()) {
        if (!ApplyInterAdConfig)
            AdInterConfigModel = v;
        else if (ApplyInterAdConfig(v))
            AdInterConfigModel = v;
        else
            Engine::Log::Error("FBRemoteConfigManager: the remote value of KInterAdConfig does not read: " +
                               v);
    }
    // The hook is tested before it is called, since calling an empty std::function throws. The
    // banner text is not stored in a field here.
    if (std::string v = GetStringValue(KBannerAdConfig);
        !v.empty() && ApplyBannerAdConfig && !ApplyBannerAdConfig(v))
        Engine::Log::Error("FBRemoteConfigManager: the remote value of KBannerAdConfig does not read: " + v);
    // These two lines print what the config service holds, so a refused text shows up as well; the
    // two after them print the fields actually kept.
    Engine::Log::Info("KBannerAdConfig == " + GetStringValue(KBannerAdConfig));
    Engine::Log::Info("KInterAdConfig == " + GetStringValue(KInterAdConfig));
    Engine::Log::Info("KRecordRegionFiltering ==" + recordRegionFiltering);
    Engine::Log::Info("ChapterStoryHasUpdate ==" + newChapterStoryHasUpdate);
}

// Only a checkUpdate of exactly 1 turns the comparison on. With latestChapter 20, a last chapter
// of 19 gives true and 20 gives false; an unset LastChapterId hook also gives false.
bool FBRemoteConfigManager::NewChapterHasUpadated() const {
    const ChapterNewUpdateDataModel& android = ChapterUpdateModel.Android;
    if (android.checkUpdate != 1) return false;
    // An empty story line has no last chapter to compare: nothing new to announce.
    const std::optional<int32_t> last = LastChapterId ? LastChapterId() : std::nullopt;
    return last && *last < android.latestChapter;
}

// A missing model, Android block or list, or an empty list, allows every region. Otherwise the
// match is exact and case-sensitive: with "US" and "CA" listed, "CA" passes and "ca" does not.
bool FBRemoteConfigManager::RegionCanRecord(const std::string& region) const {
    if (!RegionFilterModel || !RegionFilterModel->Android || !RegionFilterModel->Android->regions ||
        RegionFilterModel->Android->regions->empty())
        return true;
    const auto& regions = *RegionFilterModel->Android->regions;
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

std::string FBRemoteConfigManager::FCMtoken() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings ? settings->GetString(FCMtokenKey) : std::string();
}

// Without a setting component the token is dropped, and FCMtoken then returns an empty text.
void FBRemoteConfigManager::SetFCMtoken(const std::string& token) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->SetString(FCMtokenKey, token);
}

void FBRemoteConfigManager::OnTokenReceived(const std::string& token) {
    SetFCMtoken(token);
    Engine::Log::Info("Received Registration Token: ");
}

void FBRemoteConfigManager::OnMessageReceived(const std::string& from) {
    Engine::Log::Info("Received a new message from: " + from);
}

}  // namespace DrelkGame
