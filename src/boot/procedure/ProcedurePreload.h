#pragma once
// Between start-up and the first scene: opens the launch page, settles consent and starts the
// analytics and attribution services when ads may be requested, starts a few services, and loads
// the game's data (the global config, the 29 data tables, the dictionary of the current language
// and the asset table) once the launch page asks for it. It leaves in the first frame in which
// every load has settled and the launch page has let the player in: to the home scene, or through
// a black transition to the story scene while the player is in story mode.
//
// No load can hold start-up for ever: a load that fails, or has not answered within the
// time-out, is logged and tried again; after the last try it is given up (logged) and counts as
// settled, so the game goes on with what did load. A data table whose byte form is not shipped
// loads from its text form. A launch page that cannot open lets the loads start and the player in,
// storing the agreement as the page's own automatic entry does. The character and story preloads
// settle on failure as on success, so the launch page's bar never waits for them in vain.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boot/launch/ILaunchPreload.h"
#include "boot/procedure/ProcedureBase.h"
#include "engine/core/Object.h"
#include "framework/event/EventComponent.h"

namespace Framework {
class UIForm;
}

namespace DrelkGame {

class ProcedurePreload : public ProcedureBase, public ILaunchPreload {
  public:
    static const std::vector<std::string> DataTableNames;
    static constexpr const char* kLaunchPageAsset = "UILaunchPage#10999";
    static constexpr const char* kLaunchPageGroup = "Dialog-0";
    static constexpr int kLaunchPageFormId = 10005;
    static constexpr float kRolePreloadDelaySeconds = 4.0f;
    static constexpr int kMaxLoadAttempts = 3;
    static constexpr float kRetryDelaySeconds = 1.0f;
    // Real seconds a load may go unanswered before it counts as failed.
    static constexpr float kLoadTimeoutSeconds = 10.0f;

    bool UseNativeDialog() const override { return true; }

    void BeginGame() override;
    void LaunchFinish() override;
    bool HasRoleload() const override { return m_HasRoleload; }
    bool HasStoryload() const override { return m_HasStoryload; }

    // Read-back for the launch page's bar and for tests.
    float Process() const { return m_process; }
    int ExcelLoadedIndex() const { return excelLoadedIndex; }
    bool HasPreload() const { return m_HasPreload; }
    bool IsAgreed() const { return m_Agree; }
    // Every load started and settled (succeeded, or given up).
    bool AllLoadsSettled() const;
    // The loads that were given up, by flag key ("DataTable.Scene").
    std::vector<std::string> GivenUpLoads() const;
    const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }

    // The feature managers started on leave, in their order, by name.
    static const std::vector<std::pair<const char*, void (*)()>>& FeatureManagerStarts();
    // Tests hear each start by name just before it runs.
    static inline std::function<void(const char*)> s_FeatureStartHook;

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

  private:
    enum class LoadKind { Config, DataTable, Dictionary, AssetTable };
    struct Load {
        LoadKind kind = LoadKind::Config;
        std::string name;
        int attempts = 0;
        float waited = 0.0f;    // real seconds since the current attempt started
        float retryIn = -1.0f;  // real seconds to the next attempt; below 0 for none
        bool givenUp = false;
    };

    void PreloadResources();
    void StartLoad(const std::string& key);
    void OnLoaded(const std::string& key);
    void OnLoadFailed(const std::string& key, const std::string& message);
    bool FallBackToEnglish(Load& load, const std::string& message);
    void StepLoads(float realElapsed);
    static void PreloadDialog();
    static void PreLoadUI();
    void InitProxys();  // design name
    void InitAnalytics();
    void InitAttribution();
    void OnConsentInfoUpdated(bool failed);
    void OnConsentFormDismissed(bool failed);
    void AfterConsent();
    void RequestRoleAndStory();
    void EnterFirstScene();
    void StartFeatureManagers();
    void Subscribe();
    template <class Success, class Failure, class OnSuccess>
    void SubscribeLoad(const char* prefix, const char* what, OnSuccess onSuccess);
    void AfterLoaded(const char* prefix);
    void EnterWithoutLaunchPage();
    void Unsubscribe();
    void RaiseProcess();

    bool m_IsInitProxy = false;
    bool m_Agree = false;
    Engine::Ref<Framework::UIForm> m_loadingForm;  // design name
    int m_LaunchPageSerial = 0;
    float m_process = 0.0f;    // design name
    int excelLoadedIndex = 0;  // design name
    std::map<std::string, bool> m_LoadedFlag;
    std::map<std::string, Load> m_Loads;
    bool m_HasPreload = false;
    bool m_HasRoleload = false;
    bool m_HasStoryload = false;
    float delaytime = 0.0f;  // design name
    bool m_AnalyticsStarted = false;
    bool m_AttributionStarted = false;
    int m_Visit = 0;
    std::vector<std::pair<int, Framework::EventComponent::Token>> m_Subscriptions;
};

}  // namespace DrelkGame
