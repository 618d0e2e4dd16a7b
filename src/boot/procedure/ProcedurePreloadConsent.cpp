// The preload's consent answers and the analytics and attribution services they let start.
#include "boot/procedure/ProcedurePreload.h"

#include "ads/AdManager.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "services/ServiceLocator.h"
#include "services/analytics/AnalyticsCollector.h"
#include "services/analytics/Attribution.h"
#include "services/consent/ConsentService.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

// Identifiers of the outside services this build reports to.
constexpr const char* kAnalyticsAppId = "5d0e8a3c9b7f41e6a2c4d8f0b1e3a5c7";
constexpr const char* kAnalyticsServerUrl = "https://collector.drelkgames.example";
constexpr const char* kAttributionAppToken = "k7q2m9x4w1ze";
constexpr const char* kAttributionAccountId = "4812097735160028";

}  // namespace

// A failed update ends the chain here: no form is shown and nothing further down this path starts.
// Otherwise the form's callback carries the visit number it was asked under, so an answer that
// comes after m_Visit has moved on is dropped.
void ProcedurePreload::OnConsentInfoUpdated(bool failed) {
    Engine::Log::Info("==> OnConsentInfoUpdated");
    if (failed) return;
    int visit = m_Visit;
    Services::ServiceLocator::Consent().LoadAndShowConsentFormIfRequired(
        [this, visit](const Services::ServiceError* e) {
            if (visit == m_Visit) OnConsentFormDismissed(e != nullptr);
        });
}

// A dismissed form is not enough on its own: CanRequestAds must hold as well before anything
// behind the consent is started. The work is posted to the main thread queue instead of running
// inside the consent service's callback.
void ProcedurePreload::OnConsentFormDismissed(bool failed) {
    Engine::Log::Info("==> LoadAndShowConsentFormIfRequired");
    if (failed || !Services::ServiceLocator::Consent().CanRequestAds()) return;
    Engine::Log::Info("==> RequestAds 1");
    Engine::MainThreadQueue::Post([this] { AfterConsent(); });
}

// InitAnalytics must stay ahead of InitAttribution, which reads the analytics DistinctId and
// passes it on as a callback parameter.
void ProcedurePreload::AfterConsent() {
    EventManager::Instance().NotifyEvent(Constant::Event::UMPAccept, {});
    InitAnalytics();
    InitAttribution();
    AdManager::Instance().Init();
}

void ProcedurePreload::InitAnalytics() {
    // The flag is set before the service is touched, so another consent answer cannot start the
    // collector a second time.
    if (m_AnalyticsStarted) return;
    m_AnalyticsStarted = true;
    auto& analytics = Services::ServiceLocator::Analytics();
    analytics.Start(kAnalyticsAppId, kAnalyticsServerUrl);
    analytics.EnableAutoEvents(Services::AutoEvents::kAppStart | Services::AutoEvents::kAppEnd |
                               Services::AutoEvents::kAppInstall);
    analytics.EnableAttributionSharing();
}

void ProcedurePreload::InitAttribution() {
    if (m_AttributionStarted) return;
    m_AttributionStarted = true;
    Services::AttributionConfig config;
    config.appToken = kAttributionAppToken;
    config.environment = Services::AttributionEnvironment::Production;
    config.logLevel = Services::AttributionLogLevel::Suppress;
    config.accountId = kAttributionAccountId;
    auto& attribution = Services::ServiceLocator::Attribution();
    attribution.Start(config);
    attribution.AddGlobalCallbackParameter("ta_distinct_id",
                                           Services::ServiceLocator::Analytics().DistinctId());
    // Raised only after the attribution service has started and has its callback parameter. The
    // flush comes last, so the events held back until now are sent with both in place.
    GameEventTracker::IsInitialized = true;
    GameEventTracker::FlushPending();
}

}  // namespace DrelkGame
